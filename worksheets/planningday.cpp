#include "worksheets/planningday.h"

#include "db/connections.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/numberformat.h"
#include "forms/recordusage.h"

#include <QHash>
#include <QSqlQuery>

namespace worksheets {
namespace {

// A placeholder as this sheet writes it: nothing but the day, the vehicle and 0 worked hours. A
// zero-hour row carrying anything else (written by another screen or program) is never touched.
QString placeholder(const char *alias)
{
    return placeholderMovement(QLatin1String(alias));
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

// A day's hours and prices repeat from row to row: each value is formatted once.
class Formatted {
public:
    explicit Formatted(QString mask) : m_mask(std::move(mask)) {}
    QString operator()(double value)
    {
        auto found = m_done.constFind(value);
        if (found == m_done.cend())
            found = m_done.insert(value, formatNumber(value, m_mask));
        return *found;
    }

private:
    QString m_mask;
    QHash<double, QString> m_done;
};

// Two vehicles may share a long name: the short code in front tells them apart.
QString vehicleCell(const QString &shortCode, const QString &name)
{
    const QString code = shortCode.trimmed();
    if (code.isEmpty())
        return name;
    return name.isEmpty() ? code : code + QStringLiteral(" - ") + name;
}

} // namespace

PlanningDay::PlanningDay(const QSqlDatabase &base)
    : m_base(base),
      // Read first: a prepared day needs no write at all.
      m_needed(db::prepare(base, QStringLiteral("SELECT (SELECT COUNT(*) FROM (%1) r), (SELECT COUNT(*) FROM (%2) v)")
                                     .arg(redundantPlaceholders(), vehiclesWithoutMovement()))),
      // The customer only for an account code of 8 characters, the driver's name only for a
      // driver code, and whether there are more drivers: decided in the query, which then hands
      // over fewer texts.
      m_rows(db::prepare(base, QStringLiteral("SELECT Numreg, AutomSigla, AutomDescr, Autom_Cod,"
                                              " CASE WHEN LENGTH(Codconto) = 8 THEN RagSoc END, CommDescr, OreLavorate,"
                                              " CASE WHEN COALESCE(Autista, '') <> '' THEN AutistaDescr END,"
                                              " CASE WHEN COALESCE(Autista2, '') <> '' OR COALESCE(Autista3, '') <> ''"
                                              " OR COALESCE(Autista4, '') <> '' THEN 1 ELSE 0 END,"
                                              " Note, ImportoOLEuro, ImportoOtEuro, IdFreddo"
                                              " FROM Qry_Movimenti WHERE datareg = ? ORDER BY AutomSigla NULLS FIRST, Numreg")))
{
}

DayPreparation PlanningDay::prepare(const QDate &day)
{
    db::run(m_needed, {day, day});
    const DayPreparation needed = m_needed.next() ? DayPreparation{m_needed.value(0).toInt(), m_needed.value(1).toInt()}
                                                  : DayPreparation{};
    m_needed.finish();
    if (needed.removed == 0 && needed.added == 0)
        return needed;

    // Each change is one statement over the whole day: one round trip, whatever the fleet.
    const QSqlDatabase &base = m_base;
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

QList<QStringList> PlanningDay::rows(const QDate &day)
{
    db::run(m_rows, {day});
    Formatted hoursText(QStringLiteral("  #0.0#"));
    Formatted amountText(QStringLiteral("#,###.00"));
    const auto amountCell = [&](const QVariant &value) {
        const double amount = value.toDouble();
        return amount != 0 ? amountText(amount) : QString();
    };
    QList<QStringList> rows;
    while (m_rows.next()) {
        const auto text = [&](int column) { return db::valueText(m_rows.value(column)); };
        // Hours are single-precision columns: 0.2 stored is not above 0.2. Quarter hours show
        // whole ("7,25"), other hours with their one decimal ("0,3").
        const float hours = float(m_rows.value(6).toDouble());
        QString driver = text(7);
        if (m_rows.value(8).toInt() != 0)
            driver += QLatin1Char('+');
        const qlonglong rental = m_rows.value(12).toLongLong();
        rows.append({text(0), vehicleCell(text(1), text(2)), text(3), text(4), text(5),
                     hours > 0.2f ? hoursText(hours) : QString(), driver, text(9), amountCell(m_rows.value(10)),
                     amountCell(m_rows.value(11)), rental > 0 ? QString::number(rental) : QString()});
    }
    return rows;
}

DayPreparation prepareDay(const QDate &day)
{
    return PlanningDay(db::company()).prepare(day);
}

QList<QStringList> planningRows(const QDate &day)
{
    return PlanningDay(db::company()).rows(day);
}

} // namespace worksheets
