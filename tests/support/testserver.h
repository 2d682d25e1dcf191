#pragma once

#include <QSqlDatabase>
#include <QString>

#include <memory>

// The PostgreSQL server a second run of a suite keeps its companies on (ZEB_TEST_POSTGRESQL, a
// location whose user may create databases); none in the SQLite run.
bool onTestServer();
QString testServerLocation();

// A database name of its own on the test server, free when made and removed, with whatever it
// holds, at the end.
class ScratchServerDatabase final {
public:
    ScratchServerDatabase();
    ~ScratchServerDatabase();
    ScratchServerDatabase(const ScratchServerDatabase &) = delete;
    ScratchServerDatabase &operator=(const ScratchServerDatabase &) = delete;

    // The location of the database; it does not exist until something makes it.
    QString location() const { return m_location; }

private:
    QString m_name;
    QString m_location;
};

// Where a test makes a company of its own: a file of that name in the folder or, in the run on
// the test server, a database there, empty or not yet made. Removed at the end.
class CompanyPlace final {
public:
    enum class Start { Empty, Absent };
    CompanyPlace(const QString &folder, const QString &fileName, Start start = Start::Empty);
    ~CompanyPlace();

    QString path() const { return m_path; }

private:
    std::unique_ptr<ScratchServerDatabase> m_server;
    QString m_path;
};

// A connection to a company that knows nothing of the program (another client of the file or
// server), under the given name; the caller removes it.
QSqlDatabase plainConnection(const QString &name, const QString &path);
