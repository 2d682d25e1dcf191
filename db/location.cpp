/*
 * Reads and writes PostgreSQL locations in URI form and picks the location a company path opens.
 * parseServerLocation matches the text against one pattern, percent-decodes user, host and
 * database, then lets the query parameters override them and keeps the other parameters in order
 * as options; only then are the port and the database checked. ServerLocation::text writes such a
 * location back, and companyLocation consults the settings for file paths.
 */
#include "db/location.h"

#include "db/dberror.h"
#include "db/settings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace db {
namespace {

QString decoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString encoded(const QString &text)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(text));
}

DbError malformed(const QString &text, const QString &why)
{
    return DbError(QStringLiteral("Posizione del database non valida (") + why + QStringLiteral("): ") + text);
}

} // namespace

bool isServerLocation(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

ServerLocation parseServerLocation(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^postgres(?:ql)?://(?:([^@/?]*)@)?(\\[[^\\]]*\\]|[^:/?]*)(?::([^/?]*))?(?:/([^?]*))?(?:\\?(.*))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!isServerLocation(text) || !match.hasMatch())
        throw DbError(QStringLiteral("Posizione del database non valida: ") + text);
    // Never repeated in a message: the text may hold a password.
    if (match.captured(1).contains(QLatin1Char(':')))
        throw DbError(QStringLiteral("La posizione del database non deve contenere la password: "
                                     "va nel file delle impostazioni o nel file delle password di PostgreSQL"));
    ServerLocation location;
    location.user = decoded(match.captured(1));
    location.host = decoded(match.captured(2));
    // A bracketed host such as "[::1]" is stored as "::1"; text() adds the brackets back whenever
    // the host holds a colon.
    if (location.host.startsWith(QLatin1Char('[')))
        location.host = location.host.mid(1, location.host.size() - 2);
    location.database = decoded(match.captured(4));
    // Kept as text until the parameters are read, since a "port=" parameter replaces it and only
    // the final value is checked.
    QString port = match.captured(3);
    const QStringList parameters = match.captured(5).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &parameter : parameters) {
        // A parameter without "=" gives -1 here: left(-1) is the whole parameter as its name and
        // its value is empty. Names are lower-cased, so "Host=" counts as "host=".
        const qsizetype equals = parameter.indexOf(QLatin1Char('='));
        const QString name = decoded(parameter.left(equals)).toLower();
        const QString value = equals < 0 ? QString() : decoded(parameter.mid(equals + 1));
        if (name == QLatin1String("password"))
            throw DbError(QStringLiteral("La posizione del database non deve contenere la password: "
                                         "va nel file delle impostazioni o nel file delle password di PostgreSQL"));
        // Parameters win over the parts before "?", and a later one over an earlier one:
        // "?host=/var/run/postgresql" sets the socket folder as host.
        if (name == QLatin1String("host"))
            location.host = value;
        else if (name == QLatin1String("port"))
            port = value;
        else if (name == QLatin1String("user"))
            location.user = value;
        else if (name == QLatin1String("dbname"))
            location.database = value;
        else
            location.options.append({name, value});
    }
    if (!port.isEmpty()) {
        bool numeric = false;
        location.port = port.toInt(&numeric);
        // Accepted ports are 1 to 65535; "0", "70000" or "abc" throw.
        if (!numeric || location.port <= 0 || location.port > 65535)
            throw malformed(text, QStringLiteral("porta ") + port);
    }
    // The database may come from the path or from a "dbname=" parameter, but one of them is
    // required.
    if (location.database.isEmpty())
        throw malformed(text, QStringLiteral("manca il nome del database"));
    return location;
}

QString ServerLocation::text() const
{
    QString written = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        written += encoded(user) + QLatin1Char('@');
    // A socket folder reads better as a parameter than percent-encoded.
    const bool socket = host.startsWith(QLatin1Char('/'));
    if (!socket)
        written += host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : encoded(host);
    // The default port (-1) is left out of the text.
    if (port > 0)
        written += QLatin1Char(':') + QString::number(port);
    written += QLatin1Char('/') + encoded(database);
    QStringList parameters;
    if (socket)
        parameters << QStringLiteral("host=") + host;
    for (const auto &option : options)
        parameters << encoded(option.first) + QLatin1Char('=') + encoded(option.second);
    if (!parameters.isEmpty())
        written += QLatin1Char('?') + parameters.join(QLatin1Char('&'));
    return written;
}

ServerLocation ServerLocation::withDatabase(const QString &name) const
{
    ServerLocation other = *this;
    other.database = name;
    return other;
}

QString companyLocation(const QString &path)
{
    // A server location is only trimmed; a file path is looked up in the settings, and with no
    // mapping the path comes back unchanged and untrimmed.
    if (isServerLocation(path))
        return path.trimmed();
    const QString mapped = Settings().serverFor(path);
    return mapped.isEmpty() ? path : mapped;
}

} // namespace db
