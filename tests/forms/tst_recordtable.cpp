/*
 * Runs a RecordTable over the clienti table through insert, existence check, reload, lookup,
 * update and removal, once keyed by a plain column and once by a column whose name holds a blank.
 * Each run builds its own CompanyFixture, and the counts expect clienti to hold only the row
 * written here.
 */
#include "db/connections.h"
#include "db/query.h"
#include "forms/recordtable.h"
#include "support/companyfixture.h"

#include <QtTest>

// The writes of a record form through tables whose names need quoting.
class TestRecordTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The local customers: a column with a blank, written, found, changed and removed.
    void columnWithABlank_data()
    {
        QTest::addColumn<QString>("keyColumn");
        QTest::newRow("by code") << "codice";
        QTest::newRow("by the name with a blank") << "ragione soc";
    }
    void columnWithABlank()
    {
        QFETCH(QString, keyColumn);
        CompanyFixture fixture;
        RecordTable table({QStringLiteral("clienti"), QStringLiteral("SELECT * FROM clienti ORDER BY codice"), {}, {keyColumn}});
        // The apostrophe also puts a quote character into the stored value, not only into the
        // column name.
        const QVariant name = QStringLiteral("L'EDILIZIA SRL");
        const QVariantMap row{{QStringLiteral("codice"), QStringLiteral("000007")}, {QStringLiteral("ragione soc"), name}};
        table.insert(row);
        // The key holds the row's value for whichever column is the key, so both runs reach the
        // same record.
        const QVariantList key{row.value(keyColumn)};
        QVERIFY(table.exists({keyColumn}, key));
        table.reload();
        QCOMPARE(table.size(), 1);
        QCOMPARE(table.value(0, QStringLiteral("ragione soc")), name);
        QCOMPARE(table.findKey(key), 0);

        table.update(key, {{QStringLiteral("disabilitato"), true}});
        QCOMPARE(fixture.count(QStringLiteral("clienti"), QStringLiteral("disabilitato")), 1);
        // Checked before remove, while the row with code 000007 is still stored.
        QCOMPARE(ProssimoCodice(QStringLiteral("clienti")), 7);
        table.remove(key);
        QCOMPARE(fixture.count(QStringLiteral("clienti")), 0);
        QVERIFY(!table.exists({keyColumn}, key));
    }
};

QTEST_GUILESS_MAIN(TestRecordTable)
#include "tst_recordtable.moc"
