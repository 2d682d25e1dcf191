/*
 * Drives the FrmNoleggiaFreddo screen through RentalScreenTest as a user would, by focus, typed
 * keys, Tab and button clicks. It checks what the screen shows and what it writes to NOLEGGIFREDDO
 * and to the two movement tables FREDDO_MOVIMENTI and ZEB_MOVIMENTI. addNote seeds one stored note
 * for the tests that need an earlier note or one to edit, and stored and newestNote read the
 * results back with plain queries. The scripted dialogs record every message and supply queued
 * answers and inputs. That lets each test check the exact messages shown, where the focus lands
 * and which screens the opener was asked for.
 */
#include "db/query.h"
#include "notescreen.h"
#include "rentals/frmnoleggiafreddo.h"
#include "support/layoutcheck.h"

#include <QComboBox>
#include <QLabel>
#include <QSqlQuery>
#include <QTabWidget>
#include <QtTest>

namespace {

using Test = RentalScreenTest<FrmNoleggiaFreddo>;

// Note 4 of 2019 (id 5), taken on 10/03 with machine 000003, complete for the save checks.
void addNote(const CompanyFixture &f)
{
    // Only id and number differ from the rentalrows defaults, so the note is taken on 10/03/2019
    // with machine 000003 for account alfa and job 7; a new note taken on 12/03 with the same
    // machine overlaps it.
    rentalrows::note(f, {.id = 5, .number = 4});
    // Sets the handover time and the first day's hours and cost, which the Note struct does not
    // cover; 8 and 100 are the values the rewritten transport row in editRewritesTheTransportRows
    // carries.
    f.exec(QStringLiteral("UPDATE NOLEGGIFREDDO SET orapresa = '08:00', Oregiono1 = 8, Costogiorno1 = 100 WHERE ID = 5"));
}

// A stored row of the note, by column.
QVariant stored(const QString &column, int id)
{
    // The column name goes into the SQL through arg and only the id is bound; callers pass fixed
    // column names.
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT %1 FROM NOLEGGIFREDDO WHERE ID = ?").arg(column), {id});
    return query.next() ? query.value(0) : QVariant(QStringLiteral("<none>"));
}

int newestNote()
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT MAX(ID) FROM NOLEGGIFREDDO"));
    // MAX over an empty table yields NULL, and toInt of that gives 0, the same as having no row.
    return query.next() ? query.value(0).toInt() : 0;
}

// The fields of a new note typed one after another, as Tab takes the user through them.
struct Step {
    // The object name that must hold the focus before this step.
    const char *field;
    // Typed into that field; when empty, the step only presses Tab.
    QString typed;
};

} // namespace

