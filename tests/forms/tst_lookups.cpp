/*
 * Checks the three lookups that fill ProgramState from a code: CercaAutomezzo, CercaAutista and
 * CercaScadenza. Each returns whether the code was found and sets the code and text fields of the
 * state. Trailing blanks are removed, and vehicle and driver text is cut to 35 characters. A miss
 * empties the fields, including values left from earlier. Fresh rows are inserted in init and the
 * fixture is dropped in cleanup.
 */
#include "forms/program_state.h"
#include "forms/lookups.h"
#include "support/companyfixture.h"

#include <QtTest>

namespace {

// Exactly 35 characters. The rows below make longer values from it to test the cut.
const QString longName = QStringLiteral("AUTOGRU LIEBHERR LTM 1050 CON JIB E"); // 35 characters

} // namespace

class TestLookups : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CompanyFixture> m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<CompanyFixture>();
        m_fixture->exec(QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE) VALUES (?, ?), (?, ?), (?, ?)"),
                        {"000001", longName + " ESTENSIBILE", "000002", "FIAT       ", "000003", QVariant()});
        m_fixture->exec(QStringLiteral("INSERT INTO ZEB_AUTISTI (Codice, nominativo, QUALIFICA) VALUES (?, ?, ?), (?, ?, ?)"),
                        {"000007", "ROSSI MARIO", "GRUISTA", "000008", longName.left(34) + " X", QVariant()});
        m_fixture->exec(QStringLiteral("INSERT INTO Scadenze (codice, descrizione) VALUES (?, ?)"),
                        {"01", "ASSICURAZIONE   "});
    }
    void cleanup() { m_fixture.reset(); }

    void vehicle_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("description");

        QTest::newRow("cut to 35") << "000001" << true << longName;
        QTest::newRow("trailing blanks") << "000002" << true << "FIAT";
        QTest::newRow("null description") << "000003" << true << "";
        QTest::newRow("missing") << "000009" << false << "";
        // a quote is a value like any other
        QTest::newRow("quote") << "0'1" << false << "";
    }
    void vehicle()
    {
        QFETCH(QString, code);
        QFETCH(bool, found);
        QFETCH(QString, description);
        ProgramState state;
        // "left over" values show that a miss clears the fields rather than keeping them.
        state.vehicleCode = QStringLiteral("left over");
        state.vehicleDescription = QStringLiteral("left over");
        QCOMPARE(CercaAutomezzo(state, code), found);
        // A found vehicle keeps the code asked for. A NULL description gives an empty string with
        // found still true.
        QCOMPARE(state.vehicleCode, found ? code : QString());
        QCOMPARE(state.vehicleDescription, description);
    }

    void driver()
    {
        ProgramState state;
        QVERIFY(CercaAutista(state, "000007"));
        QCOMPARE(state.driverCode, QStringLiteral("000007"));
        QCOMPARE(state.driverName, QStringLiteral("ROSSI MARIO"));
        QCOMPARE(state.driverRole, QStringLiteral("GRUISTA"));
        // the cut falls on a blank, which goes too
        QVERIFY(CercaAutista(state, "000008"));
        QCOMPARE(state.driverName, QStringLiteral("AUTOGRU LIEBHERR LTM 1050 CON JIB"));
        // A NULL role gives an empty string.
        QCOMPARE(state.driverRole, QString());
        QVERIFY(!CercaAutista(state, "000009"));
        QCOMPARE(state.driverCode, QString());
        QCOMPARE(state.driverName, QString());
    }

    void deadlineType()
    {
        ProgramState state;
        QVERIFY(CercaScadenza(state, "01"));
        QCOMPARE(state.deadlineCode, QStringLiteral("01"));
        QCOMPARE(state.deadlineDescription, QStringLiteral("ASSICURAZIONE"));
        // A miss also clears a description set by the earlier successful lookup.
        QVERIFY(!CercaScadenza(state, "02"));
        QCOMPARE(state.deadlineDescription, QString());
    }
};

QTEST_GUILESS_MAIN(TestLookups)
#include "tst_lookups.moc"
