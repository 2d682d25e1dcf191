/*
 * Checks that the report database is created, or upgraded in place, with the tables and columns
 * the exports need. It also checks that an export refuses any target that is or contains a company
 * file, and that the master-data and vehicle exports replace rows rather than add to them. Each
 * test builds a fresh CompanyFixture and usually fills it through fillCompany. It then calls
 * openReportDatabase, exportMasterData or exportVehicles on a path inside the fixture's folder and
 * checks the outcome with countRows, which turns a table, an optional WHERE clause and bound
 * values into a COUNT(*) query.
 */
#include "db/connections.h"
#include "db/dialect.h"
#include "db/query.h"
#include "db/schemaops.h"
#include "reports/exports.h"
#include "reports/reportdatabase.h"
#include "reports/reporterror.h"
#include "support/companyfixture.h"

#include <QtTest>

#include <unistd.h>

using namespace reports;

namespace {

// Appends " WHERE " and the clause only when where is non-empty, and binds values to its ?
// placeholders in order. It returns -1 when the query yields no row, so a failed count never
// equals an expected count.
int countRows(const QSqlDatabase &base, const QString &table, const QString &where = QString(), const QVariantList &values = {})
{
    QSqlQuery query = db::select(base, QStringLiteral("SELECT COUNT(*) FROM ") + table
                                           + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                                 values);
    return query.next() ? query.value(0).toInt() : -1;
}

// Three customers of the customer ledger, a supplier, two jobs, a driver, three vehicles.
void fillCompany(const CompanyFixture &fixture)
{
    // Three accounts sit under ledger '0104' and one under '0201', so an export for '0104' must
    // leave the supplier out. RifConto is Mastro followed by Codice, for example '0104' + '0003'
    // gives '01040003'.
    fixture.exec("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc) VALUES "
                 "('0104', '0001', '01040001', 'ROSSI SRL'), ('0104', '0002', '01040002', 'BIANCHI SPA'), "
                 "('0104', '0003', '01040003', 'VERDI SNC'), ('0201', '0001', '02010001', 'FORNITORE SRL')");
    // Jobs 7 and 8 point at the full account codes of the first two customers.
    fixture.exec("INSERT INTO COMMESSE (IDCOMMESSA, DESCRIZIONE, CODCONTO) VALUES "
                 "(7, 'PONTE', '01040001'), (8, 'SCUOLA', '01040002')");
    fixture.exec("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES ('000001', 'MARIO NERI')");
    // Only vehicle 000001 has a policy date, bound to the single ? placeholder. Only 000002 is
    // disabled, so a check for DISABILITATO = true matches exactly one row.
    fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, TARGA, SCADPOL, SIGLABREVE, DISABILITATO) VALUES "
                 "('000001', 'GRU 30 T', 'AB123CD', ?, 'G30', 0), ('000002', 'ESCAVATORE', 'EF456GH', NULL, 'ESC', 1), "
                 "('000003', 'AUTOCARRO', 'IJ789KL', NULL, 'AC', 0)",
                 {QDate(2019, 3, 31)});
}

} // namespace

