#include "db/dberror.h"

namespace db {
namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum : int { Busy = 5, Locked = 6, Corrupt = 11, NotADatabase = 26 };

QString describe(const QString &context, const QSqlError &error)
{
    QString text = DbError::fileProblem(error);
    if (text.isEmpty())
        text = error.text();
    return context.isEmpty() ? text : context + QStringLiteral(": ") + text;
}

} // namespace

DbError::DbError(const QString &message, int number)
    : std::runtime_error(message.toStdString()), m_message(message), m_number(number)
{
}

DbError::DbError(const QString &context, const QSqlError &error)
    : DbError(describe(context, error), error.nativeErrorCode().toInt())
{
}

QString DbError::fileProblem(const QSqlError &error)
{
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case Busy:
    case Locked:
        return QStringLiteral("il database è in uso da un altro programma");
    case Corrupt:
        return QStringLiteral("il database è danneggiato");
    case NotADatabase:
        return QStringLiteral("il file non è un database");
    default:
        return QString();
    }
}

} // namespace db
