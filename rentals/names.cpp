/*
 * Looks up display names by code with db::CercaValore, using an empty default, and trims every
 * result. noteName builds a delivery note's label from the note's number, series and date.
 */
#include "rentals/names.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/datetext.h"

#include <QSqlQuery>

namespace rentals {

QString customerName(const QString &account)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT RagSoc FROM PIACON WHERE RifConto = ?"), {account}).trimmed();
}

QString jobDescription(const QString &job)
{
    // The job must parse as a positive integer: " 000007 " becomes 7. Empty text, "abc", "0" or
    // "-3" return empty without any query.
    bool numeric = false;
    const qlonglong number = job.trimmed().toLongLong(&numeric);
    if (!numeric || number <= 0)
        return QString();
    return db::CercaValore(QString(), QStringLiteral("SELECT DESCRIZIONE FROM COMMESSE WHERE IDCOMMESSA = ?"), {number})
        .trimmed();
}

QString vehicleDescription(const QString &code)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT DESCRIZIONE FROM ZEB_AUTOMEZZI WHERE CODICE = ?"), {code})
        .trimmed();
}

QString driverName(const QString &code)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT nominativo FROM ZEB_AUTISTI WHERE Codice = ?"), {code})
        .trimmed();
}

QString noteName(long rentalId)
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT numdoc, ALFADOC, datdoc FROM NOLEGGIFREDDO WHERE ID = ?"),
                                 {qlonglong(rentalId)});
    if (!query.next())
        return QString();
    // With number 9, series "A" and a date, the label reads "DDT 9 A del " followed by that date.
    // An empty series or date drops its part.
    QString name = QStringLiteral("DDT ") + db::valueText(query.value(0)).trimmed();
    const QString series = db::valueText(query.value(1)).trimmed();
    if (!series.isEmpty())
        name += QLatin1Char(' ') + series;
    const QString date = dateText(query.value(2));
    if (!date.isEmpty())
        name += QStringLiteral(" del ") + date;
    return name;
}

QString paddedCode(const QString &code, int width)
{
    // Trims and upper-cases the code before padding: " ab " with width 5 gives "000AB". A code
    // longer than the width is kept whole, because rightJustified does not truncate by default.
    const QString trimmed = code.trimmed().toUpper();
    return trimmed.isEmpty() ? trimmed : trimmed.rightJustified(width, QLatin1Char('0'));
}

} // namespace rentals
