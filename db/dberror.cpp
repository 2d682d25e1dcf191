#include "db/dberror.h"

namespace db {

DbError::DbError(const QString &message, int number)
    : std::runtime_error(message.toStdString()), m_message(message), m_number(number)
{
}

DbError::DbError(const QString &context, const QSqlError &error)
    : DbError(context.isEmpty() ? error.text() : context + QStringLiteral(": ") + error.text(),
              error.nativeErrorCode().toInt())
{
}

} // namespace db
