/*
 * Builds the message and number that DbError carries. describe prefers an Italian account of a
 * problem with the file, which fileProblem picks from the low byte of the engine's native code.
 * Failing that it uses the engine's text, then the driver's, and it prefixes the caller's context.
 * isBusy and concernsFile read the same low byte.
 */
#include "db/dberror.h"

namespace db {
namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum : int {
    Permission = 3,
    Busy = 5,
    Locked = 6,
    NoMemory = 7,
    ReadOnly = 8,
    InputOutput = 10,
    Corrupt = 11,
    Full = 13,
    CannotOpen = 14,
    NotADatabase = 26
};

// The engine's own words; the driver's ("Unable to fetch row") only when the engine gave none.
QString engineText(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.driverText().trimmed() : text;
}

QString describe(const QString &context, const QSqlError &error)
{
    QString text = DbError::fileProblem(error);
    if (text.isEmpty())
        text = engineText(error);
    // Without a context the text stands alone; with one it reads "context: text".
    return context.isEmpty() ? text : context + QStringLiteral(": ") + text;
}

} // namespace

DbError::DbError(const QString &message, int number)
    : std::runtime_error(message.toStdString()), m_message(message), m_number(number)
{
}

// The native code is parsed as a number; a code that is not numeric gives 0, which matches no file
// problem.
DbError::DbError(const QString &context, const QSqlError &error)
    : DbError(describe(context, error), error.nativeErrorCode().toInt())
{
}

QString DbError::fileProblem(const QSqlError &error)
{
    return fileProblem(error.nativeErrorCode().toInt());
}

QString DbError::fileProblem(int number)
{
    // Only the low byte counts, so an extended code such as 261 reads as Busy, since 261 & 0xff =
    // 5.
    switch (number & 0xff) {
    case Busy:
    case Locked:
        return QStringLiteral("il database è in uso da un altro programma");
    case Corrupt:
        return QStringLiteral("il database è danneggiato");
    case NotADatabase:
        return QStringLiteral("il file non è un database");
    case ReadOnly:
        return QStringLiteral("il database è di sola lettura");
    case Full:
        return QStringLiteral("spazio su disco esaurito");
    case InputOutput:
        return QStringLiteral("errore di lettura o scrittura sul disco");
    case CannotOpen:
    case Permission:
        return QStringLiteral("il file del database non si può aprire");
    case NoMemory:
        return QStringLiteral("memoria esaurita");
    default:
        return QString();
    }
}

bool DbError::isBusy() const
{
    // Masks the same way as fileProblem; only Busy and Locked count as another program holding the
    // file.
    const int code = m_number & 0xff;
    return code == Busy || code == Locked;
}

} // namespace db
