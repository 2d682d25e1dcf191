/*
 * Builds demo company files and checks what they hold. The sample test makes two files for the
 * same day, dumps every table of each to text and compares the dumps, so the demo rows must depend
 * only on the day. It then reopens the first file and runs the private checks in turn: counts,
 * code formats, links between tables, the work reports of the day, rentals and movements. The
 * number and dump helpers read through the company connection and the db query helpers. cleanup
 * closes every connection after each run, so the next one starts with none.
 */
#include "db/connections.h"
#include "db/demodata.h"
#include "db/dialect.h"
#include "db/like.h"
#include "db/newdatabase.h"
#include "db/query.h"
#include "support/testserver.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every row of every table, in storage order, as text.
QString dump(const QSqlDatabase &base)
{
    QString text;
    // Each table is sorted by all of its columns by position. A three-column table gives "ORDER BY
    // 1,2,3", so row order is the same in both files.
    const QStringList tables = db::dialect::tableNames(base);
    for (const QString &table : tables) {
        QStringList positions;
        for (int i = 1; i <= db::dialect::columnNames(base, table).size(); ++i)
            positions << QString::number(i);
        QSqlQuery query = db::select(base, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, positions.join(u',')));
        text += QStringLiteral("== ") + table + u'\n';
        while (query.next()) {
            for (int i = 0; i < query.record().count(); ++i)
                text += db::valueText(query.value(i)) + u'|';
            text += u'\n';
        }
    }
    return text;
}

int number(const QString &sql, const QVariantList &values = {})
{
    // The first column of the first row as an int; an empty result gives 0 through toInt.
    return db::CercaValore(QString(), sql, values).toInt();
}

} // namespace

class TestDemoData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { db::closeAll(); }

    // Days at the edges of a year, a leap day and a Sunday, where the day-based data could go
    // wrong.
    void sample_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::newRow("early January") << QDate(2019, 1, 9);
        QTest::newRow("first day of the year") << QDate(2021, 1, 1);
        QTest::newRow("leap day") << QDate(2024, 2, 29);
        QTest::newRow("a Sunday") << QDate(2025, 6, 15);
        QTest::newRow("last day of the year") << QDate(2026, 12, 31);
    }

    // Two files made for the same day hold the same rows.
    void sample()
    {
        QFETCH(QDate, day);
        QTemporaryDir dir;
        // Two files with distinct names in one temporary folder.
        const CompanyPlace places[2] = {{dir.path(), QStringLiteral("demo0.az"), CompanyPlace::Start::Absent},
                                        {dir.path(), QStringLiteral("demo1.az"), CompanyPlace::Start::Absent}};
        QString dumps[2];
        for (int i = 0; i < 2; ++i) {
            // Each file is created, filled, dumped and closed before the next, since each new file
            // becomes the company connection that fillDemoData and dump use.
            db::createCompanyDatabase(places[i].path());
            db::fillDemoData(db::company(), day);
            dumps[i] = dump(db::company());
            db::closeAll();
        }
        QCOMPARE(dumps[0], dumps[1]);
        // Guards against two dumps that match only because both are nearly empty.
        QVERIFY(dumps[0].size() > 10000);

        // Reopens the first file; every check below reads it through db::company().
        db::openCompany(places[0].path());
        checkCounts(day);
        checkCodes();
        checkWorkingDay(day);
        checkRentals(day);
        checkMovements(day);
    }

