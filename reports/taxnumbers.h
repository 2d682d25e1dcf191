#pragma once

#include <QString>

// The Italian tax numbers a delivery note prints for its sender, checked by their last
// character, which is computed from the others.
namespace reports {

// A partita IVA: eleven digits (an "IT" in front is allowed), the last one the check digit.
bool partitaIvaValida(const QString &number);

// A codice fiscale: a person's sixteen characters (letters and digits, the last a check letter;
// digits replaced by letters for homonyms are accepted), or a company's eleven digits, checked
// as a partita IVA. Letter case and blanks do not matter.
bool codiceFiscaleValido(const QString &code);

// What "Dati azienda" says of the two numbers before saving them; empty when both may be
// saved (an empty number may). partitaIva tells which of the two is refused.
struct TaxNumbersRefusal {
    QString message;
    bool partitaIva = true;
};
TaxNumbersRefusal controllaNumeriFiscali(const QString &partitaIva, const QString &codiceFiscale);

} // namespace reports
