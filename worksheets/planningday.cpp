#include "worksheets/planningday.h"

#include "db/connections.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/numberformat.h"

#include <QSqlQuery>

namespace worksheets {
namespace {

// A placeholder as this sheet writes it: nothing but the day, the vehicle and 0 worked hours.
QString placeholder(const QString &m)
{
    return QStringLiteral("(COALESCE(%1.OreLavorate, 1) = 0 AND COALESCE(%1.codconto, '') = ''"
                          " AND COALESCE(%1.IDCommessa, 0) = 0 AND COALESCE(%1.IdNoleggioafreddo, 0) = 0"
                          " AND NOT %1.FlagNoleggioaFreddo AND COALESCE(%1.OreTrasferta, 0) = 0"
                          " AND COALESCE(%1.importoollire, 0) = 0 AND COALESCE(%1.Importootlire, 0) = 0"
                          " AND COALESCE(%1.ImportoOLEuro, 0) = 0 AND COALESCE(%1.importooteuro, 0) = 0"
                          " AND COALESCE(%1.Note, '') = '')")
        .arg(m);
}

const QString shortCoded = QStringLiteral("a.SIGLABREVE > '0'");

// Placeholders of the day no longer needed: of a vehicle without short code, of a vehicle that
// has another movement on the day, or a second one of the same vehicle.
QString redundantPlaceholders()
{
    return QStringLiteral("SELECT m.NUMREG FROM ZEB_MOVIMENTI m WHERE m.datareg = ? AND ") + placeholder("m")
           + QStringLiteral(" AND (m.automezzo IS NULL"
                            " OR NOT EXISTS (SELECT 1 FROM ZEB_AUTOMEZZI a WHERE a.CODICE = m.automezzo AND ")
           + shortCoded
           + QStringLiteral(") OR EXISTS (SELECT 1 FROM ZEB_MOVIMENTI o WHERE o.automezzo = m.automezzo"
                            " AND o.datareg = m.datareg AND o.NUMREG <> m.NUMREG AND (o.NUMREG < m.NUMREG OR NOT ")
           + placeholder("o") + QStringLiteral(")))");
}

// Vehicles with a short code and no movement on the day, in code order.
QString vehiclesWithoutMovement()
{
    return QStringLiteral("SELECT DISTINCT a.CODICE FROM ZEB_AUTOMEZZI a WHERE ") + shortCoded
           + QStringLiteral(" AND a.CODICE IS NOT NULL AND a.CODICE <> ''"
                            " AND NOT EXISTS (SELECT 1 FROM ZEB_MOVIMENTI m WHERE m.automezzo = a.CODICE"
                            " AND m.datareg = ?) ORDER BY a.CODICE");
}

QString amountCell(const QVariant &value)
{
    const double amount = value.toDouble();
    return amount != 0 ? formatNumber(amount, QStringLiteral("#,###.00")) : QString();
}

// Two vehicles may share a long name: the short code in front tells them apart.
QString vehicleCell(const QString &shortCode, const QString &name)
{
    const QString code = shortCode.trimmed();
    if (code.isEmpty())
        return name;
    return name.isEmpty() ? code : code + QStringLiteral(" - ") + name;
}

} // namespace

DayPreparation prepareDay(const QDate &day)
{
    // Read first: a prepared day needs no write at all.
    const QString counts = QStringLiteral("SELECT (SELECT COUNT(*) FROM (%1) r), (SELECT COUNT(*) FROM (%2) v)")
                               .arg(redundantPlaceholders(), vehiclesWithoutMovement());
    QSqlQuery query = db::select(db::company(), counts, {day, day});
    const DayPreparation needed = query.next() ? DayPreparation{query.value(0).toInt(), query.value(1).toInt()}
                                               : DayPreparation{};
    query.finish();
    if (needed.removed == 0 && needed.added == 0)
        return needed;

    // Each change is one statement over the whole day: one round trip, whatever the fleet.
    const QSqlDatabase base = db::company();
    db::Transaction transaction(base);
    DayPreparation done;
    if (needed.removed > 0)
        done.removed = db::execute(base, QStringLiteral("DELETE FROM ZEB_MOVIMENTI WHERE NUMREG IN (%1)").arg(redundantPlaceholders()),
                                   {day});
    if (needed.added > 0)
        done.added = db::execute(base,
                                 QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, automezzo, OreLavorate) SELECT ?, v.CODICE, 0 FROM (%1) v")
                                     .arg(vehiclesWithoutMovement()),
                                 {day, day});
    transaction.commit();
    return done;
}

const QStringList &planningHeaders()
{
    static const QStringList headers = {
        QStringLiteral("Id"),      QStringLiteral("Automezzo"), QStringLiteral("Autom."), QStringLiteral("Cliente"),
        QStringLiteral("Cantiere"), QStringLiteral("Ore"),      QStringLiteral("Autista"), QStringLiteral("Note"),
        QStringLiteral("Prezzo"),  QStringLiteral("Trasferta"), QStringLiteral("Freddo")};
    return headers;
}

QList<QStringList> planningRows(const QDate &day)
{
    QSqlQuery query = db::select(
        db::company(),
        QStringLiteral("SELECT Numreg, AutomSigla, AutomDescr, Autom_Cod, Codconto, RagSoc, CommDescr, OreLavorate,"
                       " Autista, AutistaDescr, Autista2, Autista3, Autista4, Note, ImportoOLEuro, ImportoOtEuro, IdFreddo"
                       " FROM Qry_Movimenti WHERE datareg = ? ORDER BY AutomSigla, Numreg"),
        {day});
    QList<QStringList> rows;
    while (query.next()) {
        const auto text = [&](int column) { return db::valueText(query.value(column)); };
        const QString account = text(4);
        // Hours are single-precision columns: 0.2 stored is not above 0.2.
        const float hours = float(query.value(7).toDouble());
        QString driver = text(8).isEmpty() ? QString() : text(9);
        if (!text(10).isEmpty() || !text(11).isEmpty() || !text(12).isEmpty())
            driver += QLatin1Char('+');
        const qlonglong rental = query.value(16).toLongLong();
        rows.append({text(0), vehicleCell(text(1), text(2)), text(3), account.size() == 8 ? text(5) : QString(),
                     text(6), hours > 0.2f ? formatNumber(hours, QStringLiteral("  #0.0")) : QString(), driver,
                     text(13), amountCell(query.value(14)), amountCell(query.value(15)),
                     rental > 0 ? QString::number(rental) : QString()});
    }
    return rows;
}

} // namespace worksheets
