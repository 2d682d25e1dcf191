/*
 * Checks makePrintJob, which turns a ProgramState into a PrintJob. For each report code it checks
 * the file name, the path under the report folder, the sort fields, the formula names in order,
 * the caption, the copies and which database is read. Further tests check the data-file rule,
 * where formula values come from, how a report path is joined and how the delivery note's formula
 * values are looked up from a key in the company database. Each test builds its state through
 * stateFor and compares fields of the returned job, so nothing is printed.
 */
#include "forms/program_state.h"
#include "reports/printjob.h"
#include "reports/reportcodes.h"
#include "support/companyfixture.h"

#include <QtTest>

using namespace reports;

namespace {

// Sentinel for an absent caption: codes() compares caption.value_or(unchanged), so a row expecting
// this text passes only when the job leaves the caption unset.
const QString unchanged = QStringLiteral("<unchanged>");

// Builds a state with a fixed folder, databases, dates and the filter texts "filtro 1" to "filtro
// 4", so each test changes only the field it checks. The folder ends in a slash, which codes()
// relies on when it expects the folder and the file name joined with nothing between them.
ProgramState stateFor(int code, const QString &year = QStringLiteral("2019"))
{
    ProgramState state;
    state.reportCode = code;
    state.workingYear = year;
    state.reportFolder = QStringLiteral("/dati/azienda/");
    state.companyDatabase = QStringLiteral("/dati/azienda/torva19.az");
    state.reportDatabase = QStringLiteral("/tmp/tempzeb_db.sqlite");
    state.fromDateText = QStringLiteral("01/01/2019");
    state.toDateText = QStringLiteral("31/01/2019");
    for (int i = 0; i < 4; ++i)
        state.filterTexts[i] = QStringLiteral("filtro %1").arg(i + 1);
    return state;
}

// Lists the formula names in job order, so comparing them against the table also checks their
// order.
QStringList names(const QList<PrintFormula> &formulas)
{
    QStringList list;
    for (const PrintFormula &f : formulas)
        list << f.name;
    return list;
}

// Looks up a formula's value by name. An absent name gives "<missing>" rather than an empty
// string, so a missing formula cannot pass as one with an empty value.
QString value(const QList<PrintFormula> &formulas, const QString &name)
{
    for (const PrintFormula &f : formulas) {
        if (f.name == name)
            return f.value;
    }
    return QStringLiteral("<missing>");
}

} // namespace

