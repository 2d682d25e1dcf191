#include "db/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace db {
namespace {

const char *const passwordKey = "database/password";
const char *const reportDatabaseKey = "reports/database";
const char *const reportFolderKey = "reports/folder";
const char *const documentsFolderKey = "documents/folder";
const char *const savedReportsKey = "reports/saved";
const QString windowsGroup = QStringLiteral("windows/");

QString defaultReportDatabase()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\orbis2000\\tempzeb_db.mdb");
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/tempzeb_db.sqlite");
#endif
}

} // namespace

Settings::Settings()
{
    m_path = qEnvironmentVariable("ZEB2019_SETTINGS");
    if (m_path.isEmpty())
        m_path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
            + QStringLiteral("/zeb2019.ini");
}

QString Settings::value(const char *key, const QString &fallback) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    return settings.value(QLatin1String(key), fallback).toString();
}

QString Settings::companyPassword() const
{
    return value(passwordKey, QStringLiteral("kxe42tav81"));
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
    return value(documentsFolderKey, QFileInfo(companyFile).absoluteDir().filePath(QStringLiteral("Documenti")));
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
    return settings.value(windowsGroup + screen.toLower()).toByteArray();
}

void Settings::setWindowGeometry(const QString &screen, const QByteArray &geometry) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(windowsGroup + screen.toLower(), geometry);
}

} // namespace db
