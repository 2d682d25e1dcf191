/*
 * Counts, for one master record's code, the rows of each dependent table that refer to it, and
 * turns those counts into an Italian refusal message. useQueries() lists, for each kind of master
 * record, the tables to look in, the columns that may hold the code and an optional extra
 * condition. recordUses() runs one COUNT query per entry and keeps only the kinds that have rows.
 * deletionRefusal() builds on those counts, and placeholderMovement() supplies the condition that
 * leaves the day sheet's empty movements out of the vehicle and job counts.
 */
#include "forms/recordusage.h"

#include "db/connections.h"
#include "db/query.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// One kind of dependent row. A row counts if any one of its columns holds the code.
struct UseQuery {
    const char *singular;
    const char *plural;
    QString table;
    QStringList columns; // the code in any of them
    QString also;        // a further condition on the row, or empty
};

// ("AUTOM", 1, 6) gives AUTOM1 to AUTOM6. If first is greater than last, the list is empty.
QStringList numbered(const QString &stem, int first, int last)
{
    QStringList columns;
    for (int i = first; i <= last; ++i)
        columns << stem + QString::number(i);
    return columns;
}

QList<UseQuery> useQueries(MasterRecord record)
{
    const QString movements = QStringLiteral("ZEB_MOVIMENTI");
    const QString rentalMovements = QStringLiteral("FREDDO_MOVIMENTI");
    const QString workReports = QStringLiteral("ZEB_FOGLILAV");
    const QString notes = QStringLiteral("NOLEGGIFREDDO");
    // The alias is the table name itself, because recordUses queries ZEB_MOVIMENTI without an
    // alias, so the qualified columns refer to that table.
    const QString realMovement = QStringLiteral("NOT ") + placeholderMovement(QStringLiteral("ZEB_MOVIMENTI"));
    switch (record) {
    case MasterRecord::Vehicle:
        return {
            {"movimento", "movimenti", movements, {QStringLiteral("automezzo")}, realMovement},
            {"movimento di noleggio", "movimenti di noleggio", rentalMovements, {QStringLiteral("automezzo")}, {}},
            {"rapportino", "rapportini", workReports, numbered(QStringLiteral("AUTOM"), 1, 6), {}},
            {"DDT", "DDT", notes,
             {QStringLiteral("automezzo"), QStringLiteral("automezzoacc"), QStringLiteral("automezzoacc2"),
              QStringLiteral("automezzoacc_RIENTRO"), QStringLiteral("automezzoacc2_RIENTRO")},
             {}},
            {"scadenza", "scadenze", QStringLiteral("AUTOMEZZISCAD"), {QStringLiteral("AUTOMEZZO")}, {}},
            {"intervento", "interventi", QStringLiteral("ZEB_INTERVENTI"), {QStringLiteral("AUTOMEZZO")}, {}},
        };
    case MasterRecord::Driver:
        return {
            {"movimento", "movimenti", movements, QStringList{QStringLiteral("autista")} + numbered(QStringLiteral("Autista"), 2, 4), {}},
            {"movimento di noleggio", "movimenti di noleggio", rentalMovements,
             {QStringLiteral("autista"), QStringLiteral("IMBRACATORE")}, {}},
            {"rapportino", "rapportini", workReports,
             numbered(QStringLiteral("AUTISTA"), 1, 6) + numbered(QStringLiteral("IMBRAC"), 1, 6), {}},
            {"DDT", "DDT", notes,
             {QStringLiteral("autistaacc"), QStringLiteral("autistaacc2"), QStringLiteral("autistaacc_RIENTRO"),
              QStringLiteral("autistaacc2_RIENTRO")},
             {}},
        };
    case MasterRecord::Site:
        return {
            {"movimento", "movimenti", movements, {QStringLiteral("Cantiere")}, {}},
            {"foglio di lavoro", "fogli di lavoro", QStringLiteral("FOGLILAV"), {QStringLiteral("CANTIERE")}, {}},
        };
    case MasterRecord::Job:
        return {
            {"rapportino", "rapportini", workReports, {QStringLiteral("IDCOMMESSA")}, {}},
            {"movimento", "movimenti", movements, {QStringLiteral("IDCommessa")}, realMovement},
            {"movimento di noleggio", "movimenti di noleggio", rentalMovements, {QStringLiteral("IDCommessa")}, {}},
            {"DDT", "DDT", notes, {QStringLiteral("IDCOMMESSA")}, {}},
        };
    }
    // Reached only for a value outside the enum; no queries are run then.
    return {};
}

