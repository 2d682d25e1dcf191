/*
 * Checks the CSV export of reports. Most tests fill a CompanyFixture with the movementrows data,
 * build print parameters with reportState, and prepare the report through either the movement or
 * the rental preparation. They then run prepareReport over makePrintJob, write the file with
 * writeCsv, and read it back with readCsv to compare the byte order mark, headings and rows. Other
 * tests check three things: cells a spreadsheet would evaluate get a leading apostrophe,
 * csvRefusal accepts only a .csv name that is neither a protected path nor a database, and writing
 * into a missing folder throws ReportError and leaves no file.
 */
#include "db/connections.h"
#include "db/query.h"
#include "forms/printrequest.h"
#include "reports/csvoutput.h"
#include "reports/movementreport.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/rentalreports.h"
#include "reports/reporterror.h"
#include "csvreading.h"
#include "movementrows.h"
#include "reporttesting.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace reports;

namespace {

// These are name/value pairs for the period 01/01/2019 to 31/01/2019. Rows dated in February, such
// as NOLO-FEB and MOV-FEB, must therefore be left out.
const QStringList january = {"dadata", "01/01/2019", "adata", "31/01/2019"};

PrintRequest request(int code, const QStringList &parameters)
{
    PrintRequest made{code, {}};
    // Parameters are read as name/value pairs, and i+1 < size drops an unpaired last name. For
    // example, {"autista","3","x"} gives the single entry autista=3.
    for (int i = 0; i + 1 < parameters.size(); i += 2)
        made.parameters.insert(parameters.at(i), parameters.at(i + 1));
    return made;
}

void prepare(ProgramState &state, const PrintRequest &print)
{
    // Code 237 is the movement report; every other code used here (134, 139, 600) goes through the
    // rental report preparation.
    if (print.code == 237)
        prepareMovementReport(state, print);
    else
        prepareRentalReport(state, print);
}

} // namespace

