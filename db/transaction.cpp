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
    m_done = true;
    if (m_outer && !m_base.commit())
        throw DbError(QStringLiteral("Conferma transazione"), m_base.lastError());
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
