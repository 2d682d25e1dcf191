#include "db/newdatabase.h"

#include "db/connections.h"
#include "db/dberror.h"
#include "db/query.h"
#include "db/schemaops.h"
#include "db/transaction.h"
#include "db/upgrade.h"

#include <QDir>
#include <QFileInfo>

namespace db {

void createCompanyDatabase(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        throw DbError(QStringLiteral("Il file esiste già: ") + path);
    if (!QDir().mkpath(file.absolutePath()))
        throw DbError(QStringLiteral("Impossibile creare la cartella ") + file.absolutePath());

    const QSqlDatabase base = openCompany(path);
    createBaseTables(base);
    upgradeSchema(base);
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
