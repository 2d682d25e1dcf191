#include "db/dialect.h"

#include "db/dberror.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace db::dialect {
namespace {

QStringList namesFromMaster(const QSqlDatabase &base, const QString &type)
{
    QSqlQuery query(base);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? ORDER BY name"));
    query.addBindValue(type);
    if (!query.exec())
        throw DbError(QString(), query.lastError());
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace

QString quotedName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch() ? name : QLatin1Char('"') + name + QLatin1Char('"');
}

bool isSqlite(const QSqlDatabase &base)
{
    return base.driverName() == QLatin1String("QSQLITE");
}

void prepareConnection(QSqlDatabase &base)
{
    if (!isSqlite(base))
        return;
    QSqlQuery query(base);
    // Another program (the accounting suite) may hold the file for a moment.
    query.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
}

QString columnClause(const QSqlDatabase &base, const ColumnDef &column)
{
    const bool sqlite = isSqlite(base);
    QString type;
    switch (column.type) {
    case ColType::Text:
        type = QStringLiteral("VARCHAR(%1)").arg(column.size > 0 ? column.size : 255);
        break;
    case ColType::Memo:
        type = QStringLiteral("TEXT");
        break;
    case ColType::Integer:
        type = QStringLiteral("SMALLINT");
        break;
    case ColType::Long:
        type = QStringLiteral("INTEGER");
        break;
    case ColType::Single:
        type = QStringLiteral("REAL");
        break;
    case ColType::Double:
        type = sqlite ? QStringLiteral("DOUBLE") : QStringLiteral("DOUBLE PRECISION");
        break;
    case ColType::Currency:
        type = QStringLiteral("NUMERIC(19,4)");
        break;
    case ColType::DateTime:
        type = QStringLiteral("DATE");
        break;
    case ColType::YesNo:
        type = QStringLiteral("BOOLEAN");
        break;
    case ColType::Binary:
        type = sqlite ? QStringLiteral("BLOB") : QStringLiteral("BYTEA");
        break;
    }
    QString clause = quotedName(column.name) + QLatin1Char(' ');
    if (column.autoIncrement)
        return clause + (sqlite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                : QStringLiteral("SERIAL PRIMARY KEY"));
    clause += type;
    if (sqlite && (column.type == ColType::Text || column.type == ColType::Memo))
        clause += QStringLiteral(" COLLATE NOCASE");
    if (column.type == ColType::YesNo)
        clause += QStringLiteral(" NOT NULL DEFAULT 0");
    return clause;
}

QStringList tableNames(const QSqlDatabase &base)
{
    return base.tables(QSql::Tables);
}

QStringList viewNames(const QSqlDatabase &base)
{
    return base.tables(QSql::Views);
}

QStringList columnNames(const QSqlDatabase &base, const QString &table)
{
    const QSqlRecord record = base.record(table);
    QStringList names;
    names.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

QStringList triggerNames(const QSqlDatabase &base)
{
    return namesFromMaster(base, QStringLiteral("trigger"));
}

} // namespace db::dialect
