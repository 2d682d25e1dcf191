#include "db/transaction.h"

#include "db/dberror.h"
#include "db/dialect.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace db {
namespace {

// Open guards per connection name; the program is single-threaded.
QHash<QString, int> &depths()
{
    static QHash<QString, int> open;
    return open;
}

} // namespace

Transaction::Transaction(QSqlDatabase base) : m_base(std::move(base))
{
    int &depth = depths()[m_base.connectionName()];
    m_outer = depth == 0;
    if (m_outer)
        dialect::beginWriteTransaction(m_base);
    ++depth;
}

Transaction::~Transaction()
{
    --depths()[m_base.connectionName()];
    if (m_outer && !m_done)
        m_base.rollback();
}

void Transaction::commit()
{
    if (!m_outer || m_done) {
        m_done = true;
        return;
    }
    m_done = true;
    if (!dialect::inTransaction(m_base))
        throw DbError(QStringLiteral("Conferma transazione: la transazione è stata annullata dal database"));
    // Through a statement of its own: the driver's commit keeps the engine's words but drops
    // its error number, which tells a busy file from a full disk.
    QSqlQuery query(m_base);
    if (query.exec(QStringLiteral("COMMIT")))
        return;
    const QSqlError error = query.lastError();
    // SQLite keeps the transaction open when the commit could not take the file; the next
    // transaction would then fail to begin, and every later save with it.
    m_base.rollback();
    throw DbError(QStringLiteral("Conferma transazione"), error);
}

namespace {

bool run(const QSqlDatabase &base, const QString &statement)
{
    QSqlQuery query(base);
    return query.exec(statement);
}

} // namespace

Savepoint::Savepoint(QSqlDatabase base) : m_base(std::move(base))
{
    static int serial = 0;
    if (depths().value(m_base.connectionName()) == 0)
        throw DbError(QStringLiteral("Punto di salvataggio fuori da una transazione"));
    if (!dialect::inTransaction(m_base))
        throw DbError(QStringLiteral("La transazione è stata annullata dal database"));
    m_name = QStringLiteral("zeb_savepoint_%1").arg(++serial);
    QSqlQuery query(m_base);
    if (!query.exec(QStringLiteral("SAVEPOINT ") + m_name))
        throw DbError(QStringLiteral("Inizio punto di salvataggio"), query.lastError());
}

Savepoint::~Savepoint()
{
    if (m_done)
        return;
    run(m_base, QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
    run(m_base, QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

void Savepoint::release()
{
    m_done = true;
    QSqlQuery query(m_base);
    if (!query.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name))
        throw DbError(QStringLiteral("Conferma punto di salvataggio"), query.lastError());
}

} // namespace db
