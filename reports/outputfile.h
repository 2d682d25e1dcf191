#pragma once

#include <QIODevice>
#include <QSaveFile>
#include <QString>

namespace reports {

// A document written beside its target and moved into place only once whole. Every write and
// the final flush are checked, so a full disk (or a quota, a file size limit, a medium taken
// away) never puts a truncated document where the earlier one stood: that one stays as it was,
// and the failure is told in Italian ("spazio su disco esaurito" when that is the cause).
class OutputFile final {
public:
    // Throws ReportError when the temporary file cannot be made.
    explicit OutputFile(const QString &path);
    // Without commit(), nothing reaches the path.
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Where the document is written, for a writer of its own (a PDF writer): every write
    // through it is checked.
    QIODevice &device();

    void write(const QByteArray &bytes);

    // Flushes the document and moves it into place; throws ReportError when any write, the
    // flush or the move failed.
    void commit();

    // Why writing failed, from the system's error number (errno) or else its words:
    // "spazio su disco esaurito", "permesso negato"... (the system's own words for a cause not
    // known here).
    static QString writeProblem(int code, const QString &systemText);

    // The first failure met: the system's error number right after it, and its words.
    struct Failure {
        int code = 0;
        QString text;
        bool met = false;
    };

private:
    class Checked;
    [[noreturn]] void fail(const Failure &failure);
    Failure failure() const;

    QString m_path;
    QSaveFile m_file;
    Checked *m_checked = nullptr;
    Failure m_failure;
    bool m_committed = false;
};

} // namespace reports