class TestFrmNoleggiaFreddo : public QObject {
    Q_OBJECT

private:
    // A new note typed in through every mandatory field; the screen left adding.
    static void typeNewNote(Test &t)
    {
        // cmdadd starts a new note; each type() below leaves its field with Tab, so every field's
        // leave checks run in this order.
        t.click(QStringLiteral("cmdadd"));
        t.type(QStringLiteral("txtFields_49"), QString());
        t.type(QStringLiteral("txtFields_19"), QStringLiteral("1"));
        // Dates are typed as eight digits without separators, here 12/03/2019.
        t.type(QStringLiteral("txtFields_1"), QStringLiteral("12032019"));
        t.type(QStringLiteral("txtFields_3"), QStringLiteral("01040001"));
        t.type(QStringLiteral("txtFields_5"), QStringLiteral("7"));
        t.type(QStringLiteral("txtFields_29"), QStringLiteral("12032019"));
        t.type(QStringLiteral("txtFields_2"), QStringLiteral("08:00"));
        // The machine code is typed short; in entersANoteByKeyboard the same kind of short entry
        // comes back padded, with job 7 shown as 000007.
        t.type(QStringLiteral("txtFields_4"), QStringLiteral("3"));
        t.type(QStringLiteral("txtFields_16"), QStringLiteral("8"));
        t.type(QStringLiteral("txtFields_24"), QStringLiteral("8"));
    }

private Q_SLOTS:
    // A note typed from the keyboard only: Tab walks the fields in their order, the defaults
    // and the proposed number come in, Alt+R saves the note with its transport movements.
    void entersANoteByKeyboard()
    {
        Test t;
        t.open();
        QCOMPARE(t.screen->windowTitle(), QStringLiteral("PRESA IN CONSEGNA MACCHINE NOLEGGIO A FREDDO"));
        // an accelerator clicks its button once the press has been shown
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(t.screen->mode(), RecordScreen::Mode::Adding);
        // 2019 is the year of the working date 15/03/2019 that RentalScreenTest sets.
        QCOMPARE(t.text(QStringLiteral("lblanno")), QStringLiteral("2019"));
        QCOMPARE(t.text(QStringLiteral("txtFields_30")),
                 QStringLiteral("N.B. OBBLIGATORIO USO CINTURE DI SICUREZZA A CARICO DEL CLIENTE!"));

        // Each step's expected focus is compared before anything is typed, so the list fixes the
        // whole Tab order, including the buttons Command2_0 to Command2_4.
        const QList<Step> steps = {
            {"txtFields_49", QStringLiteral("a")},
            {"txtFields_19", QString()},          // proposed: the first of series A
            {"txtFields_1", QString()},           // the working date comes in
            {"txtFields_3", QStringLiteral("01040001")},
            {"Command2_0", QString()},
            {"txtFields_5", QStringLiteral("7")},
            {"Command2_1", QString()},
            {"txtFields_29", QString()},          // the note's date comes in
            {"txtFields_2", QStringLiteral("08:00")},
            {"txtFields_45", QStringLiteral("1404")},
            {"txtFields_4", QStringLiteral("3")},
            {"Command2_2", QString()},
            {"txtFields_16", QStringLiteral("8")},
            {"txtFields_17", QStringLiteral("100.5")},
            {"txtFields_24", QStringLiteral("8")},
            {"txtFields_25", QStringLiteral("100")},
            {"txtFields_12", QStringLiteral("5")},
            {"Command2_4", QString()},
            {"txtFields_13", QStringLiteral("2")},
            {"Command2_3", QString()},
            {"txtFields_14", QStringLiteral("2")},
            {"txtFields_15", QStringLiteral("130")},
        };
        for (const Step &step : steps) {
            QCOMPARE(t.focused(), QString::fromLatin1(step.field));
            // An empty step presses only Tab, accepting whatever the screen proposed or filled in.
            if (!step.typed.isEmpty())
                QTest::keyClicks(QApplication::focusWidget(), step.typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Typed a, stored A: the series is turned to upper case.
        QCOMPARE(t.text(QStringLiteral("txtFields_49")), QStringLiteral("A"));
        QCOMPARE(t.text(QStringLiteral("txtFields_19")), QStringLiteral("1"));
        // With no note yet in series A, the last-note labels show 0 and the first day of the year.
        QCOMPARE(t.widget<QLabel>(QStringLiteral("lblultddt"))->text(), QStringLiteral("0"));
        QCOMPARE(t.widget<QLabel>(QStringLiteral("lblultdata"))->text(), QStringLiteral("01/01/2019"));
        QCOMPARE(t.text(QStringLiteral("txtFields_1")), QStringLiteral("15/03/2019"));
        QCOMPARE(t.text(QStringLiteral("txtFields_29")), QStringLiteral("15/03/2019"));
        // Job 7 is shown padded to six digits.
        QCOMPARE(t.text(QStringLiteral("txtFields_5")), QStringLiteral("000007"));
        QCOMPARE(t.widget<QLabel>(QStringLiteral("lblragsoc"))->text(), QStringLiteral("ALFA SCAVI"));
        QCOMPARE(t.widget<QLabel>(QStringLiteral("lblcommessa"))->text(), QStringLiteral("PONTE"));
        QCOMPARE(t.widget<QLabel>(QStringLiteral("lblnome_4"))->text(), QStringLiteral("PALA"));
        // 100.5 typed with a dot is shown as 100,50.
        QCOMPARE(t.text(QStringLiteral("txtFields_17")), QStringLiteral("100,50"));

        // Alt+R saves from whichever field holds the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(t.screen->mode(), RecordScreen::Mode::Browse);
        // No message at all: the note typed from the keyboard passes every save check.
        QCOMPARE(t.dialogs.texts(), QStringList());

        // The new note's id is not fixed, so it is read back as the highest id.
        const int id = newestNote();
        // rifdoc is the year, the series and the number padded to seven digits: 2019, A, 0000001.
        QCOMPARE(stored(QStringLiteral("rifdoc"), id).toString(), QStringLiteral("2019A0000001"));
        QCOMPARE(stored(QStringLiteral("anndoc"), id).toInt(), 2019);
        QCOMPARE(stored(QStringLiteral("ALFADOC"), id).toString(), QStringLiteral("A"));
        QCOMPARE(stored(QStringLiteral("datdoc"), id).toString(), QStringLiteral("2019-03-15"));
        // 1404 typed into the planned return becomes 14/04 of the note's year 2019.
        QCOMPARE(stored(QStringLiteral("dataprevistariconsegna"), id).toString(), QStringLiteral("2019-04-14"));
        // No end of rental was typed, so the note stays an open rental.
        QVERIFY(stored(QStringLiteral("DATARICONSEGNA"), id).isNull());
        QCOMPARE(stored(QStringLiteral("IDCOMMESSA"), id).toInt(), 7);
        QCOMPARE(stored(QStringLiteral("CostoAutomezzo"), id).toDouble(), 100.5);
        // Columns the steps never touch hold the values a new note starts with, 1 for some and 0
        // for others.
        QCOMPARE(stored(QStringLiteral("condizioniuscita1"), id).toInt(), 1);
        QCOMPARE(stored(QStringLiteral("condizioniuscita18"), id).toInt(), 1);
        QCOMPARE(stored(QStringLiteral("condizionirientro5"), id).toInt(), 0);
        QCOMPARE(stored(QStringLiteral("Dotazioniuscita7"), id).toInt(), 1);
        QCOMPARE(stored(QStringLiteral("Dotazionirientro1"), id).toInt(), 0);
        QCOMPARE(stored(QStringLiteral("Carbuscita1"), id).toInt(), 0);
        QCOMPARE(stored(QStringLiteral("FRANCHIGIA"), id).toString(), QStringLiteral("FRANCHIGIA/CAUZIONE EURO 2.000,00"));

        const QStringList transport{"T 15/03 8 100", "T 15/03 0 0"};
        // Both movement tables receive the same two transport rows dated 15/03, one with 8 hours
        // and 100 and one with zeros.
        QCOMPARE(rentalrows::movements(QStringLiteral("FREDDO_MOVIMENTI"), id), transport);
        QCOMPARE(rentalrows::movements(QStringLiteral("ZEB_MOVIMENTI"), id), transport);
        // The save opens frmvistamovddt and no other screen, and the state carries the new id that
        // lblid also shows.
        QCOMPARE(t.opener.opened, QStringList{"frmvistamovddt"});
        QCOMPARE(t.state.documentId, long(id));
        QCOMPARE(t.text(QStringLiteral("lblid")), QString::number(id));
    }

    // A refused save shows its message, puts the focus where the user must act and writes
    // nothing.
    void saveRefusals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Each row breaks one field of an otherwise valid note and names the message and the
        // control that must get the focus; with no customer the focus goes to Command2_0, not to
        // the empty field.
        QTest::newRow("no customer") << "txtFields_3" << "" << "Cliente non inserito" << "Command2_0";
        // Number 4 without series is the one addNote stored.
        QTest::newRow("a number of the same series taken") << "txtFields_19" << "4" << "Numero documento già inserito"
                                                           << "txtFields_19";
        // Number 9 is above 4, but the base date 05/03 comes before the 10/03 of note 4, so the
        // date is refused and the focus goes to it.
        QTest::newRow("a later number before the last note") << "txtFields_19" << "9"
                                                             << "La data del ddt è inferiore a quella dell' ultimo "
                                                                "inserito nel bollettario"
                                                             << "txtFields_1";
        // A value in txtFields_35 makes txtFields_48 mandatory, and the refusal points there.
        QTest::newRow("return truck without return transport date") << "txtFields_35" << "5"
                                                                     << "Dato obbligatorio non inserito o non valido [ 48]"
                                                                     << "txtFields_48";
        QTest::newRow("no hours on the first day") << "txtFields_24" << "0" << "Dato obbligatorio non inserito o non valido [ 24]"
                                                   << "txtFields_24";
    }
    void saveRefusals()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Test t;
        addNote(t.fixture); // number 4, dated 10/03/2019
        t.open();
        typeNewNote(t);
        t.type(QStringLiteral("txtFields_19"), QString()); // the box shows the last note: 4 of 10/03
        t.type(QStringLiteral("txtFields_1"), QStringLiteral("05032019"));
        // Number 2 of 05/03 is below note 4 of 10/03 on both counts, so the base note passes and
        // only the row's field causes the refusal.
        t.type(QStringLiteral("txtFields_19"), QStringLiteral("2"));
        t.type(field, typed);
        t.click(QStringLiteral("cmdupdate"));
        // Exactly one message, so the save stops at its first refusal.
        QCOMPARE(t.dialogs.texts(), QStringList{message});
        QCOMPARE(t.dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QCOMPARE(t.focused(), focus);
        QCOMPARE(t.screen->mode(), RecordScreen::Mode::Adding);
        // Only addNote's row is stored, and no movement row was written.
        QCOMPARE(t.fixture.count(QStringLiteral("NOLEGGIFREDDO")), 1);
        QCOMPARE(t.fixture.count(QStringLiteral("FREDDO_MOVIMENTI")), 0);
    }

    // A mistyped date is never stored as empty: leaving the field says so and keeps the focus
    // there, and a save refuses it. An end of rental dropped in silence would make the note an
    // open rental, charged up to the working date.
    void mistypedDatesAreNeverDropped_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");

        // Two of the fields sit on tab 2 and one on tab 0; the tab is made current so the field is
        // shown and can take the focus.
        QTest::newRow("end of rental") << 2 << "txtFields_20" << "DATARICONSEGNA";
        QTest::newRow("planned return") << 0 << "txtFields_45" << "dataprevistariconsegna";
        QTest::newRow("return transport") << 2 << "txtFields_48" << "DATAGENCHIUSURA";
    }
    void mistypedDatesAreNeverDropped()
    {
        QFETCH(int, tab);
        QFETCH(QString, field);
        QFETCH(QString, column);
        Test t;
        addNote(t.fixture);
        t.open();
        t.click(QStringLiteral("cmdedit"));
        t.widget<QTabWidget>(QStringLiteral("tabDDT"))->setCurrentIndex(tab);
        // 1512206 has seven digits, one short of a date.
        t.type(field, QStringLiteral("1512206"));
        QCOMPARE(t.dialogs.texts(), QStringList{"Data non valida"});
        QCOMPARE(t.focused(), field);
        // The wrong text stays in the field rather than being cleared.
        QCOMPARE(t.text(field), QStringLiteral("1512206"));

        t.click(QStringLiteral("cmdupdate"));
        // The save repeats the message and the screen stays in editing.
        QCOMPARE(t.dialogs.texts(), (QStringList{"Data non valida", "Data non valida"}));
        QCOMPARE(t.focused(), field);
        QCOMPARE(t.screen->mode(), RecordScreen::Mode::Editing);
        // Note 5 was seeded with none of these three dates, so a null value means nothing was
        // written.
        QVERIFY(stored(column, 5).isNull());

        t.type(field, QStringLiteral("15122019"));
        t.click(QStringLiteral("cmdupdate"));
        // Still two messages: the corrected date is saved without a new one.
        QCOMPARE(t.dialogs.shown.size(), 2);
        QCOMPARE(stored(column, 5).toString(), QStringLiteral("2019-12-15"));
    }

