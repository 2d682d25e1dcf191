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

// The tables the upgrade creates, by the step that creates them.
const TableDef *createdBy(const UpgradeStep &step)
{
    const QString name = step.table.toUpper();
    if (name == QLatin1String("FOGLILAV"))
        return &foglilavTable();
    if (name == QLatin1String("FREDDO_FERMATE"))
        return &freddoFermateTable();
    if (name == QLatin1String("FREDDO_FATTURE"))
        return &zebParametriTable();
    return nullptr;
}

// Whether the upgrade would write anything, found by reading alone.
bool upgradeNeeded(const QSqlDatabase &base)
{
    for (const UpgradeStep &step : upgradeSteps()) {
        const TableDef *created = createdBy(step);
        if ((created && !hasTable(base, created->name)) || !hasTable(base, step.table))
            return true;
        const QStringList present = dialect::columnNames(base, step.table);
        for (const ColumnDef &column : step.columns) {
            if (!present.contains(column.name, Qt::CaseInsensitive))
                return true;
        }
    }
    return !hasTable(base, zebAziendaTable().name) || !viewsCurrent(base);
}

} // namespace

int upgradeSchema(const QSqlDatabase &base)
{
    // A file that is already current is only read: another workstation's long work on it does
    // not keep this program from starting.
    if (!upgradeNeeded(base))
        return 0;
    Transaction transaction(base);
    int added = 0;
    for (const UpgradeStep &step : upgradeSteps()) {
        if (const TableDef *created = createdBy(step))
            added += createIfMissing(base, *created);
        added += addMissingColumns(base, step);
    }
    added += createIfMissing(base, zebAziendaTable());
    added += ensureViews(base);
    transaction.commit();
    return added;
}

} // namespace db
