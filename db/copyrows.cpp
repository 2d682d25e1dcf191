/*
 * Copies the rows of a select into a table of another database through one prepared INSERT, inside
 * a transaction on the target. Columns are paired by name before any row is read. Each value bound
 * for a column the target reports as boolean is turned into a bool on the way.
 */
#include "db/copyrows.h"

#include "db/dialect.h"
#include "db/query.h"
#include "db/transaction.h"

#include <QSqlField>
#include <QSqlRecord>

namespace db {

int copyRows(const QSqlDatabase &from, const QString &selectSql, const QVariantList &values,
             const QSqlDatabase &to, const QString &table)
{
    QSqlQuery source = select(from, selectSql, values);
    const QSqlRecord record = source.record();
    const QStringList targetColumns = dialect::columnNames(to, table);

    QList<int> sourceIndexes;
    QStringList names;
    // For each source field, in source order, takes the first target column equal to it in any
    // case. The target's spelling goes into the INSERT, so "ragsoc" lands in "RagSoc".
    for (int i = 0; i < record.count(); ++i) {
        for (const QString &target : targetColumns) {
            if (target.compare(record.fieldName(i), Qt::CaseInsensitive) == 0) {
                sourceIndexes << i;
                names << target;
                break;
            }
        }
    }
    // With no shared column, nothing is inserted and 0 is returned.
    if (names.isEmpty())
        return 0;
    // A yes/no value read as 0/1 from SQLite is no boolean to PostgreSQL.
    const QString target = dialect::quotedName(table);
    const QSqlRecord targetRecord = select(to, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(target)).record();
    QList<bool> yesNo;
    for (const QString &name : std::as_const(names))
        yesNo << (targetRecord.field(name).metaType().id() == QMetaType::Bool);

    QStringList marks(names.size(), QStringLiteral("?"));
    Transaction transaction(to);
    QStringList quoted;
    for (const QString &name : std::as_const(names))
        quoted << dialect::quotedName(name);
    QSqlQuery insert = prepare(to, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(target, quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    int count = 0;
    // One buffer, sized to the paired columns, is reused for every row.
    QVariantList row(sourceIndexes.size());
    while (source.next()) {
        for (int i = 0; i < sourceIndexes.size(); ++i) {
            const QVariant value = source.value(sourceIndexes.at(i));
            // A null stays null instead of becoming false; 0 or 1 becomes false or true.
            row[i] = yesNo.at(i) && !value.isNull() ? QVariant(value.toBool()) : value;
        }
        run(insert, row);
        ++count;
    }
    transaction.commit();
    return count;
}

} // namespace db