    // A vehicle out on another note over any of the same days is hired again only when the
    // clerk confirms; the day it comes back it may go out again.
    void vehicleAlreadyOut_data()
    {
        QTest::addColumn<QDate>("otherEnd"); // of note 4, taken on 10/03 with the same machine
        QTest::addColumn<QString>("question"); // empty: none asked

        // The question names the other note, its date and its period, whether that period is open
        // or closed.
        QTest::newRow("other note open")
            << QDate() << "L'automezzo 000003 è già a noleggio con il DDT 4 del 10/03/2019 (presa in consegna il "
                          "10/03/2019, non ancora rientrato).\nRegistrare comunque questo DDT?";
        QTest::newRow("other note ends later")
            << QDate(2019, 3, 20) << "L'automezzo 000003 è già a noleggio con il DDT 4 del 10/03/2019 (dal 10/03/2019 al "
                                     "20/03/2019).\nRegistrare comunque questo DDT?";
        // A vehicle back on 12/03, the day the new note takes it, counts as free.
        QTest::newRow("back the day it goes out again") << QDate(2019, 3, 12) << "";
        QTest::newRow("back before") << QDate(2019, 3, 11) << "";
    }
    void vehicleAlreadyOut()
    {
        QFETCH(QDate, otherEnd);
        QFETCH(QString, question);
        Test t;
        addNote(t.fixture);
        // An invalid date leaves note 4 open, with its end NULL.
        if (otherEnd.isValid())
            t.fixture.exec(QStringLiteral("UPDATE NOLEGGIFREDDO SET DATARICONSEGNA = ? WHERE ID = 5"), {otherEnd});
        t.open();
        typeNewNote(t); // taken on 12/03 with machine 000003
        t.click(QStringLiteral("cmdupdate"));
        if (question.isEmpty()) {
            QCOMPARE(t.dialogs.texts(), QStringList());
            QCOMPARE(t.fixture.count(QStringLiteral("NOLEGGIFREDDO")), 2);
            return;
        }
        QCOMPARE(t.dialogs.texts(), QStringList{question});
        QCOMPARE(t.dialogs.shown.last().kind, QStringLiteral("question"));
        QVERIFY(!t.dialogs.shown.last().defaultYes);
        // With no answer queued, the first save stops: nothing is written, the focus goes to the
        // vehicle field txtFields_4 and the screen stays adding.
        QCOMPARE(t.fixture.count(QStringLiteral("NOLEGGIFREDDO")), 1);
        QCOMPARE(t.focused(), QStringLiteral("txtFields_4"));
        QCOMPARE(t.screen->mode(), RecordScreen::Mode::Adding);

        // A queued yes lets the second save go through and the screen return to browsing.
        t.dialogs.answers.enqueue(true);
        t.click(QStringLiteral("cmdupdate"));
        QCOMPARE(t.fixture.count(QStringLiteral("NOLEGGIFREDDO")), 2);
        QCOMPARE(t.screen->mode(), RecordScreen::Mode::Browse);
    }

