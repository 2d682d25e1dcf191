/*
 * Builds the delivery-note search over NOLEGGIFREDDO, left-joined to the customer (PIACON) and job
 * (COMMESSE) tables. Each filter field that is set adds one WHERE clause and one bound value. Each
 * result row is then turned into display texts. The job text comes from jobWithDescription, which
 * the rental list also uses, so both screens show jobs the same way.
 */
#include "rentals/notefinder.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/datetext.h"
#include "forms/numberformat.h"

#include <QSqlQuery>

namespace rentals {
namespace {

// A Null value stays an empty text instead of being formatted as zero, so a note without hours or
// amount shows a blank cell.
QString number(const QVariant &value, const QString &mask)
{
    return value.isNull() ? QString() : formatNumber(value.toDouble(), mask);
}

} // namespace

QString jobWithDescription(const QVariant &job, const QVariant &description)
{
    if (job.isNull())
        return QString();
    // The description is trimmed, so a blank description yields only the job code, without a
    // dangling " / ".
    const QString text = db::valueText(description).trimmed();
    const QString number = jobCodeText(job.toLongLong());
    return text.isEmpty() ? number : number + QStringLiteral(" / ") + text;
}

QList<NoteFound> findNotes(const NoteFilter &filter)
{
    QString sql = QStringLiteral(
        "SELECT n.ID, n.numdoc, n.ALFADOC, n.datdoc, n.datapresa, n.automezzo, n.CODCONTO, p.RagSoc, "
        "n.dataprevistariconsegna, n.IDCOMMESSA, c.DESCRIZIONE, n.OreAutomezzo, n.CostoAutomezzo, n.DATARICONSEGNA "
        "FROM NOLEGGIFREDDO n "
        "LEFT JOIN PIACON p ON p.RifConto = n.CODCONTO "
        "LEFT JOIN COMMESSE c ON c.IDCOMMESSA = n.IDCOMMESSA "
        "WHERE n.anndoc = ?");
    // The placeholders are positional, so each clause appends its value in the same step as its
    // text. Reordering only one of the two would shift every later value onto the wrong column.
    QVariantList values{filter.year};
    if (!filter.account.isEmpty()) {
        sql += QStringLiteral(" AND n.CODCONTO = ?");
        values << filter.account;
    }
    sql += QStringLiteral(" AND n.datdoc BETWEEN ? AND ?");
    // An unset bound falls back to the year's first or last day, so BETWEEN always has both ends.
    // With year 2019 and no dates the range is 2019-01-01 to 2019-12-31.
    values << (filter.from.isValid() ? filter.from : QDate(filter.year, 1, 1))
           << (filter.to.isValid() ? filter.to : QDate(filter.year, 12, 31));
    // Zero stands for "any" here and for the note number below, so job 0 or note 0 can never be
    // searched for.
    if (filter.job != 0) {
        sql += QStringLiteral(" AND n.IDCOMMESSA = ?");
        values << qlonglong(filter.job);
    }
    if (filter.number != 0) {
        sql += QStringLiteral(" AND n.numdoc = ?");
        values << qlonglong(filter.number);
    }
    switch (filter.series) {
    case NoteFilter::Series::All:
        break;
    case NoteFilter::Series::None:
        // A note without series may be stored as Null or as an empty string, so both count.
        sql += QStringLiteral(" AND (n.ALFADOC IS NULL OR n.ALFADOC = '')");
        break;
    case NoteFilter::Series::A:
    case NoteFilter::Series::B:
    case NoteFilter::Series::C:
        sql += QStringLiteral(" AND n.ALFADOC = ?");
        // The letter is the offset from Series::A added to 'A': Series::C is two past A, giving
        // 'C'. This holds only while A, B and C stay consecutive in the enum.
        values << QString(QChar(u'A' + (int(filter.series) - int(NoteFilter::Series::A))));
        break;
    }
    sql += QStringLiteral(" ORDER BY n.numdoc DESC, n.ID DESC");

    QSqlQuery query = db::select(db::company(), sql, values);
    QList<NoteFound> notes;
    while (query.next()) {
        NoteFound note;
        note.id = long(query.value(0).toLongLong());
        // A leading blank, the number, a blank and the trimmed series: note 12 of series A gives "
        // 12 A". Without a series the trailing blank remains, giving " 12 ".
        note.number = QLatin1Char(' ') + db::valueText(query.value(1)) + QLatin1Char(' ')
            + db::valueText(query.value(2)).trimmed();
        note.noteDate = dateText(query.value(3));
        note.handOver = dateText(query.value(4));
        note.vehicle = db::valueText(query.value(5));
        note.account = db::valueText(query.value(6));
        note.customer = db::valueText(query.value(7)).trimmed();
        note.plannedReturn = dateText(query.value(8));
        note.job = jobWithDescription(query.value(9), query.value(10));
        note.hours = number(query.value(11), QStringLiteral("##0.00"));
        note.amount = number(query.value(12), QStringLiteral("###,##0.00"));
        note.endOfRental = dateText(query.value(13));
        notes.append(note);
    }
    return notes;
}

} // namespace rentals
