/*
 * Checks how a company database compares, sorts and indexes text. found tests = and LIKE through
 * db::like against stored names, order tests ORDER BY on CANTIERI, and two more tests open the
 * same file through PlainConnection, which holds only the SQLite driver, to show that another
 * client sees the same order, intact indexes and readable tables. hotLookupsUseAnIndex reads the
 * engine's query plan, either PostgreSQL's EXPLAIN or SQLite's EXPLAIN QUERY PLAN. Each test
 * builds a new CompanyFixture, and when onTestServer() holds, the checks tied to SQLite files are
 * skipped. PlainConnection always uses the connection name "plain", so only one may exist at a
 * time.
 */
#include "db/connections.h"
#include "db/dberror.h"
#include "db/dialect.h"
#include "db/like.h"
#include "db/query.h"
#include "db/textorder.h"
#include "support/companyfixture.h"
#include "support/testserver.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Takes the query as an rvalue and collects the first column of every row as text.
QStringList column(QSqlQuery &&query)
{
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// A connection to the file with nothing of the program: the engine's own NOCASE and LIKE.
class PlainConnection {
public:
    // The open result is not checked here; a failed open shows up later as exec's error text in
    // the compared list.
    explicit PlainConnection(const QString &path)
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        base.setDatabaseName(path);
        base.open();
    }
    // Each exec's QSqlQuery is local and already gone by now, so removeDatabase finds the
    // connection unused.
    ~PlainConnection() { QSqlDatabase::removeDatabase(QStringLiteral("plain")); }
    QSqlDatabase base() const { return QSqlDatabase::database(QStringLiteral("plain"), false); }
    // Returns the error text as the only entry when the statement fails, so a QCOMPARE against
    // expected rows shows why it failed.
    QStringList exec(const QString &sql) const
    {
        QSqlQuery query(base());
        if (!query.exec(sql))
            return {query.lastError().text()};
        return column(std::move(query));
    }
};

} // namespace

class TestTextOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A name typed in a search finds the stored one whatever the case of its letters, accented
    // ones included; = and LIKE (through db::like, wildcards typed stay literal) alike.
    void found_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("equal");    // stored = typed
        QTest::addColumn<bool>("starting"); // stored begins with typed
        QTest::addColumn<bool>("holding");  // stored holds typed

        // ASCII, as before
        QTest::newRow("same text") << "ROSSI SRL" << "ROSSI SRL" << true << true << true;
        QTest::newRow("lower case") << "ROSSI SRL" << "rossi srl" << true << true << true;
        QTest::newRow("apostrophe") << "D'ANGELO" << "d'angelo" << true << true << true;
        QTest::newRow("part of it") << "ROSSI SRL" << "ssi" << false << false << true;
        QTest::newRow("other name") << "ROSSI SRL" << "bianchi" << false << false << false;
        // Had % been a wildcard, "SCONTO 500" would start with "sconto 50".
        QTest::newRow("percent is literal") << "SCONTO 500" << "sconto 50%" << false << false << false;
        // Had _ been a wildcard, it would match the X in AXB.
        QTest::newRow("underscore is literal") << "AXB" << "a_b" << false << false << false;
        // The backslash matches only itself, and the stored and typed texts differ only in case.
        QTest::newRow("backslash is literal") << "A\\B" << "a\\b" << true << true << true;
        // accented letters
        QTest::newRow("final À") << "SOCIETÀ EDILE" << "società" << false << true << true;
        QTest::newRow("final Ì") << "FORLÌ" << "forlì" << true << true << true;
        QTest::newRow("initial À") << "ÀREA PORTO" << "àrea" << false << true << true;
        QTest::newRow("È inside") << "CAFFÈ ITALIA" << "caffè" << false << true << true;
        QTest::newRow("mixed case") << "Città di Forlì" << "CITTÀ DI FORLÌ" << true << true << true;
        // Accents are not folded away: a plain letter never matches its accented one.
        QTest::newRow("accent kept: a is not à") << "SOCIETÀ" << "societa" << false << false << false;
        QTest::newRow("accent kept: è is not é") << "PERCHÈ" << "perché" << false << false << false;
        QTest::newRow("German") << "MÜLLER GMBH" << "müller gmbh" << true << true << true;
    }
    void found()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, equal);
        QFETCH(bool, starting);
        QFETCH(bool, holding);
        CompanyFixture fixture;
        fixture.exec("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc) VALUES ('0104', '0001', '01040001', ?)", {stored});
        const auto count = [&](const QString &condition, const QString &value) {
            // A match is a count of exactly "1", the single row inserted above.
            return db::CercaValore(QString(), QStringLiteral("SELECT COUNT(*) FROM PIACON WHERE ") + condition, {value}) == "1";
        };
        QCOMPARE(count(QStringLiteral("RagSoc = ?"), typed), equal);
        // The condition comes from likeClause, and the bound pattern is built from typed by
        // likeStartingWith or likeContaining.
        QCOMPARE(count(db::likeClause(QStringLiteral("RagSoc")), db::likeStartingWith(typed)), starting);
        QCOMPARE(count(db::likeClause(QStringLiteral("RagSoc")), db::likeContaining(typed)), holding);
    }

    // Lists sort as an Italian clerk expects: accented letters with their plain ones, letters
    // without regard to case, word by word.
    void order_data()
    {
        QTest::addColumn<QStringList>("sorted");

        QTest::newRow("ASCII, as before") << QStringList{"ALFA", "beta", "BETA 2", "Gamma", "ZETA SRL"};
        QTest::newRow("È with E") << QStringList{"DELTA", "ÈLITE SCAVI", "ELITE SCAVI 2", "FABBRI", "ZETA SRL"};
        QTest::newRow("À with A") << QStringList{"ALBA", "àrea porto", "ARENA", "BASSI"};
        // The accent only breaks a tie: CITTA and CITTÀ compare equal on letters, so the plain one
        // goes first, and both come before CITTADELLA, which is longer.
        QTest::newRow("plain letter first") << QStringList{"CITTA", "CITTÀ", "CITTADELLA", "CITTÀNOVA"};
        QTest::newRow("É and È alike") << QStringList{"PERCHE", "PERCHÈ", "PERCHÉ", "PERCHI"};
        // A blank or an apostrophe sorts before any letter, so DE LUCA comes before DEL BUONO and
        // DELL'ORTO before DELLA VALLE.
        QTest::newRow("word by word") << QStringList{"DE LUCA", "DEL BUONO", "DELL'ORTO", "DELLA VALLE", "DELUCA"};
        QTest::newRow("apostrophe as a break") << QStringList{"D'AMICO", "D'ANGELO", "DA ROS", "DAMIANI"};
        QTest::newRow("digits before letters") << QStringList{"2 TORRI", "3M ITALIA", "A2A", "ACME"};
        // Letters of other alphabets come after Z.
        QTest::newRow("other alphabets last") << QStringList{"ZETA", "ΩMEGA"};
    }
    void order()
    {
        QFETCH(QStringList, sorted);
        // PostgreSQL's Italian collation (ICU) files É before È; both still come between E and I.
        if (onTestServer() && QLatin1String(QTest::currentDataTag()) == QLatin1String("É and È alike"))
            sorted.swapItemsAt(1, 2);
        CompanyFixture fixture;
        // The rows are inserted out of order: with five names A B C D E, reversing gives E D C B
        // A, and swapping the first with the middle gives C D E B A.
        QStringList shuffled = sorted;
        std::reverse(shuffled.begin(), shuffled.end());
        std::swap(shuffled.first(), shuffled[shuffled.size() / 2]);
        int code = 0;
        for (const QString &name : shuffled)
            fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES (?, ?)", {QString::number(++code), name});
        QCOMPARE(column(db::select(db::company(), QStringLiteral("SELECT descrizione FROM CANTIERI ORDER BY descrizione"))),
                 sorted);
        // The DESC order must open with the last name of the ascending order.
        QCOMPARE(column(db::select(db::company(), QStringLiteral("SELECT descrizione FROM CANTIERI ORDER BY descrizione DESC")))
                     .first(),
                 sorted.last());
    }

    // On texts of ASCII characters the program's order is the engine's own NOCASE, character for
    // character: an index another program keeps stays in order for both.
    void asciiOrderIsTheEnginesOwn()
    {
        if (onTestServer())
            QSKIP("the order of a SQLite file's own indexes");
        CompanyFixture fixture;
        // A fixed seed makes every run insert the same 3000 texts.
        QRandomGenerator random(20190109);
        const QString alphabet = QStringLiteral(" '-./09AZaz_[`{~@\\\"");
        for (int i = 0; i < 3000; ++i) {
            QString text;
            // Each text is 0 to 5 characters long, the empty text included, so many texts repeat
            // and Codice decides the order among them.
            for (int n = random.bounded(0, 6); n > 0; --n)
                text += alphabet.at(random.bounded(alphabet.size()));
            fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES (?, ?)", {QString::number(i), text});
        }
        // Joining Codice into each value makes the comparison cover the tie order too.
        const QString sql = QStringLiteral("SELECT descrizione || '|' || Codice FROM CANTIERI ORDER BY descrizione, Codice");
        const QStringList program = column(db::select(db::company(), sql));
        PlainConnection plain(fixture.path());
        QCOMPARE(plain.exec(sql), program);
        // The count shows the lists compared are real rows, not one error line.
        QCOMPARE(program.size(), 3000);
    }

    // The file stays standard: after the program wrote accented, blank and apostrophe-holding
    // values into every text column of every table with a text index, a client without the
    // program finds its indexes in order, and can read and sort every table.
    void standardFileAfterItalianText()
    {
        if (onTestServer())
            QSKIP("the indexes of a SQLite file read by other programs");
        CompanyFixture fixture;
        const QStringList values{"ÈLITE SCAVI", "SOCIETÀ EDILE", "ZETA SRL", "D'ANGELO", "DE LUCA", "DEL BUONO",
                                 "àrea porto", "Forlì", "FORLÌ", "elite", "A B", "A'B"};
        // Lists the tables that have at least one index.
        QSqlQuery indexed = db::select(db::company(), QStringLiteral(
            "SELECT DISTINCT m.name FROM sqlite_master m JOIN sqlite_master i ON i.tbl_name = m.name AND i.type = 'index' "
            "WHERE m.type = 'table'"));
        QStringList tables;
        while (indexed.next())
            tables << indexed.value(0).toString();
        QHash<QString, QString> sorts; // per table: its text columns, to sort by, and its row count
        QVERIFY(tables.contains(QStringLiteral("ZEB_AUTOMEZZI")) && tables.contains(QStringLiteral("PIACON")));
        for (const QString &table : std::as_const(tables)) {
            QSqlQuery columns = db::select(db::company(), QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
            QStringList texts;
            while (columns.next()) {
                const QString type = columns.value(1).toString().toUpper();
                // Only VARCHAR and TEXT columns get the values; names are quoted because they may
                // contain blanks.
                if (type.startsWith(QLatin1String("VARCHAR")) || type == QLatin1String("TEXT"))
                    texts << QLatin1Char('"') + columns.value(0).toString() + QLatin1Char('"');
            }
            if (texts.isEmpty())
                continue; // indexed by numbers and dates only
            sorts.insert(table, texts.join(','));
            QStringList marks(texts.size(), QStringLiteral("?"));
            QSqlQuery insert = db::prepare(db::company(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                              .arg(table, texts.join(','), marks.join(',')));
            for (int row = 0; row < values.size(); ++row) {
                QVariantList rowValues;
                for (int c = 0; c < texts.size(); ++c)
                    rowValues << values.at((row + c) % values.size());
                try {
                    db::run(insert, rowValues);
                } catch (const db::DbError &error) {
                    // A failing insert, such as one refused by a unique index, fails the test and
                    // names the table.
                    QFAIL(qPrintable(table + ": " + error.message()));
                }
            }
        }
        QVERIFY(sorts.contains(QStringLiteral("ZEB_AUTOMEZZI")) && sorts.contains(QStringLiteral("ZEB_MOVIMENTI"))
                && sorts.contains(QStringLiteral("NOLEGGIFREDDO")) && sorts.contains(QStringLiteral("PIACON")));
        QHash<QString, QStringList> counts;
        // These counts are taken through the program, to compare with what the plain client reads.
        for (auto it = sorts.cbegin(); it != sorts.cend(); ++it)
            counts.insert(it.key(), column(db::select(db::company(), QStringLiteral("SELECT COUNT(*) FROM ") + it.key())));
        const QString path = fixture.path();
        // The program's connections are closed, so the plain client alone has the file open.
        db::closeAll();
        PlainConnection plain(path);
        QCOMPARE(plain.exec(QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
        for (auto it = sorts.cbegin(); it != sorts.cend(); ++it) {
            // If a column's collation were known only to the program, the plain client's ORDER BY
            // would fail and exec would return the error instead of the count.
            const QString sql = QStringLiteral("SELECT COUNT(*) FROM (SELECT * FROM %1 ORDER BY %2)").arg(it.key(), it.value());
            QCOMPARE(plain.exec(sql), counts.value(it.key()));
        }
    }

    // The look-ups the day sheet and the screens make many times still go by an index.
    void hotLookupsUseAnIndex_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("index");

        QTest::newRow("movements of a day") << "SELECT * FROM ZEB_MOVIMENTI WHERE datareg = ?" << "ZEB_MOVIMENTI_idx1";
        QTest::newRow("movements of a vehicle on a day")
            << "SELECT * FROM ZEB_MOVIMENTI WHERE automezzo = ? AND datareg = ?" << "ZEB_MOVIMENTI_idx2";
        QTest::newRow("movements of a vehicle in a period")
            << "SELECT * FROM ZEB_MOVIMENTI WHERE automezzo = ? AND datareg BETWEEN ? AND ?" << "ZEB_MOVIMENTI_idx2";
        QTest::newRow("vehicle by code") << "SELECT DESCRIZIONE FROM ZEB_AUTOMEZZI WHERE CODICE = ?" << "ZEB_AUTOMEZZI_idx1";
        QTest::newRow("driver by code") << "SELECT nominativo FROM ZEB_AUTISTI WHERE Codice = ?" << "ZEB_AUTISTI_idx1";
        QTest::newRow("customer by account") << "SELECT RagSoc FROM PIACON WHERE RifConto = ?" << "PIACON_Idx2";
        QTest::newRow("day sheet, with every name") << "SELECT * FROM Qry_Movimenti WHERE datareg = ?" << "ZEB_MOVIMENTI_idx1";
    }
    void hotLookupsUseAnIndex()
    {
        QFETCH(QString, sql);
        QFETCH(QString, index);
        CompanyFixture fixture;
        if (db::dialect::isPostgresql(fixture.base())) {
            // Tables of a few rows are read whole unless that is ruled out; PostgreSQL may then
            // still join the names by hashing their small tables.
            fixture.exec(QStringLiteral("SET enable_seqscan = off"));
            // EXPLAIN gets no bound values here, so each ? becomes a date literal, even where the
            // column is automezzo; the plan depends only on the shape of the query.
            QSqlQuery plan = db::select(db::company(), QStringLiteral("EXPLAIN ") + QString(sql).replace(u'?', "'2019-01-09'"));
            QStringList steps;
            while (plan.next())
                steps << plan.value(0).toString();
            // PostgreSQL keeps unquoted index names in lower case, and the leading blank stops a
            // longer name that merely ends in this one from matching.
            QVERIFY2(steps.join('\n').contains(QStringLiteral(" ") + index.toLower()), qPrintable(steps.join('\n')));
            return;
        }
        QSqlQuery plan = db::select(db::company(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql,
                                    QVariantList(sql.count(QLatin1Char('?')), QStringLiteral("x")));
        QStringList steps;
        while (plan.next())
            steps << plan.value(3).toString();
        // The first step must search the named index; the loop below then rules out a full SCAN in
        // any step.
        QVERIFY2(steps.first().contains(QStringLiteral("USING INDEX ") + index), qPrintable(steps.join('\n')));
        for (const QString &step : std::as_const(steps)) // the names of the day sheet are joined by index too
            QVERIFY2(!step.startsWith(QLatin1String("SCAN")), qPrintable(steps.join('\n')));
    }
};

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestTextOrder)
#include "tst_textorder.moc"