    // The field rules of the note: the series, a date of another year, the number proposed
    // for each series but never over a number typed.
    void fieldRules()
    {
        Test t;
        addNote(t.fixture);
        t.open();
        t.click(QStringLiteral("cmdadd"));
        // d is not a series: the message names the allowed ones, the field is emptied and keeps
        // the focus.
        t.type(QStringLiteral("txtFields_49"), QStringLiteral("d"));
        QCOMPARE(t.dialogs.texts(), QStringList{"E' possibile inserire A , B , C o nulla "});
        QCOMPARE(t.dialogs.shown.last().title, QStringLiteral("Numerazione non valida "));
        QCOMPARE(t.focused(), QStringLiteral("txtFields_49"));
        QCOMPARE(t.text(QStringLiteral("txtFields_49")), QString());

        // Leaving the empty series proposes the number after the stored note 4.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // no series: after note 4
        QCOMPARE(t.text(QStringLiteral("txtFields_19")), QStringLiteral("5"));
        t.type(QStringLiteral("txtFields_49"), QStringLiteral("b"));
        QCOMPARE(t.text(QStringLiteral("txtFields_19")), QStringLiteral("1")); // series B starts again
        t.type(QStringLiteral("txtFields_19"), QStringLiteral("12"));
        // Going back to no series would propose 5 again, but a number the user typed is not
        // overwritten.
        t.type(QStringLiteral("txtFields_49"), QString());
        QCOMPARE(t.text(QStringLiteral("txtFields_19")), QStringLiteral("12")); // typed, kept

        // 31/12/2018 falls outside the year of the working date.
        t.type(QStringLiteral("txtFields_1"), QStringLiteral("31122018"));
        QCOMPARE(t.dialogs.texts().last(), QStringLiteral("Data non appartentente all' esercizio "));
        // Unlike a mistyped date, a date of another year is cleared from the field.
        QCOMPARE(t.text(QStringLiteral("txtFields_1")), QString());
    }

