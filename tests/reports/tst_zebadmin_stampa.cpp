/*
 * Tests the "stampa" command of the zebadmin tool by running it as a separate process on a fresh
 * CompanyFixture and checking its exit code, standard output and error, and the text of the PDF or
 * CSV it writes. addFleet and addRental fill the company database before a run, and
 * movementrows::all supplies the rows for the movement list codes. Tests cover which rows each
 * code selects, the messages and exit codes of refused and malformed requests, which files an
 * output may replace, a full disk inside a private tmpfs mount, and the help text. Every run goes
 * through zebadmin(), which strips the display settings from the environment.
 */
#include "csvreading.h"
#include "movementrows.h"
#include "reporttesting.h"
#include "reports/reportcodes.h"
#include "tools/printrequests.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

namespace {

// Outcome of one tool run; exitCode stays -1 only until zebadmin() fills it.
struct Run {
    int exitCode = -1;
    QString out, err;
};

// Starts the binary whose path the ZEBADMIN macro gives, waits up to 60 seconds, and returns the
// exit code and both output streams decoded as UTF-8.
Run zebadmin(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the tool chooses its platform itself
    // With DISPLAY removed too, the tool gets neither a platform nor a display from the test's
    // environment.
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZEBADMIN), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Two vehicles, one disabled, with their due dates and interventions.
void addFleet(const CompanyFixture &fixture)
{
    // Three vehicles, the second disabled: road tax due 30/04, 31/05 and 30/06/2019, policies due
    // 15/02/2027, 01/03/2027 and 10/01/2028. The print rows pick their periods from these dates.
    fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, SCADBOLLO, SCADPOL, DISABILITATO) VALUES "
                 "('000001', 'GRU 30 T', '2019-04-30', '2027-02-15', 0), ('000002', 'RULLO', '2019-05-31', '2027-03-01', 1), "
                 "('000003', 'PALA', '2019-06-30', '2028-01-10', 0)");
    // One intervention each for 000001 and 000002, so the card of vehicle 1 shows CAMBIO OLIO and
    // not FRENI.
    fixture.exec("INSERT INTO ZEB_INTERVENTI (numreg, datareg, AUTOMEZZO, notabreve) VALUES "
                 "(1, '2019-02-01', '000001', 'CAMBIO OLIO'), (2, '2019-03-01', '000002', 'FRENI')");
    // Movements on 12/03 (vehicle 000001) and 13/03 (000003), so the day sheet of 12/03 holds only
    // the first.
    fixture.exec("INSERT INTO ZEB_MOVIMENTI (datareg, automezzo, OreLavorate, Note) VALUES "
                 "('2019-03-12', '000001', 8, 'SCARICO TRAVI'), ('2019-03-13', '000003', 2, 'SPOSTAMENTO')");
}

// A delivery note of ALFA SCAVI for the PALA, taken on 10/03/2019, with its movements of 10/03
// (transport) and 11/03 (daily).
void addRental(const CompanyFixture &fixture)
{
    // The account RifConto is Mastro followed by Codice, 0104 + 0001 → 01040001, the account the
    // order, the note and the movements refer to.
    fixture.exec("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc) VALUES ('0104', '0001', '01040001', 'ALFA SCAVI')");
    fixture.exec("INSERT INTO COMMESSE (IDCOMMESSA, DESCRIZIONE, CODCONTO) VALUES (7, 'PONTE SUL SERIO', '01040001')");
    fixture.exec("INSERT INTO NOLEGGIFREDDO (ID, anndoc, numdoc, ALFADOC, rifdoc, datdoc, datapresa, CODCONTO, IDCOMMESSA, "
                 "automezzo, OreAutomezzo, CostoAutomezzo) VALUES "
                 "(1, 2019, 5, 'A', '2019A0000005', '2019-03-10', '2019-03-10', '01040001', 7, '000003', 8, 100)");
    // Both movements belong to rental 1; the 10/03 one has FlagNoleggioaFreddo 1 and the 11/03 one
    // 0. Code 370 for 11/03 prints the second only.
    fixture.exec("INSERT INTO FREDDO_MOVIMENTI (datareg, codconto, IDCommessa, automezzo, OreLavorate, importoollire, Note, "
                 "FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES "
                 "('2019-03-10', '01040001', 7, '000003', 8, 100, 'CONSEGNA', 1, 1), "
                 "('2019-03-11', '01040001', 7, '000003', 8, 100, 'PRIMO GIORNO', 0, 1)");
}

} // namespace

