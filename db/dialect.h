#pragma once

#include "db/schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

// How the database engine spells things. Every line that depends on the engine (SQLite today,
// PostgreSQL for shared installations later) lives behind these functions.
namespace db::dialect {

bool isSqlite(const QSqlDatabase &base);

// Settings applied once to a freshly opened connection. On SQLite it gives the connection the
// program's text rules (db/textorder.h) as its NOCASE collation and its LIKE, so that every
// statement compares, finds and sorts Italian text as the office expects; the file keeps the
// standard meaning of its collations for any other client.
void prepareConnection(QSqlDatabase &base);

// Why the schema of a freshly opened file cannot be read (not a database, damaged, locked by
// another program); an invalid error when it can.
QSqlError schemaError(const QSqlDatabase &base);

// The engine's own check of every page of the file: empty when the file is intact, else its
// first findings and how many there are in all. Throws DbError when the check cannot even run.
// Reads the whole file.
QString damage(const QSqlDatabase &base);

// Starts a transaction that writes. SQLite takes the write lock at once (BEGIN IMMEDIATE), so
// while another program writes it waits the connection's busy time instead of failing at its
// first write with "database is locked". Throws DbError.
void beginWriteTransaction(QSqlDatabase &base);

// Whether the connection is inside a transaction by the engine's own account: SQLite ends a
// transaction by itself on some failures (the disk full), whatever its callers believe.
bool inTransaction(const QSqlDatabase &base);

// How long a statement waits for a lock another program holds before it fails as busy. The
// wait looks again every few milliseconds, so a writer that lets go for a moment between two
// batches lets the waiting ones in.
constexpr int defaultBusyMilliseconds = 5000;
void setBusyTime(QSqlDatabase &base, int milliseconds);

// A table or column name as SQL text: quoted when it is not a plain identifier (the local
// customers' "ragione soc").
QString quotedName(const QString &name);

// How a text column compares: names, descriptions, notes without regard to case and in Italian
// order (the connection's NOCASE); the codes an index is built on exactly, byte by byte, so that
// their indexes are in the same order for the program and for any other SQLite client.
enum class TextKind { Words, Key };

// The column clause of a CREATE TABLE or ALTER TABLE ADD COLUMN.
QString columnClause(const QSqlDatabase &base, const ColumnDef &column, TextKind kind = TextKind::Words);

// Table names as stored, views included.
QStringList tableNames(const QSqlDatabase &base);
QStringList viewNames(const QSqlDatabase &base);

// Column names of a table or view, in their order.
QStringList columnNames(const QSqlDatabase &base, const QString &table);

// Trigger names, to keep the writable views in place.
QStringList triggerNames(const QSqlDatabase &base);

} // namespace db::dialect
