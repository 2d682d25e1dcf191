#include "reports/outputfile.h"

#include "reports/reporterror.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

namespace reports {

// Passes every write on to the file and keeps the first failure: a writer that does not look
// at what its writes return (Qt's PDF engine) cannot lose it.
class OutputFile::Checked final : public QIODevice {
public:
    Checked(QSaveFile &file, Failure &failure) : m_file(file), m_failure(failure) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_failure.met)
            return -1;
        qint64 written = 0;
        while (written < length) {
            errno = 0;
            const qint64 step = m_file.write(data + written, length - written);
            if (step <= 0) {
                m_failure = {errno, m_file.errorString(), true};
                return -1;
            }
            written += step;
        }
        return length;
    }

private:
    QSaveFile &m_file;
    Failure &m_failure;
};

OutputFile::OutputFile(const QString &path) : m_path(path), m_file(path)
{
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly))
        fail(failure());
    m_checked = new Checked(m_file, m_failure);
}

OutputFile::~OutputFile()
{
    delete m_checked;
    if (!m_committed && m_file.isOpen())
        m_file.cancelWriting();
}

QIODevice &OutputFile::device()
{
    return *m_checked;
}

void OutputFile::write(const QByteArray &bytes)
{
    if (m_checked->write(bytes) != bytes.size())
        fail(m_failure);
}

// Read at once after the call that failed, before anything else may change errno.
OutputFile::Failure OutputFile::failure() const
{
    return {errno, m_file.errorString(), true};
}

void OutputFile::commit()
{
    if (m_failure.met)
        fail(m_failure);
    // The last part of the document is still in the file's buffer: written here, or lost.
    errno = 0;
    if (!m_file.flush())
        fail(failure());
    errno = 0;
    if (!m_file.commit())
        fail(failure());
    m_committed = true;
}

QString OutputFile::writeProblem(int code, const QString &systemText)
{
    const auto is = [&](int known) { return code == known || (code == 0 && systemText == qt_error_string(known)); };
#ifdef EDQUOT
    if (is(EDQUOT))
        return QStringLiteral("spazio su disco esaurito");
#endif
    if (is(ENOSPC))
        return QStringLiteral("spazio su disco esaurito");
    if (is(EFBIG))
        return QStringLiteral("il file supera la dimensione consentita");
    if (is(EROFS))
        return QStringLiteral("il disco è di sola lettura");
    if (is(EACCES) || is(EPERM))
        return QStringLiteral("permesso negato");
    if (is(EIO))
        return QStringLiteral("errore di scrittura sul disco");
    return systemText.isEmpty() ? QStringLiteral("errore di scrittura")
                                : QStringLiteral("errore di scrittura (%1)").arg(systemText);
}

void OutputFile::fail(const Failure &failure)
{
    QString problem = writeProblem(failure.code, failure.text);
    // A write cut short after part of it landed may leave the system's reason unsaid; a disk
    // with no room left (the part file still on it) says it.
    if (failure.code == 0 && problem.startsWith(QLatin1String("errore di scrittura"))) {
        const QStorageInfo disk(QFileInfo(m_path).absolutePath());
        if (disk.isValid() && disk.bytesAvailable() < 64 * 1024)
            problem = writeProblem(ENOSPC, QString());
    }
    if (m_file.isOpen())
        m_file.cancelWriting();
    throw ReportError(QStringLiteral("Impossibile scrivere il file %1: %2.\nUn file già presente con questo nome resta com'era.")
                          .arg(QDir::toNativeSeparators(m_path), problem));
}

} // namespace reports
