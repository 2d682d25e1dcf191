#pragma once

#include <QSqlDatabase>

namespace db {

// Everything a command writes lands together or not at all: the guard rolls back unless
// commit() ran. A guard opened while another is active on the same connection joins it, and
// only the outermost one commits. A commit that fails (the file busy, the disk full) is rolled
// back before it is told, so the connection is never left inside the transaction.
class Transaction final {
public:
    explicit Transaction(QSqlDatabase base);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Throws DbError when the commit fails; nothing of the transaction has landed then.
    void commit();

private:
    QSqlDatabase m_base;
    bool m_outer = false;
    bool m_done = false;
};

// A part of an open transaction that is undone alone: what was written since it began is rolled
// back unless release() ran, and the rest of the transaction stays. Needs an open Transaction
// on the connection, which the engine still holds (a long run keeps each of its units whole
// without a commit per unit): outside one, a savepoint would commit by itself.
class Savepoint final {
public:
    explicit Savepoint(QSqlDatabase base);
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

    void release();

private:
    QSqlDatabase m_base;
    QString m_name;
    bool m_done = false;
};

} // namespace db
