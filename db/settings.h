#pragma once

#include <QByteArray>
#include <QString>

namespace db {

// The program's settings file: what the original program built in. Its path is the platform's
// configuration folder, or the file named by ZEB2019_SETTINGS (tests, several installations).
class Settings final {
public:
    Settings();

    // Password of the company database's connect string; never logged, shown or printed.
    QString companyPassword() const;
    // Password for the PostgreSQL server; empty means PostgreSQL's own password file. Never
    // logged, shown or printed.
    QString serverPassword() const;
    // The server database that stands for a company file the accounting suite names (the
    // "postgresql/companies" list of file and location pairs); empty when the file is not listed.
    // Paths compare without regard to case or to the kind of slash.
    QString serverFor(const QString &companyFile) const;
    // The scratch database the reports read.
    QString reportDatabasePath() const;
    // Folder of the report definitions; empty means the company database's folder.
    QString reportFolderOverride() const;
    // Folder of the job orders' documents, one folder a job; by default "Documenti" beside the
    // company file (for a server location, in this workstation's application data folder).
    QString documentsFolder(const QString &companyFile) const;
    // Folder where the last report was saved as PDF or CSV; the next save opens there. By
    // default the user's documents folder.
    QString savedReportsFolder() const;
    void setSavedReportsFolder(const QString &folder) const;

    // Where and how large a screen was left the last time (as QWidget::saveGeometry gives it),
    // by the screen's name; empty when it was never closed.
    QByteArray windowGeometry(const QString &screen) const;
    void setWindowGeometry(const QString &screen, const QByteArray &geometry) const;

    QString filePath() const { return m_path; }

private:
    QString value(const char *key, const QString &fallback) const;
    QString m_path;
};

} // namespace db
