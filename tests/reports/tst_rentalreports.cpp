/*
 * Tests the rental reports. It checks how a RentalReportRequest becomes a selection formula and a
 * report code, and how work reports and rental movements are copied into the report database's
 * movimenti table under a MovementFilter. It also checks how prepareRentalReport turns a
 * PrintRequest's parameters into ProgramState or refuses them. Most tests start from a
 * CompanyFixture filled by movementrows::all. Each then opens the report database, either at
 * tempzeb.sqlite in the fixture folder or at the state's path, and inspects movimenti directly or
 * renders the prepared report to PDF text.
 */
#include "db/query.h"
#include "forms/printrequest.h"
#include "reports/formula.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/rentalreports.h"
#include "reports/reportdatabase.h"
#include "reports/reportoutput.h"
#include "movementrows.h"
#include "reporttesting.h"

#include <QSqlQuery>
#include <QtTest>

using namespace reports;
using Role = RentalReportRequest::Role;

namespace {

// A request for the given choice over January 2019; printedRows relies on these dates coming back
// as the state's date texts.
RentalReportRequest january(int choice)
{
    RentalReportRequest request;
    request.choice = choice;
    request.filter.fromDate = QStringLiteral("01/01/2019");
    request.filter.toDate = QStringLiteral("31/01/2019");
    return request;
}

// "FOGLIONUMERO automezzo autista imbracatore NUMEROFATTURA Cliente Cantiere" of each row, in
// the order written.
QStringList movimenti(const QSqlDatabase &report)
{
    // Reads eight columns, Note included, in table order. Cells are joined with one space, so an
    // empty value leaves two adjacent spaces in the expected strings.
    QSqlQuery query = db::select(report, QStringLiteral("SELECT FOGLIONUMERO, automezzo, autista, IMBRACATORE, "
                                                        "NUMEROFATTURA, Cliente, Cantiere, Note FROM movimenti"));
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < 8; ++i)
            cells << db::valueText(query.value(i));
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

QStringList notes(const QSqlDatabase &report)
{
    // Sorted by Note so the comparison does not depend on the order rows were copied in;
    // duplicates are kept, as in the three FOGLIO-5 rows.
    QSqlQuery query = db::select(report, QStringLiteral("SELECT Note FROM movimenti ORDER BY Note"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

} // namespace

class TestRentalReports : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The selection formula as each report builds it from the fields; every one is a formula
    // the report engine reads.
    void selectionFormula_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("workType");
        QTest::addColumn<bool>("unpaid");
        QTest::addColumn<QString>("formula");

        // The start date is the row's "from" value (05/01/2019), and selectionFormula fixes the
        // end at 31/01/2019; DATE takes unpadded month and day.
        const QString period = "({movimenti.datareg} >= DATE(2019,1,5) and {movimenti.datareg} <= DATE(2019,1,31))";
        // by vehicle: the period, then customer, job and driver, then the unpaid filter
        QTest::newRow("4, period only") << 4 << "05/01/2019" << "" << "" << "000001" << "" << 0 << 0 << false << period;
        QTest::newRow("4, every filter")
            << 4 << "05/01/2019" << "01040001" << "000012" << "000001" << "000003" << 0 << 0 << true
            << period + "and {movimenti.CLIENTE}='01040001'and {movimenti.CANTIERE}='12'and {movimenti.AUTISTA}='000003'"
                        " And {movimenti.numerofattura}='0'";
        QTest::newRow("4, work type") << 4 << "05/01/2019" << "" << "" << "" << "" << 0 << 3 << false
                                      << period + " and {movimenti.tipolavoro}=3";
        // summary: no period; the driver's own lead when no vehicle precedes it
        QTest::newRow("7, nothing") << 7 << "" << "01040001" << "3" << "" << "" << 0 << 0 << false << "";
        QTest::newRow("7, vehicle and driver")
            << 7 << "" << "" << "" << "000001" << "000003" << 0 << 0 << false
            << " {movimenti.automezzo}='000001'and {movimenti.AUTISTA}='000003'";
        // With no vehicle clause before it, the driver clause keeps its own leading spaces, giving
        // two.
        QTest::newRow("7, driver alone") << 7 << "" << "" << "" << "" << "000003" << 0 << 0 << false
                                         << "  {movimenti.AUTISTA}='000003'";
        QTest::newRow("7, unpaid alone: no dangling And")
            << 7 << "" << "" << "" << "" << "" << 0 << 0 << true << " {movimenti.numerofattura}='0'";
        QTest::newRow("7, work type alone: no dangling and")
            << 7 << "" << "" << "" << "" << "" << 0 << 6 << false << " {movimenti.tipolavoro}=6";
        QTest::newRow("7, unpaid and work type")
            << 7 << "" << "" << "" << "" << "" << 0 << 2 << true
            << " {movimenti.numerofattura}='0' and {movimenti.tipolavoro}=2";
        // driver or slinger, by role
        QTest::newRow("8, both roles")
            << 8 << "05/01/2019" << "01040002" << "4" << "" << "000002" << int(Role::Both) << 0 << false
            << period + " and {movimenti.CLIENTE}='01040002' and {movimenti.CANTIERE}='4'"
                        " and ({@autom}='000002' or {movimenti.IMBRACATORE}='000002')";
        QTest::newRow("8, driver only") << 8 << "05/01/2019" << "" << "" << "" << "000002" << int(Role::DriverOnly) << 0
                                        << false << period + " and ({@autom}='000002')";
        QTest::newRow("9, slinger only, unpaid, work type")
            << 9 << "05/01/2019" << "" << "" << "" << "000002" << int(Role::SlingerOnly) << 4 << true
            << period + " and ({movimenti.imbracatore}='000002') And {movimenti.numerofattura}='0'"
                        " and {movimenti.tipolavoro}=4";
        // A quote in the customer code is doubled so the formula text stays closed.
        QTest::newRow("a quote in a code stays inside its text")
            << 8 << "05/01/2019" << "01'1" << "" << "" << "" << 0 << 0 << false
            << period + " and {movimenti.CLIENTE}='01''1'";
    }
    void selectionFormula()
    {
        QFETCH(int, choice);
        QFETCH(QString, from);
        QFETCH(QString, customer);
        QFETCH(QString, job);
        QFETCH(QString, vehicle);
        QFETCH(QString, driver);
        QFETCH(int, role);
        QFETCH(int, workType);
        QFETCH(bool, unpaid);
        QFETCH(QString, formula);

        RentalReportRequest request;
        request.choice = choice;
        // The fields fill fromDate, toDate, customer, job, vehicle and driver in that order; the
        // end date is set only with a start date, so rows with no period get no period clause.
        request.filter = {from, from.isEmpty() ? QString() : QStringLiteral("31/01/2019"), customer, job, vehicle, driver};
        request.role = Role(role);
        request.workType = workType;
        request.unpaidOnly = unpaid;
        QCOMPARE(rentalSelectionFormula(request), formula);
        FormulaFields fields;
        // Defines the formula field that choice 8's {@autom} refers to, so those formulas can be
        // parsed.
        fields.define(QStringLiteral("autom"), QStringLiteral("{movimenti.autista}"));
        // Parses each expected formula, the empty one included, with the report engine's formula
        // parser.
        Formula::parse(formula, fields);
    }

    void reportCode_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("rentalsOnly");
        QTest::addColumn<bool>("continuous");
        QTest::addColumn<bool>("ddtSummary");
        QTest::addColumn<int>("code");

        // The four plain choices map to 130 plus the choice: 4 to 134, 7 to 137, 8 to 138, 9 to
        // 139.
        QTest::newRow("by vehicle") << 4 << false << false << false << 134;
        QTest::newRow("summary") << 7 << false << false << false << 137;
        QTest::newRow("driver or slinger") << 8 << false << false << false << 138;
        QTest::newRow("work type") << 9 << false << false << false << 139;
        QTest::newRow("rentals only") << 4 << true << false << false << 371;
        // Continuous with rentals only gives 372, not the 371 rentals only gives alone.
        QTest::newRow("continuous over rentals only") << 7 << true << true << false << 372;
        // Summary by DDT gives 600 even with continuous set as well.
        QTest::newRow("summary by DDT over continuous") << 7 << false << true << true << 600;
    }
    void reportCode()
    {
        QFETCH(int, choice);
        QFETCH(bool, rentalsOnly);
        QFETCH(bool, continuous);
        QFETCH(bool, ddtSummary);
        QFETCH(int, code);
        RentalReportRequest request;
        request.choice = choice;
        request.rentalsOnly = rentalsOnly;
        request.continuous = continuous;
        request.ddtSummary = ddtSummary;
        QCOMPARE(rentalReportCode(request), code);
    }

