/*
 * Builds the transport movement rows of a delivery note from its numbered screen texts and writes
 * them. transportMovements turns the texts into rows. writeTransportMovements deletes the rows the
 * note wrote before, then writes the new ones through one MovementWriter; it skips notes handed
 * over up to lastDayWithoutTransport. writeNoteMovements adds the removal of daily rows from the
 * end of rental. The writes rely on the caller's save transaction.
 */
#include "rentals/transport.h"

#include "forms/datetext.h"

namespace rentals {
namespace {

QVariant textValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A blank or all-space field becomes a Null of string type, so the column is written as Null
    // and not as an empty text; any other text is stored trimmed.
    return trimmed.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(trimmed);
}

QVariant numberValue(const QString &text)
{
    // A blank field gives a Null double; any other text is parsed by fieldNumber.
    if (text.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::Double));
    return fieldNumber(text);
}

bool filled(const QString &text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

QDate lastDayWithoutTransport()
{
    return QDate(2008, 6, 30);
}

QList<MovementRow> transportMovements(const NoteTexts &texts, long noteId)
{
    MovementRow base;
    base.account = texts[3].trimmed();
    base.job = long(fieldNumber(texts[5]));
    base.transport = true;
    base.rentalId = noteId;

    // Machine rows take field 4 as the vehicle, an empty driver and zero travel hours and amount;
    // only the working hours and amount come from the given fields.
    const auto machine = [&](int date, int hours, int amount) {
        MovementRow row = base;
        row.day = dateFromText(texts[date]);
        row.vehicle = textValue(texts[4]);
        row.driver = QString(QLatin1String(""));
        row.hours = numberValue(texts[hours]);
        row.travelHours = 0.0;
        row.amount = numberValue(texts[amount]);
        row.travelAmount = 0.0;
        return row;
    };
    // Accompanying rows fill only the travel hours and amount; the working ones stay as
    // MovementRow leaves them.
    const auto accompanying = [&](int date, int vehicle, int driver, int hours, int amount) {
        MovementRow row = base;
        row.day = dateFromText(texts[date]);
        row.vehicle = textValue(texts[vehicle]);
        row.driver = textValue(texts[driver]);
        row.travelHours = numberValue(texts[hours]);
        row.travelAmount = numberValue(texts[amount]);
        return row;
    };

    QList<MovementRow> rows;
    // Fields 29 and 20 are compared as texts, so equal texts give no hand-over row, including when
    // both are blank.
    if (texts[29] != texts[20])
        rows.append(machine(29, 24, 25));
    if (filled(texts[12]) || filled(texts[13]))
        rows.append(accompanying(29, 12, 13, 14, 15));
    if (filled(texts[23]) || filled(texts[22]))
        rows.append(accompanying(29, 23, 22, 21, 0));
    if (filled(texts[35]) || filled(texts[36]))
        rows.append(accompanying(48, 35, 36, 38, 37));
    if (filled(texts[39]) || filled(texts[40]))
        rows.append(accompanying(48, 39, 40, 44, 43));
    if (filled(texts[20]))
        rows.append(machine(20, 42, 41));
    return rows;
}

int writeTransportMovements(const QSqlDatabase &base, const NoteTexts &texts, long noteId)
{
    // A note of those days never had transport rows written by the program: whatever rows it
    // has were entered otherwise and are kept.
    const QDate handOver = dateFromText(texts[29]);
    // A hand-over that cannot be read also writes nothing and keeps the rows.
    if (!handOver.isValid() || handOver <= lastDayWithoutTransport())
        return 0;
    // The delete comes first so that saving the same note again does not double its rows.
    deleteRentalMovements(base, noteId, true, true);
    const QList<MovementRow> rows = transportMovements(texts, noteId);
    MovementWriter writer(base);
    for (const MovementRow &row : rows)
        writer.write(row, true);
    return int(rows.size());
}

int writeNoteMovements(const QSqlDatabase &base, const NoteTexts &texts, long noteId)
{
    const int written = writeTransportMovements(base, texts, noteId);
    deleteDailyRowsFrom(base, noteId, dateFromText(texts[20]));
    return written;
}

} // namespace rentals