class TestCsvOutput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each list's rows, in its order, under its headings; its groups first.
    void lists_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QStringList>("headings");
        // The expected rows follow the file's order, and their figures use a decimal comma, as in
        // 6,00.
        QTest::addColumn<QStringList>("lines"); // every line, values joined by "|"

        // Driver 3 (VERDI GINO) drives BETA EDILE's rental movement NOLO-BETA and crew slot 2 of
        // work report 5, so each gives one row. A row comes from a rental movement when it has no
        // report number and shows the DDT reference.
        QTest::newRow("134 by vehicle, one driver")
            << 134 << january + QStringList{"autista", "3"}
            << QStringList{"Automezzo", "Data", "Foglio", "Cliente", "Cantiere", "Autista", "Imbracatore", "Ore lav.",
                           "Ore tr.", "Ore imb.", "Imp. lav.", "Imp. tr.", "Imp. imb.", "Fattura", "Note"}
            << QStringList{"000001 - AUTOGRU 50T|15/01/2019||BETA EDILE|STRADA|VERDI GINO||6,00|0,00||300,00|||201900000013|NOLO-BETA",
                           "000002 - BETONIERA|14/01/2019|5|ALFA SCAVI|SCUOLA|VERDI GINO||6,00|||300,00|||0|FOGLIO-5"};
        // Work type 4 matches only report 6; report 5 has type 1.
        QTest::newRow("139 by work type")
            << 139 << january + QStringList{"tipolavoro", "4"}
            << QStringList{"Tipo lavoro", "Data", "Foglio", "Automezzo", "Cliente", "Cantiere", "Autista", "Imbracatore",
                           "Ore lav.", "Ore tr.", "Ore imb.", "Imp. lav.", "Imp. tr.", "Imp. imb.", "Fattura", "Note"}
            << QStringList{"Trasporto|16/01/2019|6|AUTOGRU 50T|BETA EDILE|STRADA|BIANCHI LUCA||5,00|||250,00|||77|FOGLIO-6"};
        // ALFA SCAVI's rental 1 adds NOLO-10 and NOLO-11: 8+8 gives 16,00 hours and 400+400 gives
        // 800,00. NOLO-FEB falls outside the period.
        QTest::newRow("600 summary by customer and delivery note: one line each, with its totals")
            << 600 << january << QStringList{"Cliente", "DDT", "Ore lav.", "Ore trasf.", "Imp. lav.", "Imp. trasf."}
            << QStringList{"01040001 - ALFA SCAVI|12 A del 09/01/2019 - ESCAVATORE - dal 09/01/2019 al|16,00|0,00|800,00|0,00",
                           "01040002 - BETA EDILE|13  del 14/01/2019 - AUTOGRU 50T - dal 14/01/2019 al|6,00|0,00|300,00|0,00"};
        // a rental's rows carry their amount in the rental columns: printed all the same
        QTest::newRow("237 rental movements")
            << 237 << january + QStringList{"selezione", "solofreddi"}
            << QStringList{"Automezzo", "Data", "Cliente", "Cantiere", "Autista", "Ore lav.", "Ore trasf.", "Importo",
                           "Imp. trasf.", "DDT", "Note"}
            << QStringList{"000003 - ESCAVATORE|10/01/2019|ALFA SCAVI|PONTE||8,00|0,00|400,00|0,00|12A|MOV-RENTAL"};
        // MOV-RENTAL is left out because it belongs to rental 1, MOV-FEB is outside January, and
        // MOV-EMPTY does not appear. MOV-NEGATIVE's -50 lire shows as 0,00 in the amount column.
        // MOV-HAND shows only its first driver.
        QTest::newRow("237 movements without rentals")
            << 237 << january + QStringList{"selezione", "escludifreddi"}
            << QStringList{"Automezzo", "Data", "Cliente", "Cantiere", "Autista", "Ore lav.", "Ore trasf.", "Importo",
                           "Imp. trasf.", "DDT", "Note"}
            << QStringList{"000001 - AUTOGRU 50T|12/01/2019|BETA EDILE|STRADA|ROSSI MARIO|5,00|0,00|250,00|0,00||MOV-HAND",
                           "000002 - BETONIERA|14/01/2019|ALFA SCAVI|SCUOLA|BIANCHI LUCA|0,00|0,00|0,00|0,00||MOV-NEGATIVE"};
    }
    void lists()
    {
        QFETCH(int, code);
        QFETCH(QStringList, parameters);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, lines);

        CompanyFixture fixture;
        movementrows::all(fixture);
        ProgramState state = reportState(fixture, 0);
        prepare(state, request(code, parameters));
        const QString path = fixture.folder() + QStringLiteral("/righe.csv");
        // writeCsv returns the number of data rows it wrote, without the heading line, so it is
        // compared with the expected row count.
        QCOMPARE(writeCsv(prepareReport(makePrintJob(state)), path), int(lines.size()));

        const CsvFile csv = readCsv(path);
        // The file must start with the UTF-8 byte order mark.
        QVERIFY(csv.bom);
        QCOMPARE(csv.lines.value(0), headings);
        QStringList written;
        for (int i = 1; i < csv.lines.size(); ++i)
            written << csv.lines.at(i).join(QLatin1Char('|'));
        QCOMPARE(written, lines);
    }

    // The summary by delivery note groups by customer, then note: rows of notes no longer found
    // are never lumped with another customer's, and a rental handed over before the period
    // shows its note's number, date and period beside its days in the period.
    void summaryByCustomerAndNote()
    {
        CompanyFixture fixture;
        movementrows::all(fixture);
        // Rental 3 was handed over on 20/12/2018, before the period, but has a movement on
        // 05/01/2019.
        fixture.exec(QStringLiteral("INSERT INTO NOLEGGIFREDDO (ID, anndoc, numdoc, rifdoc, datdoc, datapresa, CODCONTO, "
                                    "IDCOMMESSA, automezzo) VALUES (3, 2018, 40, '201800000040', ?, ?, ?, 4, '000002')"),
                     {QDate(2018, 12, 20), QDate(2018, 12, 20), movementrows::beta});
        movementrows::rentalMovement(fixture, QDate(2019, 1, 5), movementrows::beta, 4, "000002", "", 8, 100, "NOLO-DIC", 3);
        // SENZA-1 and SENZA-2 point at rentals 8 and 9, which have no NOLEGGIFREDDO row. Each is
        // expected on its own customer's line, with an empty number and empty dates.
        movementrows::rentalMovement(fixture, QDate(2019, 1, 7), movementrows::alfa, 1, "000003", "", 2, 10, "SENZA-1", 8);
        movementrows::rentalMovement(fixture, QDate(2019, 1, 8), movementrows::beta, 4, "000001", "", 3, 20, "SENZA-2", 9);
        ProgramState state = reportState(fixture, 0);
        prepare(state, request(600, january));
        const QString path = fixture.folder() + QStringLiteral("/ddt.csv");
        writeCsv(prepareReport(makePrintJob(state)), path);
        const CsvFile csv = readCsv(path);
        QCOMPARE(csv.lines.value(0),
                 (QStringList{"Cliente", "DDT", "Ore lav.", "Ore trasf.", "Imp. lav.", "Imp. trasf."}));
        QStringList written;
        for (int i = 1; i < csv.lines.size(); ++i)
            written << csv.lines.at(i).mid(0, 3).join(QLatin1Char('|'));
        written.sort();
        QCOMPARE(written, (QStringList{"01040001 - ALFA SCAVI|12 A del 09/01/2019 - ESCAVATORE - dal 09/01/2019 al|16,00",
                                       "01040001 - ALFA SCAVI|del  - ESCAVATORE - dal  al|2,00",
                                       "01040002 - BETA EDILE|13  del 14/01/2019 - AUTOGRU 50T - dal 14/01/2019 al|6,00",
                                       "01040002 - BETA EDILE|40  del 20/12/2018 - BETONIERA - dal 20/12/2018 al|8,00",
                                       "01040002 - BETA EDILE|del  - AUTOGRU 50T - dal  al|3,00"}));
    }

    // A value holding the separator, quotes or a line break comes back whole; a card gives one
    // line per record with its fields.
    void valuesComeBackWhole()
    {
        CompanyFixture fixture;
        // The first description holds the separator and quotes, and NOTE2 holds a line break.
        // Together they exercise the quoting of both the writer and the reader.
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, TARGA, NOTE2) VALUES "
                     "('000001', 'GRU; \"30 T\"', 'AB123CD', 'prima riga\nseconda riga'), ('000002', 'PALA', 'EF456GH', '')");
        ProgramState state = reportState(fixture, 21);
        state.reportCode = 21;
        const QString path = fixture.folder() + QStringLiteral("/schede.csv");
        // Report 21 prints one card per vehicle, so the two vehicles give two records.
        QCOMPARE(writeCsv(prepareReport(makePrintJob(state)), path), 2);
        const CsvFile csv = readCsv(path);
        // Three lines (headings plus two records) show that the embedded line break did not split
        // the record.
        QCOMPARE(csv.lines.size(), 3);
        const QStringList headings = csv.lines.at(0);
        // If a heading is missing, indexOf gives -1 and value(-1) gives an empty string, so the
        // comparison fails instead of crashing.
        const auto valueOf = [&](int line, const QString &heading) { return csv.lines.at(line).value(headings.indexOf(heading)); };
        QVERIFY2(headings.contains("Targa"), qPrintable(headings.join('|')));
        QCOMPARE(valueOf(1, "Descrizione"), QStringLiteral("GRU; \"30 T\""));
        QCOMPARE(valueOf(1, "Targa"), QStringLiteral("AB123CD"));
        // The card's "NOTE" heading carries the NOTE2 text inserted above.
        QCOMPARE(valueOf(1, "NOTE"), QStringLiteral("prima riga\nseconda riga"));
        QCOMPARE(valueOf(2, "Descrizione"), QStringLiteral("PALA"));
    }

    // A text a spreadsheet would run as a formula is shown as the text it is; figures stay
    // figures, a negative amount included.
    void noFormulaReachesASpreadsheet_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");

        // Every escaped case starts with =, +, -, @, a tab or a carriage return. Only those texts
        // gain the apostrophe.
        QTest::newRow("link") << "=HYPERLINK(\"http://x.it\";\"apri\")" << "'=HYPERLINK(\"http://x.it\";\"apri\")";
        QTest::newRow("phone number") << "+39 030 123" << "'+39 030 123";
        QTest::newRow("sum") << "-2+3" << "'-2+3";
        QTest::newRow("function") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("tab first") << "\t=1+1" << "'\t=1+1";
        QTest::newRow("carriage return first") << "\r=1+1" << "'\r=1+1";
        // A minus sign that is not first, or text that reads as a plain number, stays unchanged.
        QTest::newRow("a minus inside") << "GRU 50-T" << "GRU 50-T";
        QTest::newRow("a figure as text") << "-12" << "-12";
    }
    // In a list's cells (a movement's note) and in a card's fields (a vehicle's description).
    void noFormulaReachesASpreadsheet()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        CompanyFixture fixture;
        movementrows::masterData(fixture);
        // The negative euro amount, -1234.5, checks that figures are never escaped the way text
        // is.
        movementrows::movement(fixture, QDate(2019, 1, 12), movementrows::beta, 4, "000001", {"000001"}, 5, -1234.5, 0,
                               text, 0);
        ProgramState state = reportState(fixture, 0);
        prepare(state, request(237, january));
        const QString list = fixture.folder() + QStringLiteral("/righe.csv");
        QCOMPARE(writeCsv(prepareReport(makePrintJob(state)), list), 1);
        CsvFile csv = readCsv(list);
        QCOMPARE(csv.lines.at(1).value(csv.lines.at(0).indexOf("Note")), cell);
        // A list cell has no thousands separator, while the card at the end shows "-1.234,50".
        QCOMPARE(csv.lines.at(1).value(csv.lines.at(0).indexOf("Importo")), QStringLiteral("-1234,50"));

        // The same text goes into the vehicle's description, and the insurance amount becomes
        // negative. This puts both kinds of value into a card.
        fixture.exec("UPDATE ZEB_AUTOMEZZI SET DESCRIZIONE = ?, importopolizza = -1234.5 WHERE CODICE = '000001'", {text});
        state = reportState(fixture, 21);
        state.reportCode = 21;
        // The formula limits the card to vehicle 000001, so exactly one record is written.
        state.selectionFormula = QStringLiteral("{automezzI.CODICE}='000001'");
        const QString cards = fixture.folder() + QStringLiteral("/schede.csv");
        QCOMPARE(writeCsv(prepareReport(makePrintJob(state)), cards), 1);
        csv = readCsv(cards);
        const QStringList headings = csv.lines.at(0);
        const auto valueOf = [&](const QString &heading) { return csv.lines.at(1).value(headings.indexOf(heading)); };
        // a card's fields are trimmed: a text's leading tab or return goes
        QCOMPARE(valueOf("Descrizione"), cell.startsWith(QLatin1Char('\'')) ? QLatin1Char('\'') + text.trimmed() : cell);
        QCOMPARE(valueOf("Importo"), QStringLiteral("-1.234,50"));
    }

    // Nothing but a CSV the user chose is ever written over.
    void whereACsvMayGo_data()
    {
        // "<db>" stands for fixture.path(); any other name is placed in the fixture's folder.
        QTest::addColumn<QString>("file");   // in the fixture's folder; "<db>" the company file
        QTest::addColumn<QByteArray>("there"); // what the file holds already; empty: no file
        QTest::addColumn<bool>("refused");

        QTest::newRow("a new CSV") << "nuovo.csv" << QByteArray() << false;
        // An existing file with a CSV's byte order mark may be overwritten, whatever the case of
        // its .CSV suffix.
        QTest::newRow("an earlier CSV") << "vecchio.CSV" << QByteArray("\xEF\xBB\xBF" "Data;Note\r\n") << false;
        QTest::newRow("not a CSV name") << "righe.txt" << QByteArray() << true;
        QTest::newRow("no suffix") << "righe" << QByteArray() << true;
        QTest::newRow("the company database") << "<db>" << QByteArray() << true;
        // The file carries the SQLite header, so it is refused despite its .csv name.
        QTest::newRow("a database named .csv") << "dati.csv" << QByteArray("SQLite format 3\0\0\0", 18) << true;
    }
    void whereACsvMayGo()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, there);
        QFETCH(bool, refused);
        CompanyFixture fixture;
        const QString path = file == QLatin1String("<db>") ? fixture.path() : fixture.folder() + QLatin1Char('/') + file;
        // An empty value means no file is created before the check.
        if (!there.isEmpty()) {
            QFile existing(path);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write(there);
        }
        // csvRefusal returns an empty string when the path is allowed. The second argument lists
        // the paths that may never be written, here the company database.
        QCOMPARE(!csvRefusal(path, {fixture.path()}).isEmpty(), refused);
    }

    void aDatabaseCopyNamedCsvIsRefused()
    {
        CompanyFixture fixture;
        const QString copy = fixture.folder() + QStringLiteral("/copia.csv");
        QVERIFY(QFile::copy(fixture.path(), copy));
        // A copy of the database is refused because of what it contains, even with no protected
        // paths listed. The message shows the path with native separators.
        QCOMPARE(csvRefusal(copy, {}), QStringLiteral("Il file %1 non è un file CSV: scegliere un altro nome").arg(QDir::toNativeSeparators(copy)));
        QCOMPARE(csvRefusal(fixture.folder() + QStringLiteral("/x.csv"), {}), QString());
        // csvFileName adds ".csv" only when the name does not already end with it.
        QCOMPARE(csvFileName(QStringLiteral("/tmp/righe")), QStringLiteral("/tmp/righe.csv"));
        QCOMPARE(csvFileName(QStringLiteral("/tmp/righe.csv")), QStringLiteral("/tmp/righe.csv"));
    }

    void unwritableFolder()
    {
        CompanyFixture fixture;
        movementrows::all(fixture);
        ProgramState state = reportState(fixture, 0);
        prepare(state, request(237, january));
        // The "manca" subfolder is never created, so the write cannot open its file.
        const QString path = fixture.folder() + QStringLiteral("/manca/righe.csv");
        QVERIFY_THROWS_EXCEPTION(ReportError, writeCsv(prepareReport(makePrintJob(state)), path));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestCsvOutput)
#include "tst_csvoutput.moc"
