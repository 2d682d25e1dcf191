#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {

struct CompanyCopy {
    // Replaces what the destination holds (a file or a database that holds tables is refused
    // otherwise).
    bool replace = false;
    // Refreshes only these tables of an existing company (the accounting suite's chart of
    // accounts, operators and configuration); empty copies the whole company.
    QStringList onlyTables;
};

struct CopiedTable {
    QString name;
    int rows = 0;
};

// Copies a company from one location to another (a SQLite file or a server database, either
// way): every table with its rows, the program's views made anew. The source is read as one
// consistent picture, so a copy taken while workstations write is whole; the destination is
// written as one unit (a new file moved into place once complete, one server transaction), and
// only after the row count of every table matched the source's. Throws DbError.
QList<CopiedTable> copyCompany(const QString &source, const QString &destination, const CompanyCopy &how);

} // namespace db
