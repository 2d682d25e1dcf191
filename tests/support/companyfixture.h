#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

class CompanyPlace;

// A temporary company file made by the same code as "zebadmin init", open as the company
// database, with a private settings file. Each test adds the handful of rows it needs. In a
// suite's run on the test server (support/testserver.h) the company is a database of its own
// there, and path() its location.
class CompanyFixture final {
public:
    CompanyFixture();
    ~CompanyFixture();

    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    QSqlDatabase base() const;

    // Runs a statement with bound values; fails the test on error.
    void exec(const QString &sql, const QVariantList &values = {}) const;
    // A row count of a table, optionally filtered by a fixed clause.
    int count(const QString &table, const QString &where = QString(), const QVariantList &values = {}) const;
    // What the connection has written to the tables so far, to compare before and after: SQLite
    // counts its changes; on PostgreSQL every row written gets a new version (xmin, ctid).
    QString writesSeen(const QStringList &tables) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CompanyPlace> m_place;
    QString m_path;
};
