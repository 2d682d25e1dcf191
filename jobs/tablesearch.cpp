/*
 * Lists the rows of the small tables a table search can show, chosen by the caller's kind number.
 * The five tables of names share one query builder driven by a NamesTable description. That
 * builder adds the optional conditions and, for vehicles, the delivery notes each vehicle is out
 * on. A vehicle's deadlines and interventions have queries of their own. findTableRows dispatches
 * on the kind, and the small predicates tell the screen which fields to show.
 */
#include "jobs/tablesearch.h"

#include "db/connections.h"
#include "db/like.h"
#include "db/query.h"
#include "forms/datetext.h"
#include "forms/numberformat.h"

#include <QHash>
#include <QSqlQuery>

namespace jobs {
namespace {

// Descriptions are padded or cut to 30 characters so that the " = code" after them lines up in a
// fixed-width list.
constexpr int descriptionWidth = 30;

// The select of one table of names: code and description, in description order. Rows without
// a description (or with blanks only) are left out where the table keeps unused codes; a name
// beginning with a blank or a sign ("-GRU PROVA") is listed as any other.
struct NamesTable {
    const char *select;      // code, description
    // The column is passed to db::likeClause and matched against a prefix pattern that
    // db::likeStartingWith builds from the search text.
    const char *withText;    // condition on the beginning of the description, or null
    const char *nonEmpty;    // condition leaving out the unnamed rows, or null
    const char *orderBy;
};

const NamesTable *namesTable(int kind)
{
    // Only vehicles and drivers leave out blank names. Local customers and sites are narrowed by
    // the typed prefix instead, and deadline types list every row.
    static const NamesTable vehicles{"SELECT CODICE, DESCRIZIONE FROM ZEB_AUTOMEZZI", nullptr,
                                     "TRIM(DESCRIZIONE) <> ''", "DESCRIZIONE"};
    static const NamesTable deadlineTypes{"SELECT codice, descrizione FROM Scadenze", nullptr, nullptr,
                                          "descrizione"};
    static const NamesTable drivers{"SELECT Codice, nominativo FROM ZEB_AUTISTI", nullptr, "TRIM(nominativo) <> ''",
                                    "nominativo"};
    static const NamesTable localCustomers{"SELECT codice, \"ragione soc\" FROM clienti", "\"ragione soc\"",
                                           nullptr, "\"ragione soc\""};
    static const NamesTable sites{"SELECT Codice, descrizione FROM CANTIERI", "descrizione", nullptr,
                                  "descrizione"};
    // Numbers outside the enum match no case and fall through to null, as do the two vehicle
    // kinds, which are not tables of names.
    switch (TableKind(kind)) {
    case TableKind::Vehicles:
        return &vehicles;
    case TableKind::DeadlineTypes:
        return &deadlineTypes;
    case TableKind::Drivers:
        return &drivers;
    case TableKind::LocalCustomers:
        return &localCustomers;
    case TableKind::Sites:
        return &sites;
    case TableKind::VehicleDeadlines:
    case TableKind::VehicleInterventions:
        break;
    }
    return nullptr;
}

// The delivery notes each vehicle is out on that day: handed over on or before it, not yet
// returned (a vehicle returned that day is back). "15/A", several joined by ", ".
QHash<QString, QString> vehiclesOut(const QDate &day)
{
    QHash<QString, QString> out;
    // Without a valid day, no vehicle is noted as out.
    if (!day.isValid())
        return out;
    // An empty return date counts like a null one, as still out.
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT automezzo, numdoc, ALFADOC FROM NOLEGGIFREDDO "
                                                "WHERE datapresa <= ? AND (DATARICONSEGNA IS NULL OR DATARICONSEGNA = '' "
                                                "OR DATARICONSEGNA > ?) ORDER BY datapresa, numdoc"),
                                 {day, day});
    while (query.next()) {
        const QString series = db::valueText(query.value(2)).trimmed();
        // Number 15 with series "A" gives "15/A", and with no series just "15".
        const QString number = db::valueText(query.value(1)) + (series.isEmpty() ? QString() : QLatin1Char('/') + series);
        // The map is keyed by the trimmed vehicle code, matching the trimmed key that names looks
        // up. The ORDER BY joins several notes in hand-over order.
        QString &notes = out[db::valueText(query.value(0)).trimmed()];
        notes += (notes.isEmpty() ? QString() : QStringLiteral(", ")) + number;
    }
    return out;
}

