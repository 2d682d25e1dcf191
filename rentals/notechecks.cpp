/*
 * Validates a delivery note's numbered field texts in a fixed sequence. Each failing check
 * overwrites the single flagged field and its reason, so the last failure wins. checkNote then
 * turns that field and reason into a message and a focus target. The key check uses the context's
 * keyTaken when given, otherwise rentals::keyTaken, on a key built by noteKey from the year, the
 * series and the number.
 */
#include "rentals/notechecks.h"

#include "forms/datetext.h"
#include "forms/fieldrules.h"
#include "rentals/notenumbering.h"

namespace rentals {
namespace {

// Why a field was flagged: the same field may be flagged as missing or by its own rule, and
// the message says which.
enum class Reason { Mandatory, OwnRule };

// Fields 16, 19 and 24 count as missing when they read as zero, so "0" or unreadable text fails
// just like empty text.
bool numericField(int number)
{
    return number == 16 || number == 19 || number == 24;
}

bool isMissing(const NoteTexts &texts, int number)
{
    if (numericField(number))
        return fieldNumber(texts[number]) == 0;
    return texts[number].trimmed().isEmpty();
}

// A full "dd/mm/yyyy" date of a field; invalid otherwise.
QDate fullDate(const QString &text)
{
    // Only a ten-character text is parsed. A shorter form gives an invalid date, which makes every
    // date rule using it pass silently.
    return text.size() == 10 ? dateFromText(text) : QDate();
}

QString missingMessage(int number)
{
    // The number as text with the blank a positive number carries for its sign: "[ 24]".
    return QStringLiteral("Dato obbligatorio non inserito o non valido [ ") + QString::number(number)
        + QLatin1Char(']');
}

} // namespace

double fieldNumber(const QString &text)
{
    double value = 0;
    return parseDecimal(text, &value) ? value : 0;
}

const std::array<int, 9> &mandatoryNoteFields()
{
    static const std::array<int, 9> fields{1, 2, 3, 4, 5, 16, 19, 24, 29};
    return fields;
}

NoteCheck checkNote(const NoteTexts &texts, const NoteCheckContext &context)
{
    int flagged = 0;
    Reason reason = Reason::Mandatory;
    const auto flag = [&](int number, Reason why) {
        flagged = number;
        reason = why;
    };

    for (int number : mandatoryNoteFields()) {
        if (isMissing(texts, number))
            flag(number, Reason::Mandatory);
    }

    // Any of fields 35, 36, 39 or 40 filled while 48 is empty flags 48. Flagging it again for
    // several of them changes nothing.
    for (int number : {35, 36, 39, 40}) {
        if (!texts[number].trimmed().isEmpty() && texts[48].trimmed().isEmpty())
            flag(48, Reason::OwnRule);
    }

    const QDate noteDate = fullDate(texts[1]);
    const QDate plannedReturn = fullDate(texts[45]);
    // Skipped when 45 or 1 is already the flagged field, or when either date is not a full date.
    if (flagged != 45 && flagged != 1 && plannedReturn.isValid() && noteDate.isValid() && plannedReturn < noteDate)
        flag(45, Reason::OwnRule);

    const QDate lastDate = fullDate(context.lastDate);
    // A note dated before the last note while numbered above the last number flags 1, unless 1 is
    // already flagged.
    if (lastDate.isValid() && flagged != 1 && noteDate.isValid() && noteDate < lastDate
        && fieldNumber(texts[19]) > fieldNumber(context.lastNumber))
        flag(1, Reason::OwnRule);

    const QDate endOfRental = fullDate(texts[20]);
    if (endOfRental.isValid() && flagged != 1 && noteDate.isValid() && noteDate > endOfRental)
        flag(20, Reason::OwnRule);

    // The series in field 49 is trimmed and upper-cased. The number is taken whole from field 19,
    // so "12,7" gives 12.
    const QString key = noteKey(context.year, texts[49].trimmed().toUpper(), long(fieldNumber(texts[19])));
    const auto taken = context.keyTaken ? context.keyTaken : rentals::keyTaken;
    if (taken(key, context.noteId))
        flag(19, Reason::OwnRule);

    // These run last, so a missing customer or job replaces every earlier flag, including one set
    // by the mandatory loop.
    if (texts[3].trimmed().isEmpty())
        flag(3, Reason::OwnRule);
    if (texts[5].trimmed().isEmpty())
        flag(5, Reason::OwnRule);

    NoteCheck check;
    check.field = flagged;
    switch (flagged) {
    case 0:
        break;
    case 3:
        check.message = QStringLiteral("Cliente non inserito");
        check.focus = NoteCheck::Focus::CustomerSearch;
        break;
    case 5:
        check.message = QStringLiteral("Commessa non inserita");
        check.focus = NoteCheck::Focus::JobSearch;
        break;
    case 1:
        check.message = reason == Reason::OwnRule
            ? QStringLiteral("La data del ddt è inferiore a quella dell' ultimo inserito nel bollettario")
            : missingMessage(1);
        break;
    case 19:
        check.message = reason == Reason::OwnRule ? QStringLiteral("Numero documento già inserito") : missingMessage(19);
        break;
    default:
        check.message = missingMessage(flagged);
        break;
    }
    // True exactly when the message is the numbered missing text: any field of the default case,
    // and 1 or 19 flagged as missing. For field 0 the empty message differs from
    // missingMessage(0), so general stays false.
    check.general = check.message == missingMessage(flagged);
    return check;
}

} // namespace rentals