    // Editing starts at the date with the series locked, and rewrites the transport rows;
    // the generated daily rows stay.
    void editRewritesTheTransportRows()
    {
        Test t;
        addNote(t.fixture);
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"}) {
            // Each table gets a transport row of 10/03 with 1 hour and an amount of 1, and a daily
            // row of 11/03.
            t.fixture.exec(QStringLiteral("INSERT INTO %1 (datareg, OreLavorate, importoollire, FlagNoleggioaFreddo, "
                                          "IdNoleggioafreddo) VALUES ('2019-03-10', 1, 1, 1, 5), ('2019-03-11', 8, 100, 0, 5)")
                               .arg(QLatin1String(table)));
        }
        t.open();
        QCOMPARE(t.text(QStringLiteral("txtFields_19")), QStringLiteral("4"));
        t.click(QStringLiteral("cmdedit"));
        // Editing puts the focus on the date, not on the series, which cannot change on a stored
        // note.
        QCOMPARE(t.focused(), QStringLiteral("txtFields_1"));
        QVERIFY(t.line(QStringLiteral("txtFields_49"))->isReadOnly());
        t.widget<QTabWidget>(QStringLiteral("tabDDT"))->setCurrentIndex(2);
        // 1203 is day and month only; the year 2019 is added, as the stored 2019-03-12 shows.
        t.type(QStringLiteral("txtFields_20"), QStringLiteral("1203"));
        // The 4 typed into txtFields_42 shows up as the hours of the new return transport row.
        t.type(QStringLiteral("txtFields_42"), QStringLiteral("4"));
        t.click(QStringLiteral("cmdupdate"));
        QCOMPARE(t.dialogs.texts(), QStringList());
        QCOMPARE(stored(QStringLiteral("DATARICONSEGNA"), 5).toString(), QStringLiteral("2019-03-12"));
        // The transport row of 10/03 is rewritten with 8 hours and 100, the first-day values
        // addNote stored; the daily row of 11/03 is kept; a return transport row is added on the
        // end date 12/03.
        const QStringList rows{"T 10/03 8 100", "11/03 8 100", "T 12/03 4 0"};
        QCOMPARE(rentalrows::movements(QStringLiteral("FREDDO_MOVIMENTI"), 5), rows);
        QCOMPARE(rentalrows::movements(QStringLiteral("ZEB_MOVIMENTI"), 5), rows);
    }

    // Only the word STRALCO deletes; the note's rows go from both movement tables with it, and
    // its rates, stops, notes and invoices.
    void deleteAsksForTheWord()
    {
        Test t;
        addNote(t.fixture);
        // A second note, id 6, whose rows must survive the delete of note 5.
        rentalrows::note(t.fixture, {.id = 6, .number = 5});
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"}) {
            // Three rows of note 5 and one of note 6 in each movement table.
            t.fixture.exec(QStringLiteral("INSERT INTO %1 (datareg, FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES "
                                          "('2019-03-10', 1, 5), ('2019-03-11', 0, 5), ('2019-03-12', 0, 5), "
                                          "('2019-03-11', 0, 6)").arg(QLatin1String(table)));
        }
        // its rates, stops, notes and invoices go with it too
        for (const char *table : {"FREDDO_TARIFFE", "FREDDO_FERMATE", "FREDDO_NOTE", "FREDDO_FATTURE"})
            t.fixture.exec(QStringLiteral("INSERT INTO %1 (IDFREDDO) VALUES (5), (5), (6)").arg(QLatin1String(table)));
        t.open();
        // The screen opens on the last note, so Data1_first moves to id 5.
        t.widget<QAbstractButton>(QStringLiteral("Data1_first"))->click();
        QCOMPARE(t.text(QStringLiteral("lblid")), QStringLiteral("5"));

        // The word in lower case is refused: the prompt remains the last dialog shown and nothing
        // is deleted.
        t.dialogs.inputs.enqueue(QStringLiteral("stralco"));
        t.click(QStringLiteral("cmddelete"));
        QCOMPARE(t.dialogs.shown.last().text,
                 QStringLiteral("Per confermare la cancellazione digitare la passord che è STRALCO"));
        QCOMPARE(t.fixture.count(QStringLiteral("NOLEGGIFREDDO")), 2);
        QCOMPARE(t.fixture.count(QStringLiteral("ZEB_MOVIMENTI")), 4);

        t.dialogs.inputs.enqueue(QStringLiteral("STRALCO"));
        t.click(QStringLiteral("cmddelete"));
        // The reported count is 3, the rows of note 5 in one movement table, although both tables
        // lost them.
        QCOMPARE(t.dialogs.texts().last(), QStringLiteral("Righe eliminate in movimenti 3"));
        QCOMPARE(t.fixture.count(QStringLiteral("NOLEGGIFREDDO")), 1);
        QCOMPARE(t.fixture.count(QStringLiteral("FREDDO_MOVIMENTI")), 1);
        QCOMPARE(t.fixture.count(QStringLiteral("ZEB_MOVIMENTI")), 1);
        // The one movement row left belongs to note 6.
        QCOMPARE(t.fixture.count(QStringLiteral("ZEB_MOVIMENTI"), QStringLiteral("IdNoleggioafreddo = 6")), 1);
        for (const char *table : {"FREDDO_TARIFFE", "FREDDO_FERMATE", "FREDDO_NOTE", "FREDDO_FATTURE"}) {
            QCOMPARE(t.fixture.count(QLatin1String(table), QStringLiteral("IDFREDDO = 5")), 0);
            QCOMPARE(t.fixture.count(QLatin1String(table), QStringLiteral("IDFREDDO = 6")), 1);
        }
        // After the delete the screen opens frmvistamovddt, with documentId still 5.
        QCOMPARE(t.opener.opened, QStringList{"frmvistamovddt"});
        QCOMPARE(t.state.documentId, 5L);
    }

    // The commands for the note shown: the rental's screens, the sheet preset, the summary,
    // the finder and the print.
    void noteCommands()
    {
        Test t;
        addNote(t.fixture);
        rentalrows::note(t.fixture, {.id = 6, .number = 5, .job = 12});
        // When the screen opens the finder, this scripted answer puts 5 in searchResult, which
        // Cmdfind then loads.
        t.opener.answers.insert(QStringLiteral("frmfreddofinddoc"), [&t] { t.state.searchResult = QStringLiteral("5"); });
        t.open();
        QCOMPARE(t.text(QStringLiteral("lblid")), QStringLiteral("6")); // the last note

        t.click(QStringLiteral("Cmdfind"));
        QCOMPARE(t.text(QStringLiteral("lblid")), QStringLiteral("5"));
        t.click(QStringLiteral("cmdtariffe"));
        // The opener records the finder and then the rates screen, and the rates screen gets note
        // 5 through documentId.
        QCOMPARE(t.opener.opened, (QStringList{"frmfreddoFindDoc", "frmTARIFfeFREDDO"}));
        QCOMPARE(t.state.documentId, 5L);

        t.click(QStringLiteral("CMDSTAMPAFOGLIO"));
        QCOMPARE(t.state.sheetPreset.rentalId, 5L);
        QCOMPARE(t.state.sheetPreset.account, rentalrows::alfa);
        // The job is passed padded to six digits.
        QCOMPARE(t.state.sheetPreset.job, QStringLiteral("000007"));

        t.click(QStringLiteral("CmDRiepilogo"));
        QCOMPARE(t.dialogs.shown.last().title, QStringLiteral("Riepilogo DDT 4"));
        // Note 5 has no end of rental, so the summary describes an open rental.
        QVERIFY(t.dialogs.lastText().startsWith(QStringLiteral("Presa in consegna: 10/03/2019\nNoleggio aperto")));

        t.click(QStringLiteral("cmdstampa"));
        QCOMPARE(t.opener.opened.last(), QStringLiteral("frmprint"));
        QCOMPARE(t.state.reportCode, 100);
        // ddtKey joins the account, the job and the vehicle with bars; the selection formula
        // limits the report to note 5.
        QCOMPARE(t.state.ddtKey, QStringLiteral("01040001|000007|000003"));
        QCOMPARE(t.state.selectionFormula, QStringLiteral("{Noleggifreddo.id}=5"));

        // a note that is not among the year's shown
        t.opener.answers.insert(QStringLiteral("frmfreddofinddoc"), [&t] { t.state.searchResult = QStringLiteral("99"); });
        t.click(QStringLiteral("Cmdfind"));
        QCOMPARE(t.dialogs.lastText(), QStringLiteral("Non riesco a leggere record 99"));
    }

    void fitsTheDisplay()
    {
        Test t;
        addNote(t.fixture);
        t.open();
        // Joining the faults makes a failure list every one of them in the message.
        QCOMPARE(fitFaults(t.screen.get()).join(u'\n'), QString());
    }
};

// QTEST_MAIN rather than the GUI-less form, since these tests show real widgets.
QTEST_MAIN(TestFrmNoleggiaFreddo)
#include "tst_frmnoleggiafreddo.moc"
