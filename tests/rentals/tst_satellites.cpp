/*
 * Tests checkSatellite, which validates the field texts of one satellite record, keyed by field
 * number, against the rental's hand-over day. It returns the field to focus, the message and the
 * title, with field -1 and empty texts when the record is accepted. The rows also fix which
 * failure is reported when several apply. screensByName checks that satelliteNamed maps each form
 * name, in its mixed case, to the satellite whose definition gives the expected title and table,
 * and that an unknown name gives no value.
 */
#include "rentals/satellites.h"

#include <QtTest>

using namespace rentals;

namespace {

using Texts = QHash<int, QString>;
// Every row is checked against 10/03/2019. Dates on that day pass and earlier dates fail.
const QDate handOver(2019, 3, 10);

} // namespace

class TestSatellites : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checks_data()
    {
        QTest::addColumn<int>("satellite");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        const int rates = int(Satellite::Rates);
        const int stops = int(Satellite::Stops);
        const int notes = int(Satellite::Notes);
        const int invoices = int(Satellite::Invoices);
        const QString missing = QStringLiteral("Dato obbligatorio non inserito");
        const QString reversed = QStringLiteral("La data finale della tariffa (\"Alla data:\") è precedente a quella "
                                                "iniziale (\"Dalla data:\"): il periodo non comprende alcun giorno.");

        // For rates, field 1 is the start date, 0 the end date and 2 the rate.
        QTest::newRow("rate range") << rates << Texts{{1, "10/03/2019"}, {0, "31/03/2019"}, {2, "90,00"}} << -1 << "";
        // A range whose start equals its end is accepted, and the hours field may be left out.
        QTest::newRow("rate of one day, no hours") << rates << Texts{{1, "12/03/2019"}, {0, "12/03/2019"}, {2, "90"}}
                                                   << -1 << "";
        // A rate of 0,00 counts as missing.
        QTest::newRow("rate 0") << rates << Texts{{1, "10/03/2019"}, {0, "31/03/2019"}, {2, "0,00"}} << 2 << missing;
        // With both dates missing, field 1 is reported, not field 0.
        QTest::newRow("rate missing both dates: the higher number")
            << rates << Texts{{2, "90"}} << 1 << missing;
        QTest::newRow("rate before the hand-over") << rates << Texts{{1, "09/03/2019"}, {0, "31/03/2019"}, {2, "90"}}
                                                   << 1 << missing;
        QTest::newRow("rate range ending before it starts")
            << rates << Texts{{1, "20/03/2019"}, {0, "19/03/2019"}, {2, "90"}} << 0 << reversed;
        // A missing rate is reported ahead of the reversed range.
        QTest::newRow("missing data before a reversed range")
            << rates << Texts{{1, "20/03/2019"}, {0, "19/03/2019"}, {2, ""}} << 2 << missing;

        QTest::newRow("stop without note") << stops << Texts{{1, "11/03/2019"}} << -1 << "";
        // A stop on the hand-over day itself is accepted, and a stop needs no note.
        QTest::newRow("stop on the hand-over day") << stops << Texts{{1, "10/03/2019"}} << -1 << "";
        QTest::newRow("stop before the hand-over") << stops << Texts{{1, "09/03/2019"}, {2, "PIOGGIA"}} << 1
                                                   << missing;
        QTest::newRow("stop without day") << stops << Texts{{2, "PIOGGIA"}} << 1 << missing;

        QTest::newRow("note") << notes << Texts{{1, "11/03/2019"}, {2, "SPOSTATA"}} << -1 << "";
        // Text made only of a space counts as missing.
        QTest::newRow("note without text") << notes << Texts{{1, "11/03/2019"}, {2, " "}} << 2 << missing;

        QTest::newRow("invoice") << invoices << Texts{{1, "31/03/2019"}, {0, "15"}, {2, "1500"}} << -1 << "";
        // For invoices, field 1 is the date, 0 the number and 2 the amount. Here the amount is the
        // field reported.
        QTest::newRow("invoice number 0 and no amount: the amount")
            << invoices << Texts{{1, "31/03/2019"}, {0, "0"}, {2, ""}} << 2 << missing;
        QTest::newRow("invoice before the hand-over") << invoices << Texts{{1, "01/03/2019"}, {0, "3"}, {2, "10"}}
                                                      << 1 << missing;
    }
    void checks()
    {
        QFETCH(int, satellite);
        QFETCH(Texts, texts);
        QFETCH(int, field);
        QFETCH(QString, message);
        const SatelliteCheck check = checkSatellite(Satellite(satellite), texts, handOver);
        QCOMPARE(check.field, field);
        QCOMPARE(check.message, message);
        // The title is set only when there is a message to show.
        QCOMPARE(check.title, message.isEmpty() ? QString() : QStringLiteral("Attenzione !"));
    }

    void screensByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("table");
        // Form names are given in mixed case, as they stand.
        QTest::newRow("rates") << "frmTARIFfeFREDDO" << "TARIFFE NOLEGGIO A FREDDO" << "FREDDO_TARIFFE";
        QTest::newRow("stops") << "frmFERMATEFREDDO" << "FERMATE" << "FREDDO_FERMATE";
        QTest::newRow("notes") << "frmNOTEFREDDO" << "ANNOTAZIONI PER QUESTO DDT" << "FREDDO_NOTE";
        QTest::newRow("invoices") << "frmFattureFREDDO" << "FATTURE EMESSE PER QUESTO DDT" << "FREDDO_FATTURE";
    }
    void screensByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, table);
        const std::optional<Satellite> satellite = satelliteNamed(name);
        QVERIFY(satellite);
        QCOMPARE(satelliteDefinition(*satellite).title, title);
        QCOMPARE(satelliteDefinition(*satellite).table, table);
        // An unknown form name gives an empty optional.
        QVERIFY(!satelliteNamed(QStringLiteral("frmautomezzi")));
    }
};

QTEST_GUILESS_MAIN(TestSatellites)
#include "tst_satellites.moc"
