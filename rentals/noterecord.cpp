/*
 * Derives the note columns that are not bound one-to-one to form fields. NoteTexts are indexed by
 * field number, and completeNoteRecord reads fields 49, 19, 5, 45, 20 and 48 to fill the year,
 * series, key, job and three dates.
 */
#include "rentals/noterecord.h"

#include "forms/datetext.h"
#include "rentals/notenumbering.h"

namespace rentals {
namespace {

QVariant dateOrNull(const QString &text)
{
    // Only a ten-character text such as "05/03/2019" is parsed; partial input is stored as Null.
    const QDate date = text.size() == 10 ? dateFromText(text) : QDate();
    // The Null is typed as a date, so the column binding keeps its date type.
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}

} // namespace

void completeNoteRecord(QVariantMap &values, const NoteTexts &texts, int year)
{
    // The same trimmed, upper-cased series feeds both ALFADOC and the key, so the two always
    // agree.
    const QString series = texts[49].trimmed().toUpper();
    const long number = long(fieldNumber(texts[19]));
    const long job = long(fieldNumber(texts[5]));
    values.insert(QStringLiteral("anndoc"), year);
    values.insert(QStringLiteral("ALFADOC"), series.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(series));
    values.insert(QStringLiteral("rifdoc"), noteKey(year, series, number));
    // A job of zero or less, including an unparsable field, is stored as a typed Null.
    values.insert(QStringLiteral("IDCOMMESSA"), job > 0 ? QVariant(qlonglong(job)) : QVariant(QMetaType(QMetaType::LongLong)));
    values.insert(QStringLiteral("dataprevistariconsegna"), dateOrNull(texts[45]));
    values.insert(QStringLiteral("DATARICONSEGNA"), dateOrNull(texts[20]));
    values.insert(QStringLiteral("DATAGENCHIUSURA"), dateOrNull(texts[48]));
}

void newNoteDefaults(NoteTexts &texts)
{
    texts[30] = QStringLiteral("N.B. OBBLIGATORIO USO CINTURE DI SICUREZZA A CARICO DEL CLIENTE!");
    texts[31] = QStringLiteral("CAUZIONE DA VERSARE EURO 2.000,00");
    texts[47] = QStringLiteral("FRANCHIGIA/CAUZIONE EURO 2.000,00");
}

} // namespace rentals
