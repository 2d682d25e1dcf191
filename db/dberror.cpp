#include "db/dberror.h"

#include <QStringList>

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
    // PostgreSQL's SQLSTATEs: a lock not had in time, a serialization failure, a deadlock.
    static const QStringList serverInUse{QStringLiteral("55P03"), QStringLiteral("40001"), QStringLiteral("40P01")};
    const QString code = error.nativeErrorCode();
    if (serverInUse.contains(code))
        return QStringLiteral("il database è in uso da un altro programma");
    // A SQLSTATE has five characters; SQLite's codes never reach five digits.
    if (code.size() == 5)
        return QString();
    switch (code.toInt() & 0xff) {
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
