/*
 * Turns table definitions into SQL for an open database through the dialect and runs it with
 * execute. hasTable looks a name up among both tables and views. createTable issues one CREATE
 * TABLE and then one CREATE INDEX for each index. addColumn issues a single ALTER TABLE ADD
 * COLUMN.
 */
#include "db/schemaops.h"

#include "db/dialect.h"
#include "db/query.h"

namespace db {

bool hasTable(const QSqlDatabase &base, const QString &name)
{
    // Views are included, so a view whose name matches a wanted table also makes this return true.
    const QStringList names = dialect::tableNames(base) + dialect::viewNames(base);
    for (const QString &existing : names) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void createTable(const QSqlDatabase &base, const TableDef &table)
{
    // The columns an index is built on hold codes; they compare exactly (see TextKind).
    QStringList keys;
    // A column that appears in any index, unique or not, gets the Key text kind; a column listed
    // in two indexes simply appears twice in keys.
    for (const IndexDef &index : table.indexes)
        keys += index.columns;
    QStringList clauses;
    for (const ColumnDef &column : table.columns)
        clauses << dialect::columnClause(base, column,
                                         keys.contains(column.name, Qt::CaseInsensitive) ? dialect::TextKind::Key
                                                                                         : dialect::TextKind::Words);
    execute(base, QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, clauses.join(QStringLiteral(", "))));
    for (const IndexDef &index : table.indexes) {
        QStringList columns;
        for (const QString &column : index.columns)
            columns << dialect::quotedName(column);
        // Indexes are made after the table, each by its own statement, in the order the definition
        // lists them.
        execute(base, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                          .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), index.name,
                               table.name, columns.join(QStringLiteral(", "))));
    }
}

void addColumn(const QSqlDatabase &base, const QString &table, const ColumnDef &column)
{
    execute(base, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                      .arg(table, dialect::columnClause(base, column)));
}

} // namespace db
