#include "db/connections.h"
#include "db/dberror.h"
#include "db/dialect.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/frmautomezzi.h"
#include "notescreen.h"
#include "rentals/frmnoleggiafreddo.h"
#include "rentals/generation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

using NoteTest = RentalScreenTest<FrmNoleggiaFreddo>;

// Another workstation on the same company, with a connection of its own in a thread of its
// own: it opens a write transaction, writes, tells it has written, keeps the transaction open
// for a while (this workstation meanwhile reads what was committed, and waits for its own write
// turn) and commits.
class OtherWorkstation final {
public:
    OtherWorkstation(const QString &path, std::function<void(const QSqlDatabase &)> write, int holdMilliseconds)
    {
        m_thread.reset(QThread::create([this, path, write = std::move(write), holdMilliseconds] {
            const QString connection = QStringLiteral("zeb_other_workstation");
            try {
                QSqlDatabase base = db::openConnection(connection, path);
                db::dialect::beginWriteTransaction(base);
                write(base);
                m_written = true;
                QThread::msleep(holdMilliseconds);
                if (!base.commit())
                    m_error = base.lastError().text();
            } catch (const db::DbError &error) {
                m_error = error.message();
                m_written = true;
            }
            db::closeConnection(connection);
        }));
        m_thread->start();
        while (!m_written)
            QThread::msleep(5);
    }
    // Done, and committed without error.
    bool finished()
    {
        return m_thread->wait(15000) && m_error.isEmpty();
    }
    QString error() const { return m_error; }

private:
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_written = false;
    QString m_error;
};

void insertNote(const QSqlDatabase &base, int number)
{
    db::execute(base,
                QStringLiteral("INSERT INTO NOLEGGIFREDDO (anndoc, numdoc, rifdoc, datdoc, datapresa, CODCONTO, IDCOMMESSA, "
                               "automezzo) VALUES (2019, ?, ?, ?, ?, '01040001', 7, '000003')"),
                {number, QStringLiteral("20190") + QString::number(number).rightJustified(7, QLatin1Char('0')),
                 QDate(2019, 3, 12), QDate(2019, 3, 12)});
}

QStringList noteKeys()
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT rifdoc FROM NOLEGGIFREDDO ORDER BY rifdoc"));
    QStringList keys;
    while (query.next())
        keys << query.value(0).toString();
    return keys;
}

// The new note's fields after its number, as typed by the clerk; the screen left on them.
void typeRestOfNote(NoteTest &t)
{
    t.type(QStringLiteral("txtFields_1"), QStringLiteral("12032019"));
    t.type(QStringLiteral("txtFields_3"), QStringLiteral("01040001"));
    t.type(QStringLiteral("txtFields_5"), QStringLiteral("7"));
    t.type(QStringLiteral("txtFields_29"), QStringLiteral("12032019"));
    t.type(QStringLiteral("txtFields_2"), QStringLiteral("08:00"));
    t.type(QStringLiteral("txtFields_4"), QStringLiteral("3"));
    t.type(QStringLiteral("txtFields_16"), QStringLiteral("8"));
    t.type(QStringLiteral("txtFields_24"), QStringLiteral("8"));
}

} // namespace