    // Each filled crew slot of a work report is one row with the report's header; an empty
    // slot none. The customer is its account, the job its plain number.
    void workReportSlots()
    {
        CompanyFixture fixture;
        movementrows::all(fixture);
        const QSqlDatabase report = openReportDatabase(fixture.folder() + QStringLiteral("/tempzeb.sqlite"));
        // A default filter copies every work report; the four rows are sheet 5's three filled
        // slots and sheet 6's one.
        QCOMPARE(copyWorkReports(report, MovementFilter(), true), 4);
        // In the third row vehicle and driver are empty and only the slinger is set, hence the run
        // of spaces. Invoice 0 marks sheets 5 as unpaid, sheet 6 carries 77.
        QCOMPARE(movimenti(report), (QStringList{"5 000001 000001  0 01040001 3 FOGLIO-5",
                                                 "5 000002 000003  0 01040001 3 FOGLIO-5",
                                                 "5   000002 0 01040001 3 FOGLIO-5",
                                                 "6 000001 000002  77 01040002 4 FOGLIO-6"}));
    }

    // The rental movements carry their delivery note's key as the invoice number.
    void rentalMovementRows()
    {
        CompanyFixture fixture;
        movementrows::all(fixture);
        const QSqlDatabase report = openReportDatabase(fixture.folder() + QStringLiteral("/tempzeb.sqlite"));
        MovementFilter filter;
        filter.customer = movementrows::alfa;
        // Customer alfa's three rental movements, NOLO-FEB included, since no period is set.
        QCOMPARE(copyRentalMovements(report, filter, true), 3);
        // Rental rows have no sheet number, so each line starts with a space.
        QCOMPARE(movimenti(report), (QStringList{" 000003   2019A0000012 01040001 1 NOLO-10",
                                                 " 000003   2019A0000012 01040001 1 NOLO-11",
                                                 " 000003   2019A0000012 01040001 1 NOLO-FEB"}));
    }

