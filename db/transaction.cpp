#include "db/transaction.h"

#include "db/dberror.h"
#include "db/dialect.h"

#include <QHash>
#include <QSqlError>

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

} // namespace db
