/*
 * Reads and writes the program's INI settings file. Each accessor opens a fresh QSettings on the
 * path fixed in the constructor, so a value written by one call is read by the next. When a key is
 * absent, the accessor falls back to a default. Company files map to server locations through an
 * array in the postgresql group, matched by normalized path.
 */
#include "db/settings.h"

#include "db/location.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace db {
namespace {

const char *const passwordKey = "database/password";
const char *const serverPasswordKey = "postgresql/password";
const QString serverGroup = QStringLiteral("postgresql");
const QString companiesArray = QStringLiteral("companies");
const char *const reportDatabaseKey = "reports/database";
const char *const reportFolderKey = "reports/folder";
const char *const documentsFolderKey = "documents/folder";
const char *const savedReportsKey = "reports/saved";
const QString windowsGroup = QStringLiteral("windows/");

QString defaultReportDatabase()
{
#ifdef Q_OS_WIN
    // On Windows the default is a fixed absolute path; elsewhere it is in the per-user application
    // data folder.
    return QStringLiteral("c:\\orbis2000\\tempzeb_db.mdb");
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/tempzeb_db.sqlite");
#endif
}

} // namespace

Settings::Settings()
{
    // The environment variable wins whenever it is set to a non-empty value.
    m_path = qEnvironmentVariable("ZEB2019_SETTINGS");
    if (m_path.isEmpty())
        m_path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
            + QStringLiteral("/zeb2019.ini");
}

// Only reads, so a fallback is returned to the caller but never written into the file.
QString Settings::value(const char *key, const QString &fallback) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    return settings.value(QLatin1String(key), fallback).toString();
}

QString Settings::companyPassword() const
{
    return value(passwordKey, QStringLiteral("kxe42tav81"));
}

QString Settings::serverPassword() const
{
    return value(serverPasswordKey, QString());
}

namespace {

QString comparablePath(const QString &path)
{
    // Trims, turns backslashes into slashes, resolves .. and doubled separators, then folds case:
    // " C:\Dati\..\Ditta.MDB" and "c:/ditta.mdb" both become "c:/ditta.mdb".
    return QDir::cleanPath(QString(path.trimmed()).replace(QLatin1Char('\\'), QLatin1Char('/'))).toCaseFolded();
}

} // namespace

QString Settings::serverFor(const QString &companyFile) const
{
    const QString wanted = comparablePath(companyFile);
    // A blank name matches no entry, even one whose file is also blank.
    if (wanted.isEmpty())
        return QString();
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(serverGroup);
    const int count = settings.beginReadArray(companiesArray);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        // The first matching entry wins, and any later duplicates are ignored.
        if (comparablePath(settings.value(QStringLiteral("file")).toString()) == wanted)
            return settings.value(QStringLiteral("location")).toString().trimmed();
    }
    return QString();
}

QString Settings::reportDatabasePath() const
{
    return value(reportDatabaseKey, defaultReportDatabase());
}

QString Settings::reportFolderOverride() const
{
    return value(reportFolderKey, QString());
}

QString Settings::documentsFolder(const QString &companyFile) const
{
    // A server location names no folder: the documents then stay on this workstation unless
    // the setting names a shared one.
    const QDir beside = isServerLocation(companyFile) ? QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                                      : QFileInfo(companyFile).absoluteDir();
    // Only the default depends on the company file; a configured folder is used as it is for every
    // company.
    return value(documentsFolderKey, beside.filePath(QStringLiteral("Documenti")));
}

QString Settings::savedReportsFolder() const
{
    const QString folder = value(savedReportsKey, QString());
    // A folder since removed (a USB key taken out) gives way to the documents folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir()
               ? folder
               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void Settings::setSavedReportsFolder(const QString &folder) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(QLatin1String(savedReportsKey), folder);
}

QByteArray Settings::windowGeometry(const QString &screen) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    // Screen names are lowered, so "Clienti" and "clienti" share one stored geometry.
    return settings.value(windowsGroup + screen.toLower()).toByteArray();
}

void Settings::setWindowGeometry(const QString &screen, const QByteArray &geometry) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(windowsGroup + screen.toLower(), geometry);
}

} // namespace db
