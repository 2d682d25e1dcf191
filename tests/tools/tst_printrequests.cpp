/*
 * Checks every entry of registeredPrints. Each entry's code must be found again, must have a
 * prepare function and must be a report code of the program. Each is then called with an option
 * nobody takes, --nessuno. It must throw a PrintRequestError naming the code, without changing
 * reportCode or creating the report database file.
 */
#include "forms/program_state.h"
#include "reports/reportcodes.h"
#include "support/companyfixture.h"
#include "tools/printrequests.h"

#include <QtTest>

// What every registered preparation promises `zebadmin stampa`, whichever folder it comes from.
class TestPrintRequests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyRegisteredCode_data()
    {
        QTest::addColumn<int>("code");
        // One data row per registered code, named by its number.
        for (const RegisteredPrint &print : registeredPrints())
            QTest::newRow(qPrintable(QString::number(print.code))) << print.code;
    }
    void everyRegisteredCode()
    {
        QFETCH(int, code);
        const RegisteredPrint *print = findRegisteredPrint(code);
        QVERIFY(print && print->prepare);
        QVERIFY2(reports::findReportCode(code), "a registered code is a report code of the program");

        // An option no code takes is refused before anything is read, written or set.
        CompanyFixture fixture;
        ProgramState state;
        state.workingYear = QStringLiteral("2019");
        state.reportDatabase = fixture.folder() + QStringLiteral("/report.sqlite");
        // A marker value: if prepare assigned reportCode before refusing, the comparison after the
        // call would fail.
        state.reportCode = 1;
        try {
            print->prepare(state, {code, {{QStringLiteral("nessuno"), QStringLiteral("1")}}});
            QFAIL("an unknown parameter was accepted");
        } catch (const PrintRequestError &error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("Il codice di stampa %1 non prevede il parametro --nessuno").arg(code)),
                     qPrintable(error.message()));
        }
        QCOMPARE(state.reportCode, 1);
        // The report database path is in the fixture's folder, so a file there would mean prepare
        // wrote before it checked.
        QVERIFY(!QFileInfo::exists(state.reportDatabase));
    }

    void unregisteredCodes()
    {
        QVERIFY(!findRegisteredPrint(0));
        QVERIFY(!findRegisteredPrint(55));
    }
};

QTEST_GUILESS_MAIN(TestPrintRequests)
#include "tst_printrequests.moc"