QString countText(const RecordUse &use)
{
    // A count of 1 takes the singular ("1 rapportino"), and any other count takes the plural ("3
    // movimenti").
    return QString::number(use.count) + QLatin1Char(' ') + (use.count == 1 ? use.singular : use.plural);
}

} // namespace

QList<RecordUse> recordUses(MasterRecord record, const QVariant &code)
{
    QList<RecordUse> uses;
    for (const UseQuery &use : useQueries(record)) {
        QStringList alternatives;
        for (const QString &column : use.columns)
            alternatives << column + QStringLiteral(" = ?");
        // Gives for example "SELECT COUNT(*) FROM t WHERE (a = ? OR b = ?) AND extra". Table and
        // column names are used here as written, without quoting.
        QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + use.table + QStringLiteral(" WHERE (")
                      + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        if (!use.also.isEmpty())
            sql += QStringLiteral(" AND ") + use.also;
        // The code is bound once for each "?", that is, once per column.
        QSqlQuery query = db::select(db::company(), sql, QVariantList(use.columns.size(), code));
        const int count = query.next() ? query.value(0).toInt() : 0;
        if (count > 0)
            uses.append({QString::fromUtf8(use.singular), QString::fromUtf8(use.plural), count});
    }
    return uses;
}

QString recordSubject(MasterRecord record, const QString &name)
{
    switch (record) {
    case MasterRecord::Vehicle:
        return QStringLiteral("l'automezzo ") + name;
    case MasterRecord::Driver:
        return QStringLiteral("l'autista ") + name;
    case MasterRecord::Site:
        return QStringLiteral("il cantiere ") + name;
    case MasterRecord::Job:
        return QStringLiteral("la commessa ") + name;
    }
    return name;
}

QString deletionRefusal(MasterRecord record, const QVariant &code, const QString &name)
{
    const QList<RecordUse> uses = recordUses(record, code);
    if (uses.isEmpty())
        return QString();
    QStringList counts;
    for (const RecordUse &use : uses)
        counts << countText(use);
    // ["3 movimenti", "1 rapportino", "2 DDT"] becomes "3 movimenti, 1 rapportino e 2 DDT".
    const QString listed = counts.size() == 1
                               ? counts.first()
                               : counts.mid(0, counts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + counts.last();
    // "commessa" is feminine in Italian, so only a job takes "usata".
    const bool feminine = record == MasterRecord::Job;
    QString refusal = QStringLiteral("Impossibile eliminare ") + recordSubject(record, name)
                      + (feminine ? QStringLiteral(": è usata da ") : QStringLiteral(": è usato da ")) + listed + QLatin1Char('.');
    switch (record) {
    case MasterRecord::Vehicle:
    case MasterRecord::Driver:
        refusal += QStringLiteral("\nPer non proporlo più, spuntare \"Disabilitato\".");
        break;
    case MasterRecord::Job:
        refusal += QStringLiteral("\nPer non proporla più, spuntare \"Chiusa\".");
        break;
    // A site gets no advice, because it has no flag to switch it off.
    case MasterRecord::Site:
        break;
    }
    return refusal;
}

QString placeholderMovement(const QString &alias)
{
    QStringList empty;
    const auto number = [&](const QString &column) { empty << QStringLiteral("COALESCE(%1.%2, 0) = 0").arg(alias, column); };
    const auto text = [&](const QString &column) { empty << QStringLiteral("COALESCE(%1.%2, '') = ''").arg(alias, column); };
    // A null OreLavorate is coalesced to 1, so only a stored 0 makes a placeholder. In the number
    // columns below, either null or 0 counts as empty.
    empty << QStringLiteral("COALESCE(%1.OreLavorate, 1) = 0").arg(alias);
    for (const char *column : {"IDCommessa", "IdNoleggioafreddo", "OreTrasferta", "importoollire", "Importootlire",
                               "ImportoOLEuro", "importooteuro", "ORELAV1", "ORELAV2", "ORELAV3", "ORELAV4", "fOGLIOANNO"})
        number(QLatin1String(column));
    for (const char *column : {"codconto", "Cliente", "Cantiere", "autista", "Autista2", "Autista3", "Autista4", "Note",
                               "DESCRIZIONELAVORO", "Gruppo"})
        text(QLatin1String(column));
    empty << QStringLiteral("NOT %1.FlagNoleggioaFreddo").arg(alias);
    return QLatin1Char('(') + empty.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}
