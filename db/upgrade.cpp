#include "db/upgrade.h"

#include "db/dberror.h"
#include "db/dialect.h"
#include "db/query.h"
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

const QString noteKeyIndex = QStringLiteral("NOLEGGIFREDDO_rifdoc_unico");

bool hasNoteKeyIndex(const QSqlDatabase &base)
{
    return dialect::indexNames(base).contains(noteKeyIndex, Qt::CaseInsensitive);
}

// Two notes with one key are two delivery notes with the same number: the key is unique from
// the moment the data allows it; until then the upgrade names the keys in the way.
int ensureNoteKeyIndex(const QSqlDatabase &base, QStringList *findings)
{
    if (hasNoteKeyIndex(base))
        return 0;
    QSqlQuery repeated = select(base, QStringLiteral("SELECT rifdoc, COUNT(*) FROM NOLEGGIFREDDO WHERE rifdoc IS NOT NULL "
                                                     "GROUP BY rifdoc HAVING COUNT(*) > 1 ORDER BY rifdoc"));
    QStringList keys;
    while (repeated.next())
        keys << QStringLiteral("%1 (%2 DDT)").arg(repeated.value(0).toString(), repeated.value(1).toString());
    if (!keys.isEmpty()) {
        if (findings)
            *findings << QStringLiteral("Numeri di DDT ripetuti: ") + keys.join(QStringLiteral(", "))
                             + QStringLiteral(". Correggerli perché il programma possa impedire due DDT con lo stesso numero.");
        return 0;
    }
    execute(base, QStringLiteral("CREATE UNIQUE INDEX %1 ON NOLEGGIFREDDO (rifdoc)").arg(noteKeyIndex));
    return 1;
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
    // The note key's index is looked for again while repeated numbers keep it away, so that
    // each start tells them until they are mended.
    return !hasTable(base, zebAziendaTable().name) || !dialect::textRulesPresent(base) || !hasNoteKeyIndex(base)
           || !viewsCurrent(base);
}

} // namespace

int upgradeSchema(const QSqlDatabase &base, QStringList *findings)
{
    // A file that is already current is only read: another workstation's long work on it does
    // not keep this program from starting.
    if (!upgradeNeeded(base))
        return 0;
    Transaction transaction(base);
    int added = dialect::ensureTextRules(base);
    for (const UpgradeStep &step : upgradeSteps()) {
        if (const TableDef *created = createdBy(step))
            added += createIfMissing(base, *created);
        added += addMissingColumns(base, step);
    }
    added += createIfMissing(base, zebAziendaTable());
    added += ensureNoteKeyIndex(base, findings);
    added += ensureViews(base);
    transaction.commit();
    return added;
}

} // namespace db
