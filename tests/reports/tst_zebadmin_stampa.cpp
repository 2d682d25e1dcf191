#include "reporttesting.h"

#include <QProcess>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QString out, err;
};

Run zebadmin(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the tool chooses its platform itself
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZEBADMIN), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestZebadminStampa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rendersWithoutAWindow()
    {
        CompanyFixture fixture; // its settings file (report database) reaches the tool through the environment
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, SCADBOLLO, DISABILITATO) VALUES "
                     "('000001', 'GRU 30 T', '2019-04-30', 0), ('000002', 'RULLO', '2019-05-31', 1)");
        const QString pdf = fixture.folder() + QStringLiteral("/bollo.pdf");
        const Run run = zebadmin({"stampa", fixture.path(), "--codice", "102", "--pdf", pdf, "--dadata", "01/01/2019",
                                  "--adata", "31/12/2019", "--formula",
                                  " ({automezzi.scadbollo} >= DATE(2019,01,01) and {automezzi.scadbollo} <= "
                                  "DATE(2019,12,31)) AND {automezzi.disabilitato}=False"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.out, QStringLiteral("Creato %1: 1 pagina\n").arg(pdf));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("Scadenzario bollo") && text.contains("Scadenze dal 01/01/2019 al 31/12/2019"), qPrintable(text));
        QVERIFY(text.contains("GRU 30 T") && text.contains("30/04/2019"));
        QVERIFY(!text.contains("RULLO"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "<db>" and "<pdf>" stand for the fixture's files
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        QTest::newRow("no rows") << QStringList{"stampa", "<db>", "--codice", "102", "--pdf", "<pdf>"} << 1
                                 << "Non ci sono dati che soddisfano la richiesta";
        QTest::newRow("bad formula") << QStringList{"stampa", "<db>", "--codice", "102", "--pdf", "<pdf>", "--formula", "{x"}
                                     << 1 << "Formula di selezione non valida";
        QTest::newRow("unknown code") << QStringList{"stampa", "<db>", "--codice", "55", "--pdf", "<pdf>"} << 1
                                      << "Nessun report è associato al codice di stampa 55.";
        QTest::newRow("missing file") << QStringList{"stampa", "/nessuna/azienda.az", "--codice", "102", "--pdf", "<pdf>"}
                                      << 1 << "File database: /nessuna/azienda.az inesistente!";
        QTest::newRow("no output") << QStringList{"stampa", "<db>", "--codice", "102"} << 2 << "Uso: zebadmin";
        QTest::newRow("code not a number") << QStringList{"stampa", "<db>", "--codice", "x", "--pdf", "<pdf>"} << 2
                                           << "Uso: zebadmin";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);

        CompanyFixture fixture;
        const QString pdf = fixture.folder() + QStringLiteral("/uscita.pdf");
        arguments.replaceInStrings(QStringLiteral("<db>"), fixture.path());
        arguments.replaceInStrings(QStringLiteral("<pdf>"), pdf);
        const Run run = zebadmin(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(pdf));
    }
};

QTEST_GUILESS_MAIN(TestZebadminStampa)
#include "tst_zebadmin_stampa.moc"