class TestZebadminStampa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each code selects the rows its printing screen selects: the options are the screen's
    // fields, not the page heading only.
    void printsWhatTheScreenPrints_data()
    {
        QTest::addColumn<QStringList>("options");
        // The tail of the tool's output line, singular for one row and plural otherwise.
        QTest::addColumn<QString>("rows");        // the count the tool reports
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("left");

        // Enabled vehicles with road tax due in 2019: GRU 30/04 and PALA 30/06; RULLO, due 31/05,
        // is disabled, so 2 rows.
        QTest::newRow("road tax of the enabled vehicles due in 2019")
            << QStringList{"--codice", "102", "--dadata", "01/01/2019", "--adata", "31/12/2019"} << "2 righe stampate"
            << QStringList{"Scadenze dal 01/01/2019 al 31/12/2019", "GRU 30 T", "30/04/2019", "PALA"}
            << QStringList{"RULLO"};
        // First quarter of 2027 holds GRU (15/02) and RULLO (01/03); RULLO is disabled and PALA
        // falls in 2028, so 1 row.
        QTest::newRow("policies of a quarter")
            << QStringList{"--codice", "101", "--dadata", "01/01/2027", "--adata", "31/03/2027"} << "1 riga stampata"
            << QStringList{"Scadenze dal 01/01/2027 al 31/03/2027", "GRU 30 T"} << QStringList{"RULLO", "PALA"};
        // --data sets the working date 15/01/2019, whose year completes the short dates: "0105" →
        // 01/05/2019, "3112" → 31/12/2019. PALA (30/06) falls in, GRU (30/04) does not.
        QTest::newRow("short dates take the working year")
            << QStringList{"--codice", "102", "--data", "15/01/2019", "--dadata", "0105", "--adata", "3112"}
            << "1 riga stampata" << QStringList{"Scadenze dal 01/05/2019 al 31/12/2019", "PALA"}
            << QStringList{"GRU 30 T"};
        // "1" is taken as vehicle 000001, the same padding the "unknown vehicle" failure shows for
        // 99 → 000099.
        QTest::newRow("interventions card of one vehicle")
            << QStringList{"--codice", "10", "--automezzo", "1"} << "1 riga stampata" << QStringList{"CAMBIO OLIO"}
            << QStringList{"FRENI"};
        // The option is also accepted in the --name=value form.
        QTest::newRow("vehicle card") << QStringList{"--codice", "21", "--automezzo=000003"} << "1 riga stampata"
                                      << QStringList{"PALA"} << QStringList{"GRU 30 T", "RULLO"};
        // The day sheet takes a single day through --dadata: 12/03 holds only GRU's movement.
        QTest::newRow("day sheet") << QStringList{"--codice", "2000", "--dadata", "12/03/2019"} << "1 riga stampata"
                                   << QStringList{"GRU 30 T", "SCARICO TRAVI"} << QStringList{"PALA", "SPOSTAMENTO"};
    }
    void printsWhatTheScreenPrints()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, rows);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, left);

        CompanyFixture fixture; // its settings file (report database) reaches the tool through the environment
        addFleet(fixture);
        const QString pdf = fixture.folder() + QStringLiteral("/stampa.pdf");
        // Fixed arguments come first, then the row's options.
        const Run run = zebadmin(QStringList{"stampa", fixture.path(), "--pdf", pdf} + options);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The whole standard output must be exactly one line, with the page count and the row
        // count.
        QCOMPARE(run.out, QStringLiteral("Creato %1: 1 pagina, %2\n").arg(pdf, rows));
        const QString text = pdfText(pdf);
        // Each expected text must appear and each excluded one must not; a failure prints the
        // whole text.
        for (const QString &expected : printed)
            QVERIFY2(text.contains(expected), qPrintable(expected + " in:\n" + text));
        for (const QString &absent : left)
            QVERIFY2(!text.contains(absent), qPrintable(absent + " in:\n" + text));
    }

    // The rental and movement lists print the rows of their screens' parameters.
    void movementLists_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("left");

        // January 2019, shared by the rows that need a period.
        const QStringList january = {"--dadata", "01/01/2019", "--adata", "31/01/2019"};
        QTest::newRow("134 by vehicle") << QStringList{"--codice", "134"} + january << "7 righe stampate"
                                        << QStringList{"NOLO-10", "NOLO-BETA", "FOGLIO-5", "FOGLIO-6"}
                                        << QStringList{"NOLO-FEB"};
        QTest::newRow("371 rentals only") << QStringList{"--codice", "371"} + january << "3 righe stampate"
                                          << QStringList{"NOLO-10", "NOLO-11", "NOLO-BETA"} << QStringList{"FOGLIO-5"};
        // A single vehicle with no period option at all.
        QTest::newRow("137 one vehicle, any date") << QStringList{"--codice", "137", "--automezzo", "1"} << "3 righe stampate"
                                                   << QStringList{"NOLO-BETA", "FOGLIO-6"} << QStringList{"NOLO-10"};
        // Driver 2 only where the role is imbracatore.
        QTest::newRow("138 as slinger only")
            << QStringList{"--codice", "138", "--autista", "2", "--ruolo", "imbracatore"} + january << "1 riga stampata"
            << QStringList{"FOGLIO-5", "BIANCHI LUCA"} << QStringList{"FOGLIO-6"};
        // The selection option with escludifreddi leaves out rental movements.
        QTest::newRow("237 without rentals") << QStringList{"--codice", "237", "--selezione", "escludifreddi"} + january
                                             << "2 righe stampate" << QStringList{"MOV-HAND", "MOV-NEGATIVE"}
                                             << QStringList{"MOV-RENTAL"};
    }
    void movementLists()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, rows);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, left);

        CompanyFixture fixture;
        movementrows::all(fixture);
        const QString pdf = fixture.folder() + QStringLiteral("/stampa.pdf");
        // The working date 15/01/2019 is fixed for every row here.
        const Run run = zebadmin(QStringList{"stampa", fixture.path(), "--pdf", pdf, "--data", "15/01/2019"} + options);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Only the row count at the end of the output is checked, not the page count before it.
        QVERIFY2(run.out.endsWith(QStringLiteral(", %1\n").arg(rows)), qPrintable(run.out));
        const QString text = pdfText(pdf);
        for (const QString &expected : printed)
            QVERIFY2(text.contains(expected), qPrintable(expected + " in:\n" + text));
        for (const QString &absent : left)
            QVERIFY2(!text.contains(absent), qPrintable(absent + " in:\n" + text));
    }

    // On a disk with too little room left, an output is refused with the reason, the tool ends
    // with an error, and the file already there stays whole. The disk is a small one of the
    // test's own, mounted where only the tool run for it sees it.
    void fullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("kind");
        // Free bytes left on the small disk before the tool writes: 8192 for the PDF case, none
        // for the CSV case.
        QTest::addColumn<int>("room"); // bytes left free
        QTest::newRow("PDF") << "pdf" << 8192;
        QTest::newRow("CSV") << "csv" << 0;
    }
    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, room);
        CompanyFixture fixture;
        movementrows::all(fixture);
        const QStringList request{"stampa", fixture.path(), "--codice", "237", "--dadata", "01/01/2019", "--adata", "31/01/2019"};
        // A first run to an ordinary path gives a complete output file; its bytes become the
        // earlier file placed on the small disk.
        const QString good = fixture.folder() + QStringLiteral("/buono.") + kind;
        QVERIFY(zebadmin(request + QStringList{QStringLiteral("--") + kind, good}).exitCode == 0);
        const QString disk = fixture.folder() + QStringLiteral("/disco");
        const QString results = fixture.folder() + QStringLiteral("/esito");
        QVERIFY(QDir().mkpath(disk) && QDir().mkpath(results));

        // Each argument is wrapped in single quotes so the shell passes paths as single words.
        QStringList tool{QStringLiteral(ZEBADMIN)};
        for (const QString &argument : request + QStringList{QStringLiteral("--") + kind, disk + QStringLiteral("/uscita.") + kind})
            tool << QLatin1Char('\'') + argument + QLatin1Char('\'');
        // The script mounts a 1 MiB tmpfs on the disk folder (exit 97 when that fails), copies the
        // earlier file there, fills the rest with zeros until dd stops, then shrinks the filler by
        // room bytes so exactly that much is free. It runs the tool there, records its exit code,
        // writes "intatto" only if the earlier file is byte-identical, and lists the disk. Results
        // go to a folder outside the mount, so they are still readable after the script ends.
        const QString script = QStringLiteral(
            "mount -t tmpfs -o size=1m zebtest '%1' || exit 97\n"
            "cp '%2' '%1/uscita.%3'\n"
            "dd if=/dev/zero of='%1/riempimento' bs=4096 2>/dev/null\n"
            "truncate -s -%4 '%1/riempimento'\n"
            "%5 > '%6/out' 2> '%6/err'\n"
            "echo $? > '%6/rc'\n"
            "cmp -s '%2' '%1/uscita.%3' && echo intatto > '%6/kept'\n"
            "ls -A '%1' > '%6/files'\n")
                                   .arg(disk, good, kind).arg(room).arg(tool.join(u' '), results);
        QProcess sandbox;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        sandbox.setProcessEnvironment(environment);
        // unshare -r maps the current user to root in a new user namespace and -m gives a new
        // mount namespace, so mount works without privileges and the mount is seen only by the
        // script and the tool.
        sandbox.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), script});
        // Skipped when the sandbox can't run, times out, can't mount (exit 97) or never reached
        // the line that writes rc.
        if (!sandbox.waitForFinished(60000) || sandbox.exitStatus() != QProcess::NormalExit || sandbox.exitCode() == 97
            || !QFileInfo::exists(results + QStringLiteral("/rc")))
            QSKIP("no disk of the test's own can be mounted here");
        // Reads one result file, giving an empty string when it is missing.
        const auto read = [&](const char *name) {
            QFile file(results + QLatin1Char('/') + QLatin1String(name));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // The refused output ends the tool with exit code 1.
        QCOMPARE(read("rc").trimmed(), QStringLiteral("1"));
        QVERIFY2(read("err").contains(QStringLiteral("spazio su disco esaurito")), qPrintable(read("err")));
        // No "Creato" line: nothing is reported as written.
        QCOMPARE(read("out"), QString());
        // "intatto" exists only if cmp found the earlier file unchanged.
        QCOMPARE(read("kept").trimmed(), QStringLiteral("intatto"));
        // The disk holds only the filler and the output name, so no temporary file was left beside
        // them.
        QCOMPARE(read("files").split(u'\n', Qt::SkipEmptyParts), (QStringList{"riempimento", "uscita." + kind}));
    }

    // The same rows as a CSV file, read back; nothing but a CSV is written over.
    void csv()
    {
        CompanyFixture fixture;
        movementrows::all(fixture);
        const QString csv = fixture.folder() + QStringLiteral("/movimenti.csv");
        // The selection solofreddi keeps only rental movements, one row for January in these rows.
        const Run run = zebadmin({"stampa", fixture.path(), "--codice", "237", "--csv", csv, "--dadata", "01/01/2019",
                                  "--adata", "31/01/2019", "--selezione", "solofreddi"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.out, QStringLiteral("Creato %1: 1 riga\n").arg(csv));
        const CsvFile read = readCsv(csv);
        // The file starts with a byte order mark.
        QVERIFY(read.bom);
        // A header line and one data line.
        QCOMPARE(read.lines.size(), 2);
        QCOMPARE(read.lines.at(1).mid(0, 3), (QStringList{"000003 - ESCAVATORE", "10/01/2019", "ALFA SCAVI"}));

        // The company database bytes, saved before the refused runs below.
        const QByteArray company = [&] {
            QFile file(fixture.path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // Both the company database itself and a .txt path must be refused as not a CSV file.
        for (const QString &target : {fixture.path(), fixture.folder() + QStringLiteral("/movimenti.txt")}) {
            const Run refused = zebadmin({"stampa", fixture.path(), "--codice", "237", "--csv", target, "--dadata",
                                          "01/01/2019", "--adata", "31/01/2019"});
            QCOMPARE(refused.exitCode, 1);
            QVERIFY2(refused.err.contains("non è un file CSV"), qPrintable(refused.err));
        }
        QFile file(fixture.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The company database is byte-identical after both refusals.
        QCOMPARE(file.readAll(), company);
    }

    // The rentals' codes print what the delivery note and the generation screens print: the
    // note in its three copies, the rental movements of the day asked for.
    void rentalPrints_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("left");
        // The delivery note of rental 1 prints in three copies, 3 pages, with the customer, the
        // vehicle and the date of taking.
        QTest::newRow("delivery note") << QStringList{"--codice", "100", "--noleggio", "1"}
                                       << "3 pagine, 1 riga stampata" << QStringList{"ALFA SCAVI", "PALA", "10/03/2019"}
                                       << QStringList{"RULLO"};
        // Only the 11/03 movement prints; the CONSEGNA movement belongs to 10/03.
        QTest::newRow("rental movements of a day") << QStringList{"--codice", "370", "--dadata", "11/03/2019"}
                                                   << "1 pagina, 1 riga stampata"
                                                   << QStringList{"11/03/2019", "ALFA SCAVI", "PALA", "PRIMO GIORNO"}
                                                   << QStringList{"CONSEGNA"};
    }
    void rentalPrints()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, written);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, left);
        CompanyFixture fixture;
        addFleet(fixture);
        addRental(fixture);
        const QString pdf = fixture.folder() + QStringLiteral("/stampa.pdf");
        const Run run = zebadmin(QStringList{"stampa", fixture.path(), "--pdf", pdf} + options);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The output line is checked in full, page count included.
        QCOMPARE(run.out, QStringLiteral("Creato %1: %2\n").arg(pdf, written));
        const QString text = pdfText(pdf);
        for (const QString &expected : printed)
            QVERIFY2(text.contains(expected), qPrintable(expected + " in:\n" + text));
        for (const QString &absent : left)
            QVERIFY2(!text.contains(absent), qPrintable(absent + " in:\n" + text));
    }

    // The day's rental movements print the accompanying transfer rows' hours and amounts too,
    // and count them in the totals; hours with their two decimals.
    void dayListWithTransfers()
    {
        CompanyFixture fixture;
        addFleet(fixture);
        addRental(fixture);
        // A transfer row on the same day and rental for vehicle 000001: 0 hours, 2.25 transfer
        // hours, amount 0, transfer amount 130.5. Together with PRIMO GIORNO the totals are 8
        // hours, 100 amount, 2.25 transfer hours, 130.50 transfer amount over 2 rows.
        fixture.exec("INSERT INTO FREDDO_MOVIMENTI (datareg, codconto, IDCommessa, automezzo, autista, OreLavorate, "
                     "OreTrasferta, importoollire, Importootlire, Note, FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES "
                     "('2019-03-11', '01040001', 7, '000001', '000002', 0, 2.25, 0, 130.5, 'TRASPORTO', 1, 1)");
        const QString pdf = fixture.folder() + QStringLiteral("/giorno.pdf");
        const Run run = zebadmin(QStringList{"stampa", fixture.path(), "--pdf", pdf, "--codice", "370", "--dadata", "11/03/2019"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.out, QStringLiteral("Creato %1: 1 pagina, 2 righe stampate\n").arg(pdf));
        // simplified() collapses line breaks and runs of blanks, so the totals line can be matched
        // as one string.
        const QString text = pdfText(pdf).simplified();
        // Numbers print with a decimal comma and two decimals: 2.25 → "2,25", 130.5 → "130,50", 8
        // → "8,00".
        for (const QString &expected : {"TRASPORTO", "Ore trasf.", "Imp. trasf.", "2,25", "130,50", "8,00", "100,00"})
            QVERIFY2(text.contains(expected), qPrintable(expected + " in:\n" + text));
        QVERIFY2(text.contains("Totale generale (2 righe) 8,00 100,00 2,25 130,50"), qPrintable(text));
    }

    void failures_data()
    {
        // exitCode is 1 for a refused request and 2 for a malformed command line, as each row
        // states.
        QTest::addColumn<QStringList>("arguments"); // "<db>" and "<pdf>" stand for the fixture's files
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        // refused requests
        QTest::newRow("no rows") << QStringList{"stampa", "<db>", "--codice", "104", "--pdf", "<pdf>"} << 1
                                 << "Non ci sono dati che soddisfano la richiesta";
        // The message names the option the bad value came from.
        QTest::newRow("invalid date") << QStringList{"stampa", "<db>", "--codice", "102", "--pdf", "<pdf>", "--dadata", "31022019"}
                                      << 1 << "Data non valida: 31022019 (--dadata)";
        // A free selection formula is not among the options of code 102.
        QTest::newRow("free formula") << QStringList{"stampa", "<db>", "--codice", "102", "--pdf", "<pdf>", "--formula", "True"}
                                      << 1
                                      << "Il codice di stampa 102 non prevede il parametro --formula (parametri previsti: "
                                         "--dadata, --adata).";
        QTest::newRow("parameter of another code")
            << QStringList{"stampa", "<db>", "--codice", "10", "--pdf", "<pdf>", "--automezzo", "1", "--filtro1", "X"} << 1
            << "Il codice di stampa 10 non prevede il parametro --filtro1 (parametri previsti: --automezzo).";
        // Code 21 can't print without its vehicle.
        QTest::newRow("vehicle missing") << QStringList{"stampa", "<db>", "--codice", "21", "--pdf", "<pdf>"} << 1
                                         << "Il codice di stampa 21 richiede il parametro --automezzo.";
        // Note 9 doesn't exist in the fixture, which holds no data in these rows.
        QTest::newRow("delivery note that does not exist")
            << QStringList{"stampa", "<db>", "--codice", "100", "--pdf", "<pdf>", "--noleggio", "9"} << 1
            << "Impossibile stampare il ddt (--noleggio)";
        // The fixture has no rental movements at all, so none exist on 12/03.
        QTest::newRow("rental movements of a day without any")
            << QStringList{"stampa", "<db>", "--codice", "370", "--pdf", "<pdf>", "--dadata", "12/03/2019"} << 1
            << "Non ci sono record da stampare (--dadata)";
        // Code 134 needs its start date.
        QTest::newRow("a list without its period") << QStringList{"stampa", "<db>", "--codice", "134", "--pdf", "<pdf>"} << 1
                                                   << "Dato obbligatorio (--dadata)";
        // Choice 5 is refused for code 137 as a print that is not active.
        QTest::newRow("a list that is not active")
            << QStringList{"stampa", "<db>", "--codice", "137", "--pdf", "<pdf>", "--scelta", "5"} << 1
            << "Questa stampa non è attiva (--scelta)";
        QTest::newRow("day sheet without its day") << QStringList{"stampa", "<db>", "--codice", "2000", "--pdf", "<pdf>"}
                                                   << 1 << "Il codice di stampa 2000 richiede il parametro --dadata.";
        QTest::newRow("day sheet of a day without movements")
            << QStringList{"stampa", "<db>", "--codice", "2000", "--pdf", "<pdf>", "--dadata", "01/01/2019"} << 1
            << "Non ci sono dati che soddisfano la richiesta";
        // The value 99 is echoed padded to six digits.
        QTest::newRow("unknown vehicle")
            << QStringList{"stampa", "<db>", "--codice", "21", "--pdf", "<pdf>", "--automezzo", "99"} << 1
            << "Automezzo inesistente: 000099";
        // codes the tool cannot print
        // a code whose printing screen is not built yet, while there is one
        for (const reports::ReportCode &entry : reports::reportCodes()) {
            if (findRegisteredPrint(entry.code))
                continue;
            const QString code = QString::number(entry.code);
            QTest::newRow("printing screen not built")
                << QStringList{"stampa", "<db>", "--codice", code, "--pdf", "<pdf>"} << 1
                << QStringLiteral("Il codice di stampa %1 non si può ancora stampare: la schermata che lo stampa non è "
                                  "ancora stata realizzata.").arg(code);
            break;
        }
        // No report is tied to code 55.
        QTest::newRow("unknown code") << QStringList{"stampa", "<db>", "--codice", "55", "--pdf", "<pdf>"} << 1
                                      << "Nessun report è associato al codice di stampa 55.";
        // wrong use
        QTest::newRow("missing file") << QStringList{"stampa", "/nessuna/azienda.az", "--codice", "102", "--pdf", "<pdf>"}
                                      << 1 << "File database: /nessuna/azienda.az inesistente!";
        // Without --pdf or --csv the command line is malformed and the usage text follows.
        QTest::newRow("no output") << QStringList{"stampa", "<db>", "--codice", "102"} << 2 << "Uso: zebadmin";
        QTest::newRow("code not a number") << QStringList{"stampa", "<db>", "--codice", "x", "--pdf", "<pdf>"} << 2
                                           << "Uso: zebadmin";
        // --codice given last, with no value after it.
        QTest::newRow("option without value") << QStringList{"stampa", "<db>", "--pdf", "<pdf>", "--codice"} << 2
                                              << "Manca il valore dell'opzione --codice";
        // A repeated option is refused even when both values are valid.
        QTest::newRow("repeated option")
            << QStringList{"stampa", "<db>", "--codice", "102", "--pdf", "<pdf>", "--dadata", "0101", "--dadata", "0201"} << 2
            << "Opzione ripetuta: --dadata";
        // --data accepts only the full GG/MM/AAAA form.
        QTest::newRow("working date not GG/MM/AAAA")
            << QStringList{"stampa", "<db>", "--codice", "102", "--pdf", "<pdf>", "--data", "2019-01-15"} << 2
            << "Data non valida: 2019-01-15 (serve GG/MM/AAAA)";
        // The escape character is echoed as the four characters \x1b, so stderr carries no raw
        // control character.
        QTest::newRow("control characters in a value")
            << QStringList{"stampa", "<db>", "--codice", "102", "--pdf", "<pdf>", "--dadata", "\x1b[2J0101"} << 1
            << "Data non valida: \\x1b[2J0101 (--dadata)";
        // The repeated option name is echoed with its escape spelled out and in lower case, "[2J"
        // coming back as "[2j".
        QTest::newRow("control characters in an option")
            << QStringList{"stampa", "<db>", "--codice", "102", "--pdf", "<pdf>", "--a\x1b[2J", "1", "--a\x1b[2J", "1"} << 2
            << "Opzione ripetuta: --a\\x1b[2j";
        // The folder placeholder stands in both the argument and the message.
        QTest::newRow("a folder") << QStringList{"stampa", "<dir>", "--codice", "102", "--pdf", "<pdf>"} << 1
                                  << "File database: <dir> è una cartella!";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);

        CompanyFixture fixture;
        const QString pdf = fixture.folder() + QStringLiteral("/uscita.pdf");
        // Placeholders are replaced in the arguments; in the message only <dir> can occur.
        arguments.replaceInStrings(QStringLiteral("<db>"), fixture.path());
        arguments.replaceInStrings(QStringLiteral("<pdf>"), pdf);
        arguments.replaceInStrings(QStringLiteral("<dir>"), fixture.folder());
        message.replace(QStringLiteral("<dir>"), fixture.folder());
        const Run run = zebadmin(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // what is wrong comes first, before any usage text, and a value is echoed without its
        // control characters
        if (run.err.contains(QLatin1String("Uso:")) && !message.startsWith(QLatin1String("Uso:")))
            QVERIFY2(run.err.indexOf(message) < run.err.indexOf(QLatin1String("Uso:")), qPrintable(run.err));
        // No raw escape character reaches stderr in any row.
        QVERIFY2(!run.err.contains(QChar(0x1b)), qPrintable(run.err));
        // No failed run leaves a PDF behind.
        QVERIFY(!QFileInfo::exists(pdf));
    }

    // --pdf replaces a PDF document, never a database nor a file that is not a PDF, and leaves
    // nothing half written.
    void pdfTarget_data()
    {
        // A name other than the two placeholders is a file or folder in the fixture's folder.
        QTest::addColumn<QString>("target"); // "<db>", "<report>" or a name in the fixture's folder
        QTest::addColumn<int>("exitCode");
        // Empty for the accepted rows, which then match any stderr.
        QTest::addColumn<QString>("message"); // %1: the target

        QTest::newRow("company database") << "<db>" << 1 << "Il report non può essere salvato sul database %1:";
        QTest::newRow("report database") << "<report>" << 1 << "Il report non può essere salvato sul database %1:";
        QTest::newRow("a text file") << "note.txt" << 1 << "Il file %1 esiste e non è un documento PDF:";
        QTest::newRow("a folder") << "cartella" << 1 << "%1 è una cartella:";
        QTest::newRow("an earlier PDF") << "vecchio.pdf" << 0 << "";
        QTest::newRow("a new file") << "nuovo.pdf" << 0 << "";
    }
    void pdfTarget()
    {
        QFETCH(QString, target);
        QFETCH(int, exitCode);
        QFETCH(QString, message);

        CompanyFixture fixture;
        addFleet(fixture);
        const QString report = fixture.folder() + QStringLiteral("/tempzeb.sqlite");
        // Points the settings file in the fixture's folder at a known report database path, so the
        // report database row can aim at it.
        QSettings(fixture.folder() + QStringLiteral("/zeb2019.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("reports/database"), report);
        // The first run creates vecchio.pdf and the report database; only the report database's
        // existence is checked.
        zebadmin({"stampa", fixture.path(), "--codice", "102", "--pdf", fixture.folder() + "/vecchio.pdf"});
        QVERIFY(QFileInfo::exists(report));
        QDir(fixture.folder()).mkdir(QStringLiteral("cartella"));
        QFile note(fixture.folder() + QStringLiteral("/note.txt"));
        // A text file of 7 bytes that is not a PDF.
        QVERIFY(note.open(QIODevice::WriteOnly) && note.write("appunti") == 7);
        note.close();

        // Maps the row's target to a full path.
        const QString path = target == QLatin1String("<db>")     ? fixture.path()
                           : target == QLatin1String("<report>") ? report
                                                                 : fixture.folder() + QLatin1Char('/') + target;
        // Contents before the run, left empty when the target can't be read, as for a new name.
        QByteArray before;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            before = file.readAll();
        file.close();
        // Files present before the run, for the leftover check at the end.
        const QStringList files = QDir(fixture.folder()).entryList(QDir::Files);

        const Run run = zebadmin({"stampa", fixture.path(), "--codice", "102", "--pdf", path});
        QCOMPARE(run.exitCode, exitCode);
        // message.arg(path) puts the target into the expected text.
        QVERIFY2(run.err.contains(message.arg(path)), qPrintable(run.err));
        if (exitCode == 0) {
            QVERIFY(pdfText(path).contains("GRU 30 T"));
        } else if (!before.isEmpty()) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
        // Expected files: those from before, plus the target when it was newly written; compared
        // sorted by name.
        QStringList expected = files;
        if (!expected.contains(QFileInfo(path).fileName()) && exitCode == 0)
            expected << QFileInfo(path).fileName();
        expected.sort();
        QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files, QDir::Name), expected); // no temporary file left
    }

    // The help lists every code the tool prints, with its parameters.
    void helpListsThePrintableCodes()
    {
        // --help without the stampa command.
        const Run run = zebadmin({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("Uso: zebadmin"), qPrintable(run.out));
        // Each code: its caption (the report's title when the code has none), its options below.
        const QStringList listed = {
            "\n  10     Scheda interventi automezzo\n         --automezzo CODICE\n",
            "\n  100    DOCUMENTO DI TRASPORTO\n         --noleggio ID\n",
            "\n  102    Scadenzario Bollo\n         [--dadata GG/MM/AAAA] [--adata GG/MM/AAAA]\n",
            "\n  134    Stampa movimenti per automezzo\n         [--dadata D] [--adata D] [--scelta 4|7|8|9]",
            "\n  237    Stampa movimenti noleggi\n         --dadata D --adata D",
        };
        // Each entry gives the code, its caption and the option line below it; square brackets
        // mark optional options.
        for (const QString &entry : listed)
            QVERIFY2(run.out.contains(entry), qPrintable(entry));
        // The help shows the three values the selection option accepts.
        QVERIFY(run.out.contains("--selezione qualsiasi|solofreddi|escludifreddi"));
        // Long option lists are broken between options, within a terminal's width.
        for (const QString &line : run.out.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }
};

// QTEST_GUILESS_MAIN creates only a core application, since these tests open no widgets and run
// the tool as a separate process.
QTEST_GUILESS_MAIN(TestZebadminStampa)
#include "tst_zebadmin_stampa.moc"