QList<SearchLine> names(const NamesTable &table, const TableSearch &search)
{
    QStringList conditions;
    QVariantList values;
    if (table.nonEmpty)
        conditions << QLatin1String(table.nonEmpty);
    if (table.withText) {
        conditions << db::likeClause(QLatin1String(table.withText));
        values << db::likeStartingWith(search.text);
    }
    // Disabled rows are hidden unless the search asks for them.
    if (hasDisabledRows(search.kind) && !search.withDisabled) {
        conditions << QStringLiteral("DISABILITATO = ?");
        values << false;
    }
    QString sql = QLatin1String(table.select);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(table.orderBy);

    // Delivery notes are looked up only for vehicles; other tables get an empty map.
    const QHash<QString, QString> out =
        search.kind == int(TableKind::Vehicles) ? vehiclesOut(search.day) : QHash<QString, QString>();
    QList<SearchLine> lines;
    QSqlQuery query = db::select(db::company(), sql, values);
    while (query.next()) {
        SearchLine line;
        line.key = db::valueText(query.value(0));
        // The final true cuts a longer description to 30 characters, so the name handed back is
        // never longer.
        const QString description = db::valueText(query.value(1)).leftJustified(descriptionWidth, QLatin1Char(' '), true);
        // Only the padding's trailing blanks are removed; leading blanks of a name stay.
        line.name = trimmedRight(description);
        line.text = description + QStringLiteral(" = ") + line.key;
        // The key is trimmed to match the map's trimmed vehicle codes.
        const QString notes = out.value(line.key.trimmed());
        if (!notes.isEmpty())
            line.text += QStringLiteral("  (a noleggio: DDT ") + notes + QLatin1Char(')');
        lines << line;
    }
    return lines;
}

QList<SearchLine> deadlines(const QString &vehicle)
{
    QSqlQuery query = db::select(
        db::company(),
        QStringLiteral("SELECT d.TIPOSCADENZA, d.datascadenza, t.descrizione, d.importo, d.note "
                       "FROM AUTOMEZZISCAD d LEFT JOIN Scadenze t ON t.codice = d.TIPOSCADENZA "
                       "WHERE d.AUTOMEZZO = ? ORDER BY d.datascadenza"),
        {vehicle});
    QList<SearchLine> lines;
    while (query.next()) {
        // The parts are the date, the description padded to 30, the amount only when set, and then
        // the note. Joining with single blanks and trimming the ends means a missing note leaves
        // no trailing blank.
        QStringList rest{dateText(query.value(1)),
                         db::valueText(query.value(2)).leftJustified(descriptionWidth, QLatin1Char(' '), true)};
        if (!query.value(3).isNull())
            rest << formatNumber(query.value(3).toDouble(), QStringLiteral("###,##0.00"));
        rest << db::valueText(query.value(4));
        SearchLine line;
        line.key = db::valueText(query.value(0));
        line.name = rest.join(QLatin1Char(' ')).trimmed();
        // The tab separates the key from the rest of the line.
        line.text = line.key + QLatin1Char('\t') + line.name;
        lines << line;
    }
    return lines;
}

QList<SearchLine> interventions(const QString &vehicle)
{
    QSqlQuery query = db::select(
        db::company(),
        QStringLiteral("SELECT numreg, datareg, notabreve FROM INTERVENTI WHERE AUTOMEZZO = ? ORDER BY datareg"),
        {vehicle});
    QList<SearchLine> lines;
    while (query.next()) {
        SearchLine line;
        line.key = db::valueText(query.value(0));
        line.name = dateText(query.value(1)) + QLatin1Char(' ') + db::valueText(query.value(2));
        line.text = line.key + QLatin1Char('\t') + line.name;
        lines << line;
    }
    return lines;
}

} // namespace

bool isTableKind(int kind)
{
    // The two vehicle kinds have no NamesTable but are still valid kinds.
    return kind == int(TableKind::VehicleDeadlines) || kind == int(TableKind::VehicleInterventions)
           || namesTable(kind);
}

bool filtersByText(int kind)
{
    // These are exactly the two kinds whose NamesTable has a withText condition.
    return kind == int(TableKind::LocalCustomers) || kind == int(TableKind::Sites);
}

bool hasDisabledRows(int kind)
{
    // These are the kinds for which names adds the DISABILITATO condition.
    return kind == int(TableKind::Vehicles) || kind == int(TableKind::Drivers)
           || kind == int(TableKind::LocalCustomers);
}

QString tableSearchTitle(int kind)
{
    switch (TableKind(kind)) {
    case TableKind::Vehicles:
        return QStringLiteral("Ricerca automezzi");
    case TableKind::DeadlineTypes:
        return QStringLiteral("Ricerca tipi scadenza");
    case TableKind::VehicleDeadlines:
        return QStringLiteral("Ricerca scadenze automezzo");
    case TableKind::VehicleInterventions:
        return QStringLiteral("Ricerca interventi automezzo");
    case TableKind::Drivers:
        return QStringLiteral("Ricerca autisti");
    case TableKind::LocalCustomers:
        return QStringLiteral("Ricerca clienti");
    case TableKind::Sites:
        return QStringLiteral("Ricerca cantieri");
    }
    // Reached for a number outside the enum.
    return QStringLiteral("Ricerca");
}

QList<SearchLine> findTableRows(const TableSearch &search)
{
    // Tables of names are tried first, then the two vehicle kinds.
    if (const NamesTable *table = namesTable(search.kind))
        return names(*table, search);
    if (search.kind == int(TableKind::VehicleDeadlines))
        return deadlines(search.vehicle);
    if (search.kind == int(TableKind::VehicleInterventions))
        return interventions(search.vehicle);
    // An unknown kind gives an empty list rather than an error.
    return {};
}

} // namespace jobs
