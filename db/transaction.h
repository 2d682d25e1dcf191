#pragma once

#include <QSqlDatabase>

namespace db {

// Everything a command writes lands together or not at all: the guard rolls back unless
// commit() ran. A guard opened while another is active on the same connection joins it, and
// only the outermost one commits.
class Transaction final {
public:
    explicit Transaction(QSqlDatabase base);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    QSqlDatabase m_base;
    bool m_outer = false;
    bool m_done = false;
};

} // namespace db
