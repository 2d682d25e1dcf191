#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

namespace db {

// An error of the database engine; carries the engine's own message, or what it means in
// Italian when the file itself is at fault (not a database, damaged, in use by another program,
// read-only, the disk full).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message, int number = 0);
    DbError(const QString &context, const QSqlError &error);

    // What is wrong with the file the error speaks of, in Italian; empty for any other error.
    static QString fileProblem(const QSqlError &error);
    static QString fileProblem(int number);

    QString message() const { return m_message; }
    int number() const { return m_number; }

    // The file as a whole refuses the work (full, read-only, damaged, unreadable, in use), so
    // every further write would fail alike; not a fault of one statement or one record.
    bool concernsFile() const { return !fileProblem(m_number).isEmpty(); }
    // Another program holds the file: trying again later may succeed.
    bool isBusy() const;

private:
    QString m_message;
    int m_number = 0;
};

} // namespace db
