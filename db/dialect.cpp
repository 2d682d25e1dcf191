#include "db/dialect.h"

#include "db/dberror.h"
#include "db/textorder.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <thread>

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
    if (plain.match(name).hasMatch())
        return name;
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool isSqlite(const QSqlDatabase &base)
{
    return base.driverName() == QLatin1String("QSQLITE");
}

namespace {

int italianCollation(void *, int aLength, const void *a, int bLength, const void *b)
{
    return textorder::compare(static_cast<const char *>(a), aLength, static_cast<const char *>(b), bLength);
}

QStringView textArgument(sqlite3_value *value)
{
    const auto *text = static_cast<const QChar *>(sqlite3_value_text16(value));
    return QStringView(text, sqlite3_value_bytes16(value) / qsizetype(sizeof(QChar)));
}

// like(pattern, text [, escape]), what "text LIKE pattern [ESCAPE escape]" calls.
void italianLike(sqlite3_context *context, int count, sqlite3_value **values)
{
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(values[i]) == SQLITE_NULL)
            return sqlite3_result_null(context);
    }
    QChar escape;
    if (count == 3) {
        const QStringView given = textArgument(values[2]);
        if (given.size() != 1)
            return sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
        escape = given.at(0);
    }
    // Each value is read once: reading it again in another form may move its text.
    const QStringView pattern = textArgument(values[0]);
    sqlite3_result_int(context, textorder::like(pattern, textArgument(values[1]), escape) ? 1 : 0);
}

sqlite3 *handleOf(const QSqlDatabase &base)
{
    const QVariant handle = base.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

void prepareConnection(QSqlDatabase &base)
{
    if (!isSqlite(base))
        return;
    // Before any statement: the engine keeps a collation while statements use it.
    sqlite3 *handle = handleOf(base);
    if (!handle)
        throw DbError(QStringLiteral("Connessione SQLite non disponibile"));
    const int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    if (sqlite3_create_collation_v2(handle, "NOCASE", SQLITE_UTF8, nullptr, italianCollation, nullptr) != SQLITE_OK
        || sqlite3_create_function_v2(handle, "like", 2, flags, nullptr, italianLike, nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_create_function_v2(handle, "like", 3, flags, nullptr, italianLike, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(handle)));
    // Another program (the accounting suite, another workstation) may hold the file a moment.
    setBusyTime(base, defaultBusyMilliseconds);
}

namespace {

// SQLite's own waiting sleeps longer and longer, up to 100 ms between two looks: a writer that
// lets go for a few milliseconds between its batches would keep the file for the whole run.
// This one looks every 2 ms until the connection's busy time has passed.
int waitForLock(void *milliseconds, int attempts)
{
    // A thread waits for one lock at a time, and the first call of each wait counts 0 attempts.
    thread_local QElapsedTimer waiting;
    if (attempts == 0)
        waiting.start();
    if (waiting.elapsed() >= qint64(reinterpret_cast<std::intptr_t>(milliseconds)))
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return 1;
}

} // namespace

void setBusyTime(QSqlDatabase &base, int milliseconds)
{
    if (!isSqlite(base))
        return;
    sqlite3 *handle = handleOf(base);
    if (!handle)
        throw DbError(QStringLiteral("Connessione SQLite non disponibile"));
    sqlite3_busy_handler(handle, waitForLock, reinterpret_cast<void *>(std::intptr_t(milliseconds)));
}

bool inTransaction(const QSqlDatabase &base)
{
    // Other engines end a transaction only when told to.
    if (!isSqlite(base))
        return true;
    sqlite3 *handle = handleOf(base);
    return handle && sqlite3_get_autocommit(handle) == 0;
}

QSqlError schemaError(const QSqlDatabase &base)
{
    if (!isSqlite(base))
        return QSqlError();
    QSqlQuery query(base);
    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && query.next())
        return QSqlError();
    return query.lastError();
}

QString damage(const QSqlDatabase &base)
{
    if (!isSqlite(base))
        return QString();
    QSqlQuery query(base);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        throw DbError(QString(), query.lastError());
    // One finding per line; a row may hold several, under a heading naming the database.
    QStringList findings;
    while (query.next()) {
        const QStringList lines = query.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            if (!line.startsWith(QLatin1String("***")))
                findings << line.trimmed();
        }
    }
    if (query.lastError().isValid())
        throw DbError(QString(), query.lastError());
    if (findings.isEmpty() || findings == QStringList{QStringLiteral("ok")})
        return QString();
    constexpr int shown = 3;
    QString text = findings.mid(0, shown).join(QStringLiteral("; "));
    if (findings.size() > shown)
        text += QStringLiteral("; e altri %1 problemi").arg(findings.size() - shown);
    return text;
}

void beginWriteTransaction(QSqlDatabase &base)
{
    if (!isSqlite(base)) {
        if (!base.transaction())
            throw DbError(QStringLiteral("Inizio transazione"), base.lastError());
        return;
    }
    QSqlQuery begin(base);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        throw DbError(QStringLiteral("Inizio transazione"), begin.lastError());
}

QString columnClause(const QSqlDatabase &base, const ColumnDef &column, TextKind kind)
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
    if (sqlite && kind == TextKind::Words && (column.type == ColType::Text || column.type == ColType::Memo))
        clause += QStringLiteral(" COLLATE NOCASE");
    if (column.type == ColType::YesNo)
        clause += QStringLiteral(" NOT NULL DEFAULT 0");
    return clause;
}

// Read from the catalogue directly: the driver's own list says nothing when it cannot be read,
// and an upgrade would then take every table for missing.
QStringList tableNames(const QSqlDatabase &base)
{
    return isSqlite(base) ? namesFromMaster(base, QStringLiteral("table")) : base.tables(QSql::Tables);
}

QStringList viewNames(const QSqlDatabase &base)
{
    return isSqlite(base) ? namesFromMaster(base, QStringLiteral("view")) : base.tables(QSql::Views);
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
