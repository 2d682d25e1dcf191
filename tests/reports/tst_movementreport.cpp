/*
 * Tests how January movements from a company fixture are copied into the report database's
 * movimenti table and printed. copyMovements applies the request's selection and its customer,
 * job, vehicle and driver filters, and rowsOf reads the copied table back in datareg order so that
 * cases can be compared as text. prepareMovementReport is checked two ways: bad print parameters
 * must throw a PrintRequestError naming the offending parameter and leave the report code
 * untouched, and a good request must fill the program state's code, formula and filter texts. That
 * state is then turned into a PDF whose text is searched.
 */
#include "db/query.h"
#include "forms/printrequest.h"
#include "reports/movementreport.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/reportdatabase.h"
#include "reports/reportoutput.h"
#include "movementrows.h"
#include "reporttesting.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace reports;
using Selection = MovementReportRequest::Selection;

namespace {

// Covers all of January 2019 with day/month/year dates; the selection defaults to Any, so only the
// date range restricts the rows.
MovementReportRequest january(Selection selection = Selection::Any)
{
    MovementReportRequest request;
    request.filter.fromDate = QStringLiteral("01/01/2019");
    request.filter.toDate = QStringLiteral("31/01/2019");
    request.selection = selection;
    return request;
}

// Joins each row's cells with one space, so an empty cell still takes its place. A row with an
// empty autista reads "000003  8" with two spaces, and an empty NUMEROFATTURA at the end leaves a
// trailing space.
QStringList rowsOf(const QSqlDatabase &report, const QString &columns)
{
    QSqlQuery query = db::select(report, QStringLiteral("SELECT %1 FROM movimenti ORDER BY datareg").arg(columns));
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        // The number of cells comes from the query's own record, so any column list passed in
        // works.
        for (int i = 0; i < query.record().count(); ++i)
            cells << db::valueText(query.value(i));
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

} // namespace

class TestMovementReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Which movements each filter lists: only those with hours or a negative amount.
    void selection_data()
    {
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QStringList>("notes");

        QTest::newRow("January, any") << int(Selection::Any) << "" << "" << "" << ""
                                      << QStringList{"MOV-RENTAL", "MOV-HAND", "MOV-NEGATIVE"};
        QTest::newRow("rentals only") << int(Selection::RentalsOnly) << "" << "" << "" << ""
                                      << QStringList{"MOV-RENTAL"};
        QTest::newRow("rentals left out") << int(Selection::WithoutRentals) << "" << "" << "" << ""
                                          << QStringList{"MOV-HAND", "MOV-NEGATIVE"};
        QTest::newRow("a third driver") << int(Selection::Any) << "" << "" << "" << "000003" << QStringList{"MOV-HAND"};
        QTest::newRow("customer") << int(Selection::Any) << movementrows::beta << "" << "" << "" << QStringList{"MOV-HAND"};
        // The job is written as "000003" but matches the movement whose IDCommessa is stored as 3,
        // the third row by date in rowsWritten.
        QTest::newRow("job typed with zeros") << int(Selection::Any) << "" << "000003" << "" << ""
                                              << QStringList{"MOV-NEGATIVE"};
        QTest::newRow("vehicle") << int(Selection::Any) << "" << "" << "000003" << "" << QStringList{"MOV-RENTAL"};
    }
    void selection()
    {
        QFETCH(int, selection);
        QFETCH(QString, customer);
        QFETCH(QString, job);
        QFETCH(QString, vehicle);
        QFETCH(QString, driver);
        QFETCH(QStringList, notes);

        CompanyFixture fixture;
        movementrows::all(fixture);
        // Each case gets its own fixture and report database file inside the fixture folder, so no
        // case sees another's rows.
        const QSqlDatabase report = openReportDatabase(fixture.folder() + QStringLiteral("/tempzeb.sqlite"));
        MovementReportRequest request = january(Selection(selection));
        request.filter.customer = customer;
        request.filter.job = job;
        request.filter.vehicle = vehicle;
        request.filter.driver = driver;
        // copyMovements returns the number of rows it copied. Its count must match the number of
        // expected notes, and the Note column read back by date must match them in the listed
        // order.
        QCOMPARE(copyMovements(report, request), int(notes.size()));
        QCOMPARE(rowsOf(report, QStringLiteral("Note")), notes);
    }

