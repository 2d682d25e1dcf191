#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace db {

// Column kinds in the company file's own terms; the dialect turns them into SQL types.
enum class ColType {
    Text,     // Text(n): n = size, 0 = engine default (255)
    Memo,     // long text
    Integer,  // 16-bit whole number
    Long,     // 32-bit whole number
    Single,   // 4-byte floating point
    Double,   // 8-byte floating point
    Currency, // money amounts written by the accounting side
    DateTime, // stored as ISO "yyyy-mm-dd"
    YesNo,    // 0 / 1
    Binary    // bytes (an image)
};

struct ColumnDef {
    QString name;
    ColType type = ColType::Text;
    int size = 0;
    bool autoIncrement = false;
};

struct IndexDef {
    QString name;
    QStringList columns;
    bool unique = false;
};

struct TableDef {
    QString name;
    QList<ColumnDef> columns;
    QList<IndexDef> indexes;
};

// stem1 .. stemN, all of one kind (the six rows of a work report, the four drivers...).
QList<ColumnDef> numberedColumns(const QString &stem, int from, int to, ColType type, int size = 0);

// Tables a company file holds before the program's upgrade first runs: the accounting suite's
// own tables and the program's older tables, with the columns the screens read and write.
const QList<TableDef> &baseCatalogue();

// Tables the upgrade creates when they are missing, in the upgrade's order.
const TableDef &foglilavTable();
const TableDef &freddoFermateTable();
const TableDef &zebParametriTable();
// The hire company's own identity (one record), which heads the printouts.
const TableDef &zebAziendaTable();

// One step of the upgrade: the columns it adds to a table when missing.
struct UpgradeStep {
    QString table;
    QList<ColumnDef> columns;
};
const QList<UpgradeStep> &upgradeSteps();

} // namespace db
