/*
 * Turns typed text into LIKE patterns that match it literally: every "%", "_" and backslash gets a
 * backslash before it, and only the wildcards added afterwards match anything; likeClause passes a
 * default QSqlDatabase when no company is open.
 */
#include "db/like.h"

#include "db/connections.h"
#include "db/dialect.h"

namespace db {
namespace {

// Example: "50%_a" becomes "50\%\_a", so likeStartingWith gives "50\%\_a%".
QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            result += QLatin1Char('\\');
        result += c;
    }
    return result;
}

} // namespace

QString likeClause(const QString &column)
{
    return dialect::likeClause(hasCompany() ? company() : QSqlDatabase(), column);
}

QString likeStartingWith(const QString &text)
{
    return escaped(text) + QLatin1Char('%');
}

QString likeContaining(const QString &text)
{
    return QLatin1Char('%') + escaped(text) + QLatin1Char('%');
}

} // namespace db
