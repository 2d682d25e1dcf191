/*
 * Copies a company database to another location, a SQLite file or a server database, in either
 * direction. copyCompany resolves both locations and refuses a pair that names the same company.
 * It opens the source under a fixed connection name inside a read snapshot and hands it to
 * copyIntoServer or copyIntoFile; whatever happens, the snapshot is then rolled back and both
 * fixed-name connections are closed. A whole copy goes through copyWhole, which rebuilds the
 * destination's schema and then copies each source table with copyTable, checking row counts,
 * inside one destination transaction. A copy with onlyTables goes through copyOnly, which only
 * refreshes tables both sides already have.
 */
#include "db/companycopy.h"

#include "db/connections.h"
#include "db/copyrows.h"
#include "db/dberror.h"
#include "db/dialect.h"
#include "db/location.h"
#include "db/newdatabase.h"
#include "db/query.h"
#include "db/schemaops.h"
#include "db/serverdatabase.h"
#include "db/transaction.h"
#include "db/upgrade.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlField>
#include <QSqlRecord>
#include <QTemporaryFile>

#include <filesystem>

namespace db {
namespace {

// The helpers open the destination under destinationName and copyCompany opens the source under
// sourceName; both are closed by these names on every way out of copyCompany.
const QString sourceName = QStringLiteral("zeb_copy_source");
const QString destinationName = QStringLiteral("zeb_copy_destination");

// The kind of column a table of the source needs in the destination, from its values' type.
ColType kindOf(const QSqlField &field)
{
    // Chooses by the Qt type the driver reports for the column; text and any type not listed here
    // fall to Memo, so a column of any type still gets made.
    switch (field.metaType().id()) {
    case QMetaType::Bool:
        return ColType::YesNo;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return ColType::Long;
    case QMetaType::Double:
        return ColType::Double;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ColType::DateTime;
    case QMetaType::QByteArray:
        return ColType::Binary;
    default:
        return ColType::Memo;
    }
}

// The condition is never true, so no rows are read, yet the result still describes every column
// with its name and type.
QSqlRecord emptyRecord(const QSqlDatabase &base, const QString &table)
{
    return select(base, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(dialect::quotedName(table))).record();
}

int rowCount(const QSqlDatabase &base, const QString &table)
{
    // An empty result gives 0.
    QSqlQuery query = select(base, QStringLiteral("SELECT COUNT(*) FROM %1").arg(dialect::quotedName(table)));
    return query.next() ? query.value(0).toInt() : 0;
}

// Case-insensitive search that returns the name as spelled in the list, or an empty string when
// absent, which callers test with isEmpty; the list {"PIACON"} and the name "piacon" give
// "PIACON".
QString named(const QStringList &names, const QString &name)
{
    for (const QString &existing : names) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return existing;
    }
    return QString();
}

// The source's own tables, the engine's bookkeeping aside.
QStringList sourceTables(const QSqlDatabase &base)
{
    QStringList tables;
    // Any name starting with sqlite_, in any case, is left out, so the engine's own tables are
    // neither created nor filled in the destination.
    for (const QString &table : dialect::tableNames(base)) {
        if (!table.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            tables << table;
    }
    return tables;
}

// A table of the source the destination lacks, or columns it lacks, made from the source's.
void makeRoomFor(const QSqlDatabase &from, const QSqlDatabase &to, const QString &table)
{
    const QSqlRecord source = emptyRecord(from, table);
    // A missing table is made with every source column in source order. An existing one only gains
    // the columns it lacks, matched without regard to case; its other columns and their types stay
    // as they are.
    if (!hasTable(to, table)) {
        TableDef made{table, {}, {}};
        for (int i = 0; i < source.count(); ++i)
            made.columns.append({source.fieldName(i), kindOf(source.field(i))});
        createTable(to, made);
        return;
    }
    const QStringList present = dialect::columnNames(to, table);
    for (int i = 0; i < source.count(); ++i) {
        if (!present.contains(source.fieldName(i), Qt::CaseInsensitive))
            addColumn(to, table, {source.fieldName(i), kindOf(source.field(i))});
    }
}

CopiedTable copyTable(const QSqlDatabase &from, const QSqlDatabase &to, const QString &table)
{
    // Counted before the destination is emptied and filled, so the check below compares against
    // the source as the snapshot shows it.
    const int expected = rowCount(from, table);
    // The table is emptied first, so rows replace whatever createBaseTables or an earlier copy
    // left there instead of adding to it.
    execute(to, QStringLiteral("DELETE FROM %1").arg(dialect::quotedName(table)));
    const int copied = copyRows(from, QStringLiteral("SELECT * FROM %1").arg(dialect::quotedName(table)), {}, to, table);
    const int found = rowCount(to, table);
    // Both numbers must equal the source's count: copied is what copyRows inserted, found is what
    // the table holds afterwards. With 120 source rows and 119 found, the error reports 120 and
    // 119. If no column name matched, copyRows returns 0, so any non-empty source table fails
    // here.
    if (copied != expected || found != expected)
        throw DbError(QStringLiteral("Copia di %1 non riuscita: %2 righe nella sorgente, %3 nella destinazione")
                          .arg(table)
                          .arg(expected)
                          .arg(found));
    // Runs only once the counts agree, on a table that holds exactly the source's rows.
    dialect::continueCounters(to, table);
    return {table, found};
}

QList<CopiedTable> copyWhole(const QSqlDatabase &from, const QSqlDatabase &to, bool replace)
{
    // Everything below, the drops included, happens in this destination transaction; commit is
    // reached only when every table has been copied and checked.
    Transaction transaction(to);
    // A destination holding any table is refused unless replace is set. With it, views are dropped
    // before tables, so no table is dropped while a view still refers to it.
    if (!dialect::tableNames(to).isEmpty()) {
        if (!replace)
            throw DbError(QStringLiteral("La destinazione contiene già delle tabelle (--sostituisci per sostituirle)"));
        for (const QString &view : dialect::viewNames(to))
            execute(to, QStringLiteral("DROP VIEW ") + dialect::quotedName(view));
        for (const QString &table : dialect::tableNames(to))
            execute(to, QStringLiteral("DROP TABLE ") + dialect::quotedName(table));
    }
    // The program's own tables and views are made fresh first; makeRoomFor then fits the source
    // tables into them.
    createBaseTables(to);
    upgradeSchema(to);
    // Read after the upgrade, so it holds the views the current schema defines. A source table
    // carrying one of those names, in any case, marks a source of an earlier schema, and the copy
    // stops.
    const QStringList views = dialect::viewNames(to);
    QList<CopiedTable> copied;
    // Each source table is given room and then copied, in the order tableNames reports them.
    for (const QString &table : sourceTables(from)) {
        if (!named(views, table).isEmpty())
            throw DbError(QStringLiteral("La sorgente ha una tabella %1 di una versione precedente: "
                                         "aggiornarla prima con zebadmin upgrade")
                              .arg(table));
        makeRoomFor(from, to, table);
        copied << copyTable(from, to, table);
    }
    transaction.commit();
    return copied;
}

QList<CopiedTable> copyOnly(const QSqlDatabase &from, const QSqlDatabase &to, const QStringList &only)
{
    // Both lists are read once, and a table is copied only if both sides already have it; no table
    // or column is created. A name such as " piacon " is trimmed, matched in any case and copied
    // under the source's spelling. A name given twice is copied twice and listed twice.
    const QStringList sources = sourceTables(from);
    const QStringList targets = dialect::tableNames(to);
    Transaction transaction(to);
    QList<CopiedTable> copied;
    for (const QString &wanted : only) {
        const QString table = named(sources, wanted.trimmed());
        if (table.isEmpty() || named(targets, table).isEmpty())
            throw DbError(QStringLiteral("Tabella inesistente: ") + wanted.trimmed());
        copied << copyTable(from, to, table);
    }
    transaction.commit();
    return copied;
}

bool sameCompany(const QString &source, const QString &destination)
{
    // A server location and a file are never the same company. Server locations compare by their
    // parsed text and files by absolute path, so "a.db" and its full path match.
    if (isServerLocation(source) != isServerLocation(destination))
        return false;
    if (isServerLocation(source))
        return parseServerLocation(source).text() == parseServerLocation(destination).text();
    return QFileInfo(source).absoluteFilePath() == QFileInfo(destination).absoluteFilePath();
}

// Into a file: built under a temporary name beside it and moved into place once complete.
QList<CopiedTable> copyIntoFile(const QSqlDatabase &from, const QString &path, const CompanyCopy &how)
{
    // A refresh of named tables writes straight into the existing file, with no temporary file and
    // no replace check.
    if (!how.onlyTables.isEmpty()) {
        const QSqlDatabase to = openConnection(destinationName, path);
        return copyOnly(from, to, how.onlyTables);
    }
    const QFileInfo file(path);
    // An existing file is refused unless replace is set; the folder is created when missing.
    if (file.exists() && !how.replace)
        throw DbError(QStringLiteral("Il file esiste già: %1 (--sostituisci per sostituirlo)").arg(path));
    if (!QDir().mkpath(file.absolutePath()))
        throw DbError(QStringLiteral("Impossibile creare la cartella ") + file.absolutePath());
    // The temporary file sits beside the target, so the final rename stays within one folder;
    // QTemporaryFile fills the X's with a unique part.
    QTemporaryFile building(file.absoluteFilePath() + QStringLiteral(".XXXXXX.tmp"));
    if (!building.open())
        throw DbError(QStringLiteral("Impossibile creare il file ") + path);
    // Closed at once because only its name is wanted, for the SQLite connection to open. The
    // object still removes the file if the copy fails before the rename.
    building.close();
    QList<CopiedTable> copied;
    {
        const QSqlDatabase to = openConnection(destinationName, building.fileName(), IfMissing::Create);
        // replace is false because the freshly made file holds no tables; the replace check was
        // already made against the real path.
        copied = copyWhole(from, to, false);
    }
    closeConnection(destinationName);
    std::error_code failure;
    // Moves the finished file to the real path, over any existing one. On failure the operating
    // system's message is reported, and the temporary file is still removed when building is
    // destroyed.
    std::filesystem::rename(building.fileName().toStdString(), file.absoluteFilePath().toStdString(), failure);
    if (failure)
        throw DbError(QStringLiteral("Impossibile scrivere ") + path + QStringLiteral(": ")
                      + QString::fromStdString(failure.message()));
    // The temporary name no longer exists after the rename, so automatic removal is turned off
    // before building is destroyed.
    building.setAutoRemove(false);
    return copied;
}

QList<CopiedTable> copyIntoServer(const QSqlDatabase &from, const QString &location, const CompanyCopy &how)
{
    // Only a whole copy asks for the server database to be made; a refresh of named tables expects
    // it to exist already.
    if (how.onlyTables.isEmpty())
        ensureServerDatabase(location);
    const QSqlDatabase to = openConnection(destinationName, location);
    // replace matters only to copyWhole; copyOnly never drops anything.
    return how.onlyTables.isEmpty() ? copyWhole(from, to, how.replace) : copyOnly(from, to, how.onlyTables);
}

} // namespace

QList<CopiedTable> copyCompany(const QString &source, const QString &destination, const CompanyCopy &how)
{
    // Both names are resolved first, so sameCompany also catches two spellings of one company.
    const QString from = companyLocation(source);
    const QString to = companyLocation(destination);
    if (sameCompany(from, to))
        throw DbError(QStringLiteral("Sorgente e destinazione coincidono: ") + destination);
    QList<CopiedTable> copied;
    try {
        const QSqlDatabase base = openConnection(sourceName, from);
        // The source is read inside one snapshot. Because nothing is written to it, the snapshot
        // is ended with ROLLBACK both on success and on failure.
        dialect::beginReadSnapshot(base);
        try {
            copied = isServerLocation(to) ? copyIntoServer(base, to, how) : copyIntoFile(base, to, how);
        } catch (...) {
            execute(base, QStringLiteral("ROLLBACK"));
            throw;
        }
        execute(base, QStringLiteral("ROLLBACK"));
    } catch (...) {
        closeConnection(destinationName);
        closeConnection(sourceName);
        throw;
    }
    // copyIntoFile may already have closed the destination; both names are closed here on the way
    // out.
    closeConnection(destinationName);
    closeConnection(sourceName);
    return copied;
}

} // namespace db
