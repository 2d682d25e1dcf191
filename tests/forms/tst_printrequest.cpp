/*
 * Checks how a print request's named parameters are accepted and read, and how the two vehicle
 * prints turn one into a report selection. PrintParameters takes the request and the names a print
 * code allows, and reads dates against a working year. It reports every refusal as a
 * PrintRequestError with a message, and for the vehicle prints the parameter name. The vehicle
 * prints check the vehicle against a company fixture, then write the formula and report code into
 * the ProgramState, or leave the state untouched.
 */
#include "forms/printrequest.h"
#include "forms/program_state.h"
#include "forms/vehicleprints.h"
#include "support/companyfixture.h"

#include <QtTest>

// The parameters of a print request and the vehicle prints built on them.
class TestPrintRequest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parameters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("date");  // what date() reads; "!" = refused
        QTest::addColumn<QString>("error");

        // dates through the date rule of the fields, working year 2019
        QTest::newRow("full date") << "dadata" << "01/02/2019" << "01/02/2019" << "";
        QTest::newRow("eight digits") << "dadata" << "01022019" << "01/02/2019" << "";
        // Four digits are day and month, with the year taken from the working year given to
        // date(): '3112' with '2019' reads 31/12/2019.
        QTest::newRow("day and month") << "adata" << "3112" << "31/12/2019" << "";
        QTest::newRow("blanks around") << "adata" << " 3112 " << "31/12/2019" << "";
        // A parameter given empty reads as an empty date, not as a refusal.
        QTest::newRow("not given") << "adata" << "" << "" << "";
        QTest::newRow("no such day") << "dadata" << "31022019" << "!" << "Data non valida: 31022019";
        QTest::newRow("words") << "dadata" << "domani" << "!" << "Data non valida: domani";
        // names the code does not take
        QTest::newRow("unknown name") << "formula" << "True" << "!"
                                      << "Il codice di stampa 7 non prevede il parametro --formula (parametri previsti: "
                                         "--dadata, --adata).";
        // Names are compared case-sensitively. The refusal lists the allowed names in the order
        // given to the constructor.
        QTest::newRow("names are lower case") << "DADATA" << "0102" << "!"
                                              << "Il codice di stampa 7 non prevede il parametro --DADATA (parametri "
                                                 "previsti: --dadata, --adata).";
    }
    void parameters()
    {
        QFETCH(QString, name);
        QFETCH(QString, given);
        QFETCH(QString, date);
        QFETCH(QString, error);

        // Print code 7 with a single parameter, whose name and value come from the row.
        const PrintRequest request{7, {{name, given}}};
        // A refusal can come from the constructor, for an unknown name, or from date(), for a bad
        // date. Only its message is checked. A row expecting an error that is never thrown fails
        // at the QVERIFY.
        try {
            const PrintParameters parameters(request, {"dadata", "adata"});
            QCOMPARE(parameters.date(name, QStringLiteral("2019")), date);
            QVERIFY(error.isEmpty());
        } catch (const PrintRequestError &refused) {
            QCOMPARE(refused.message(), error);
        }
    }

    void vehiclePrints_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("vehicle"); // as given; "-" = not given
        QTest::addColumn<QString>("formula"); // or the refusal
        QTest::addColumn<bool>("refused");

        QTest::newRow("interventions card") << 10 << "000007" << "{interventi.automezzo}='000007'" << false;
        QTest::newRow("vehicle card") << 21 << "000007" << "{automezzI.CODICE}='000007'" << false;
        // The vehicle is padded with zeros to six characters before it is looked up and written:
        // '7' becomes '000007'.
        QTest::newRow("code padded as stored") << 21 << "7" << "{automezzI.CODICE}='000007'" << false;
        // "0'A" pads to "0000'A", the row inserted below. Its quote is doubled inside the
        // formula's literal.
        QTest::newRow("quote kept inside the literal") << 10 << "0'A" << "{interventi.automezzo}='0000''A'" << false;
        // The refusal names the padded code '000008', which has no row.
        QTest::newRow("unknown vehicle") << 10 << "8" << "Automezzo inesistente: 000008" << true;
        QTest::newRow("no vehicle") << 21 << "-" << "Il codice di stampa 21 richiede il parametro --automezzo." << true;
    }
    void vehiclePrints()
    {
        QFETCH(int, code);
        QFETCH(QString, vehicle);
        QFETCH(QString, formula);
        QFETCH(bool, refused);

        CompanyFixture fixture;
        // The doubled quote in the SQL literal stores a single quote, giving the code 0000'A.
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE) VALUES ('000007', 'GRU'), ('0000''A', 'PALA')");
        ProgramState state;
        // The state starts with values a successful prepare must replace or clear, so the checks
        // can tell whether it was touched.
        state.reportCode = 102;
        state.fromDateText = QStringLiteral("01/01/2019");
        state.filterTexts[3] = QStringLiteral("earlier");
        PrintRequest request{code, {}};
        if (vehicle != QLatin1String("-"))
            request.parameters.insert(QStringLiteral("automezzo"), vehicle);
        try {
            (code == 10 ? prepareInterventionsCard : prepareVehicleCard)(state, request);
            QVERIFY(!refused);
            QCOMPARE(state.selectionFormula, formula);
            QCOMPARE(state.reportCode, code);
            QVERIFY(state.fromDateText.isEmpty() && state.filterTexts[3].isEmpty());
        } catch (const PrintRequestError &error) {
            QVERIFY(refused);
            QCOMPARE(error.message(), formula);
            QCOMPARE(error.parameter(), QStringLiteral("automezzo"));
            // A refused request leaves the earlier report code in place.
            QCOMPARE(state.reportCode, 102);
        }
    }
};

QTEST_GUILESS_MAIN(TestPrintRequest)
#include "tst_printrequest.moc"
