/*
 * Checks that report preparation and PDF output give the expected printed text. Each test builds a
 * CompanyFixture and fills the company base or the report database. It then makes a ProgramState
 * with reportState, passing a report code and optionally a selection formula. render() takes that
 * state through makePrintJob, prepareReport, writePdf and pdfText, and the test asserts on
 * substrings of the extracted text. Failure cases go through errorOf, which returns the
 * ReportError message. A definition can be swapped in by writing an .rpt file into the fixture
 * folder before preparing.
 */
#include "db/connections.h"
#include "db/query.h"
#include "db/transaction.h"
#include "reports/companyidentity.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/reportcodes.h"
#include "reports/reportdatabase.h"
#include "reports/reportdefinition.h"
#include "reports/reporterror.h"
#include "reports/reportoutput.h"
#include "reporttesting.h"

#include <QtTest>

using namespace reports;

namespace {

// Fixed print date handed to writePdf, so the footer reads "Stampato il 15/01/2019" whatever day
// the test runs.
const QDate printed(2019, 1, 15);

// Renders the state's report to a PDF in the fixture's folder and returns its text.
QString render(const CompanyFixture &fixture, const ProgramState &state, int *pages = nullptr)
{
    // Every call writes to the same file name in the fixture folder; the text is read back from
    // that path.
    const QString path = fixture.folder() + QStringLiteral("/report.pdf");
    // writePdf returns the number of pages written, which is passed out through pages when the
    // caller asks for it.
    const int written = writePdf(prepareReport(makePrintJob(state)), path, printed);
    if (pages)
        *pages = written;
    return pdfText(path);
}

// Returns the ReportError message, or an empty string when preparation succeeds. Since errors()
// checks contains(message) with a non-empty message, a report that prepares cleanly fails that
// test. Other exception types are not caught here.
QString errorOf(const ProgramState &state)
{
    try {
        prepareReport(makePrintJob(state));
    } catch (const ReportError &error) {
        return error.message();
    }
    return QString();
}

// Movements of three vehicles in the report database, with the master data they show.
void fillMovements(const CompanyFixture &fixture)
{
    // reportState is used here only for the path of report 237's database; the rows go there
    // rather than into the company base.
    const QSqlDatabase report = openReportDatabase(reportState(fixture, 237).reportDatabase);
    // Vehicle descriptions the group headers print, as in "Automezzo 000001 - GRU 30 T".
    db::execute(report, "INSERT INTO Automezzi (Codice, Descrizione) VALUES ('000001', 'GRU 30 T'), "
                        "('000002', 'ESCAVATORE CINGOLATO'), ('000003', 'AUTOCARRO')");
    db::execute(report, "INSERT INTO tmp_Piacon (codice, ragsoc) VALUES ('01040001', 'EDILSTRADE SRL')");
    QSqlQuery insert = db::prepare(report, "INSERT INTO movimenti (NUMREG, datareg, CodConto, automezzo, OreLavorate, "
                                           "ImportoOLEuro, Note) VALUES (?, ?, '01040001', ?, ?, ?, ?)");
    // Rows are inserted out of date order: NUMREG 2 (09/01) follows NUMREG 1 (10/01), so the date
    // ordering the report shows comes from the report, not the insert order.
    db::run(insert, {1, QDate(2019, 1, 10), "000002", 8.0, 400.0, "SCAVO FONDAZIONI"});
    db::run(insert, {2, QDate(2019, 1, 9), "000001", 4.5, 225.5, "POSA TRAVI"});
    db::run(insert, {3, QDate(2019, 1, 11), "000001", 3.0, 150.0, "MONTAGGIO"});
    // The one row for vehicle 000003, which groupedListWithTotals's formula leaves out.
    db::run(insert, {4, QDate(2019, 1, 12), "000003", 2.0, 90.0, "TRASPORTO ESCLUSO"});
}

// Vehicles with policies due across 2019; the fourth is disabled.
void fillVehicles(const CompanyFixture &fixture)
{
    QSqlQuery insert = db::prepare(fixture.base(), "INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, TARGA, SCADPOL, "
                                                   "importopolizza, DISABILITATO) VALUES (?, ?, ?, ?, ?, ?)");
    // Only 000001 and 000002 fall inside 2019 and are enabled; their amounts 1200 + 800 give the
    // 2.000,00 that scheduleByDueDate checks.
    db::run(insert, {"000001", "GRU 30 T", "AB123CD", QDate(2019, 6, 30), 1200.0, false});
    db::run(insert, {"000002", "ESCAVATORE", "EF456GH", QDate(2019, 2, 15), 800.0, false});
    db::run(insert, {"000003", "AUTOCARRO", "IJ789KL", QDate(2020, 1, 31), 500.0, false});
    db::run(insert, {"000004", "RULLO DISMESSO", "MN000OP", QDate(2019, 3, 1), 300.0, true});
    // An empty QVariant leaves SCADPOL null, a vehicle with no due date.
    db::run(insert, {"000005", "PALA SENZA POLIZZA", "QR111ST", QVariant(), 0.0, false});
}

} // namespace

