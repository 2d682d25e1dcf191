#include "db/connections.h"

#include "db/dberror.h"
#include "db/dialect.h"
#include "db/location.h"
#include "db/settings.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace db {
namespace {

const QString companyName = QStringLiteral("zeb_company");

// The location the company was opened at, resolved.
QString &companyWhere()
{
    static QString where;
    return where;
}

QString nameForPath(const QString &location)
{
    if (isServerLocation(location))
        return QStringLiteral("zeb_server:") + parseServerLocation(location).text();
    return QStringLiteral("zeb_file:") + QFileInfo(location).absoluteFilePath();
}

bool sameLocation(const QString &a, const QString &b)
{
    if (isServerLocation(a) || isServerLocation(b))
        return isServerLocation(a) && isServerLocation(b) && parseServerLocation(a).text() == parseServerLocation(b).text();
    return QFileInfo(a) == QFileInfo(b);
}

QSqlDatabase existingOpen(const QString &connection)
{
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase existing = QSqlDatabase::database(connection, false);
        if (existing.isOpen())
            return existing;
    }
    return QSqlDatabase();
}

QSqlDatabase openFile(const QString &connection, const QString &path, const QString &password)
{
    if (QSqlDatabase existing = existingOpen(connection); existing.isValid())
        return existing;
    QSqlError unreadable;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        base.setDatabaseName(path);
        if (!password.isEmpty())
            base.setPassword(password);
        if (!base.open())
            throw DbError(QStringLiteral("Apertura di ") + path, base.lastError());
        dialect::prepareConnection(base);
        // The engine reads a file only when first asked: a file that is no database, damaged or
        // in use is told here, by its name, rather than by whichever statement meets it first.
        unreadable = dialect::schemaError(base);
        if (!unreadable.isValid())
            return base;
        base.close();
    }
    QSqlDatabase::removeDatabase(connection);
    throw DbError(path, unreadable);
}

QSqlDatabase openServer(const QString &connection, const QString &text)
{
    const ServerLocation location = parseServerLocation(text);
    if (QSqlDatabase existing = existingOpen(connection); existing.isValid())
        return existing;
    QString failure;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        if (!base.isValid()) {
            failure = QStringLiteral("il driver PostgreSQL di Qt (QPSQL) non è installato");
        } else {
            base.setHostName(location.host);
            base.setPort(location.port);
            base.setUserName(location.user);
            base.setDatabaseName(location.database);
            const QString password = Settings().serverPassword();
            if (!password.isEmpty())
                base.setPassword(password);
            QStringList options{QStringLiteral("connect_timeout=10"), QStringLiteral("application_name=zeb2019")};
            for (const auto &option : location.options)
                options << option.first + QLatin1Char('=') + option.second;
            base.setConnectOptions(options.join(QLatin1Char(';')));
            if (base.open()) {
                try {
                    dialect::prepareConnection(base);
                    return base;
                } catch (const DbError &error) {
                    failure = error.message();
                }
                base.close();
            } else {
                failure = DbError(QString(), base.lastError()).message();
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    throw DbError(QStringLiteral("Apertura di ") + location.text() + QStringLiteral(": ") + failure);
}

QSqlDatabase openLocation(const QString &connection, const QString &location, const QString &password)
{
    return isServerLocation(location) ? openServer(connection, location) : openFile(connection, location, password);
}

} // namespace

QString companyFileProblem(const QString &path)
{
    // A server says whether the database is there when it is opened.
    if (!path.trimmed().isEmpty() && isServerLocation(companyLocation(path)))
        return QString();
    const QFileInfo file(path);
    const QString named = QStringLiteral("File database: ") + path;
    if (path.trimmed().isEmpty() || !file.exists())
        return named + QStringLiteral(" inesistente!");
    if (file.isDir())
        return named + QStringLiteral(" è una cartella!");
    if (file.size() == 0)
        return named + QStringLiteral(" è vuoto: non è un database");
    return QString();
}

QSqlDatabase openCompany(const QString &path, const QString &password, IfMissing missing)
{
    const QFileInfo file(path);
    const bool isNew = missing == IfMissing::Create && !isServerLocation(companyLocation(path)) && !file.isDir() && (!file.exists() || file.size() == 0);
    const QString problem = isNew ? QString() : companyFileProblem(path);
    if (!problem.isEmpty())
        throw DbError(problem);
    closeCompany();
    const QString where = companyLocation(path);
    QSqlDatabase base = openLocation(companyName, where, password);
    companyWhere() = where;
    return base;
}

void closeCompany()
{
    companyWhere().clear();
    if (!QSqlDatabase::contains(companyName))
        return;
    QSqlDatabase::database(companyName, false).close();
    QSqlDatabase::removeDatabase(companyName);
}

QSqlDatabase company()
{
    if (!hasCompany())
        throw DbError(QStringLiteral("Database aziendale non aperto"));
    return QSqlDatabase::database(companyName, false);
}

bool hasCompany()
{
    return QSqlDatabase::contains(companyName) && QSqlDatabase::database(companyName, false).isOpen();
}

bool isOpenCompany(const QString &path)
{
    return hasCompany() && !path.trimmed().isEmpty() && sameLocation(companyWhere(), path);
}

QSqlDatabase forPath(const QString &path, IfMissing missing)
{
    if (path.trimmed().isEmpty())
        return company();
    if (hasCompany() && sameLocation(companyWhere(), path))
        return company();
    const QString where = companyLocation(path);
    if (where != path && hasCompany() && sameLocation(companyWhere(), where))
        return company();
    return openConnection(nameForPath(where), where, missing);
}

QSqlDatabase openConnection(const QString &connection, const QString &path, IfMissing missing)
{
    const QString where = companyLocation(path);
    if (isServerLocation(where))
        return openServer(connection, where);
    // The engine would make an empty file at a path that holds none.
    if (!existingOpen(connection).isValid()
        && (QFileInfo(where).isDir() || (missing == IfMissing::Refuse && !QFileInfo(where).isFile())))
        throw DbError(companyFileProblem(where));
    return openFile(connection, where, QString());
}

void closeConnection(const QString &connection)
{
    if (!QSqlDatabase::contains(connection))
        return;
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
}

QSqlDatabase openScratch(const QString &path)
{
    const QFileInfo file(path);
    if (path.trimmed().isEmpty() || isOpenCompany(path))
        throw DbError(QStringLiteral("Il file %1 è il database aziendale: le tabelle di lavoro non vi si scrivono").arg(path));
    if (file.isDir())
        throw DbError(QStringLiteral("File database: ") + path + QStringLiteral(" è una cartella!"));
    return openFile(QStringLiteral("zeb_scratch:") + file.absoluteFilePath(), path, QString());
}

void closeAll()
{
    companyWhere().clear();
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString &name : names) {
        if (!name.startsWith(QStringLiteral("zeb_")))
            continue;
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

} // namespace db