class TestPrintJob : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One row per report code, giving the expected file, sort fields, formula names, caption,
    // copies and data file. The rows at 100 and 101 sit on either side of the boundary between the
    // report database and the company database.
    void codes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("sortFields");
        QTest::addColumn<QStringList>("formulas");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("reportDatabase");

        const QStringList none;
        // The two sort fields shared by the movement reports, each written with its + prefix as
        // the job is expected to carry it.
        const QStringList m = {"+{MOVIMENTI.DATAREG}", "+{MOVIMENTI.NUMREG}"};
        const QStringList period = {"DADATA", "ADATA"};
        const QStringList periodFilter = {"DADATA", "ADATA", "FILTRO1"};
        // The eleven delivery-note formulas, in the order in which ddtFormulas() expects their
        // values.
        const QStringList ddt = {"ragsoc", "indirizzo", "localita", "partitaiva", "codicefisc", "targa",
                                 "matricola", "telaio", "destinazione2", "destinazione3", "Aut_descrizone"};

        QTest::newRow("10") << 10 << "2019" << "zeb-schedaint.rpt"
                            << QStringList{"+{INTERVENTI.AUTOMEZZO}", "+{INTERVENTI.DATAREG}"} << none
                            << "Scheda interventi automezzo" << 1 << true;
        QTest::newRow("21") << 21 << "2019" << "SKANAAU.rpt" << none << none << "Scheda anagrafica automezzo" << 1
                            << true;
        // the delivery note: file by working year, three copies, report database
        QTest::newRow("100 in 2020") << 100 << "2020" << "zeb-ddt19.rpt" << none << ddt << unchanged << 3 << true;
        // The same code in a later working year picks a different file, while the formulas, the
        // copies and the unset caption stay the same.
        QTest::newRow("100 in 2021") << 100 << "2021" << "zeb-ddt21.rpt" << none << ddt << unchanged << 3 << true;
        // above 100: the company database
        QTest::newRow("101") << 101 << "2019" << "zeb-scadpolizze.rpt" << none << period << "Scadenzario polizze" << 1
                             << false;
        QTest::newRow("102") << 102 << "2019" << "zeb-scadbollo.rpt" << none << period << "Scadenzario Bollo" << 1
                             << false;
        QTest::newRow("103") << 103 << "2019" << "zeb-scadREV.rpt" << none << period << "Scadenzario Revisioni" << 1
                             << false;
        QTest::newRow("104") << 104 << "2019" << "zeb-scadenpi.rpt" << none << period << "Scadenzario ENPI" << 1
                             << false;
        QTest::newRow("105") << 105 << "2019" << "zeb-scadaltri.rpt" << none << period
                             << "Scadenzario Varie e diverse " << 1 << false;
        QTest::newRow("134") << 134 << "2019" << "zeb-noleggi7.rpt" << m << periodFilter
                             << "Stampa movimenti per automezzo" << 1 << false;
        QTest::newRow("137") << 137 << "2019" << "zeb-noleggi7.rpt" << m << periodFilter
                             << "Stampa fogli noleggi per cliente,cantiere,autom." << 1 << false;
        // Codes 138 and 139 set no caption, unlike the other movement reports, so their caption
        // column holds the sentinel.
        QTest::newRow("138 keeps the caption") << 138 << "2019" << "noleggi8.rpt" << m << periodFilter << unchanged
                                               << 1 << false;
        QTest::newRow("139 keeps the caption") << 139 << "2019" << "noleggi9.rpt" << m << periodFilter << unchanged
                                               << 1 << false;
        QTest::newRow("237") << 237 << "2019" << "zeb-movimenti.rpt" << none
                             << QStringList{"DADATA", "ADATA", "FILTRO1", "FILTRO2", "FILTRO3", "FILTRO4"}
                             << "Stampa movimenti noleggi" << 1 << false;
        // Code 370 takes only the start date, while its neighbours take the period and the first
        // filter.
        QTest::newRow("370") << 370 << "2019" << "zeb-noleggi7fr.rpt" << m << QStringList{"DADATA"}
                             << "Stampa fogli noleggi a freddo del giorno." << 1 << false;
        QTest::newRow("371") << 371 << "2019" << "zeb-noleggi7freddo.rpt" << m << periodFilter
                             << "Stampa fogli noleggi a freddo." << 1 << false;
        QTest::newRow("372") << 372 << "2019" << "zeb-noleggi7b.rpt" << m << periodFilter
                             << "Stampa fogli noleggi per cliente,cantiere,autom." << 1 << false;
        QTest::newRow("600") << 600 << "2019" << "zeb-riepDDTfreddo.rpt" << none << period
                             << "Stampa riepligo noleggi freddo da DDT." << 1 << false;
        QTest::newRow("2000") << 2000 << "2019" << "zeb-PlannAut.rpt" << none << none
                              << "Stampa riepilogo pianificazione attività" << 1 << false;
        // an unknown code: no file, no caption; the data-file rule still holds
        QTest::newRow("unknown low") << 55 << "2019" << "" << none << none << unchanged << 1 << true;
        // 55 is at or below 100 and reads the report database; 999 is above it and reads the
        // company database, even though no file is found for either.
        QTest::newRow("unknown high") << 999 << "2019" << "" << none << none << unchanged << 1 << false;
    }
    // Fields that the code does not choose (both databases and the selection formula) must come
    // through from the state unchanged.
    void codes()
    {
        QFETCH(int, code);
        QFETCH(QString, year);
        QFETCH(QString, file);
        QFETCH(QStringList, sortFields);
        QFETCH(QStringList, formulas);
        QFETCH(QString, caption);
        QFETCH(int, copies);
        QFETCH(bool, reportDatabase);

        CompanyFixture fixture; // the delivery note reads the company database
        ProgramState state = stateFor(code, year);
        // A non-empty selection formula, so the pass-through comparison below cannot succeed just
        // because both sides are empty.
        state.selectionFormula = QStringLiteral("{x.y}='1'");
        const PrintJob job = makePrintJob(state);

        QCOMPARE(job.fileName, file);
        // An unknown code gives an empty file name and a null path, not the bare folder.
        QCOMPARE(job.reportPath, file.isEmpty() ? QString() : QStringLiteral("/dati/azienda/") + file);
        QCOMPARE(job.sortFields, sortFields);
        QCOMPARE(names(job.formulas), formulas);
        QCOMPARE(job.caption.value_or(unchanged), caption);
        QCOMPARE(job.copies, copies);
        QCOMPARE(job.readsReportDatabase, reportDatabase);
        QCOMPARE(job.reportDatabase, state.reportDatabase);
        QCOMPARE(job.companyDatabase, state.companyDatabase);
        QCOMPARE(job.selectionFormula, state.selectionFormula);
    }

    void dataFileRule_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("reportDatabase");
        // 0 and 100 read the report database and 101 the company database, checked through
        // dataFileFor alone without building a job.
        QTest::newRow("0") << 0 << true;
        QTest::newRow("100") << 100 << true;
        QTest::newRow("101") << 101 << false;
    }
    void dataFileRule()
    {
        QFETCH(int, code);
        QFETCH(bool, reportDatabase);
        QCOMPARE(dataFileFor(code) == DataFile::ReportDatabase, reportDatabase);
    }

    void formulaValues()
    {
        // every formula takes the print parameter of its name, apostrophes kept
        ProgramState state = stateFor(237);
        state.filterTexts[0] = QStringLiteral("Cliente : DELL'ORTO SRL");
        const PrintJob job = makePrintJob(state);
        QCOMPARE(value(job.formulas, "DADATA"), QStringLiteral("01/01/2019"));
        QCOMPARE(value(job.formulas, "ADATA"), QStringLiteral("31/01/2019"));
        QCOMPARE(value(job.formulas, "FILTRO1"), QStringLiteral("Cliente : DELL'ORTO SRL"));
        // FILTRO4 keeps the default set by stateFor, which shows that filters the test leaves
        // untouched are passed as well.
        QCOMPARE(value(job.formulas, "FILTRO4"), QStringLiteral("filtro 4"));
    }

    // The folder is joined to the file with a slash only when it ends in no separator. A folder
    // ending in a backslash is used as it is, and an empty folder leaves the bare file name.
    void reportPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("windows folder") << "D:\\orbisw\\" << "D:\\orbisw\\SKANAAU.rpt";
        QTest::newRow("folder with slash") << "/dati/" << "/dati/SKANAAU.rpt";
        QTest::newRow("folder without separator") << "/dati" << "/dati/SKANAAU.rpt";
        QTest::newRow("no folder") << "" << "SKANAAU.rpt";
    }
    void reportPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(reportPathOf(folder, QStringLiteral("SKANAAU.rpt")), path);
    }

    // The key holds up to three parts split by |: the customer account, the job id and the vehicle
    // code, matching the rows that ddtFormulas() inserts. A part that is empty or not found leaves
    // only its own formulas empty; the others are still filled.
    void ddtFormulas_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("values"); // in formula order

        // Derived from the inserted rows. The name joins RagSoc and Denominazione with their
        // double quotes dropped, and the leading blank of ' DI ROSSI' gives the double space. The
        // place is Cap, Citta, " - " and Provincia. The vehicle description loses its quotes,
        // while apostrophes stay.
        const QStringList found = {"L'ALBERO SRL  DI ROSSI", "VIA DELL'ORTO 5", "00100 ROMA - RM", "01234567890",
                                   "RSSMRA", "AB123CD", "M-77", "TEL-9", "CANTIERE DELL'EUR", "ROMA",
                                   "GRU 30 T"};
        QTest::newRow("all found") << "01040001|7|000001" << found;
        QTest::newRow("customer only")
            << "01040001" << QStringList{found.mid(0, 5) + QStringList{"", "", "", "", "", ""}};
        QTest::newRow("vehicle missing part")
            << "01040001|7" << QStringList{found.mid(0, 5) + QStringList{"", "", ""} + found.mid(8, 2) + QStringList{""}};
        QTest::newRow("nothing found") << "01049999|99|999999" << QStringList(11, QString());
        // The customer part is empty and job 0 matches no row, so only the three vehicle fields
        // and the vehicle description are filled.
        QTest::newRow("job zero") << "|0|000001"
                                  << QStringList{QStringList(5, QString()) + found.mid(5, 3) + QStringList{"", "", "GRU 30 T"}};
        QTest::newRow("empty key") << "" << QStringList(11, QString());
    }
    void ddtFormulas()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, values);

        CompanyFixture fixture;
        // In SQL, '' stores a single apostrophe. The double quotes in RagSoc and in the vehicle
        // description are stored as written, so the expected values show that the lookup removes
        // them.
        fixture.exec("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc, Denominazione, Indirizzo, Cap, Citta, "
                     "Provincia, PartitaIva, CodFisc) VALUES ('0104', '0001', '01040001', 'L''ALBERO \"SRL\"', "
                     "' DI ROSSI', 'VIA DELL''ORTO 5', '00100', 'ROMA', 'RM', '01234567890', 'RSSMRA')");
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, TARGA, MATRICOLA, TELAIO) "
                     "VALUES ('000001', 'GRU \"30\" T', 'AB123CD', 'M-77', 'TEL-9')");
        fixture.exec("INSERT INTO COMMESSE (IDCOMMESSA, DESCRIZIONE, UBICAZIONE, CITTA) "
                     "VALUES (7, 'LAVORI', 'CANTIERE DELL''EUR', 'ROMA')");

        ProgramState state = stateFor(100);
        state.ddtKey = key;
        const PrintJob job = makePrintJob(state);
        // Values are collected in formula order, so a right value under the wrong formula fails
        // just as a wrong value does.
        QStringList actual;
        for (const PrintFormula &f : job.formulas)
            actual << f.value;
        QCOMPARE(actual, values);
    }
};

// No GUI application object is created, since building a job draws nothing.
QTEST_GUILESS_MAIN(TestPrintJob)
#include "tst_printjob.moc"
