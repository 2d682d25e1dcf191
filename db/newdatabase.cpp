/*
 * Builds a new company database under a temporary name beside the target path, creates the base
 * tables, upgrades the schema and runs the optional filler, then renames it into place and opens
 * it as the company. createBaseTables creates every catalogue table and the operator "01" inside
 * one transaction, committed only after both.
 */
#include "db/newdatabase.h"

#include "db/connections.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/schemaops.h"
#include "db/transaction.h"
#include "db/upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace db {

void createCompanyDatabase(const QString &path, const std::function<void(const QSqlDatabase &)> &fill)
{
    const QFileInfo file(path);
    if (file.exists())
        throw DbError(QStringLiteral("Il file esiste già: ") + path);
    // A mistyped folder would otherwise be made, and the company file land where nobody looks.
    if (!file.absoluteDir().exists())
        throw DbError(QStringLiteral("La cartella %1 non esiste").arg(QDir::toNativeSeparators(file.absolutePath())));

    // Same folder as the target, so the final rename stays within one file system; QTemporaryFile
    // replaces XXXXXX with a unique part.
    QTemporaryFile building(file.absoluteFilePath() + QStringLiteral(".XXXXXX.tmp"));
    if (!building.open())
        throw DbError(QStringLiteral("Impossibile creare il file ") + path);
    // The empty file only reserves the name; the database is then opened on it by name, and the
    // object still removes it if anything throws.
    building.close();
    try {
        const QSqlDatabase base = openCompany(building.fileName(), QString(), IfMissing::Create);
        createBaseTables(base);
        upgradeSchema(base);
        if (fill)
            fill(base);
    } catch (...) {
        // The connection is closed before rethrowing, so the temporary file is no longer held by
        // it when it is removed.
        closeCompany();
        throw;
    }
    closeCompany();
    // Never over a file that appeared meanwhile.
    if (!QFile::rename(building.fileName(), path))
        throw DbError(QStringLiteral("Il file esiste già: ") + path);
    building.setAutoRemove(false);
    // Reopened at the final path, so the company connection no longer names the temporary file.
    openCompany(path);
}

void createBaseTables(const QSqlDatabase &base)
{
    Transaction transaction(base);
    for (const TableDef &table : baseCatalogue())
        createTable(base, table);
    execute(base, QStringLiteral("INSERT INTO operatori (codice) VALUES (?)"), {QStringLiteral("01")});
    transaction.commit();
}

} // namespace db
