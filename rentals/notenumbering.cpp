/*
 * Builds the note key from year, series and number, and answers the numbering questions a note
 * save asks. Its lastNote and keyTaken queries run against NOLEGGIFREDDO's rifdoc column, which
 * holds these keys. settleNoteNumber combines them: it first tries the given number and then, for
 * a proposed number, falls back to the last number plus one.
 */
#include "rentals/notenumbering.h"

#include "db/connections.h"
#include "db/like.h"
#include "db/query.h"
#include "forms/datetext.h"

#include <QSqlQuery>

namespace rentals {
namespace {

QString keyPrefix(int year, const QString &series)
{
    // The series is upper-cased, so "a" and "A" share one key space. An empty series becomes "0",
    // which keeps every key the same length.
    return QString::number(year).rightJustified(4, QLatin1Char('0'))
        + (series.isEmpty() ? QStringLiteral("0") : series.toUpper());
}

} // namespace

QString noteKey(int year, const QString &series, long number)
{
    return keyPrefix(year, series) + QString::number(number).rightJustified(7, QLatin1Char('0'));
}

LastNote lastNote(int year, const QString &series)
{
    // Matching rifdoc by its year-and-series prefix limits both maxima to that numbering run. The
    // maxima are taken independently of each other.
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT MAX(numdoc), MAX(datdoc) FROM NOLEGGIFREDDO WHERE ")
                                     + db::likeClause(QStringLiteral("rifdoc")),
                                 {db::likeStartingWith(keyPrefix(year, series))});
    LastNote last;
    if (query.next()) {
        // A Null maximum means the run has no notes yet, so the number is 0 and the next proposal
        // is 1.
        last.number = query.value(0).isNull() ? 0 : long(query.value(0).toLongLong());
        last.date = dateText(query.value(1));
    }
    if (last.date.isEmpty())
        last.date = QStringLiteral("01/01/") + QString::number(year).rightJustified(4, QLatin1Char('0'));
    return last;
}

bool validSeries(const QString &series)
{
    const QString upper = series.toUpper();
    return upper.isEmpty() || upper == QLatin1String("A") || upper == QLatin1String("B") || upper == QLatin1String("C");
}

bool keyTaken(const QString &key, long exceptId)
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT ID FROM NOLEGGIFREDDO WHERE rifdoc = ? AND ID <> ?"),
                                 {key, qlonglong(exceptId)});
    // Any row found means the key is taken. Excluding exceptId keeps a note that is saved again
    // from clashing with its own key.
    return query.next();
}

std::optional<long> settleNoteNumber(int year, const QString &series, long number, bool proposed, long exceptId)
{
    if (!keyTaken(noteKey(year, series, number), exceptId))
        return number;
    if (!proposed)
        return std::nullopt;
    // Only a proposed number is moved on. For example, if 15 was proposed but another workstation
    // saved 15 meanwhile, the note gets the current last plus one.
    return lastNote(year, series).number + 1;
}

} // namespace rentals
