#include "rentalrows.h"

#include <QProcess>
#include <QtTest>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out, err;
};

Outcome zebadmin(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZEBADMIN), QStringList{QStringLiteral("genera")} + arguments);
    if (!process.waitForFinished(60000))
        return {-1, QString(), QStringLiteral("non terminato")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Rental 1 (DDT 1) open since 10/03; rental 2 (DDT 2/A) returned on 12/03; rental 3 (DDT 3)
// open without a job.
void addRentals(const CompanyFixture &f, bool withAnomaly)
{
    rentalrows::note(f, {.id = 1, .number = 1});
    rentalrows::note(f, {.id = 2, .number = 2, .series = "A", .end = QDate(2019, 3, 12)});
    if (withAnomaly)
        rentalrows::note(f, {.id = 3, .number = 3, .job = QVariant()});
}

} // namespace

class TestZebadminGenera : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runs_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("withAnomaly");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("zebRows");

        QTest::newRow("open rentals") << QStringList{"--data", "13/03/2019"} << false << 0
                                      << "Noleggio id 1, DDT 1: 3 righe\n"
                                         "Totale al 13/03/2019: 1 noleggio, 3 righe scritte in FREDDO_MOVIMENTI, "
                                         "0 saltati, 0 non generati\n"
                                      << 0;
        QTest::newRow("closed ones too, into the general movements")
            << QStringList{"--anche-chiusi", "--zeb", "--data", "13/03/2019"} << false << 0
            << "Noleggio id 1, DDT 1: 3 righe\nNoleggio id 2, DDT 2/A: 1 riga\n"
               "Totale al 13/03/2019: 2 noleggi, 4 righe scritte in FREDDO_MOVIMENTI e in ZEB_MOVIMENTI, "
               "0 saltati, 0 non generati\n"
            << 4;
        QTest::newRow("a rental without job is named, the others generated")
            << QStringList{"--data", "11/03/2019"} << true << 1
            << "Noleggio id 1, DDT 1: 1 riga\n"
               "Noleggio id 3, DDT 3: NON GENERATO - Anomalia in cliente o commessa (cliente \"01040001\", "
               "commessa 0): movimenti lasciati invariati\n"
               "Totale al 11/03/2019: 2 noleggi, 1 riga scritta in FREDDO_MOVIMENTI, 0 saltati, 1 non generato\n"
            << 0;
    }
    void runs()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, withAnomaly);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(int, zebRows);
        CompanyFixture f;
        addRentals(f, withAnomaly);
        const Outcome outcome = zebadmin(QStringList{f.path()} + options);
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(f.count(QStringLiteral("ZEB_MOVIMENTI")), zebRows);
        QCOMPARE(rentalrows::dailyRows(1).size(), int(QDate(2019, 3, 10).daysTo(
                                                      QDate::fromString(options.last(), QStringLiteral("dd/MM/yyyy")))));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QTest::newRow("no file") << QStringList{} << 2 << "Indicare un solo file aziendale.";
        QTest::newRow("missing file") << QStringList{"/nessuna/cartella/azienda.az"} << 1
                                      << "File database: /nessuna/cartella/azienda.az inesistente!";
        QTest::newRow("date not GG/MM/AAAA") << QStringList{"%1", "--data", "2019-03-13"} << 2
                                             << "Data non valida: 2019-03-13 (serve GG/MM/AAAA)";
        QTest::newRow("no such date") << QStringList{"%1", "--data", "30/02/2019"} << 2
                                      << "Data non valida: 30/02/2019 (serve GG/MM/AAAA)";
        QTest::newRow("unknown option") << QStringList{"%1", "--tutti"} << 2 << "Opzione sconosciuta: tutti";
        QTest::newRow("date left out") << QStringList{"%1", "--data"} << 2 << "Manca la data dopo --data.";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        CompanyFixture f;
        addRentals(f, false);
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("%1"), f.path());
        const Outcome outcome = zebadmin(arguments);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(outcome.err.section(u'\n', 0, 0), err);
        QCOMPARE(outcome.out, QString());
        QCOMPARE(f.count(QStringLiteral("FREDDO_MOVIMENTI")), 0);
    }

    void help()
    {
        const Outcome outcome = zebadmin({QStringLiteral("--help")});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(outcome.out.startsWith(
            QStringLiteral("Uso: zebadmin genera PERCORSO [--data GG/MM/AAAA] [--anche-chiusi] [--zeb]\n")));
        QVERIFY(outcome.out.contains(QStringLiteral("--anche-chiusi     rigenera anche i noleggi chiusi")));
    }
};

QTEST_GUILESS_MAIN(TestZebadminGenera)
#include "tst_zebadmin_genera.moc"
