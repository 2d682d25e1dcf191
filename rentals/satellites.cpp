/*
 * Describes the four satellite screens of a rental: rates, stops, notes and invoices. Each
 * definition gives the form name, caption and table; entry fields (number, column, label, tag,
 * width); grid columns (column, title, tag); the order column; and help lines. satelliteDefinition
 * serves them from one static array, satelliteNamed finds one by form name, and checkSatellite
 * validates the entry texts by field number. deleteSatelliteRows clears a rental's rows from all
 * four tables.
 */
#include "rentals/satellites.h"

#include "db/query.h"
#include "forms/datetext.h"
#include "forms/fieldrules.h"

#include <algorithm>

namespace rentals {
namespace {

SatelliteDefinition rates()
{
    // In every screen, field 1 is the screen's date, which checkSatellite compares with the
    // hand-over. For rates, field 0 is the end date ADATA, which checkSatellite compares with
    // field 1.
    return {QStringLiteral("frmTARIFfeFREDDO"),
            QStringLiteral("TARIFFE NOLEGGIO A FREDDO"),
            QStringLiteral("FREDDO_TARIFFE"),
            {{1, QStringLiteral("DADATA"), QStringLiteral("&Dalla data:"), QStringLiteral("DATA OBB"), 10},
             {0, QStringLiteral("ADATA"), QStringLiteral("A&lla data:"), QStringLiteral("DATA OBB"), 10},
             {2, QStringLiteral("TARIFFA"), QStringLiteral("Tari&ffa giornata:"), QStringLiteral("DEC=2 OBB"), 12},
             {3, QStringLiteral("ORE"), QStringLiteral("&Ore:"), QStringLiteral("DEC=2"), 6}},
            {{QStringLiteral("ID"), QStringLiteral("ID"), QString()},
             {QStringLiteral("IDFREDDO"), QStringLiteral("IDFREDDO"), QString()},
             {QStringLiteral("DADATA"), QStringLiteral("DADATA"), QStringLiteral("DAT")},
             {QStringLiteral("ADATA"), QStringLiteral("ADATA"), QStringLiteral("DAT")},
             {QStringLiteral("TARIFFA"), QStringLiteral("TARIFFA"), QStringLiteral("DEC=2")},
             {QStringLiteral("ORE"), QStringLiteral("ORE"), QStringLiteral("DEC=2")}},
            QStringLiteral("DADATA"),
            {QStringLiteral("Indicare il numero di ore lavorate nel periodo, se nulla è indicato significa"),
             QStringLiteral("che ha lavorato il numero di ore indicate nel ddt (es. 8)")}};
}

SatelliteDefinition stops()
{
    return {QStringLiteral("frmFERMATEFREDDO"),
            QStringLiteral("FERMATE"),
            QStringLiteral("FREDDO_FERMATE"),
            {{1, QStringLiteral("DATA"), QStringLiteral("&Giorno fermata:"), QStringLiteral("DATA OBB"), 10},
             {2, QStringLiteral("NOTE"), QStringLiteral("&Nota:"), QString(), 255}},
            {{QStringLiteral("ID"), QStringLiteral("ID"), QString()},
             {QStringLiteral("IDFREDDO"), QStringLiteral("IDFREDDO"), QString()},
             {QStringLiteral("DATA"), QStringLiteral("DATA"), QStringLiteral("DAT")},
             {QStringLiteral("ORE"), QStringLiteral("ORE"), QString()},
             {QStringLiteral("NOTE"), QStringLiteral("NOTA"), QString()}},
            QStringLiteral("DATA"),
            {}};
}

SatelliteDefinition notes()
{
    return {QStringLiteral("frmNOTEFREDDO"),
            QStringLiteral("ANNOTAZIONI PER QUESTO DDT"),
            QStringLiteral("FREDDO_NOTE"),
            {{1, QStringLiteral("DATA"), QStringLiteral("&Data:"), QStringLiteral("DATA OBB"), 10},
             {2, QStringLiteral("NOTE"), QStringLiteral("&Nota:"), QStringLiteral("OBB"), 255}},
            {{QStringLiteral("DATA"), QStringLiteral("DATA"), QStringLiteral("DAT")},
             {QStringLiteral("NOTE"), QStringLiteral("NOTE"), QString()}},
            QStringLiteral("DATA"),
            {}};
}

SatelliteDefinition invoices()
{
    return {QStringLiteral("frmFattureFREDDO"),
            QStringLiteral("FATTURE EMESSE PER QUESTO DDT"),
            QStringLiteral("FREDDO_FATTURE"),
            {{1, QStringLiteral("DATA"), QStringLiteral("&Data:"), QStringLiteral("DATA OBB"), 10},
             {0, QStringLiteral("NUMERO"), QStringLiteral("&Numero:"), QStringLiteral("INT OBB"), 9},
             {3, QStringLiteral("ALFA"), QStringLiteral("/"), QString(), 3},
             {2, QStringLiteral("IMPORTO"), QStringLiteral("&Importo:"), QStringLiteral("DEC=2 OBB"), 14}},
            {{QStringLiteral("DATA"), QStringLiteral("DATA"), QStringLiteral("DAT")},
             {QStringLiteral("NUMERO"), QStringLiteral("NUMERO"), QString()},
             {QStringLiteral("IMPORTO"), QStringLiteral("IMPORTO"), QStringLiteral("DEC=2")}},
            QStringLiteral("DATA"),
            {}};
}

bool missing(const SatelliteField &field, const QString &text)
{
    // Only mandatory tags can be missing. A numeric field is missing when it does not parse or
    // parses to 0, so a zero rate or amount is refused. Any other field is missing when it is
    // blank after trimming.
    const FieldTag tag = FieldTag::parse(field.tag);
    if (!tag.mandatory)
        return false;
    if (tag.kind == FieldTag::Kind::Integer || tag.kind == FieldTag::Kind::Decimal) {
        double value = 0;
        return !parseDecimal(text, &value) || value == 0;
    }
    return text.trimmed().isEmpty();
}

} // namespace

const SatelliteDefinition &satelliteDefinition(Satellite satellite)
{
    // The array is indexed by the enum's value, so its order must follow the Satellite enum. It is
    // built once, on the first call.
    static const SatelliteDefinition definitions[] = {rates(), stops(), notes(), invoices()};
    return definitions[int(satellite)];
}

std::optional<Satellite> satelliteNamed(const QString &name)
{
    for (Satellite satellite : {Satellite::Rates, Satellite::Stops, Satellite::Notes, Satellite::Invoices}) {
        // The name is compared without case, so "FRMFERMATEFREDDO" finds the stops screen.
        if (satelliteDefinition(satellite).name.compare(name, Qt::CaseInsensitive) == 0)
            return satellite;
    }
    return std::nullopt;
}

SatelliteCheck checkSatellite(Satellite satellite, const QHash<int, QString> &texts, const QDate &handOver)
{
    QList<SatelliteField> fields = satelliteDefinition(satellite).fields;
    // Fields are checked by ascending number, so check.field ends on the highest-numbered missing
    // field. For rates with both the start date (1) and the rate (2) empty, the result is field 2.
    std::sort(fields.begin(), fields.end(), [](const auto &a, const auto &b) { return a.number < b.number; });
    SatelliteCheck check;
    for (const SatelliteField &field : std::as_const(fields)) {
        if (missing(field, texts.value(field.number)))
            check.field = field.number;
    }
    const QDate day = dateFromText(texts.value(1));
    // A day before the hand-over marks field 1 and is reported with the same "mandatory" message.
    if (!texts.value(1).isEmpty() && day.isValid() && handOver.isValid() && day < handOver)
        check.field = 1;
    if (!check.passed()) {
        check.message = QStringLiteral("Dato obbligatorio non inserito");
        check.title = QStringLiteral("Attenzione !");
        return check;
    }
    // A range that ends before it starts holds no day: its rate would never apply.
    if (satellite == Satellite::Rates) {
        const QDate to = dateFromText(texts.value(0));
        // For example, a rate from 10/03 to 05/03 is refused and field 0, the end date, is marked.
        if (day.isValid() && to.isValid() && to < day) {
            check.field = 0;
            check.message = QStringLiteral("La data finale della tariffa (\"Alla data:\") è precedente a quella "
                                           "iniziale (\"Dalla data:\"): il periodo non comprende alcun giorno.");
            check.title = QStringLiteral("Attenzione !");
        }
    }
    return check;
}

int deleteSatelliteRows(const QSqlDatabase &base, long rentalId)
{
    // A rental id of zero or less deletes nothing and returns 0.
    if (rentalId <= 0)
        return 0;
    int deleted = 0;
    // The affected rows of the four tables are summed, and all deletes run on the caller's
    // connection.
    for (const Satellite satellite : {Satellite::Rates, Satellite::Stops, Satellite::Notes, Satellite::Invoices})
        deleted += db::execute(base, QStringLiteral("DELETE FROM ") + satelliteDefinition(satellite).table
                                         + QStringLiteral(" WHERE IDFREDDO = ?"),
                               {qlonglong(rentalId)});
    return deleted;
}

} // namespace rentals