    // Which rows each filter lets into the report database.
    void refillFilters_data()
    {
        QTest::addColumn<QString>("source"); // "rentals" or "sheets"
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QStringList>("notes");

        // A January period leaves out NOLO-FEB.
        QTest::newRow("rentals, January") << "rentals" << "01/01/2019" << "" << "" << "" << ""
                                          << QStringList{"NOLO-10", "NOLO-11", "NOLO-BETA"};
        QTest::newRow("rentals, customer") << "rentals" << "" << movementrows::beta << "" << "" << ""
                                           << QStringList{"NOLO-BETA"};
        // The job typed as "000001" matches the rental rows copied with Cantiere 1.
        QTest::newRow("rentals, job typed with zeros") << "rentals" << "" << "" << "000001" << "" << ""
                                                       << QStringList{"NOLO-10", "NOLO-11", "NOLO-FEB"};
        QTest::newRow("rentals, vehicle") << "rentals" << "" << "" << "" << "000001" << "" << QStringList{"NOLO-BETA"};
        QTest::newRow("rentals, driver") << "rentals" << "" << "" << "" << "" << "000003" << QStringList{"NOLO-BETA"};
        // Driver 000003 is in one slot of sheet 5, yet all three of its slots are copied.
        QTest::newRow("sheets, driver of any slot") << "sheets" << "" << "" << "" << "" << "000003"
                                                    << QStringList{"FOGLIO-5", "FOGLIO-5", "FOGLIO-5"};
        QTest::newRow("sheets, vehicle and customer") << "sheets" << "" << movementrows::beta << "" << "000001" << ""
                                                      << QStringList{"FOGLIO-6"};
        // a list for one vehicle lists its slots, not the report's other ones
        QTest::newRow("sheets, vehicle: its slots only") << "sheets" << "" << "" << "" << "000002" << ""
                                                         << QStringList{"FOGLIO-5"};
        // No work report matches both a start of 15/01/2019 and job 3, so nothing is copied.
        QTest::newRow("sheets, period and job") << "sheets" << "15/01/2019" << "" << "3" << "" << "" << QStringList{};
    }
    void refillFilters()
    {
        QFETCH(QString, source);
        QFETCH(QString, from);
        QFETCH(QString, customer);
        QFETCH(QString, job);
        QFETCH(QString, vehicle);
        QFETCH(QString, driver);
        QFETCH(QStringList, notes);

        CompanyFixture fixture;
        movementrows::all(fixture);
        const QSqlDatabase report = openReportDatabase(fixture.folder() + QStringLiteral("/tempzeb.sqlite"));
        const MovementFilter filter{from, from.isEmpty() ? QString() : QStringLiteral("31/01/2019"), customer, job,
                                    vehicle, driver};
        if (source == QLatin1String("rentals"))
            copyRentalMovements(report, filter, true);
        else
            copyWorkReports(report, filter, true);
        // The leading :: picks the file-scope notes function, which the fetched local list named
        // notes hides.
        QCOMPARE(::notes(report), notes);
    }