// Two workstations on one company, on either engine: this one through the program's screens
// and rules, the other through a connection of its own. Each race the other workstation could
// win is run the way it would be lost: the other's write lands between this one's look and
// this one's write.
class TestWorkstations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { db::closeAll(); }

    // Writers take turns: one waits for the other's transaction, and a wait that runs out is
    // told as the company being in use, with no transaction left open.
    void writersTakeTurns()
    {
        CompanyFixture fixture;
        QSqlDatabase base = fixture.base();
        db::dialect::setBusyTime(base, 200);
        OtherWorkstation other(fixture.path(),
                               [](const QSqlDatabase &base) {
                                   db::execute(base, QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) "
                                                                    "VALUES ('000001', 'ALTRA')"));
                               },
                               1500);
        try {
            db::Transaction transaction(fixture.base());
            QFAIL("two writers at once");
        } catch (const db::DbError &error) {
            QVERIFY2(error.message().contains(QStringLiteral("in uso da un altro programma")), qPrintable(error.message()));
        }
        QCOMPARE(fixture.count(QStringLiteral("CANTIERI")), 0);
        db::dialect::setBusyTime(base, db::dialect::defaultBusyMilliseconds);
        {
            db::Transaction transaction(fixture.base()); // waits for the other's commit
            fixture.exec(QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000002', 'NOSTRA')"));
            transaction.commit();
        }
        QVERIFY2(other.finished(), qPrintable(other.error()));
        QCOMPARE(fixture.count(QStringLiteral("CANTIERI")), 2);
    }

    // A note number is read and written in one transaction: the number proposed becomes the
    // next free one when the other workstation saved a note with it meanwhile, and the clerk is
    // told; a number typed by hand that the other took is refused, and nothing is written.
    void noteNumberTakenMeanwhile_data()
    {
        QTest::addColumn<QString>("typed"); // empty: the number proposed
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("told");
        QTest::newRow("proposed") << QString() << QStringList{"201900000001", "201900000002"}
                                  << "Il numero 1 è stato usato da un'altra postazione: il DDT è stato salvato con il numero 2";
        QTest::newRow("typed") << QStringLiteral("3") << QStringList{"201900000003"} << "Numero documento già inserito";
    }
    void noteNumberTakenMeanwhile()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, keys);
        QFETCH(QString, told);
        NoteTest t;
        t.open();
        t.click(QStringLiteral("cmdadd"));
        t.type(QStringLiteral("txtFields_49"), QString());
        QCOMPARE(t.text(QStringLiteral("txtFields_19")), QStringLiteral("1"));
        if (typed.isEmpty())
            QTest::keyClick(t.line(QStringLiteral("txtFields_19")), Qt::Key_Tab);
        else
            t.type(QStringLiteral("txtFields_19"), typed);
        typeRestOfNote(t);

        const int othersNumber = typed.isEmpty() ? 1 : typed.toInt();
        OtherWorkstation other(t.fixture.path(), [&](const QSqlDatabase &base) { insertNote(base, othersNumber); }, 500);
        t.click(QStringLiteral("cmdupdate"));
        QVERIFY2(other.finished(), qPrintable(other.error()));
        QCOMPARE(t.dialogs.texts().value(0), told);
        QCOMPARE(noteKeys(), keys);
        if (typed.isEmpty()) {
            QCOMPARE(t.screen->mode(), RecordScreen::Mode::Browse);
            QCOMPARE(t.text(QStringLiteral("txtFields_19")), QStringLiteral("2"));
        } else {
            QCOMPARE(t.screen->mode(), RecordScreen::Mode::Adding);
            QCOMPARE(t.focused(), QStringLiteral("txtFields_19"));
        }
    }

    // The note key is unique in the database itself, whatever program writes.
    void noteKeyIsUnique()
    {
        CompanyFixture fixture;
        insertNote(fixture.base(), 3);
        QVERIFY_THROWS_EXCEPTION(db::DbError, insertNote(fixture.base(), 3));
        QCOMPARE(noteKeys(), QStringList{"201900000003"});
    }

    // A vehicle's code proposed at Add that the other workstation took meanwhile becomes the
    // next free one; a code typed by hand is refused as before.
    void proposedCodeTakenMeanwhile()
    {
        CompanyFixture fixture;
        ProgramState state = workingState(QStringLiteral("15/03/2019"));
        ScriptedDialogs dialogs;
        FakeOpener opener;
        FrmAutomezzi screen(state, dialogs, opener);
        QVERIFY(showActive(&screen));
        control<QPushButton>(&screen, QStringLiteral("cmdadd"))->click();
        QCOMPARE(control<QLineEdit>(&screen, QStringLiteral("txtid"))->text(), QStringLiteral("000001"));
        control<QLineEdit>(&screen, QStringLiteral("txtFields_1"))->setText(QStringLiteral("GRU NUOVA"));

        OtherWorkstation other(fixture.path(),
                               [](const QSqlDatabase &base) {
                                   db::execute(base, QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE) "
                                                                    "VALUES ('000001', 'GRU ALTRA')"));
                               },
                               500);
        control<QPushButton>(&screen, QStringLiteral("cmdupdate"))->click();
        QVERIFY2(other.finished(), qPrintable(other.error()));
        QCOMPARE(dialogs.texts(), QStringList{"Il codice 000001 è stato usato da un'altra postazione: il record è stato "
                                              "salvato con il codice 000002"});
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT DESCRIZIONE FROM ZEB_AUTOMEZZI WHERE CODICE = ?"),
                                 {QStringLiteral("000002")}),
                 QStringLiteral("GRU NUOVA"));
        QCOMPARE(fixture.count(QStringLiteral("ZEB_AUTOMEZZI")), 2);
        QCOMPARE(control<QLineEdit>(&screen, QStringLiteral("txtid"))->text(), QStringLiteral("000002"));
    }

    // A record changed or deleted on the other workstation since this one read it is not
    // overwritten: the save says so, writes nothing and shows the record as it is now.
    void recordChangedMeanwhile_data()
    {
        QTest::addColumn<QString>("otherWrite");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("shown");
        QTest::newRow("changed") << "UPDATE ZEB_AUTOMEZZI SET TARGA = 'ZZ999ZZ' WHERE CODICE = '000001'"
                                 << "Il record è stato modificato da un'altra postazione dopo che è stato letto: le "
                                    "modifiche non sono state salvate. Ecco il record com'è ora."
                                 << "AUTOGRU";
        QTest::newRow("deleted") << "DELETE FROM ZEB_AUTOMEZZI WHERE CODICE = '000001'"
                                 << "Il record è stato cancellato da un'altra postazione dopo che è stato letto: le "
                                    "modifiche non sono state salvate."
                                 << "BETONIERA";
    }
    void recordChangedMeanwhile()
    {
        QFETCH(QString, otherWrite);
        QFETCH(QString, told);
        QFETCH(QString, shown);
        CompanyFixture fixture;
        fixture.exec(QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE) VALUES ('000001', 'AUTOGRU'), "
                                    "('000002', 'BETONIERA')"));
        ProgramState state = workingState(QStringLiteral("15/03/2019"));
        ScriptedDialogs dialogs;
        FakeOpener opener;
        FrmAutomezzi screen(state, dialogs, opener);
        QVERIFY(showActive(&screen));
        QCOMPARE(control<QLineEdit>(&screen, QStringLiteral("txtFields_1"))->text(), QStringLiteral("AUTOGRU"));
        control<QPushButton>(&screen, QStringLiteral("cmdedit"))->click();
        control<QLineEdit>(&screen, QStringLiteral("txtFields_1"))->setText(QStringLiteral("AUTOGRU 60 T"));

        OtherWorkstation other(fixture.path(), [&](const QSqlDatabase &base) { db::execute(base, otherWrite); }, 500);
        control<QPushButton>(&screen, QStringLiteral("cmdupdate"))->click();
        QVERIFY2(other.finished(), qPrintable(other.error()));
        QCOMPARE(dialogs.texts(), QStringList{told});
        QCOMPARE(screen.mode(), RecordScreen::Mode::Browse);
        QCOMPARE(control<QLineEdit>(&screen, QStringLiteral("txtFields_1"))->text(), shown);
        QCOMPARE(fixture.count(QStringLiteral("ZEB_AUTOMEZZI"), QStringLiteral("DESCRIZIONE = 'AUTOGRU 60 T'")), 0);

        // Read again, the record is saved as usual.
        dialogs.shown.clear();
        control<QPushButton>(&screen, QStringLiteral("cmdedit"))->click();
        control<QLineEdit>(&screen, QStringLiteral("txtFields_2"))->setText(QStringLiteral("AB123CD"));
        control<QPushButton>(&screen, QStringLiteral("cmdupdate"))->click();
        QCOMPARE(dialogs.texts(), QStringList());
        QCOMPARE(fixture.count(QStringLiteral("ZEB_AUTOMEZZI"), QStringLiteral("TARGA = 'AB123CD'")), 1);
    }

    // The generation reads a rental inside its own write turn: a clerk's save of that rental,
    // in progress when the generation starts, lands whole before the rental is read.
    void generationWaitsForASaveOfItsRental()
    {
        CompanyFixture fixture;
        rentalrows::note(fixture, {.handOver = QDate(2019, 3, 10), .amount = 100});
        OtherWorkstation other(fixture.path(),
                               [](const QSqlDatabase &base) {
                                   db::execute(base, QStringLiteral("UPDATE NOLEGGIFREDDO SET CostoAutomezzo = 250, "
                                                                    "OreAutomezzo = 6 WHERE ID = 1"));
                               },
                               500);
        const rentals::GenerationSummary summary = rentals::generateRentals(fixture.base(), {1}, {QDate(2019, 3, 12), false});
        QVERIFY2(other.finished(), qPrintable(other.error()));
        QCOMPARE(summary.failed(), 0);
        QCOMPARE(rentalrows::dailyRows(1), (QStringList{"11/03 6 250", "12/03 6 250"}));
    }
};

QTEST_MAIN(TestWorkstations)
#include "tst_workstations.moc"
