/*
 * Checks Italian tax numbers by their check character, after upper-casing the input and stripping
 * its whitespace. A partita IVA is verified with a weighted digit sum. A person's codice fiscale
 * is verified with a table-weighted character sum, and an eleven-digit one goes to the partita IVA
 * check. controllaNumeriFiscali applies both checks to non-blank input and returns the first
 * refusal.
 */
#include "reports/taxnumbers.h"

#include <QRegularExpression>

namespace reports {
namespace {

QString compact(const QString &text)
{
    QString kept = text.toUpper();
    kept.remove(QRegularExpression(QStringLiteral("\\s")));
    return kept;
}

// The value of a character in an odd place (1st, 3rd, ...) of a codice fiscale.
int oddValue(QChar c)
{
    static const int values[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    // The person pattern lets only digits and A-Z reach here, so the index stays within 0-25.
    const int index = c.isDigit() ? c.digitValue() : c.unicode() - 'A';
    return values[index];
}

int evenValue(QChar c)
{
    // Digits count 0-9 and letters 0-25 from A, so '0' and 'A' weigh the same.
    return c.isDigit() ? c.digitValue() : c.unicode() - 'A';
}

} // namespace

bool partitaIvaValida(const QString &number)
{
    QString digits = compact(number);
    if (digits.startsWith(QLatin1String("IT")))
        digits = digits.mid(2);
    static const QRegularExpression elevenDigits(QStringLiteral("^[0-9]{11}$"));
    if (!elevenDigits.match(digits).hasMatch())
        return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int digit = digits.at(i).digitValue();
        // Indexes 0, 2, 4... add the digit, and the others add it doubled, less 9 when above 9.
        // For 1234567890 the sum is 47, so the check digit must be (10 - 7) % 10 = 3.
        if (i % 2 == 0) {
            sum += digit;
        } else {
            const int doubled = digit * 2;
            sum += doubled > 9 ? doubled - 9 : doubled;
        }
    }
    return (10 - sum % 10) % 10 == digits.at(10).digitValue();
}

bool codiceFiscaleValido(const QString &code)
{
    const QString text = compact(code);
    static const QRegularExpression company(QStringLiteral("^[0-9]{11}$"));
    if (company.match(text).hasMatch())
        return partitaIvaValida(text);
    static const QRegularExpression person(QStringLiteral(
        "^[A-Z]{6}[0-9LMNPQRSTUV]{2}[A-Z][0-9LMNPQRSTUV]{2}[A-Z][0-9LMNPQRSTUV]{3}[A-Z]$"));
    if (!person.match(text).hasMatch())
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i)
        sum += i % 2 == 0 ? oddValue(text.at(i)) : evenValue(text.at(i));
    // The remainder 0-25 picks the check letter from A to Z.
    return QChar(u'A' + sum % 26) == text.at(15);
}

TaxNumbersRefusal controllaNumeriFiscali(const QString &partitaIva, const QString &codiceFiscale)
{
    if (!partitaIva.trimmed().isEmpty() && !partitaIvaValida(partitaIva))
        return {QStringLiteral("Partita IVA non valida: deve avere 11 cifre e l'ultima, di controllo, non corrisponde "
                               "alle altre. Controllare il numero: compare su ogni DDT."),
                true};
    // Reached only when the partita IVA is blank or valid, so when both are wrong only the partita
    // IVA is reported.
    if (!codiceFiscale.trimmed().isEmpty() && !codiceFiscaleValido(codiceFiscale))
        return {QStringLiteral("Codice fiscale non valido: deve avere 16 caratteri (11 cifre per una società) e "
                               "l'ultimo, di controllo, non corrisponde agli altri. Controllare il codice: compare "
                               "su ogni DDT."),
                false};
    return {};
}

} // namespace reports