class TestRender : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every report code has a built-in definition, whose source and fields fit the databases.
    void everyCodeHasAWorkingDefinition()
    {
        // One fixture serves every code and both years; nothing is written to its databases, so
        // every report should prepare to zero rows.
        CompanyFixture fixture;
        for (const ReportCode &code : reportCodes()) {
            for (const QString &year : {QStringLiteral("2020"), QStringLiteral("2021")}) {
                ProgramState state = reportState(fixture, code.code);
                state.workingYear = year;
                const PrintJob job = makePrintJob(state); // the report folder holds no definition
                try {
                    // A ReportError fails the test with the definition's file name in front of the
                    // message, so the broken code can be told apart.
                    QCOMPARE(prepareReport(job).rows.count(), 0);
                } catch (const ReportError &error) {
                    QFAIL(qPrintable(job.fileName + QStringLiteral(": ") + error.message()));
                }
            }
        }
    }

    void groupedListWithTotals()
    {
        CompanyFixture fixture;
        fillMovements(fixture);
        // Drops vehicle 000003, so only three of the four movements reach the report.
        ProgramState state = reportState(fixture, 237, "{movimenti.automezzo}<>'000003'");
        state.fromDateText = QStringLiteral("01/01/2019");
        state.toDateText = QStringLiteral("31/01/2019");
        // The first filter text prints as the "Cliente:" line; the other filters, left unset,
        // print nothing.
        state.filterTexts[0] = QStringLiteral("EDILSTRADE SRL");

        const QString text = render(fixture, state);
        QVERIFY2(text.contains("Movimenti noleggi"), qPrintable(text));
        QVERIFY(text.contains("Periodo: dal 01/01/2019 al 31/01/2019"));
        QVERIFY(text.contains("Cliente: EDILSTRADE SRL"));
        QVERIFY(!text.contains("Cantiere:")); // a filter not given is left out
        QVERIFY(text.contains("Stampato il 15/01/2019"));
        QVERIFY(text.contains("Pagina 1 di 1"));
        // groups in vehicle order, rows by date within them
        const int gru = int(text.indexOf("Automezzo 000001 - GRU 30 T"));
        const int escavatore = int(text.indexOf("Automezzo 000002 - ESCAVATORE CINGOLATO"));
        QVERIFY(gru >= 0 && escavatore > gru);
        const int posa = int(text.indexOf("09/01/2019"));
        const int montaggio = int(text.indexOf("11/01/2019"));
        // Within GRU 30 T the 09/01 row precedes the 11/01 row, and both come before the
        // ESCAVATORE group.
        QVERIFY(posa > gru && montaggio > posa && escavatore > montaggio);
        QVERIFY(text.contains("POSA TRAVI"));
        QVERIFY(text.contains("225,50"));
        QVERIFY(text.contains("Totale Automezzo 000001 - GRU 30 T (2 righe)"));
        // Group total for GRU: 225,50 + 150,00 = 375,50 over its two rows.
        QVERIFY(text.contains("375,50")); // 225,50 + 150,00
        QVERIFY(text.contains("Totale generale (3 righe)"));
        // Grand total: 400,00 + 375,50 = 775,50 over three rows, the AUTOCARRO row being left out.
        QVERIFY(text.contains("775,50"));
        // the row the selection formula leaves out
        QVERIFY(!text.contains("TRASPORTO ESCLUSO"));
        QVERIFY(!text.contains("AUTOCARRO"));
    }

    void longListPaginates()
    {
        CompanyFixture fixture;
        const QSqlDatabase report = openReportDatabase(reportState(fixture, 237).reportDatabase);
        db::execute(report, "INSERT INTO Automezzi (Codice, Descrizione) VALUES ('000001', 'GRU 30 T')");
        {
            // Inserts the 150 rows inside one transaction, committed before the database is read.
            db::Transaction transaction(report);
            QSqlQuery insert = db::prepare(report, "INSERT INTO movimenti (NUMREG, datareg, automezzo, OreLavorate, Note) "
                                                   "VALUES (?, ?, ?, 1, ?)");
            // Dates cycle through the first 28 days of January. Rows 101 to 150 name vehicle
            // 000002, which has no Automezzi row, yet all 150 are counted in the grand total.
            for (int i = 1; i <= 150; ++i)
                db::run(insert, {i, QDate(2019, 1, 1).addDays(i % 28), i <= 100 ? "000001" : "000002",
                                 QStringLiteral("RIGA %1").arg(i)});
            transaction.commit();
        }
        int pages = 0;
        // A state with no formula or filters, so every row is printed.
        const QString text = render(fixture, reportState(fixture, 237), &pages);
        QVERIFY(pages >= 3);
        QVERIFY(text.contains(QStringLiteral("Pagina 1 di %1").arg(pages)));
        QVERIFY(text.contains(QStringLiteral("Pagina %1 di %1").arg(pages)));
        // With 100 rows, vehicle 000001's group runs past a page and its header is repeated with
        // "(segue)".
        QVERIFY(text.contains("Automezzo 000001 - GRU 30 T (segue)"));
        // Each row label must be followed by a newline or a space, so "RIGA 1" does not match
        // inside "RIGA 10" or "RIGA 150".
        for (const int i : {1, 77, 100, 150})
            QVERIFY2(text.contains(QStringLiteral("RIGA %1\n").arg(i)) || text.contains(QStringLiteral("RIGA %1 ").arg(i)),
                     qPrintable(QString::number(i)));
        QVERIFY(text.contains("Totale generale (150 righe)"));
    }

    void scheduleByDueDate()
    {
        CompanyFixture fixture;
        fillVehicles(fixture);
        // Code 101 with a formula keeping due dates within 2019 on vehicles not disabled.
        ProgramState state = reportState(fixture, 101,
                                         " ({automezzi.scadpol} >= DATE(2019,01,01) and {automezzi.scadpol} <= "
                                         "DATE(2019,12,31)) AND {automezzi.disabilitato}=False");
        state.fromDateText = QStringLiteral("01/01/2019");
        state.toDateText = QStringLiteral("31/12/2019");
        const QString text = render(fixture, state);
        QVERIFY2(text.contains("Scadenzario polizze"), qPrintable(text));
        QVERIFY(text.contains("Scadenze dal 01/01/2019 al 31/12/2019"));
        // ESCAVATORE (15/02) must come before GRU (30/06), although fillVehicles inserts GRU
        // first.
        const int escavatore = int(text.indexOf("15/02/2019"));
        const int gru = int(text.indexOf("30/06/2019"));
        QVERIFY(escavatore >= 0 && gru > escavatore);
        QVERIFY(text.contains("ESCAVATORE") && text.contains("GRU 30 T"));
        QVERIFY(text.contains("2.000,00"));
        QVERIFY(!text.contains("RULLO DISMESSO"));     // disabled
        QVERIFY(!text.contains("AUTOCARRO"));          // due after the period
        QVERIFY(!text.contains("PALA SENZA POLIZZA")); // no due date
    }

    void vehicleCardAndInterventions()
    {
        CompanyFixture fixture;
        fillVehicles(fixture);
        // Fills fields that only the vehicle card prints.
        fixture.exec("UPDATE ZEB_AUTOMEZZI SET TELAIO = 'ZX9', NOTE2 = 'REVISIONE GRU ANNUALE' WHERE CODICE = '000001'");
        // Vehicle 000001's intervention has both checks set, which the list prints as "Olio
        // Ingrass."; 000002's must not show.
        fixture.exec("INSERT INTO INTERVENTI (numreg, datareg, AUTOMEZZO, notabreve, km, importo, CHKOLIO, CHKINGRAS) "
                     "VALUES (1, '2019-01-05', '000001', 'TAGLIANDO', 12000, 350, 1, 1), "
                     "(2, '2019-01-03', '000002', 'GOMME ESCAVATORE', 0, 900, 0, 0)");

        // Code 21 is the vehicle card. The formula spells the table in mixed case, and the test
        // still expects vehicle 000001 to be selected.
        QString text = render(fixture, reportState(fixture, 21, "{automezzI.CODICE}='000001'"));
        QVERIFY2(text.contains("Scheda anagrafica automezzo"), qPrintable(text));
        QVERIFY(text.contains("000001 - GRU 30 T"));
        QVERIFY(text.contains("AB123CD") && text.contains("ZX9") && text.contains("30/06/2019"));
        QVERIFY(text.contains("REVISIONE GRU ANNUALE"));
        QVERIFY(!text.contains("ESCAVATORE"));

        // Code 10 lists interventions; km 12000 prints with a thousands separator as "12.000".
        text = render(fixture, reportState(fixture, 10, "{interventi.automezzo}='000001'"));
        QVERIFY2(text.contains("Automezzo 000001 - GRU 30 T - targa AB123CD"), qPrintable(text));
        QVERIFY(text.contains("TAGLIANDO") && text.contains("12.000") && text.contains("Olio Ingrass."));
        QVERIFY(!text.contains("GOMME ESCAVATORE"));
    }

    void deliveryNote()
    {
        CompanyFixture fixture;
        // Doubled apostrophes put a literal quote into the SQL strings, which then print as
        // "L'EDILE SRL" and "VIA DELL'ORTO 5".
        fixture.exec("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc, Indirizzo, Cap, Citta, Provincia) VALUES "
                     "('0104', '0001', '01040001', 'L''EDILE SRL', 'VIA DELL''ORTO 5', '00100', 'ROMA', 'RM')");
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, TARGA) VALUES ('000001', 'GRU 30 T', 'AB123CD')");
        const QSqlDatabase report = openReportDatabase(reportState(fixture, 100).reportDatabase);
        // Two delivery notes for the same vehicle; the formula selects ID 7, so 8's note "ALTRO
        // DDT" must not show.
        db::execute(report, "INSERT INTO NoleggiFreddo (ID, anndoc, numdoc, ALFADOC, datdoc, datapresa, orapresa, "
                            "automezzo, kmuscita, Carbuscita1, condizioniuscita1, condizioniuscita2, Dotazioniuscita3, "
                            "nota1) VALUES (7, 2019, 12, 'A', '2019-01-09', '2019-01-10', '08:30', '000001', 1500, 4, "
                            "1, 2, 1, 'USO CINTURE OBBLIGATORIO'), (8, 2019, 13, '', '2019-01-09', '2019-01-10', "
                            "'09:00', '000001', 0, 0, 0, 0, 0, 'ALTRO DDT')");
        // The sender block is filled from the company identity saved in the base, not from the
        // report data.
        CompanyIdentity sender;
        sender.ragsoc = QStringLiteral("TORVA GRU SRL");
        sender.indirizzo = QStringLiteral("VIA DELL'ARTIGIANATO 14");
        sender.cap = QStringLiteral("25030");
        sender.citta = QStringLiteral("CASTEL MELLA");
        sender.provincia = QStringLiteral("BS");
        sender.partitaIva = QStringLiteral("03456780179");
        sender.codiceFiscale = QStringLiteral("03456780179");
        sender.telefono = QStringLiteral("030 2581470");
        sender.email = QStringLiteral("ufficio@torvagru.it");
        saveCompanyIdentity(fixture.base(), sender);
        ProgramState state = reportState(fixture, 100, "{Noleggifreddo.id}=7");
        state.ddtKey = QStringLiteral("01040001|0|000001");
        int pages = 0;
        const QString text = render(fixture, state, &pages);
        // one page for each copy, labelled; the sender's identity in its block, no file name
        QCOMPARE(pages, 3);
        for (const char *copy : {"Copia mittente", "Copia vettore", "Copia destinatario"})
            QCOMPARE(text.count(QLatin1String(copy)), 2); // top corner and footer
        QVERIFY(text.contains("MITTENTE") && text.contains("TORVA GRU SRL") && text.contains("VIA DELL'ARTIGIANATO 14"));
        QVERIFY(text.contains("25030 CASTEL MELLA (BS)") && text.contains("P.IVA e C.F. 03456780179"));
        QVERIFY(text.contains("Tel. 030 2581470 - E-mail ufficio@torvagru.it"));
        QVERIFY(!text.contains(".rpt"));
        QVERIFY2(text.contains("DOCUMENTO DI TRASPORTO"), qPrintable(text));
        QVERIFY(text.contains("D.D.T. n. 12 A del 09/01/2019"));
        QVERIFY(text.contains("L'EDILE SRL"));
        QVERIFY(text.contains("VIA DELL'ORTO 5"));
        QVERIFY(text.contains("00100 ROMA - RM"));
        QVERIFY(text.contains("AB123CD"));
        QVERIFY(text.contains("10/01/2019") && text.contains("08:30") && text.contains("1500"));
        QVERIFY(text.contains("Pieno"));
        QVERIFY(text.contains("VISIONE GENERALE STRUTTURA") && text.contains("OK") && text.contains("KO"));
        QVERIFY(text.contains("DICIARAZIONE CE"));
        QVERIFY(text.contains("USO CINTURE OBBLIGATORIO"));
        QVERIFY(text.contains("Firma del destinatario"));
        QVERIFY(!text.contains("ALTRO DDT"));
    }

    void companyDefinitionReplacesBuiltIn()
    {
        CompanyFixture fixture;
        fillVehicles(fixture);
        // Writing zeb-scadbollo.rpt into the fixture folder makes code 102 use this definition
        // instead of its built-in one.
        QFile file(fixture.folder() + QStringLiteral("/zeb-scadbollo.rpt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"titolo": "Bolli della ditta", "tabella": "ZEB_AUTOMEZZI", "tabelle": ["automezzi"],
                       "colonne": [{"campo": "TARGA", "titolo": "Targa"}]})");
        file.close();
        const QString text = render(fixture, reportState(fixture, 102, "{automezzi.codice}='000002'"));
        QVERIFY2(text.contains("Bolli della ditta"), qPrintable(text));
        QVERIFY(text.contains("EF456GH"));
        // The built-in title must not show, proving the file's definition replaced it rather than
        // adding to it.
        QVERIFY(!text.contains("Scadenzario bollo"));
    }

    void oldEngineFileIgnored()
    {
        CompanyFixture fixture;
        fillVehicles(fixture);
        QFile file(fixture.folder() + QStringLiteral("/ZEB-SCADBOLLO.RPT"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes a file in a binary format that is not a JSON definition; code 102 is expected to
        // ignore it and print its built-in report.
        file.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(500, '\0'));
        file.close();
        QVERIFY(render(fixture, reportState(fixture, 102)).contains("Scadenzario bollo"));
    }

    void errors_data()
    {
        // Each row gives a report code, an optional selection formula, an optional definition and
        // a piece of the expected message.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("definition"); // written as the report file when not empty
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown code") << 77 << "" << "" << "Nessun report è associato al codice di stampa 77.";
        // The date is checked when parsed. Position 24 is 1-based: "{automezzi.scadpol}" is 19
        // characters and " >= " 4 more, so DATE starts at the 24th.
        QTest::newRow("bad formula") << 101 << "{automezzi.scadpol} >= DATE(2019,2,30)" << ""
                                     << "Formula di selezione non valida:\n{automezzi.scadpol} >= DATE(2019,2,30)\n"
                                        "data non valida DATE(2019,2,30) (posizione 24)";
        QTest::newRow("unknown field") << 101 << "{automezzi.colore}='ROSSO'" << ""
                                       << "Formula di selezione non valida:\n{automezzi.colore}='ROSSO'\n"
                                          "il campo {automezzi.colore} non esiste nei dati del report";
        // The colon after "colonne" is missing on the third line; only the message up to "riga 3:
        // " is checked, since errors() matches with contains.
        QTest::newRow("broken file") << 102 << "" << "{\n\"titolo\": \"x\",\n\"colonne\" [] }"
                                     << "Definizione del report non valida (%1/zeb-scadbollo.rpt):\nriga 3: ";
        QTest::newRow("misspelt key") << 102 << "" << R"({"titolo": "x", "tabella": "ZEB_AUTOMEZZI", "colone": []})"
                                      << "Definizione del report non valida (%1/zeb-scadbollo.rpt):\n"
                                         "chiave sconosciuta \"colone\"";
        QTest::newRow("bad alignment")
            << 102 << "" << R"({"tabella": "ZEB_AUTOMEZZI", "colonne": [{"campo": "TARGA", "allineamento": "destro"}]})"
            << "colonne[1].allineamento: valore \"destro\" non previsto (sinistra, centro, destra)";
        // This expected message has only the file name, with no folder in front of it.
        QTest::newRow("unknown column")
            << 102 << "" << R"({"tabella": "ZEB_AUTOMEZZI", "colonne": [{"campo": "COLORE"}]})"
            << "Definizione del report non valida (zeb-scadbollo.rpt):\nil campo {COLORE} non esiste nei dati del report";
        QTest::newRow("bad format")
            << 102 << "" << R"({"tabella": "ZEB_AUTOMEZZI", "colonne": [{"campo": "TARGA", "formato": "euro"}]})"
            << "formato \"euro\" non previsto";
        // numbers past what a page (or a whole number) holds are refused where they stand
        QTest::newRow("cells per line past any number")
            << 102 << ""
            << R"({"tipo": "scheda", "tabella": "ZEB_AUTOMEZZI", "sezioni": [{"tipo": "campi", "colonne": 1e300, "campi": []}]})"
            << "sezioni[1].colonne: atteso un numero intero da 1 a 12";
        QTest::newRow("a field spanning part of a cell")
            << 102 << ""
            << R"({"tipo": "scheda", "tabella": "ZEB_AUTOMEZZI", "sezioni": [{"tipo": "campi", "campi": [{"valore": "x", "colonne": 1.5}]}]})"
            << "sezioni[1].campi[1].colonne: atteso un numero intero da 1 a 12";
        QTest::newRow("column width past any number")
            << 102 << "" << R"({"tabella": "ZEB_AUTOMEZZI", "colonne": [{"campo": "TARGA", "larghezza": 1e300}]})"
            << "colonne[1].larghezza: atteso un numero maggiore di zero (fino a 1000000)";
        // Each width is 1e308; the list is refused as a whole by its key, not by position.
        QTest::newRow("table widths past any number")
            << 102 << ""
            << R"({"tipo": "scheda", "tabella": "ZEB_AUTOMEZZI", "sezioni": [{"tipo": "tabella", "intestazioni": ["a", "b"], "larghezze": [1e308, 1e308]}]})"
            << "sezioni[1].larghezze: atteso un elenco di numeri maggiori di zero (fino a 1000000)";
    }
    void errors()
    {
        QFETCH(int, code);
        QFETCH(QString, formula);
        QFETCH(QString, definition);
        QFETCH(QString, message);

        CompanyFixture fixture;
        // The QFile is closed when it goes out of scope at the end of this block, before errorOf
        // reads the definition.
        if (!definition.isEmpty()) {
            QFile file(fixture.folder() + QStringLiteral("/zeb-scadbollo.rpt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(definition.toUtf8());
        }
        // Puts the fixture folder into messages that name the full path of the definition file.
        message.replace(QStringLiteral("%1"), fixture.folder());
        const QString error = errorOf(reportState(fixture, code, formula));
        // contains, not equality, so rows can give just the stable part of a longer message.
        QVERIFY2(error.contains(message), qPrintable(error));
    }
};

QTEST_MAIN(TestRender)
#include "tst_render.moc"
