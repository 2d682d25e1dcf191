/*
 * Drives the job-order form FrmCommesse through its widgets against a company database filled by
 * fill(), and checks three things: what the form shows, what it writes to COMMESSE, and what it
 * hands to other screens. Each test builds a Screen, which owns the database fixture, a program
 * state dated 15/03/2019 with ALFA as customer, scripted dialog answers and a fake screen opener.
 * Tests set offers, answers and state values before open() builds the form. Controls are found by
 * object name, so renaming a widget breaks these tests. Data-driven tests pair a _data slot that
 * fills columns with a slot that fetches them row by row.
 */
#include "forms/program_state.h"
#include "db/connections.h"
#include "db/query.h"
#include "jobs/frmcommesse.h"
#include "support/companyrows.h"
#include "support/controls.h"
#include "support/fakeopener.h"
#include "support/scripteddialogs.h"
#include "support/workingstate.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QUrl>
#include <QtTest>

namespace {

using rows::alfa;
using rows::beta;

// Job 1 of ALFA has a work report.
void fill(const CompanyFixture &f)
{
    rows::twoCustomersWithJobs(f);
    // Work report 10, dated 1 March 2019, hangs on ALFA's job 1; the deletion test depends on it
    // to refuse deleting that job.
    rows::workReport(f, 10, QDate(2019, 3, 1), alfa, 1);
}

// Holds everything one test needs. Members are built in declaration order, so the fixture exists
// before the state and the form. The form, declared last, is destroyed first.
class Screen {
public:
    CompanyFixture fixture;
    // The working date is what Add proposes as creation date and what completes a typed day and
    // month to 2019.
    ProgramState state = workingState(QStringLiteral("15/03/2019"));
    ScriptedDialogs dialogs;
    FakeOpener opener;
    std::unique_ptr<FrmCommesse> screen;

    Screen()
    {
        fill(fixture);
        // The form lists this customer's jobs; tests that need another customer change it before
        // the form is built.
        state.customerAccount = alfa;
    }
    void open()
    {
        screen = std::make_unique<FrmCommesse>(state, dialogs, opener);
        // QVERIFY returns from open() itself on failure, so the calling test records the failure
        // but keeps running.
        QVERIFY(showActive(screen.get()));
    }
    // Finds a control by object name below the form; the default type QWidget serves plain focus
    // comparisons.
    template <class T = QWidget> T *widget(const char *name) const
    {
        return control<T>(screen.get(), QString::fromLatin1(name));
    }
    QLineEdit *line(const char *name) const { return widget<QLineEdit>(name); }
    void click(const char *name) const { QTest::mouseClick(widget<QPushButton>(name), Qt::LeftButton); }
    // Types into a field as a user does, then leaves it with Tab.
    void type(const char *name, const QString &text) const
    {
        QLineEdit *field = line(name);
        field->setFocus();
        // selectAll makes the typed text replace the old one; an empty text deletes the selection
        // instead, since keyClicks with nothing types nothing.
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
        // Tab moves focus away, which is when the form formats amounts and completes dates, as
        // amountAndDates shows.
        QTest::keyClick(field, Qt::Key_Tab);
    }
    // Selects the grid row whose first column equals id, which makes the form show that job.
    void showJob(int id) const
    {
        auto *grid = widget<QTableView>("DBGrid1");
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->index(row, 0).data().toInt() == id) {
                grid->setCurrentIndex(grid->model()->index(row, 0));
                return;
            }
        }
        // An unlisted id aborts the whole test run through qFatal, not just the current test.
        qFatal("job %d not listed", id);
    }
    // Reads one column of job id straight from COMMESSE, bypassing the form; the column name is
    // pasted into the SQL text, so only fixed names from these tests are passed.
    QVariant stored(const QString &column, int id) const
    {
        QSqlQuery query = db::select(db::company(),
                                     QStringLiteral("SELECT ") + column + QStringLiteral(" FROM COMMESSE WHERE IDCOMMESSA = ?"),
                                     {id});
        return query.next() ? query.value(0) : QVariant(QStringLiteral("<none>"));
    }
};

} // namespace

