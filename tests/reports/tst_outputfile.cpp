#include "forms/printrequest.h"
#include "reports/csvoutput.h"
#include "reports/movementreport.h"
#include "reports/outputfile.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/reporterror.h"
#include "reports/reportoutput.h"
#include "movementrows.h"
#include "reporttesting.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

using namespace reports;

namespace {

// While it lives, no file of this process grows past `bytes`: a write past it fails as on a
// full disk, though with its own reason (the file size limit of the system).
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
};

} // namespace

class TestOutputFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A document the system stops writing, half way or only at its last flush, never replaces
    // the earlier one, is never reported as made, and leaves no part file behind.
    void interruptedDocumentKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("limit"); // bytes a file may reach
        QTest::newRow("PDF cut half way") << "pdf" << 4096;
        QTest::newRow("CSV cut at its last flush") << "csv" << 200;
    }
    void interruptedDocumentKeepsTheEarlierFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, limit);
        CompanyFixture fixture;
        movementrows::all(fixture);
        ProgramState state = reportState(fixture, 0);
        prepareMovementReport(state, PrintRequest{237, {{"dadata", "01/01/2019"}, {"adata", "31/01/2019"}}});
        const PreparedReport report = prepareReport(makePrintJob(state));
        const QString path = fixture.folder() + QStringLiteral("/stampa.") + kind;
        const auto write = [&] {
            kind == QLatin1String("pdf") ? writePdf(report, path) : writeCsv(report, path);
        };
        write();
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        const QByteArray good = earlier.readAll();
        earlier.close();
        QVERIFY(good.size() > limit);
        const QStringList files = QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden);

        try {
            const FileSizeLimit full{rlim_t(limit)};
            write();
            QFAIL("a cut document was reported as made");
        } catch (const ReportError &error) {
            QVERIFY2(error.message().contains(QStringLiteral("il file supera la dimensione consentita")), qPrintable(error.message()));
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)), qPrintable(error.message()));
        }
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), good);
        QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden), files);
    }

    // The system's reasons for a failed write, by number or by its words, in the office's words.
    void writeProblems_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("problem");
        QTest::newRow("disk full") << ENOSPC << "spazio su disco esaurito";
        QTest::newRow("quota") << EDQUOT << "spazio su disco esaurito";
        QTest::newRow("size limit") << EFBIG << "il file supera la dimensione consentita";
        QTest::newRow("read-only disk") << EROFS << "il disco è di sola lettura";
        QTest::newRow("no permission") << EACCES << "permesso negato";
        QTest::newRow("medium taken away") << EIO << "errore di scrittura sul disco";
    }
    void writeProblems()
    {
        QFETCH(int, code);
        QFETCH(QString, problem);
        QCOMPARE(OutputFile::writeProblem(code, QString()), problem);
        QCOMPARE(OutputFile::writeProblem(0, qt_error_string(code)), problem);
    }
};

QTEST_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
