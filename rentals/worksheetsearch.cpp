/*
 * Searches the work sheets table with optional filters and turns each sheet found into a list row
 * of display texts. findWorkSheets builds the WHERE clause and its bound values in step. It reads
 * the vehicle and driver names once per search into lookup maps, then formats each sheet's six
 * vehicle slots through codeWithName and number. workSheetColumns gives the headers those cells
 * must match one for one: 4 leading cells, 36 slot cells and 4 closing cells, 44 in all.
 */
#include "rentals/worksheetsearch.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/datetext.h"
#include "forms/numberformat.h"
#include "rentals/notefinder.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace rentals {
namespace {

QHash<QString, QString> names(const QString &sql)
{
    // The query's first two columns are taken as code and name; when a code repeats, the last name
    // read is kept.
    QSqlQuery query = db::select(db::company(), sql);
    QHash<QString, QString> found;
    while (query.next())
        found.insert(db::valueText(query.value(0)), db::valueText(query.value(1)).trimmed());
    return found;
}

QString codeWithName(const QString &code, const QHash<QString, QString> &names)
{
    // A blank code gives an empty cell, even if the map holds a name for it.
    if (code.trimmed().isEmpty())
        return QString();
    const QString name = names.value(code);
    // A code missing from the map, or one with a blank name, is shown alone; otherwise code "7"
    // with name "Crane" gives "7 Crane".
    return name.isEmpty() ? code : code + QLatin1Char(' ') + name;
}

QString number(const QVariant &value, const QString &mask)
{
    // A Null value gives an empty cell and not a formatted zero.
    return value.isNull() ? QString() : formatNumber(value.toDouble(), mask);
}

} // namespace

QStringList workSheetColumns()
{
    QStringList columns{QStringLiteral("Num."), QStringLiteral("Data"), QStringLiteral("Cliente"),
                        QStringLiteral("Cantiere")};
    // These stems and their order must match the six cells appended per slot in findWorkSheets, or
    // the headers and cells shift apart.
    for (int k = 1; k <= 6; ++k) {
        for (const char *stem : {"Automezzo", "Autista", "Ore Lav.", "Ore Tra.", "Imp.Lav.", "Imp.Tra."})
            columns << QLatin1String(stem) + QString::number(k);
    }
    columns << QStringLiteral("Totale") << QStringLiteral("Data Fatt.") << QStringLiteral("Num.Fatt")
            << QStringLiteral("Note");
    return columns;
}

QList<WorkSheetFound> findWorkSheets(const WorkSheetFilter &filter)
{
    // The IDFOGLIO > 0 condition lets every filter below start with AND, without tracking whether
    // a condition came first.
    QString sql = QStringLiteral("SELECT f.*, p.RagSoc AS zeb_ragsoc, c.DESCRIZIONE AS zeb_commessa "
                                 "FROM ZEB_FOGLILAV f "
                                 "LEFT JOIN PIACON p ON p.RifConto = f.CODCONTO "
                                 "LEFT JOIN COMMESSE c ON c.IDCOMMESSA = f.IDCOMMESSA "
                                 "WHERE f.IDFOGLIO > 0");
    // Values bind by position: each placeholder appended to sql gets its value appended here in
    // the same order.
    QVariantList values;
    // One date alone is an open-ended range: from that day on, or up to it.
    if (filter.from.isValid()) {
        sql += QStringLiteral(" AND f.DATREG >= ?");
        values << filter.from;
    }
    if (filter.to.isValid()) {
        sql += QStringLiteral(" AND f.DATREG <= ?");
        values << filter.to;
    }
    // Zero or a negative job means no job filter; the number filter works the same way.
    if (filter.job > 0) {
        sql += QStringLiteral(" AND f.IDCOMMESSA = ?");
        values << qlonglong(filter.job);
    }
    if (!filter.account.isEmpty()) {
        sql += QStringLiteral(" AND f.CODCONTO = ?");
        values << filter.account;
    }
    if (filter.number > 0) {
        sql += QStringLiteral(" AND f.NUMREG = ?");
        values << qlonglong(filter.number);
    }
    sql += QStringLiteral(" ORDER BY f.DATREG, f.IDFOGLIO");

    // The name tables are read whole once per search, then looked up in memory for the six slots
    // of every sheet.
    const QHash<QString, QString> vehicles = names(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM ZEB_AUTOMEZZI"));
    const QHash<QString, QString> drivers = names(QStringLiteral("SELECT Codice, nominativo FROM ZEB_AUTISTI"));
    QSqlQuery query = db::select(db::company(), sql, values);
    // Column positions are found once by name in the result's record, so the loop does not depend
    // on the column order that f.* gives.
    const QSqlRecord record = query.record();
    const auto column = [&](const QString &name) { return record.indexOf(name); };
    const int idColumn = column(QStringLiteral("IDFOGLIO"));
    const int dateColumn = column(QStringLiteral("DATREG"));
    const int customerColumn = column(QStringLiteral("zeb_ragsoc"));
    const int jobColumn = column(QStringLiteral("IDCOMMESSA"));
    const int jobNameColumn = column(QStringLiteral("zeb_commessa"));
    int slotColumns[6][6];
    for (int k = 0; k < 6; ++k) {
        int i = 0;
        // Slot k holds the columns AUTOM<k> to IMPTRA<k>, for k from 1 to 6. They are stored in
        // the order the six cells per slot are built below.
        for (const char *stem : {"AUTOM", "AUTISTA", "ORELAV", "ORETRA", "IMPLAV", "IMPTRA"})
            slotColumns[k][i++] = column(QLatin1String(stem) + QString::number(k + 1));
    }
    const int totalColumn = column(QStringLiteral("TOTIMP"));
    const int invoiceDateColumn = column(QStringLiteral("DATFAT"));
    const int invoiceColumn = column(QStringLiteral("NUMFAT"));
    const int noteColumn = column(QStringLiteral("NOTE"));

    QList<WorkSheetFound> sheets;
    while (query.next()) {
        WorkSheetFound sheet;
        sheet.id = long(query.value(idColumn).toLongLong());
        sheet.cells << QString::number(sheet.id) << dateText(query.value(dateColumn))
                    << db::valueText(query.value(customerColumn)).trimmed()
                    << jobWithDescription(query.value(jobColumn), query.value(jobNameColumn));
        // Each slot gives six cells: the vehicle and the driver each with its name, the hours with
        // two decimals, and the amounts with thousands grouping.
        for (const auto &slot : slotColumns) {
            sheet.cells << codeWithName(db::valueText(query.value(slot[0])), vehicles)
                        << codeWithName(db::valueText(query.value(slot[1])), drivers)
                        << number(query.value(slot[2]), QStringLiteral("###.00"))
                        << number(query.value(slot[3]), QStringLiteral("###.00"))
                        << number(query.value(slot[4]), QStringLiteral("###,###.00"))
                        << number(query.value(slot[5]), QStringLiteral("###,###.00"));
        }
        sheet.cells << number(query.value(totalColumn), QStringLiteral("##,###,###.00"))
                    << dateText(query.value(invoiceDateColumn)) << db::valueText(query.value(invoiceColumn))
                    << db::valueText(query.value(noteColumn));
        sheets.append(sheet);
    }
    return sheets;
}

bool workSheetExists(long id)
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT IDFOGLIO FROM ZEB_FOGLILAV WHERE IDFOGLIO = ?"),
                                 {qlonglong(id)});
    // True as soon as one row comes back.
    return query.next();
}

} // namespace rentals