// Stands in for the desktop's file manager: notes the folders it is asked to open.
class FolderCatcher : public QObject {
    Q_OBJECT

public:
    // Registers this object for file: URLs, so opening a local folder through QDesktopServices
    // calls open() here instead of the desktop; the destructor removes the handler again.
    FolderCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FolderCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

class TestFrmCommesse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsTheCustomersJobs()
    {
        Screen s;
        s.open();
        QCOMPARE(s.screen->windowTitle(), QStringLiteral("Tabella Commesse"));
        QCOMPARE(s.widget<QLabel>("lblcodconto")->text(), alfa);
        QCOMPARE(s.widget<QLabel>("lblragsoc")->text(), QStringLiteral("ALFA SCAVI"));
        auto *grid = s.widget<QTableView>("DBGrid1");
        // ALFA has three jobs, listed newest first, so job 3 is row 0 and the one entered
        // 05/11/2018 is row 2.
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("3")); // newest entry first
        QCOMPARE(grid->model()->index(2, 1).data().toString(), QStringLiteral("05/11/2018"));
        // a closed job reads "Sì", an open one nothing
        QStringList closed;
        for (int row = 0; row < 3; ++row)
            closed << grid->model()->index(row, 3).data().toString();
        QCOMPARE(closed, (QStringList{"", "Sì", ""}));
        // With no row chosen yet, the form shows the first listed job, 3.
        QCOMPARE(s.widget<QLabel>("lblid")->text(), QStringLiteral("3"));

