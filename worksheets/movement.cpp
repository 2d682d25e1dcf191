/*
 * Reads, totals, checks, writes and deletes one ZEB_MOVIMENTI row, converting between the screen's
 * comma-decimal texts and typed column values. recordColumns fixes one column order: loadMovement
 * reads by that index, and valuesOf and saveMovement write the same order with NUMREG dropped, so
 * the three must stay in step. Saves and deletions read the stored work price inside their own
 * transaction and pass it through operatorRefusal, so the check and the write see the same row.
 * totaliMovimento sets the worked hours that controllaMovimento then checks.
 */
#include "worksheets/movement.h"

#include "db/connections.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/datetext.h"
#include "worksheets/numbertext.h"

#include <QSqlQuery>
#include <QStringList>

namespace worksheets {
namespace {

// Compared against the trimmed operator code, ignoring letter case, so " 01 " also qualifies.
const QString privilegedOperator = QStringLiteral("01");

// The columns the record reads and writes, NUMREG first.
const QStringList &recordColumns()
{
    // Built once. loadMovement reads value(0) to value(18) by this order, and valuesOf appends its
    // 18 values in the order of the columns after NUMREG, so adding or moving a column means
    // changing all three together.
    static const QStringList columns = {
        QStringLiteral("NUMREG"),        QStringLiteral("DATAREG"),       QStringLiteral("CODCONTO"),
        QStringLiteral("IDCOMMESSA"),    QStringLiteral("AUTOMEZZO"),     QStringLiteral("AUTISTA"),
        QStringLiteral("AUTISTA2"),      QStringLiteral("AUTISTA3"),      QStringLiteral("AUTISTA4"),
        QStringLiteral("ORELAV1"),       QStringLiteral("ORELAV2"),       QStringLiteral("ORELAV3"),
        QStringLiteral("ORELAV4"),       QStringLiteral("ORELAVORATE"),   QStringLiteral("ORETRASFERTA"),
        QStringLiteral("IMPORTOOLEURO"), QStringLiteral("IMPORTOOTEURO"), QStringLiteral("NOTE"),
        QStringLiteral("DESCRIZIONELAVORO")};
    return columns;
}

// Hours are single-precision columns: seven digits say all they hold.
QString hoursText(const QVariant &stored)
{
    if (stored.isNull())
        return QString();
    // Seven significant digits drop the single-precision tail: a stored 0.2 reads back as about
    // 0.20000000298 and prints as "0,2".
    return QString::number(double(float(stored.toDouble())), 'g', 7).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString amountText(const QVariant &stored)
{
    if (stored.isNull())
        return QString();
    // Fifteen significant digits keep what a double holds, and the point becomes a comma: 1500.5
    // gives "1500,5".
    return QString::number(stored.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString wholeText(const QVariant &stored)
{
    // The job shows without decimals, and a NULL column stays empty rather than showing "0".
    return stored.isNull() ? QString() : QString::number(stored.toLongLong());
}

QVariant textOrNull(const QString &text)
{
    // Empty text is bound as a typed NULL string, so a blank field stores NULL rather than an
    // empty string.
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QVariantList valuesOf(const Movement &m)
{
    const QDate date = dateFromText(m.date);
    // An unreadable date is bound as a typed NULL date. The job goes through wholeValue, so an
    // empty job is written as 0, and the numbers go through numberValue, so an empty hour field is
    // written as 0 rather than NULL.
    QVariantList values = {date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate)),
                           textOrNull(m.customer), qlonglong(wholeValue(m.job)), textOrNull(m.vehicle)};
    // Four drivers and then four hours, matching AUTISTA to AUTISTA4 and ORELAV1 to ORELAV4 in
    // recordColumns.
    for (const QString &driver : m.drivers)
        values.append(textOrNull(driver));
    for (const QString &hours : m.hours)
        values.append(numberValue(hours));
    values << numberValue(m.workedHours) << numberValue(m.travelHours)
           << numberValue(m.workPrice) << numberValue(m.travelPrice) << textOrNull(m.note) << textOrNull(m.description);
    return values;
}

// The stored work price of the movement; none when no row has the number.
std::optional<double> storedWorkPrice(long number)
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT IMPORTOOLEURO FROM ZEB_MOVIMENTI WHERE NUMREG = ?"),
                                 {qlonglong(number)});
    if (!query.next())
        return std::nullopt;
    return query.value(0).toDouble();
}

} // namespace

std::optional<Movement> loadMovement(long number)
{
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT ") + recordColumns().join(QStringLiteral(", "))
                                     + QStringLiteral(" FROM ZEB_MOVIMENTI WHERE NUMREG = ?"),
                                 {qlonglong(number)});
    // Nothing found gives nullopt, so a caller can tell a missing row from one whose fields are
    // blank.
    if (!query.next())
        return std::nullopt;
    Movement m;
    m.number = long(query.value(0).toLongLong());
    m.date = dateText(query.value(1));
    m.customer = db::valueText(query.value(2));
    m.job = wholeText(query.value(3));
    m.vehicle = db::valueText(query.value(4));
    // Driver i is read from column 5+i and its hours from column 9+i, following the order of
    // recordColumns.
    for (int i = 0; i < movementDrivers; ++i) {
        m.drivers[i] = db::valueText(query.value(5 + i));
        m.hours[i] = hoursText(query.value(9 + i));
    }
    m.workedHours = hoursText(query.value(13));
    m.travelHours = hoursText(query.value(14));
    m.workPrice = amountText(query.value(15));
    m.travelPrice = amountText(query.value(16));
    m.note = db::valueText(query.value(17));
    m.description = db::valueText(query.value(18));
    return m;
}