    // The row of a rental's movement names its delivery note; nothing is left null. A rental's
    // rows carry their amounts in the rental columns, a movement entered by hand in the euro
    // columns: the list prints each one's own.
    void rowsWritten()
    {
        CompanyFixture fixture;
        movementrows::all(fixture);
        const QSqlDatabase report = openReportDatabase(fixture.folder() + QStringLiteral("/tempzeb.sqlite"));
        // With the default Any selection and no filters, all three January movements are copied.
        copyMovements(report, january());
        // The first row is the rental: vehicle 000003, no driver, 8 hours, 400 and note 12A. The
        // second is entered by hand, with 5 hours and 250. The third carries 0 and 0 rather than
        // nulls.
        QCOMPARE(rowsOf(report, QStringLiteral("datareg, CodConto, Cliente, IDCommessa, Cantiere, automezzo, autista, "
                                               "OreLavorate, ImportoOLEuro, NUMEROFATTURA")),
                 (QStringList{"2019-01-10 01040001 01040001 1 1 000003  8 400 12A",
                              "2019-01-12 01040002 01040002 4 4 000001 000001 5 250 ",
                              "2019-01-14 01040001 01040001 3 3 000002 000002 0 0 "}));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("parameter");
        // With neither date given, the refusal names dadata, the start date.
        QTest::newRow("no dates") << "" << "" << "" << "Dato obbligatorio" << "dadata";
        QTest::newRow("no end") << "01/01/2019" << "" << "" << "Indicare anche la data finale (\"Alla Data :\")" << "adata";
        QTest::newRow("no start") << "" << "31/01/2019" << "" << "Indicare anche la data iniziale (\"dalla Data :\")"
                                  << "dadata";
        // 01/13/2019 is refused because month 13 does not exist in day/month/year form. This shows
        // that the order of day and month matters.
        QTest::newRow("not a date") << "01/13/2019" << "31/01/2019" << "" << "Data non valida: 01/13/2019" << "dadata";
        QTest::newRow("selection") << "01/01/2019" << "31/01/2019" << "tutti"
                                   << "Selezione non valida: tutti (qualsiasi, solofreddi, escludifreddi)" << "selezione";
    }
    void refusals()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, selection);
        QFETCH(QString, message);
        QFETCH(QString, parameter);
        CompanyFixture fixture;
        // The state starts with code 55, so the check at the end proves that a refused request
        // leaves the report code unchanged.
        ProgramState state = reportState(fixture, 55);
        PrintRequest request{237, {}};
        // Only non-empty values become parameters, so an empty column stands for a parameter that
        // is absent, not one that is blank.
        for (const auto &[name, value] : {std::pair{"dadata", from}, {"adata", to}, {"selezione", selection}}) {
            if (!value.isEmpty())
                request.parameters.insert(QLatin1String(name), value);
        }
        try {
            prepareMovementReport(state, request);
            // This line is reached only if preparation did not throw, which fails the case.
            QFAIL("printed");
        } catch (const PrintRequestError &error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.parameter(), parameter);
        }
        QCOMPARE(state.reportCode, 55);
    }

    // The print parameters name the filter without single quotes; the rows are the selection's.
    void printed()
    {
        CompanyFixture fixture;
        movementrows::all(fixture);
        // The doubled quote is SQL escaping, so the stored name is BETA EDILE D'ORO. The filter
        // text later expects that quote removed.
        fixture.exec("UPDATE PIACON SET RagSoc = 'BETA EDILE D''ORO' WHERE RifConto = ?", {movementrows::beta});
        // A selection formula left over from an earlier print must be cleared by the preparation.
        ProgramState state = reportState(fixture, 0, QStringLiteral("{movimenti.Note}='left over'"));
        // Every filter here points at the movement entered by hand (customer beta, job 4, vehicle
        // and driver 000001). Leaving out rentals keeps it, so it is the only row, printed with
        // its 250 as 250,00.
        MovementReportRequest request = january(Selection::WithoutRentals);
        request.filter.customer = movementrows::beta;
        request.filter.job = QStringLiteral("4");
        request.filter.vehicle = QStringLiteral("000001");
        request.filter.driver = QStringLiteral("000001");
        prepareMovementReport(state, movementPrintRequest(request));
        QCOMPARE(state.reportCode, 237);
        QCOMPARE(state.selectionFormula, QString());
        QCOMPARE(state.filterTexts[0], QStringLiteral("BETA EDILE DORO"));
        QCOMPARE(state.filterTexts[1], QStringLiteral("STRADA"));
        QCOMPARE(state.filterTexts[2], QStringLiteral("AUTOGRU 50T"));
        QCOMPARE(state.filterTexts[3], QStringLiteral(" ROSSI MARIO"));

        const QString pdf = fixture.folder() + QStringLiteral("/movimenti.pdf");
        writePdf(prepareReport(makePrintJob(state)), pdf);
        const QString text = pdfText(pdf);
        for (const char *expected : {"Movimenti noleggi", "Periodo: dal 01/01/2019 al 31/01/2019", "Cliente: BETA EDILE DORO",
                                     "Cantiere: STRADA", "Automezzo: AUTOGRU 50T", "Autista: ROSSI MARIO", "MOV-HAND",
                                     "250,00"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + QStringLiteral(" missing from:\n") + text));
        // None of the other fixture movements may appear, including those that no selection case
        // lists at all.
        for (const char *unexpected : {"MOV-RENTAL", "MOV-NEGATIVE", "MOV-EMPTY", "MOV-FEB"})
            QVERIFY2(!text.contains(QLatin1String(unexpected)), qPrintable(text));
    }
};

QTEST_MAIN(TestMovementReport)
#include "tst_movementreport.moc"