        s.showJob(2);
        QCOMPARE(s.widget<QLabel>("lblid")->text(), QStringLiteral("2"));
        QVERIFY(s.widget<QCheckBox>("chkClose")->isChecked());
        // Amounts show with a dot for thousands and a comma for decimals: 800.5 reads 800,50 and
        // 15000 reads 15.000,00.
        QCOMPARE(s.line("txtFields_10")->text(), QStringLiteral("800,50"));
        QCOMPARE(s.line("txtFields_0")->text(), QStringLiteral("20/01/2019"));
        s.showJob(1);
        QVERIFY(!s.widget<QCheckBox>("chkClose")->isChecked());
        QCOMPARE(s.line("txtFields_10")->text(), QStringLiteral("15.000,00"));
        // Job 1 has no order date, so its date field is empty.
        QCOMPARE(s.line("txtFields_7")->text(), QString());
    }

    // The commands on the job shown reach its work sheets, the customer's jobs, its movements and
    // its documents' folders, with the job handed over.
    void jobCommands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("reached"); // a screen, or a folder under the company file's
        QTest::addColumn<QString>("handedOver");
        // The work sheets get rental id 0, ALFA's account and the job's internal number padded to
        // six digits, joined with bars as the Frmprintnoleggi2019 offer formats them.
        QTest::newRow("rapportini") << "cmdtoolbar_0" << "Rapportini" << "Frmprintnoleggi2019"
                                    << QStringLiteral("0|%1|000002").arg(alfa);
        QTest::newRow("sottocommesse") << "cmdtoolbar_1" << "&Sottocommesse" << "frmcommesse_trova" << alfa;
        // The movement list gets job 2's creation date 20/01/2019 as start, the working date as
        // end, the account and the job id.
        QTest::newRow("lista movimenti") << "cmdtoolbar_2" << "&Lista movim." << "FrmprintMovimenti"
                                         << QStringLiteral("20/01/2019|15/03/2019|%1|2").arg(alfa);
        // Archivio opens the Documenti folder itself and hands over COM_ plus the padded number;
        // Documenti opens that job's subfolder and hands over its full native path ending in a
        // separator.
        QTest::newRow("archivio") << "cmdtoolbar_3" << "Archivio" << "Documenti" << "COM_000002";
        QTest::newRow("documenti") << "cmdtoolbar_4" << "Documenti" << "Documenti/COM_000002" << "folder";
    }
    void jobCommands()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, reached);
        QFETCH(QString, handedOver);
        Screen s;
        // The document folders sit next to the company database file, so the state must name the
        // fixture's path.
        s.state.companyDatabase = s.fixture.path();
        QString given;
        // Each offer's callback copies what it finds in the shared state into given, so the
        // comparison sees what the form set before opening that screen.
        s.opener.offer(QStringLiteral("Frmprintnoleggi2019"), [&] {
            const ProgramState::SheetPreset &preset = s.state.sheetPreset;
            given = QStringLiteral("%1|%2|%3").arg(preset.rentalId).arg(preset.account, preset.job);
        });
        s.opener.offer(QStringLiteral("frmcommesse_trova"), [&] { given = s.state.keyText; });
        s.opener.offer(QStringLiteral("FrmprintMovimenti"), [&] {
            given = QStringList{s.state.fromDateText, s.state.toDateText, s.state.filterTexts[0], s.state.filterTexts[1]}
                        .join(QLatin1Char('|'));
        });
        FolderCatcher catcher;
        s.dialogs.answers.enqueue(true); // a missing folder is made
        s.open();
        // Job 2 is chosen for its creation date 20/01/2019 and its number 000002.
        s.showJob(2);
        auto *command = s.widget<QPushButton>(qPrintable(name));
        QCOMPARE(command->text(), caption);
        QVERIFY(command->isEnabled());
        command->click();

        const QDir company = QFileInfo(s.fixture.path()).absoluteDir();
        // Folder commands are checked by the folder made, the single URL opened and the single
        // creation question; the others by the one screen opened, what it was handed and no folder
        // opened.
        if (reached.startsWith(QLatin1String("Documenti"))) {
            const QString folder = company.filePath(reached);
            QVERIFY(QDir(folder).exists());
            QCOMPARE(catcher.opened, (QList<QUrl>{QUrl::fromLocalFile(folder)}));
            QCOMPARE(s.dialogs.texts(), QStringList{QStringLiteral("La cartella %1 non esiste. Crearla?").arg(QDir::toNativeSeparators(folder))});
            QCOMPARE(s.state.keyText, handedOver == QLatin1String("folder") ? QDir::toNativeSeparators(folder) + QDir::separator() : handedOver);
        } else {
            QCOMPARE(s.opener.opened, QStringList{reached});
            QCOMPARE(given, handedOver);
            QVERIFY(catcher.opened.isEmpty());
        }
    }

    // With nothing to show, a command says so and opens nothing.
    void jobCommandWithoutJob()
    {
        Screen s;
        s.state.customerAccount = rows::beta;
        // With all of BETA's jobs deleted the grid is empty, so no job is shown.
        s.fixture.exec("DELETE FROM COMMESSE WHERE CODCONTO = ?", {rows::beta});
        // The movement list is offered, so only the form's own check can keep it from opening.
        s.opener.offer(QStringLiteral("FrmprintMovimenti"));
        s.open();
        s.widget<QPushButton>("cmdtoolbar_2")->click();
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("Nessuna commessa selezionata"));
        QVERIFY(s.opener.opened.isEmpty());
    }

    void unknownCustomerCloses()
    {
        Screen s;
        // An account with no customer row.
        s.state.customerAccount = QStringLiteral("01049999");
        // The form is built without open(), because this test expects it to close itself rather
        // than become the active window.
        s.screen = std::make_unique<FrmCommesse>(s.state, s.dialogs, s.opener);
        s.screen->show();
        QCOMPARE(s.dialogs.texts(),
                 QStringList{"Non è indicato un committente per questa commessa o il committente non esiste"});
        QCOMPARE(s.dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        // QTRY_VERIFY keeps processing events until the form is hidden or the timeout passes,
        // which allows for a deferred close.
        QTRY_VERIFY(!s.screen->isVisible());
    }

    void addsAJob()
    {
        Screen s;
        s.open();
        QCOMPARE(s.widget<QLabel>("lblid")->text(), QStringLiteral("3"));
        s.click("cmdadd");
        QCOMPARE(s.widget<QLabel>("lblid")->text(), QString()); // not the job shown before
        // The proposed number is one past the highest internal number in COMMESSE; the rows' four
        // jobs lead to 000005.
        QCOMPARE(s.line("txtid")->text(), QStringLiteral("000005"));
        QVERIFY(s.line("txtid")->isReadOnly());
        // The creation date defaults to the working date.
        QCOMPARE(s.line("txtFields_0")->text(), QStringLiteral("15/03/2019"));
        // the internal number is never typed: Add starts at the first field one can type into
        QCOMPARE(QApplication::focusWidget(), s.widget("txtFields_0"));
        s.type("txtFields_1", QStringLiteral("Nuovo capannone"));
        s.click("cmdupdate");
        // If a box was shown, the failure message lists its texts joined by slashes.
        QVERIFY2(s.dialogs.shown.isEmpty(), qPrintable(s.dialogs.texts().join(u'/')));

        QCOMPARE(s.fixture.count(QStringLiteral("COMMESSE")), 5);
        QSqlQuery row = db::select(db::company(),
                                   QStringLiteral("SELECT codice, CODCONTO, Stato, IMPORTO, Dataordine, DATAINS, IDCOMMESSA "
                                                  "FROM COMMESSE WHERE DESCRIZIONE = ?"),
                                   {QStringLiteral("Nuovo capannone")});
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral("000005"));
        QCOMPARE(row.value(1).toString(), alfa);
        // The new job is open (Stato 0). Its empty amount is stored as 0, not Null, its order date
        // stays Null and DATAINS is the working date.
        QCOMPARE(row.value(2).toInt(), 0);
        QVERIFY(!row.value(3).isNull());
        QCOMPARE(row.value(3).toDouble(), 0.0);
        QVERIFY(row.value(4).isNull());
        QCOMPARE(row.value(5).toString().left(10), QStringLiteral("2019-03-15"));
        // After saving, the form shows the saved row's own id.
        QCOMPARE(s.widget<QLabel>("lblid")->text(), row.value(6).toString());
    }

    void incompleteJobIsRefused_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("created");
        // A 9-character date such as 1/03/2019 is refused just like a missing description.
        QTest::newRow("9-character creation date") << "CAPANNONE" << "1/03/2019";
        QTest::newRow("no description") << "" << "15/03/2019";
    }
    void incompleteJobIsRefused()
    {
        QFETCH(QString, description);
        QFETCH(QString, created);
        Screen s;
        s.open();
        s.click("cmdadd");
        // setText bypasses typing, so no completion on leaving the field can turn the short date
        // into a full one.
        s.line("txtFields_1")->setText(description);
        s.line("txtFields_0")->setText(created);
        s.widget<QPushButton>("cmdupdate")->click(); // straight from the field, nothing left
        QCOMPARE(s.dialogs.texts(), QStringList{"Dato obbligatorio non immesso o non valido"});
        QCOMPARE(s.dialogs.shown.last().title, QStringLiteral("Attenzione !"));
        // Nothing is written, and the form stays in Adding mode so the entry can still be
        // corrected.
        QCOMPARE(s.fixture.count(QStringLiteral("COMMESSE")), 4);
        QCOMPARE(s.screen->mode(), RecordScreen::Mode::Adding);
    }

    void closingAndReopening()
    {
        Screen s;
        s.open();
        s.showJob(3);
        s.click("cmdedit");
        s.widget<QCheckBox>("chkClose")->click();
        s.click("cmdupdate");
        // Ticking Chiusa stores Stato 99; unticking it stores 0 again.
        QCOMPARE(s.stored(QStringLiteral("Stato"), 3).toInt(), 99);
        QVERIFY(s.widget<QCheckBox>("chkClose")->isChecked());
        s.click("cmdedit");
        s.widget<QCheckBox>("chkClose")->click();
        s.click("cmdupdate");
        QCOMPARE(s.stored(QStringLiteral("Stato"), 3).toInt(), 0);
        QVERIFY(s.dialogs.shown.isEmpty());
    }

    void amountAndDates()
    {
        Screen s;
        s.open();
        s.showJob(1);
        s.click("cmdedit");
        s.type("txtFields_10", QStringLiteral("1215000.5")); // the point types a comma
        QCOMPARE(s.line("txtFields_10")->text(), QStringLiteral("1.215.000,50"));
        s.type("txtFields_7", QStringLiteral("0103")); // day and month take the working year
        QCOMPARE(s.line("txtFields_7")->text(), QStringLiteral("01/03/2019"));
        s.click("cmdupdate");
        // 1.215.000,50 on screen is stored as the number 1215000.5, and the typed 0103 as 1 March
        // 2019.
        QCOMPARE(s.stored(QStringLiteral("IMPORTO"), 1).toDouble(), 1215000.5);
        QCOMPARE(s.stored(QStringLiteral("Dataordine"), 1).toString().left(10), QStringLiteral("2019-03-01"));
        QCOMPARE(s.line("txtFields_10")->text(), QStringLiteral("1.215.000,50"));

        // emptied: the amount is stored as 0, the date as Null
        s.click("cmdedit");
        s.type("txtFields_10", QString());
        s.type("txtFields_7", QString());
        s.click("cmdupdate");
        QVERIFY(s.dialogs.shown.isEmpty());
        QCOMPARE(s.stored(QStringLiteral("IMPORTO"), 1).toDouble(), 0.0);
        QVERIFY(!s.stored(QStringLiteral("IMPORTO"), 1).isNull());
        QVERIFY(s.stored(QStringLiteral("Dataordine"), 1).isNull());
    }

    void findThroughTheJobPicker()
    {
        Screen s;
        // The generic finder is offered too, so the check on the opened list shows that the form
        // chose the job picker and not frmfindtabella.
        s.opener.offer(QStringLiteral("frmfindtabella"));
        // The picker receives the customer in keyText and answers with job id 1 in searchResult,
        // which the form then shows.
        s.opener.offer(QStringLiteral("frmcommesse_trova"), [&] {
            QCOMPARE(s.state.keyText, alfa);
            s.state.searchResult = QStringLiteral("1");
        });
        s.open();
        s.click("cmdfind");
        QCOMPARE(s.opener.opened, QStringList{"frmcommesse_trova"});
        QCOMPARE(s.widget<QLabel>("lblid")->text(), QStringLiteral("1"));
        QCOMPARE(s.line("txtFields_1")->text(), QStringLiteral("PONTE"));
    }

    void deletion_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QVariant>("answer"); // the word typed; invalid = the box cancelled
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("told"); // after the confirmation box
        // Job 1 has a work report, so deletion is refused before any confirmation box and the
        // queued answer is never used.
        QTest::newRow("with a work report") << 1 << QVariant() << false << "";
        QTest::newRow("wrong word") << 3 << QVariant(QStringLiteral("stralco")) << false
                                    << "Parola di conferma errata: nulla è stato cancellato.";
        QTest::newRow("box cancelled") << 3 << QVariant() << false << "";
        // Only the exact word deletes: stralco differs from STRALCO only in case and is still
        // refused.
        QTest::newRow("confirmed") << 3 << QVariant(QStringLiteral("STRALCO")) << true << "";
    }
    void deletion()
    {
        QFETCH(int, job);
        QFETCH(QVariant, answer);
        QFETCH(bool, deleted);
        QFETCH(QString, told);
        Screen s;
        s.open();
        s.showJob(job);
        // An invalid QVariant becomes nullopt, which the scripted input box returns as a cancel.
        s.dialogs.inputs.enqueue(answer.isValid() ? std::optional<QString>(answer.toString()) : std::nullopt);
        s.click("cmddelete");
        // The count is limited to the job's rows: 0 when deleted, 1 otherwise.
        QCOMPARE(s.fixture.count(QStringLiteral("COMMESSE"), QStringLiteral("IDCOMMESSA = ?"), {job}), deleted ? 0 : 1);
        if (job == 1) {
            QCOMPARE(s.dialogs.texts(), QStringList{"Impossibile eliminare questa commessa esistono dei rapportini"});
            QCOMPARE(s.dialogs.shown.last().title, QStringLiteral("Attenzione!"));
            return;
        }
        QCOMPARE(s.dialogs.shown.first().kind, QStringLiteral("input"));
        QCOMPARE(s.dialogs.shown.first().text,
                 QStringLiteral("Digitare la password per confermare eliminazione. La passoword è STRALCO"));
        // A second box appears only after a wrong word; when there is none, the expected text is
        // empty.
        QCOMPARE(s.dialogs.shown.size() > 1 ? s.dialogs.shown.at(1).text : QString(), told);
        if (deleted)
            QCOMPARE(s.widget<QLabel>("lblid")->text(), QStringLiteral("2")); // the next job is shown
    }

    // Movements and delivery notes bill a job too: it is not deleted under them.
    void deletionRefusedByWhatBillsIt_data()
    {
        QTest::addColumn<QString>("insert"); // rows of job 3
        QTest::addColumn<QString>("held");

        // Each row adds records of job 3 to one table, and the refusal names their count: two
        // NOLEGGIFREDDO rows read 2 DDT.
        QTest::newRow("movement") << "INSERT INTO ZEB_MOVIMENTI (IDCommessa, OreLavorate) VALUES (3, 8)" << "1 movimento";
        QTest::newRow("delivery notes") << "INSERT INTO NOLEGGIFREDDO (IDCOMMESSA) VALUES (3), (3)" << "2 DDT";
        QTest::newRow("rental day") << "INSERT INTO FREDDO_MOVIMENTI (IDCommessa) VALUES (3)" << "1 movimento di noleggio";
    }
    void deletionRefusedByWhatBillsIt()
    {
        QFETCH(QString, insert);
        QFETCH(QString, held);
        Screen s;
        s.fixture.exec(insert);
        s.open();
        s.showJob(3);
        s.dialogs.inputs.enqueue(QStringLiteral("STRALCO"));
        s.click("cmddelete");
        // The refusal names job 3's description, SCUOLA, and what holds it, even after the right
        // confirmation word.
        QCOMPARE(s.dialogs.texts(), QStringList{"Impossibile eliminare la commessa SCUOLA: è usata da " + held
                                                + ".\nPer non proporla più, spuntare \"Chiusa\"."});
        QCOMPARE(s.fixture.count(QStringLiteral("COMMESSE"), QStringLiteral("IDCOMMESSA = 3")), 1);
    }
};

QTEST_MAIN(TestFrmCommesse)
#include "tst_frmcommesse.moc"