    // A request that cannot be printed says why, names its parameter and leaves the report
    // database as it was.
    void refusals_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("parameters"); // name, value, name, value...
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("parameter");

        const QStringList january = {"dadata", "01/01/2019", "adata", "31/01/2019"};
        // Codes 130 to 136 except 134 are refused as not active, naming the "scelta" parameter.
        for (int choice : {0, 1, 2, 3, 5, 6})
            QTest::addRow("choice %d", choice) << 130 + choice << january + QStringList{"scelta", QString::number(choice)}
                                               << "Questa stampa non è attiva" << "scelta";
        // Code 134 needs a period; with no dates, the start date is named as missing.
        QTest::newRow("by vehicle without a period") << 134 << QStringList() << "Dato obbligatorio" << "dadata";
        // one date without the other: the message names the one missing
        QTest::newRow("work type without an end") << 139 << QStringList{"dadata", "01/01/2019"}
                                                  << "Indicare anche la data finale (\"Alla Data :\")" << "adata";
        QTest::newRow("summary with only an end") << 137 << QStringList{"adata", "31/01/2019"}
                                                  << "Indicare anche la data iniziale (\"dalla Data :\")" << "dadata";
        QTest::newRow("not a date") << 134 << QStringList{"dadata", "31022019", "adata", "31/03/2019"}
                                    << "Data non valida: 31022019" << "dadata";
        QTest::newRow("unknown customer") << 137 << QStringList{"cliente", "01049999"} << "Cliente inesistente: 01049999"
                                          << "cliente";
        // The driver code is padded to six digits before lookup: "77" is reported as 000077.
        QTest::newRow("unknown driver, padded") << 138 << january + QStringList{"autista", "77"}
                                                << "Autista inesistente: 000077" << "autista";
        QTest::newRow("job not a number") << 137 << QStringList{"commessa", "A1"} << "Numero di commessa non valido: A1"
                                          << "commessa";
        // A choice that leads to another code is refused with both codes and no parameter name.
        QTest::newRow("another code's list") << 134 << january + QStringList{"scelta", "7"}
                                             << "Con questi parametri si stampa il codice 137, non il 134." << "";
        QTest::newRow("continuous is not 371") << 371 << january + QStringList{"continua", "si"}
                                               << "Con questi parametri si stampa il codice 372, non il 371." << "";
        QTest::newRow("box neither yes nor no") << 137 << QStringList{"continua", "forse"}
                                                << "Valore non previsto per --continua: forse (si o no)" << "continua";
        QTest::newRow("role") << 138 << january + QStringList{"ruolo", "gruista"}
                              << "Ruolo non valido: gruista (entrambi, autista, imbracatore)" << "ruolo";
        QTest::newRow("work type") << 139 << january + QStringList{"tipolavoro", "7"} << "Tipo di lavoro non valido: 7"
                                   << "tipolavoro";
    }
    void refusals()
    {
        QFETCH(int, code);
        QFETCH(QStringList, parameters);
        QFETCH(QString, message);
        QFETCH(QString, parameter);

        CompanyFixture fixture;
        movementrows::all(fixture);
        // The state starts at code 55 and the report database gets an EARLIER row; both must be
        // unchanged after a refusal.
        ProgramState state = reportState(fixture, 55);
        const QSqlDatabase report = openReportDatabase(state.reportDatabase);
        db::execute(report, QStringLiteral("INSERT INTO movimenti (Note) VALUES ('EARLIER')"));
        PrintRequest request{code, {}};
        // Parameters are read in name and value pairs; an odd trailing name would be skipped.
        for (int i = 0; i + 1 < parameters.size(); i += 2)
            request.parameters.insert(parameters.at(i), parameters.at(i + 1));
        try {
            prepareRentalReport(state, request);
            // Reaching this line means the request was accepted, which fails the test.
            QFAIL("printed");
        } catch (const PrintRequestError &error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.parameter(), parameter);
        }
        QCOMPARE(state.reportCode, 55);
        // Only EARLIER remains, so a refused request copies no rows into movimenti.
        QCOMPARE(notes(report), QStringList{"EARLIER"});
    }

    // A code given alone prints its own list.
    void codeAlone_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("formula");
        const QString period = "({movimenti.datareg} >= DATE(2019,1,1) and {movimenti.datareg} <= DATE(2019,1,31))";
        QTest::newRow("134 by vehicle") << 134 << period;
        QTest::newRow("371 by vehicle, rentals only") << 371 << period;
        // The summary codes carry no period in their formula even though dates are given.
        QTest::newRow("372 summary, continuous") << 372 << "";
        QTest::newRow("600 summary by delivery note") << 600 << "";
        QTest::newRow("138 driver or slinger") << 138 << period;
    }
    void codeAlone()
    {
        QFETCH(int, code);
        QFETCH(QString, formula);
        CompanyFixture fixture;
        movementrows::all(fixture);
        ProgramState state = reportState(fixture, 0);
        // The start date is given as "0101" and is expected back as 01/01/2019 in the state.
        prepareRentalReport(state, {code, {{"dadata", "0101"}, {"adata", "31/01/2019"}}});
        QCOMPARE(state.reportCode, code);
        QCOMPARE(state.selectionFormula, formula);
        QCOMPARE(state.fromDateText, QStringLiteral("01/01/2019"));
    }

    // Each report's rows, as printed: the rows of its selection and no other.
    void printedRows_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("flags"); // r rentals only, u unpaid, c continuous, d summary by DDT
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("workType");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");

        QTest::newRow("4, rentals and work reports of January")
            << 4 << "" << "" << "" << 0 << 0 << 134
            << QStringList{"Fogli noleggi per automezzo", "NOLO-10", "NOLO-11", "NOLO-BETA", "FOGLIO-5", "FOGLIO-6",
                           "ROSSI MARIO", "VERDI GINO", "BIANCHI LUCA", "ESCAVATORE"}
            << QStringList{"NOLO-FEB"};
        QTest::newRow("4, rentals only") << 4 << "r" << "" << "" << 0 << 0 << 371
                                         << QStringList{"Fogli noleggi a freddo per automezzo", "NOLO-10", "NOLO-BETA"}
                                         << QStringList{"FOGLIO-5", "FOGLIO-6"};
        QTest::newRow("4, unpaid only") << 4 << "u" << "" << "" << 0 << 0 << 134 << QStringList{"FOGLIO-5"}
                                        << QStringList{"FOGLIO-6", "NOLO-10"};
        QTest::newRow("4, one vehicle: its crew slots only") << 4 << "" << "000002" << "" << 0 << 0 << 134
                                                             << QStringList{"FOGLIO-5", "BETONIERA", "VERDI GINO"}
                                                             << QStringList{"ROSSI MARIO", "BIANCHI LUCA", "NOLO-10"};
        QTest::newRow("4, one driver") << 4 << "" << "" << "000003" << 0 << 0 << 134
                                       << QStringList{"NOLO-BETA", "FOGLIO-5", "VERDI GINO"}
                                       << QStringList{"NOLO-10", "FOGLIO-6", "ROSSI MARIO"};
        QTest::newRow("7, one vehicle, any date") << 7 << "" << "000001" << "" << 0 << 0 << 137
                                                  << QStringList{"NOLO-BETA", "FOGLIO-5", "FOGLIO-6"}
                                                  << QStringList{"NOLO-10", "BETONIERA"};
        QTest::newRow("7, continuous") << 7 << "c" << "000001" << "" << 0 << 0 << 372
                                       << QStringList{"Fogli noleggi per cliente, cantiere e automezzo", "FOGLIO-6"}
                                       << QStringList{"NOLO-10"};
        QTest::newRow("7, summary by DDT") << 7 << "d" << "" << "" << 0 << 0 << 600
                                           << QStringList{"Riepilogo noleggi a freddo per DDT", "Cliente 01040001 - ALFA SCAVI",
                                                          "DDT 12 A del 09/01/2019"}
                                           << QStringList{"NOLO-10", "FOGLIO-5"};
        QTest::newRow("8, driver or slinger") << 8 << "" << "" << "000002" << int(Role::Both) << 0 << 138
                                              << QStringList{"Movimenti autista / imbracatore", "FOGLIO-5", "FOGLIO-6"}
                                              << QStringList{"NOLO-BETA", "NOLO-10"};
        QTest::newRow("8, as driver only") << 8 << "" << "" << "000002" << int(Role::DriverOnly) << 0 << 138
                                           << QStringList{"FOGLIO-6"} << QStringList{"FOGLIO-5"};
        QTest::newRow("8, as slinger only") << 8 << "" << "" << "000002" << int(Role::SlingerOnly) << 0 << 138
                                            << QStringList{"FOGLIO-5"} << QStringList{"FOGLIO-6"};
        QTest::newRow("9, transport work") << 9 << "" << "" << "" << 0 << 4 << 139
                                           << QStringList{"Movimenti per tipo di lavoro", "Tipo lavoro: Trasporto", "FOGLIO-6"}
                                           << QStringList{"FOGLIO-5", "NOLO-10"};
    }
    void printedRows()
    {
        QFETCH(int, choice);
        QFETCH(QString, flags);
        QFETCH(QString, vehicle);
        QFETCH(QString, driver);
        QFETCH(int, role);
        QFETCH(int, workType);
        QFETCH(int, code);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);

        CompanyFixture fixture;
        movementrows::all(fixture);
        // Starts from code 0, so the code checked afterwards comes only from the request.
        ProgramState state = reportState(fixture, 0);
        RentalReportRequest request = january(choice);
        request.filter.vehicle = vehicle;
        request.filter.driver = driver;
        request.role = Role(role);
        request.workType = workType;
        request.rentalsOnly = flags.contains('r');
        request.unpaidOnly = flags.contains('u');
        request.continuous = flags.contains('c');
        request.ddtSummary = flags.contains('d');
        // The request goes through rentalPrintRequest, and the resulting state must match
        // rentalSelectionFormula computed directly from the same request.
        prepareRentalReport(state, rentalPrintRequest(request));
        QCOMPARE(state.reportCode, code);
        QCOMPARE(state.selectionFormula, rentalSelectionFormula(request));
        QCOMPARE(state.fromDateText, QStringLiteral("01/01/2019"));
        QCOMPARE(state.toDateText, QStringLiteral("31/01/2019"));

        const QString pdf = fixture.folder() + QStringLiteral("/noleggi.pdf");
        // writePdf is called without a print date here; only row content and titles are checked.
        writePdf(prepareReport(makePrintJob(state)), pdf);
        const QString text = pdfText(pdf);
        for (const QString &expected : shown)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from:\n") + text));
        for (const QString &unexpected : notShown)
            QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + QStringLiteral(" shown in:\n") + text));
    }

    void filterTextNamesTheFilter()
    {
        CompanyFixture fixture;
        movementrows::all(fixture);
        // The filter fields are start date, end date, customer, job, vehicle and driver. The
        // customer and job print as names looked up in the fixture, and the vehicle as its code.
        QCOMPARE(rentalFilterText({"", "", movementrows::alfa, "000003", "000002", ""}),
                 QStringLiteral("Cliente : ALFA SCAVI Cantiere : SCUOLA Automezzo : 000002"));
        // An empty filter still prints every label, each followed by an empty value.
        QCOMPARE(rentalFilterText({}), QStringLiteral("Cliente :  Cantiere :  Automezzo : "));
    }
};

QTEST_MAIN(TestRentalReports)
#include "tst_rentalreports.moc"
