#include "db/newdatabase.h"

#include "db/connections.h"
#include "db/dberror.h"
#include "db/dialect.h"
#include "db/location.h"
#include "db/serverdatabase.h"
#include "db/query.h"
#include "db/schemaops.h"
#include "db/transaction.h"
#include "db/upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace db {

namespace {

// Everything lands in one transaction: a run that stops half way leaves the database empty.
void createOnServer(const QString &location, const std::function<void(const QSqlDatabase &)> &fill)
{
    try {
        QSqlDatabase base;
        try {
            base = openCompany(location);
        } catch (const DbError &) {
            // A database that was there after all: the first failure tells why.
            if (!ensureServerDatabase(location))
                throw;
            base = openCompany(location);
        }
        if (!dialect::tableNames(base).isEmpty())
            throw DbError(QStringLiteral("Il database contiene già delle tabelle: ") + parseServerLocation(location).text());
        Transaction transaction(base);
        createBaseTables(base);
        upgradeSchema(base);
        if (fill)
            fill(base);
        transaction.commit();
    } catch (...) {
        closeCompany();
        throw;
    }
}

} // namespace

void createCompanyDatabase(const QString &path, const std::function<void(const QSqlDatabase &)> &fill)
{
    const QString location = companyLocation(path);
    if (isServerLocation(location))
        return createOnServer(location, fill);
    const QFileInfo file(path);
    if (file.exists())
        throw DbError(QStringLiteral("Il file esiste già: ") + path);
    // A mistyped folder would otherwise be made, and the company file land where nobody looks.
    if (!file.absoluteDir().exists())
        throw DbError(QStringLiteral("La cartella %1 non esiste").arg(QDir::toNativeSeparators(file.absolutePath())));

    QTemporaryFile building(file.absoluteFilePath() + QStringLiteral(".XXXXXX.tmp"));
    if (!building.open())
        throw DbError(QStringLiteral("Impossibile creare il file ") + path);
    building.close();
    try {
        const QSqlDatabase base = openCompany(building.fileName(), QString(), IfMissing::Create);
        createBaseTables(base);
        upgradeSchema(base);
        if (fill)
            fill(base);
    } catch (...) {
        closeCompany();
        throw;
    }
    closeCompany();
    // Never over a file that appeared meanwhile.
    if (!QFile::rename(building.fileName(), path))
        throw DbError(QStringLiteral("Il file esiste già: ") + path);
    building.setAutoRemove(false);
    openCompany(path);
}

void createBaseTables(const QSqlDatabase &base)
{
    Transaction transaction(base);
    dialect::ensureTextRules(base);
    for (const TableDef &table : baseCatalogue())
        createTable(base, table);
    execute(base, QStringLiteral("INSERT INTO operatori (codice) VALUES (?)"), {QStringLiteral("01")});
    transaction.commit();
}

} // namespace db
