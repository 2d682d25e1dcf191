/*
 * Lists rentals for the generation screen. The query is the note finder's, without the year filter
 * and ordered by year and number. Each row's cells are built in the order of rentalListColumns,
 * and a closed flag is set from the end-of-rental date.
 */
#include "rentals/rentallist.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/datetext.h"
#include "forms/numberformat.h"
#include "rentals/notefinder.h"

#include <QSqlQuery>

namespace rentals {

QStringList rentalListColumns()
{
    // The row cells in rentalList are appended in exactly this order. A column added here must
    // also be added there.
    return {QStringLiteral("Id"),      QStringLiteral("Numero"),        QStringLiteral("Data ddt"),
            QStringLiteral("Presa il"), QStringLiteral("Automezzo"),    QStringLiteral("Cliente"),
            QStringLiteral("Ragione soc."), QStringLiteral("Data prev.ric."), QStringLiteral("Cantiere"),
            QStringLiteral("Ore Lav"), QStringLiteral("Importo"),       QStringLiteral("Data Ric."),
            QStringLiteral("Righe gen.")};
}

QList<RentalListRow> rentalList(bool includeClosed)
{
    QString sql = QStringLiteral(
        "SELECT n.ID, n.numdoc, n.ALFADOC, n.datdoc, n.datapresa, n.automezzo, n.CODCONTO, p.RagSoc, "
        "n.dataprevistariconsegna, n.IDCOMMESSA, c.DESCRIZIONE, n.OreAutomezzo, n.CostoAutomezzo, n.DATARICONSEGNA "
        "FROM NOLEGGIFREDDO n "
        "LEFT JOIN PIACON p ON p.RifConto = n.CODCONTO "
        "LEFT JOIN COMMESSE c ON c.IDCOMMESSA = n.IDCOMMESSA "
        "WHERE n.ID > 0");
    // A rental is open when its end date is Null or stored as an empty text. The CAST lets the
    // date column be compared with ''.
    if (!includeClosed)
        sql += QStringLiteral(" AND (n.DATARICONSEGNA IS NULL OR CAST(n.DATARICONSEGNA AS TEXT) = '')");
    sql += QStringLiteral(" ORDER BY n.anndoc, n.numdoc, n.ID");
    QSqlQuery query = db::select(db::company(), sql);
    QList<RentalListRow> rows;
    const auto number = [](const QVariant &value, const QString &mask) {
        return value.isNull() ? QString() : formatNumber(value.toDouble(), mask);
    };
    while (query.next()) {
        RentalListRow row;
        row.id = long(query.value(0).toLongLong());
        const QString series = db::valueText(query.value(2)).trimmed();
        const QString end = dateText(query.value(13));
        // Closed follows the formatted end date, so any value that dateText renders empty counts
        // as open, matching the SQL test above.
        row.closed = !end.isEmpty();
        // The number is shown as "12/A", or just "12" without a series. The final cell, for "Righe
        // gen.", is left empty here.
        row.cells << QString::number(row.id)
                  << db::valueText(query.value(1)) + (series.isEmpty() ? QString() : QLatin1Char('/') + series)
                  << dateText(query.value(3)) << dateText(query.value(4)) << db::valueText(query.value(5))
                  << db::valueText(query.value(6)) << db::valueText(query.value(7)).trimmed() << dateText(query.value(8))
                  << jobWithDescription(query.value(9), query.value(10))
                  << number(query.value(11), QStringLiteral("##0.00"))
                  << number(query.value(12), QStringLiteral("###,##0.00")) << end << QString();
        rows.append(row);
    }
    return rows;
}

} // namespace rentals