void totaliMovimento(Movement &movement)
{
    // The sum is kept in float, like the hour columns. Example: drivers "A", "", "B" with hours 4,
    // 3 and "2,5" leave hours 4, "" and "2,5" and a total of "6,5".
    float total = 0;
    for (int i = 0; i < movementDrivers; ++i) {
        if (movement.drivers[i].isEmpty())
            movement.hours[i].clear();
        else if (!movement.hours[i].isEmpty())
            total += float(numberValue(movement.hours[i]));
    }
    // The total is written even when nothing counts, as "0", which controllaMovimento then
    // refuses.
    movement.workedHours = QString::number(double(total), 'g', 7).replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<MovementRefusal> controllaMovimento(const Movement &movement)
{
    // Example: a movement with no date and no customer gets the Customer refusal, because every
    // check runs and a later failure overwrites an earlier one.
    std::optional<MovementRefusal> refusal;
    if (!dateFromText(movement.date).isValid())
        refusal = MovementRefusal{QStringLiteral("Data non inserita"), MovementField::Date};
    if (movement.customer.trimmed().isEmpty())
        refusal = MovementRefusal{QStringLiteral("Cliente non inserito"), MovementField::Customer};
    if (movement.job.trimmed().isEmpty())
        refusal = MovementRefusal{QStringLiteral("Cantiere non inserito"), MovementField::Job};
    if (movement.drivers[0].trimmed().isEmpty())
        refusal = MovementRefusal{QStringLiteral("Autista n. 1 non inserito"), MovementField::FirstDriver};
    // Zero, a negative value, and unreadable text (which numberValue reads as 0) all fail this
    // check.
    if (!(numberValue(movement.workedHours) > 0))
        refusal = MovementRefusal{QStringLiteral("Ora lavorate non indicate"), MovementField::WorkedHours};
    return refusal;
}

QString operatorRefusal(const QString &operatorCode, double storedWorkPrice)
{
    // Only a price of exactly 0 lets any operator through; any other stored value, negative
    // included, needs operator 01.
    if (storedWorkPrice == 0 || operatorCode.trimmed().compare(privilegedOperator, Qt::CaseInsensitive) == 0)
        return QString();
    return QStringLiteral("Solo l'operatore 01 può modificare o cancellare un movimento con un prezzo del lavoro.");
}

bool operatorMayChange(const QString &operatorCode, const Movement &stored)
{
    // An unwritten movement (number 0 or below) is always allowed. Otherwise the shown work price
    // text is parsed, and an empty one reads as 0.
    return stored.number <= 0 || operatorRefusal(operatorCode, numberValue(stored.workPrice)).isEmpty();
}

MovementWrite saveMovement(const Movement &movement, const QString &operatorCode)
{
    const QSqlDatabase base = db::company();
    db::Transaction transaction(base);
    // A number of 0 or less skips the lookup and goes to the insert; a positive number whose row
    // is gone also yields nullopt and is inserted as well.
    const std::optional<double> price = movement.number > 0 ? storedWorkPrice(movement.number) : std::nullopt;
    // NUMREG is left out of both statements; the update binds it last, for its WHERE.
    const QStringList columns = recordColumns().mid(1);
    MovementWrite written;
    if (price) {
        written.refusal = operatorRefusal(operatorCode, *price);
        // Returning here skips the commit and leaves written.number at 0.
        if (!written.refusal.isEmpty())
            return written;
        QStringList assignments;
        for (const QString &column : std::as_const(columns))
            assignments << column + QStringLiteral(" = ?");
        db::execute(base,
                    QStringLiteral("UPDATE ZEB_MOVIMENTI SET ") + assignments.join(QStringLiteral(", "))
                        + QStringLiteral(" WHERE NUMREG = ?"),
                    valuesOf(movement) << qlonglong(movement.number));
        written.number = movement.number;
    } else {
        // A number no row has any more (deleted meanwhile) is written as a new movement.
        QSqlQuery insert = db::prepare(base, QStringLiteral("INSERT INTO ZEB_MOVIMENTI (") + columns.join(QStringLiteral(", "))
                                                 + QStringLiteral(") VALUES (")
                                                 + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
                                                 + QLatin1Char(')'));
        db::run(insert, valuesOf(movement));
        // The new row's number comes from the last insert id of this insert.
        written.number = long(insert.lastInsertId().toLongLong());
    }
    transaction.commit();
    return written;
}

MovementWrite deleteMovement(long number, const QString &operatorCode)
{
    const QSqlDatabase base = db::company();
    db::Transaction transaction(base);
    MovementWrite deleted;
    const std::optional<double> price = storedWorkPrice(number);
    // With no such row, the result has number 0 and an empty refusal: nothing was deleted, and
    // there is no reason to show.
    if (!price)
        return deleted;
    deleted.refusal = operatorRefusal(operatorCode, *price);
    if (!deleted.refusal.isEmpty())
        return deleted;
    db::execute(base, QStringLiteral("DELETE FROM ZEB_MOVIMENTI WHERE NUMREG = ?"), {qlonglong(number)});
    transaction.commit();
    deleted.number = number;
    return deleted;
}

bool movementExists(long number)
{
    // A number of 0 or below answers false without a query; otherwise an empty lookup result means
    // no row has the number.
    return number > 0
           && !db::CercaValore(QString(), QStringLiteral("SELECT NUMREG FROM ZEB_MOVIMENTI WHERE NUMREG = ?"),
                               {qlonglong(number)})
                   .isEmpty();
}

bool confirmsDeletion(const QString &typed)
{
    // Upper-casing the typed text first lets any letter case of the word match.
    return typed.toUpper() == QLatin1String("STRALCO");
}

} // namespace worksheets
