#pragma once

#include "db/schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// How the database engine spells things. Every line that depends on the engine (SQLite, the
// embedded default; PostgreSQL for several workstations) lives behind these functions.
namespace db::dialect {

bool isSqlite(const QSqlDatabase &base);
bool isPostgresql(const QSqlDatabase &base);

// A statement object as the engine reads results best: forward-only on SQLite; on PostgreSQL
// whole results, because a forward-only query there streams its rows and loses the rest as
// soon as another statement runs on the connection before it is read through.
QSqlQuery newQuery(const QSqlDatabase &base);

// Settings applied once to a freshly opened connection. On SQLite it gives the connection the
// program's text rules (db/textorder.h) as its NOCASE collation and its LIKE, so that every
// statement compares, finds and sorts Italian text as the office expects; the file keeps the
// standard meaning of its collations for any other client. On PostgreSQL it sets how long a
// statement waits for a lock another workstation holds.
void prepareConnection(QSqlDatabase &base);

// Makes what the text columns of a new table need, when missing: on PostgreSQL the Italian
// collation (case folded, accents kept). Returns how many objects it made.
int ensureTextRules(const QSqlDatabase &base);
// Whether ensureTextRules would make nothing; found by reading alone.
bool textRulesPresent(const QSqlDatabase &base);

// "column LIKE ? ESCAPE '\'" as the engine finds Italian text by part without regard to case.
QString likeClause(const QSqlDatabase &base, const QString &column);

// Why the schema of a freshly opened file cannot be read (not a database, damaged, locked by
// another program); an invalid error when it can.
QSqlError schemaError(const QSqlDatabase &base);

// The engine's own check of every page of the file: empty when the file is intact, else its
// first findings and how many there are in all. Throws DbError when the check cannot even run.
// Reads the whole file.
QString damage(const QSqlDatabase &base);

// Starts a transaction that writes. SQLite takes the write lock at once (BEGIN IMMEDIATE), so
// while another program writes it waits the connection's busy time instead of failing at its
// first write with "database is locked". PostgreSQL writers take turns the same way through one
// advisory lock held to the end of the transaction, waited for up to the connection's lock
// timeout. Throws DbError (in use by another program when the wait runs out); no transaction
// stays open then.
void beginWriteTransaction(QSqlDatabase &base);

// Starts a transaction that only reads and sees the whole database as it stood at its first
// read, whatever other workstations commit meanwhile (on SQLite it keeps writers waiting until
// it ends). End it with ROLLBACK.
void beginReadSnapshot(const QSqlDatabase &base);

// After rows were written with their own counter values: the next row a table's counter gives
// comes after the highest one (PostgreSQL's sequences do not follow such writes by themselves).
void continueCounters(const QSqlDatabase &base, const QString &table);

// Whether the connection is inside a transaction by the engine's own account: SQLite ends a
// transaction by itself on some failures (the disk full), whatever its callers believe.
bool inTransaction(const QSqlDatabase &base);

// How long a statement waits for a lock another program or workstation holds before it fails
// as busy. On SQLite the wait looks again every few milliseconds, so a writer that lets go for a
// moment between two batches lets the waiting ones in; on PostgreSQL it is the lock timeout.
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

// Index names, as stored.
QStringList indexNames(const QSqlDatabase &base);

// Column names of a table or view, in their order.
QStringList columnNames(const QSqlDatabase &base, const QString &table);
// A table's columns with their types, defaults and whether they take null, whatever the case of
// the name given.
QSqlRecord tableRecord(const QSqlDatabase &base, const QString &table);

} // namespace db::dialect
