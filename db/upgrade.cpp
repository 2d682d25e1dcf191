#include "db/upgrade.h"

#include "db/dberror.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/schemaops.h"
#include "db/transaction.h"
#include "db/views.h"

namespace db {
namespace {

int createIfMissing(const QSqlDatabase &base, const TableDef &table)
{
    if (hasTable(base, table.name))
        return 0;
    createTable(base, table);
    return 1;
}

int addMissingColumns(const QSqlDatabase &base, const UpgradeStep &step)
{
    if (!hasTable(base, step.table))
        throw DbError(QStringLiteral("Tabella inesistente: ") + step.table);
    // The engine matches column names regardless of case, so the upgrade does too: a column
    // stored as "Matricola" is the "MATRICOLA" the step wants.
    const QStringList present = dialect::columnNames(base, step.table);
    int added = 0;
    for (const ColumnDef &column : step.columns) {
        if (present.contains(column.name, Qt::CaseInsensitive))
            continue;
        addColumn(base, step.table, column);
        ++added;
    }
    return added;
}

} // namespace

int upgradeSchema(const QSqlDatabase &base)
{
    Transaction transaction(base);
    int added = 0;
    for (const UpgradeStep &step : upgradeSteps()) {
        const QString name = step.table.toUpper();
        if (name == QLatin1String("FOGLILAV"))
            added += createIfMissing(base, foglilavTable());
        else if (name == QLatin1String("FREDDO_FERMATE"))
            added += createIfMissing(base, freddoFermateTable());
        else if (name == QLatin1String("FREDDO_FATTURE"))
            added += createIfMissing(base, zebParametriTable());
        added += addMissingColumns(base, step);
    }
    added += createIfMissing(base, zebAziendaTable());
    added += ensureViews(base);
    transaction.commit();
    return added;
}

} // namespace db
