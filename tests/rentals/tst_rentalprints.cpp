/*
 * Tests the two print preparations. prepareNotePrint serves report code 100 and prepareDayList
 * serves code 370. Each takes a PrintRequest of a code and named parameters, fills the
 * ProgramState and writes the rows the report reads into a separate report database. printState
 * gives each test a report file inside the fixture folder, and a selection formula and to-date
 * holding values from an earlier print. That lets the tests see which fields a preparation
 * replaces or clears. The refusal table checks that a bad request throws PrintRequestError before
 * the state or the report file is touched.
 */
#include "forms/program_state.h"
#include "rentals/rentalprints.h"
#include "rentalrows.h"
#include "support/companyrows.h"
#include "support/workingstate.h"

#include <QtTest>

using namespace rentals;

namespace {

// Returns -1 when the query yields no row, a value that none of the expected counts equals.
int count(const QString &reportDatabase, const QString &table)
{
    QSqlQuery query = db::select(db::forPath(reportDatabase), QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return query.next() ? query.value(0).toInt() : -1;
}

ProgramState printState(const CompanyFixture &f)
{
    ProgramState state = workingState(QStringLiteral("15/03/2019"));
    state.reportDatabase = f.folder() + QStringLiteral("/report.sqlite");
    // These values stand for an earlier print. notePrint expects both to be replaced or emptied,
    // and dayList expects the formula emptied.
    state.selectionFormula = QStringLiteral("{resto.di} = 'una stampa'");
    state.toDateText = QStringLiteral("31/12/2019");
    return state;
}

} // namespace

class TestRentalPrints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The note's print reads only that note, with the DDT key of its customer, job and machine.
    void notePrint()
    {
        CompanyFixture f;
        rentalrows::note(f, {.id = 1, .number = 1});
        // The second note differs only in number and job, so its DDT key is the one with job
        // 000012. The key joins customer, job and machine with "|", padded as shown.
        rentalrows::note(f, {.id = 2, .number = 2, .job = 12});
        ProgramState state = printState(f);
        prepareNotePrint(state, {100, {{QStringLiteral("noleggio"), QStringLiteral("2")}}});
        QCOMPARE(state.reportCode, 100);
        QCOMPARE(state.selectionFormula, QStringLiteral("{Noleggifreddo.id}=2"));
        QCOMPARE(state.ddtKey, QStringLiteral("01040001|000012|000003"));
        QCOMPARE(state.toDateText, QString());
        // The report database must hold the requested note only, not both notes of the company.
        QSqlQuery query = db::select(db::forPath(state.reportDatabase), QStringLiteral("SELECT ID FROM NoleggiFreddo"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 2);
        QVERIFY(!query.next());
    }

    // The day's list reads the rental movements of that day only, with the names beside them.
    void dayList()
    {
        CompanyFixture f;
        rows::customer(f, rentalrows::alfa, QStringLiteral("ALFA SCAVI"));
        // Two movements fall on 12/03 and one on 11/03, so the day filter has a row to leave out.
        for (const char *day : {"2019-03-11", "2019-03-12", "2019-03-12"})
            f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, automezzo, OreLavorate, importoollire, "
                                  "FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES (?, '000003', 8, 100, FALSE, 1)"),
                   {QString::fromLatin1(day)});
        // This row shares the day but uses another machine and another table. The expectation of 1
        // in tmp_Piacon comes alongside it.
        f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, automezzo) VALUES ('2019-03-12', '000004')"));
        ProgramState state = printState(f);
        // The short "1203" is expected back as 12/03/2019 in fromDateText.
        prepareDayList(state, {370, {{QStringLiteral("dadata"), QStringLiteral("1203")}}});
        QCOMPARE(state.reportCode, 370);
        QCOMPARE(state.fromDateText, QStringLiteral("12/03/2019"));
        QCOMPARE(state.selectionFormula, QString());
        // Only the two 12/03 movements reach the report table.
        QCOMPARE(count(state.reportDatabase, QStringLiteral("movimenti")), 2);
        QCOMPARE(count(state.reportDatabase, QStringLiteral("tmp_Piacon")), 1);
    }

    // Refused before anything is written or set.
    void refusals_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // The message is matched with startsWith, and the error must also name the parameter it is
        // about.
        QTest::newRow("note that does not exist") << 100 << "noleggio" << "7" << "Impossibile stampare il ddt";
        QTest::newRow("note id not a number") << 100 << "noleggio" << "x" << "Impossibile stampare il ddt";
        // An empty value in this table means the parameter is left out of the request altogether,
        // as the test body does below.
        QTest::newRow("note id missing") << 100 << "noleggio" << ""
                                         << "Il codice di stampa 100 richiede il parametro --noleggio.";
        // Only 12/03 has a movement in this fixture, so 13/03 finds nothing to print.
        QTest::newRow("day without movements") << 370 << "dadata" << "13/03/2019" << "Non ci sono record da stampare";
        QTest::newRow("no day") << 370 << "dadata" << "" << "Il codice di stampa 370 richiede il parametro --dadata.";
        // 31/02 does not exist, so the text cannot be read as a date.
        QTest::newRow("no date") << 370 << "dadata" << "31/02/2019" << "Data non valida: 31/02/2019";
    }
    void refusals()
    {
        QFETCH(int, code);
        QFETCH(QString, parameter);
        QFETCH(QString, value);
        QFETCH(QString, message);
        CompanyFixture f;
        rentalrows::note(f, {.id = 1});
        f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, FlagNoleggioaFreddo, IdNoleggioafreddo) "
                              "VALUES ('2019-03-12', FALSE, 1)"));
        ProgramState state = printState(f);
        PrintRequest request{code, {}};
        if (!value.isEmpty())
            request.parameters.insert(parameter, value);
        try {
            // One data table serves both preparations. The code column chooses which one is
            // called.
            code == 100 ? prepareNotePrint(state, request) : prepareDayList(state, request);
            QFAIL("printed");
        } catch (const PrintRequestError &error) {
            QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
            QCOMPARE(error.parameter(), parameter);
        }
        // A refused request leaves the report code at 0 and creates no report file.
        QCOMPARE(state.reportCode, 0);
        QVERIFY(!QFileInfo::exists(state.reportDatabase));
    }
};

QTEST_GUILESS_MAIN(TestRentalPrints)
#include "tst_rentalprints.moc"