class TestReportDatabase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createdWhenMissing()
    {
        CompanyFixture fixture;
        // Both folders in this path are absent, so openReportDatabase must create the directories
        // as well as the file.
        const QString path = fixture.folder() + QStringLiteral("/nuova/cartella/tempzeb.sqlite");
        const QSqlDatabase base = openReportDatabase(path);
        QVERIFY(QFileInfo::exists(path));
        // All nine report tables must exist after the first opening.
        for (const char *table : {"Clienti", "Cantieri", "Autisti", "Automezzi", "tmp_Piacon", "Tmp_Commesse",
                                  "movimenti", "NoleggiFreddo", "TMP_PlanningAUT"})
            QVERIFY2(db::hasTable(base, QLatin1String(table)), table);
        // the copies carry every column of their company tables, the added ones included
        const QStringList vehicleColumns = db::dialect::columnNames(base, QStringLiteral("Automezzi"));
        // The names are compared case-insensitively, so mixed spellings such as "fOGLIOANNO" still
        // match.
        for (const char *column : {"CODICE", "SCADPOL", "SCADENPI", "DISABILITATO", "SIGLABREVE", "NOTE2"})
            QVERIFY2(vehicleColumns.contains(QLatin1String(column), Qt::CaseInsensitive), column);
        const QStringList noteColumns = db::dialect::columnNames(base, QStringLiteral("NoleggiFreddo"));
        for (const char *column : {"ID", "rifdoc", "condizioniuscita18", "Dotazionirientro7", "ALFADOC", "CODCONTO"})
            QVERIFY2(noteColumns.contains(QLatin1String(column), Qt::CaseInsensitive), column);
        const QStringList movementColumns = db::dialect::columnNames(base, QStringLiteral("movimenti"));
        for (const char *column : {"fOGLIOANNO", "NUMEROFATTURA", "IMBOREt", "TIPOLAVORO", "ImportoOLEuro"})
            QVERIFY2(movementColumns.contains(QLatin1String(column), Qt::CaseInsensitive), column);
    }

    void missingTablesAndColumnsAdded()
    {
        CompanyFixture fixture;
        const QString path = fixture.folder() + QStringLiteral("/tempzeb.sqlite");
        // Builds an older report database by hand: a movimenti table with only two columns and one
        // row.
        const QSqlDatabase old = db::forPath(path, db::IfMissing::Create);
        db::execute(old, QStringLiteral("CREATE TABLE movimenti (datareg DATE, automezzo VARCHAR(6))"));
        db::execute(old, QStringLiteral("INSERT INTO movimenti VALUES ('2019-01-02', '000001')"));

        const QSqlDatabase base = openReportDatabase(path);
        QVERIFY(db::hasTable(base, QStringLiteral("TMP_PlanningAUT")));
        // The missing column was added to the existing table, and the row count of 1 shows its
        // data was kept rather than recreated.
        QVERIFY(db::dialect::columnNames(base, QStringLiteral("movimenti")).contains(QStringLiteral("NUMEROFATTURA")));
        QCOMPARE(countRows(base, QStringLiteral("movimenti")), 1);
        openReportDatabase(path); // a second time changes nothing
        QCOMPARE(countRows(base, QStringLiteral("movimenti")), 1);
    }

    void noPathRefused()
    {
        CompanyFixture fixture;
        // A path of only blanks raises ReportError.
        QVERIFY_THROWS_EXCEPTION(ReportError, openReportDatabase(QStringLiteral("  ")));
        // Checks that the refusal happens before any report table is made in the company database.
        QVERIFY(!db::hasTable(db::company(), QStringLiteral("TMP_PlanningAUT")));
    }

    // A report database that is a company file would have its local customers, sites and
    // delivery notes emptied and replaced: it is refused, and that file stays as it was.
    void companyFileRefused_data()
    {
        // "same" is the fixture's own path; "spelling" reaches the same file through "/./"; "copy"
        // is a separate file with the same content; "link" is a hard link to it. The first two
        // rows expect the open-file message, the last two the message about containing a table.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("the company file") << "same" << "è il file aziendale aperto";
        QTest::newRow("the company file by another spelling") << "spelling" << "è il file aziendale aperto";
        QTest::newRow("another company's file") << "copy" << "è un file aziendale (contiene la tabella";
        QTest::newRow("a second name of the company file") << "link" << "è un file aziendale (contiene la tabella";
    }
    void companyFileRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        CompanyFixture fixture;
        fillCompany(fixture);
        // Rows in the local customers, sites and delivery notes, which an export into this file
        // would empty and replace, so a lost row shows in the counts.
        fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'CANTIERE')");
        fixture.exec("INSERT INTO clienti (codice, \"ragione soc\") VALUES ('000001', 'CLIENTE LOCALE')");
        fixture.exec("INSERT INTO NOLEGGIFREDDO (ID, NUMDOC, ANNDOC) VALUES (1, 1, 2019)");
        QString path = fixture.path();
        if (kind == QLatin1String("spelling")) {
            path = fixture.folder() + QStringLiteral("/./") + QFileInfo(fixture.path()).fileName();
        } else if (kind == QLatin1String("copy")) {
            path = fixture.folder() + QStringLiteral("/altra.az");
            QVERIFY(QFile::copy(fixture.path(), path));
        } else if (kind == QLatin1String("link")) {
            path = fixture.folder() + QStringLiteral("/collegamento.az");
            // ::link makes a hard link, a second directory entry for the same file, and returns 0
            // on success.
            QVERIFY(::link(QFile::encodeName(fixture.path()).constData(), QFile::encodeName(path).constData()) == 0);
        }
        const auto counts = [&] {
            // For "copy" the rows are counted in the copied file; every other kind names the
            // fixture's own file, so its open connection is used.
            const QSqlDatabase file = kind == QLatin1String("copy") ? db::forPath(path) : fixture.base();
            return QList<int>{countRows(file, QStringLiteral("NOLEGGIFREDDO")), countRows(file, QStringLiteral("CANTIERI")),
                              countRows(file, QStringLiteral("clienti")), countRows(file, QStringLiteral("COMMESSE"))};
        };
        const QList<int> before = counts();
        // One delivery note, one site, one customer and the two jobs of fillCompany.
        QCOMPARE(before, (QList<int>{1, 1, 1, 2}));
        // Both export entry points must refuse the file, each with a ReportError.
        for (const bool vehicles : {false, true}) {
            try {
                vehicles ? exportVehicles(path) : exportMasterData(path, QStringLiteral("0104")).clienti;
                QFAIL("a company file was taken for the report database");
            } catch (const ReportError &error) {
                QVERIFY2(error.message().contains(message), qPrintable(error.message()));
                // The message must also name "reports/database".
                QVERIFY2(error.message().contains(QStringLiteral("reports/database")), qPrintable(error.message()));
            }
        }
        // Both refused attempts left every counted table as it was.
        QCOMPARE(counts(), before);
        QVERIFY(!db::hasTable(fixture.base(), QStringLiteral("TMP_PlanningAUT")));
    }

    void masterDataExport()
    {
        CompanyFixture fixture;
        fillCompany(fixture);
        const QString path = fixture.folder() + QStringLiteral("/tempzeb.sqlite");
        const QSqlDatabase base = openReportDatabase(path);
        // A stale customer is placed before the first export; a count of 3 afterwards proves it
        // was removed.
        db::execute(base, QStringLiteral("INSERT INTO Clienti (codice, ragsoc) VALUES ('9999', 'VECCHIO')"));

        // Both runs must give the same counts.
        for (int run = 0; run < 2; ++run) { // a second run replaces, never adds
            const MasterDataCounts counts = exportMasterData(path, QStringLiteral("0104"));
            // 3 customers and 3 tmpPiacon rows are the '0104' accounts without the supplier; 2
            // sites come from the two COMMESSE rows.
            QCOMPARE(counts.clienti, 3);
            QCOMPARE(counts.cantieri, 2);
            QCOMPARE(counts.autisti, 1);
            QCOMPARE(counts.automezzi, 3);
            QCOMPARE(counts.tmpPiacon, 3);
            QCOMPARE(counts.tmpCommesse, 2);
            QCOMPARE(countRows(base, QStringLiteral("Clienti")), 3);
            QCOMPARE(countRows(base, QStringLiteral("Automezzi")), 3);
        }
        // customers by their code within the ledger, the lookup copy by the full account
        QCOMPARE(countRows(base, QStringLiteral("Clienti"), QStringLiteral("codice = ? AND ragsoc = ?"),
                           {QStringLiteral("0002"), QStringLiteral("BIANCHI SPA")}),
                 1);
        QCOMPARE(countRows(base, QStringLiteral("tmp_Piacon"), QStringLiteral("codice = ?"), {QStringLiteral("01040003")}), 1);
        QCOMPARE(countRows(base, QStringLiteral("tmp_Piacon"), QStringLiteral("ragsoc = ?"), {QStringLiteral("FORNITORE SRL")}), 0);
        // The site code is the job's IDCOMMESSA, 8 here.
        QCOMPARE(countRows(base, QStringLiteral("Cantieri"), QStringLiteral("codice = 8 AND Descrizione = 'SCUOLA'")), 1);
        QCOMPARE(countRows(base, QStringLiteral("Tmp_Commesse"), QStringLiteral("id = 7 AND DESCRIZIONE = 'PONTE'")), 1);
        QCOMPARE(countRows(base, QStringLiteral("Autisti"), QStringLiteral("Nominativo = 'MARIO NERI'")), 1);
        // the master-data copy of the vehicles carries code, description and short name only
        QCOMPARE(countRows(base, QStringLiteral("Automezzi"), QStringLiteral("SIGLABREVE = 'G30' AND TARGA IS NULL")), 1);
    }

    void vehiclesExport()
    {
        CompanyFixture fixture;
        fillCompany(fixture);
        const QString path = fixture.folder() + QStringLiteral("/tempzeb.sqlite");
        // Fills Automezzi with plate-less rows first, so exportVehicles must replace them.
        exportMasterData(path, QStringLiteral("0104"));

        // exportVehicles returns the number of vehicles copied.
        QCOMPARE(exportVehicles(path), 3);
        const QSqlDatabase base = openReportDatabase(path);
        QCOMPARE(countRows(base, QStringLiteral("Automezzi")), 3);
        // The date and false are bound to the two placeholders, checking the policy date and the
        // enabled flag of 000001.
        QCOMPARE(countRows(base, QStringLiteral("Automezzi"),
                           QStringLiteral("CODICE = '000001' AND TARGA = 'AB123CD' AND SCADPOL = ? AND DISABILITATO = ?"),
                           {QDate(2019, 3, 31), false}),
                 1);
        QCOMPARE(countRows(base, QStringLiteral("Automezzi"), QStringLiteral("DISABILITATO = ?"), {true}), 1);

        // After a vehicle is removed from the company table, a new export drops it from the copy:
        // 3 becomes 2.
        fixture.exec("DELETE FROM ZEB_AUTOMEZZI WHERE CODICE = '000003'");
        QCOMPARE(exportVehicles(path), 2);
        QCOMPARE(countRows(base, QStringLiteral("Automezzi")), 2);
    }
};

// GUI-less main: no widget in this file needs a QApplication.
QTEST_GUILESS_MAIN(TestReportDatabase)
#include "tst_reportdatabase.moc"