private:
    void checkCounts(const QDate &day)
    {
        QCOMPARE(number("SELECT count(*) FROM PIACON WHERE Mastro = '0104'"), 40);
        QVERIFY(number("SELECT count(*) FROM PIACON WHERE Mastro <> '0104'") > 0);
        // The flag is bound as a bool rather than written as a literal.
        QVERIFY(number("SELECT count(*) FROM PIACON WHERE Mastro = '0104' AND disattivato = ?", {true}) > 0);
        // Matches names that contain an apostrophe, at least three of them.
        QVERIFY(number("SELECT count(*) FROM PIACON WHERE " + db::likeClause("RagSoc"), {db::likeContaining("'")}) >= 3);
        QCOMPARE(db::CercaValore(QString(), "SELECT RifConto FROM PIACON WHERE RagSoc = ?",
                                 {QStringLiteral("D'Angelo Costruzioni S.r.l.")}),
                 QStringLiteral("01040001"));
        QCOMPARE(number("SELECT count(*) FROM COMMESSE"), 30);
        QVERIFY(number("SELECT count(*) FROM COMMESSE WHERE Stato = 0") > 0);
        QVERIFY(number("SELECT count(*) FROM COMMESSE WHERE Stato = 99") > 0);
        QCOMPARE(number("SELECT count(*) FROM ZEB_AUTOMEZZI"), 25);
        QVERIFY(number("SELECT count(*) FROM ZEB_AUTOMEZZI WHERE SIGLABREVE = ''") > 0);
        QVERIFY(number("SELECT count(*) FROM ZEB_AUTOMEZZI WHERE SIGLABREVE > '0'") > 15);
        QVERIFY(number("SELECT count(*) FROM ZEB_AUTOMEZZI WHERE DISABILITATO = ?", {true}) > 0);
        QCOMPARE(number("SELECT count(*) FROM ZEB_AUTISTI"), 15);
        QVERIFY(number("SELECT count(*) FROM ZEB_AUTISTI WHERE QUALIFICA = 'IMBRACATORE'") > 0);
        QVERIFY(number("SELECT count(*) FROM ZEB_AUTISTI WHERE QUALIFICA = 'AUTISTA'") > 0);
        QVERIFY(number("SELECT count(*) FROM Scadenze") > 0);
        QVERIFY(number("SELECT count(*) FROM AUTOMEZZISCAD") > 0);
        QVERIFY(number("SELECT count(*) FROM CANTIERI") > 0);
        // BETWEEN includes both ends: exactly ten notes dated from the first day of the year
        // through the working day.
        QCOMPARE(number("SELECT count(*) FROM NOLEGGIFREDDO WHERE anndoc = ? AND datdoc BETWEEN ? AND ?",
                        {day.year(), QDate(day.year(), 1, 1), day}),
                 10);
        // The hire company itself, with its logo: it heads the printouts.
        QCOMPARE(db::CercaValori(QString(), "SELECT RAGSOC, PARTITAIVA FROM ZEB_AZIENDA"),
                 QStringLiteral("Torva Gru e Noleggi S.r.l.|03456780174"));
        QSqlQuery logo = db::select(db::company(), QStringLiteral("SELECT LOGO FROM ZEB_AZIENDA"));
        // The logo bytes start with the PNG signature, and the table holds exactly one row.
        QVERIFY(logo.next() && logo.value(0).toByteArray().startsWith("\x89PNG"));
        QVERIFY(!logo.next());
        // The customer search starts in its prefix mode.
        QCOMPARE(number("SELECT count(*) FROM CONFIGURAZIONE WHERE COMANDO = 'FINDCLIXDES'"), 0);
    }

    // Codes as the screens pad them; every reference reaches its master row.
    void checkCodes()
    {
        // Each account code is its mastro plus its code, eight characters in all: '0104' and
        // '0001' make '01040001'.
        QCOMPARE(number("SELECT count(*) FROM PIACON WHERE RifConto <> Mastro || Codice OR length(RifConto) <> 8"), 0);
        // Static, so the pattern is built once for all four tables.
        static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
        for (const char *table : {"ZEB_AUTOMEZZI", "ZEB_AUTISTI", "CANTIERI", "Scadenze"}) {
            QSqlQuery codes = db::select(db::company(), QStringLiteral("SELECT CODICE FROM %1").arg(QLatin1String(table)));
            while (codes.next())
                QVERIFY2(sixDigits.match(codes.value(0).toString()).hasMatch(), qPrintable(codes.value(0).toString()));
        }
        // IS DISTINCT FROM also counts a null Mastro from a failed join, so a job whose account is
        // missing, outside mastro 0104 or disabled all count as failures.
        QCOMPARE(number("SELECT count(*) FROM COMMESSE c LEFT JOIN PIACON p ON p.RifConto = c.CODCONTO "
                        "WHERE p.Mastro IS DISTINCT FROM '0104' OR p.disattivato"),
                 0);
        QCOMPARE(number("SELECT count(*) FROM ZEB_MOVIMENTI m LEFT JOIN ZEB_AUTOMEZZI a ON a.CODICE = m.automezzo "
                        "WHERE a.CODICE IS NULL"),
                 0);
        // A blank driver is allowed; a driver that is given must exist.
        QCOMPARE(number("SELECT count(*) FROM ZEB_MOVIMENTI m LEFT JOIN ZEB_AUTISTI d ON d.Codice = m.autista "
                        "WHERE m.autista <> '' AND d.Codice IS NULL"),
                 0);
        QCOMPARE(number("SELECT count(*) FROM AUTOMEZZISCAD s LEFT JOIN Scadenze t ON t.codice = s.TIPOSCADENZA "
                        "WHERE t.codice IS NULL"),
                 0);
        // No vehicle has the same deadline type twice.
        QCOMPARE(number("SELECT count(*) FROM (SELECT 1 FROM AUTOMEZZISCAD GROUP BY AUTOMEZZO, TIPOSCADENZA "
                        "HAVING count(*) > 1) AS grouped"),
                 0);
    }

    // The main window lists every work report of the day through its inner joins, and a
    // delivery note of the day after them.
    void checkWorkingDay(const QDate &day)
    {
        const int reports = number("SELECT count(*) FROM ZEB_FOGLILAV WHERE DATREG = ?", {day});
        QVERIFY(reports > 0);
        // The inner-join count equals the plain count, so every report of the day has both its job
        // and its account.
        QCOMPARE(number("SELECT count(*) FROM (ZEB_FOGLILAV INNER JOIN COMMESSE ON ZEB_FOGLILAV.IDCOMMESSA = "
                        "COMMESSE.IDCOMMESSA) INNER JOIN piacon ON ZEB_FOGLILAV.CODCONTO = piacon.RIFCONTO "
                        "WHERE ZEB_FOGLILAV.DATREG = ?",
                        {day}),
                 reports);
        QVERIFY(number("SELECT count(*) FROM NOLEGGIFREDDO WHERE datdoc = ?", {day}) > 0);
        // Numbered from 1 within each year, without repeats.
        QCOMPARE(number("SELECT count(*) FROM (SELECT ANNREG FROM ZEB_FOGLILAV GROUP BY ANNREG "
                        "HAVING min(NUMREG) <> 1 OR max(NUMREG) <> count(DISTINCT NUMREG)) AS grouped"),
                 0);
        QSqlQuery years = db::select(db::company(), QStringLiteral("SELECT ANNREG, DATREG FROM ZEB_FOGLILAV"));
        while (years.next())
            QCOMPARE(years.value(0).toInt(), QDate::fromString(db::valueText(years.value(1)).left(10), Qt::ISODate).year());
    }

    void checkRentals(const QDate &day)
    {
        QVERIFY(number("SELECT count(*) FROM NOLEGGIFREDDO WHERE DATARICONSEGNA IS NULL") > 0);
        QVERIFY(number("SELECT count(*) FROM NOLEGGIFREDDO WHERE DATARICONSEGNA <= ?", {day}) > 0);
        // The note key is year + series (or "0") + number on seven digits, and unique.
        QCOMPARE(number("SELECT count(*) FROM NOLEGGIFREDDO WHERE rifdoc <> anndoc || "
                        "CASE WHEN ALFADOC = '' THEN '0' ELSE ALFADOC END || substr('000000' || numdoc, -7)"),
                 0);
        // Ten distinct keys for the ten notes counted above.
        QCOMPARE(number("SELECT count(DISTINCT rifdoc) FROM NOLEGGIFREDDO"), 10);
        // A note's account must match its job's; a note whose job is missing also fails through IS
        // DISTINCT FROM.
        QCOMPARE(number("SELECT count(*) FROM NOLEGGIFREDDO n LEFT JOIN COMMESSE c ON c.IDCOMMESSA = n.IDCOMMESSA "
                        "WHERE c.CODCONTO IS DISTINCT FROM n.CODCONTO"),
                 0);
        QCOMPARE(number("SELECT count(*) FROM FREDDO_TARIFFE WHERE ADATA < DADATA"), 0);
        for (const char *table : {"FREDDO_TARIFFE", "FREDDO_FERMATE", "FREDDO_NOTE", "FREDDO_FATTURE"}) {
            // Each child table may only hold rows whose IDFREDDO points to an existing rental.
            QCOMPARE(number(QStringLiteral("SELECT count(*) FROM %1 t LEFT JOIN NOLEGGIFREDDO n ON n.ID = t.IDFREDDO "
                                           "WHERE n.ID IS NULL")
                                .arg(QLatin1String(table))),
                     0);
        }
    }

    void checkMovements(const QDate &day)
    {
        // Hand-entered: the month ending on the working day.
        QCOMPARE(db::CercaValore(QString(), "SELECT max(datareg) FROM ZEB_MOVIMENTI WHERE IdNoleggioafreddo IS NULL"),
                 day.toString(Qt::ISODate));
        QVERIFY(db::CercaValore(QString(), "SELECT min(datareg) FROM ZEB_MOVIMENTI WHERE IdNoleggioafreddo IS NULL")
                >= day.addMonths(-1).toString(Qt::ISODate));
        QCOMPARE(number("SELECT count(*) FROM ZEB_MOVIMENTI WHERE IdNoleggioafreddo IS NULL "
                        "AND (OreLavorate <= 0 OR codconto = '' OR IDCommessa IS NULL OR autista = '')"),
                 0);
        // Rental rows: each one in both movement tables, matching its rental, never past the
        // working day, and the return day only as a transport row.
        QCOMPARE(number("SELECT count(*) FROM ZEB_MOVIMENTI WHERE IdNoleggioafreddo > 0"),
                 number("SELECT count(*) FROM FREDDO_MOVIMENTI"));
        // Each row must match its rental's account and job, use the last characters of the account
        // as customer and fall between the pickup and the working day. Non-transport rows must
        // also use the rental's vehicle and lie strictly between pickup and return.
        QCOMPARE(number("SELECT count(*) FROM FREDDO_MOVIMENTI m LEFT JOIN NOLEGGIFREDDO n ON n.ID = m.IdNoleggioafreddo "
                        "WHERE n.CODCONTO IS DISTINCT FROM m.CodConto OR n.IDCOMMESSA IS DISTINCT FROM m.IDCommessa "
                        "OR m.Cliente <> substr(n.CODCONTO, 5) OR m.datareg > ? OR m.datareg < n.datapresa "
                        "OR (NOT m.FlagNoleggioaFreddo AND (m.automezzo <> n.automezzo OR m.datareg <= n.datapresa "
                        "    OR m.datareg >= n.DATARICONSEGNA))",
                        {day}),
                 0);
        // No rental movement has a note starting with "CANC".
        QCOMPARE(number("SELECT count(*) FROM FREDDO_MOVIMENTI WHERE " + db::likeClause("Note"), {db::likeStartingWith("CANC")}), 0);
    }
};

// Same runner as the other test file: no GUI application and the moc output for the Q_OBJECT
// class.
QTEST_GUILESS_MAIN(TestDemoData)
#include "tst_demodata.moc"
