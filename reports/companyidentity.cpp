/*
 * Reads, writes and formats the company record kept in the ZEB_AZIENDA table. readCompanyIdentity
 * returns an empty identity when the table or its rows are missing. saveCompanyIdentity writes the
 * row with ID 1 inside a transaction. addressLines and identityFormulas turn the fields into
 * printed text and build the town line in the same way, with the joined helper dropping blank
 * parts.
 */
#include "reports/companyidentity.h"

#include "db/query.h"
#include "db/schemaops.h"
#include "db/transaction.h"

namespace reports {
namespace {

const QString table = QStringLiteral("ZEB_AZIENDA");

// Trims each part and joins only the non-blank ones, so joined({"", " Roma ", "(RM)"}, " ") gives
// "Roma (RM)" with no stray separators. When every part is blank it returns an empty string.
QString joined(const QStringList &parts, const QString &separator)
{
    QStringList filled;
    for (const QString &part : parts) {
        if (!part.trimmed().isEmpty())
            filled << part.trimmed();
    }
    return filled.join(separator);
}

} // namespace

bool CompanyIdentity::isEmpty() const
{
    // Compares every field, logo included, with a default identity. A field holding only spaces
    // therefore makes the identity non-empty, even though addressLines trims such a field away.
    return *this == CompanyIdentity();
}

QStringList CompanyIdentity::addressLines() const
{
    const QString province =
        provincia.trimmed().isEmpty() ? QString() : QStringLiteral("(%1)").arg(provincia.trimmed());
    // A company's tax code is often its VAT number: then it is printed once, for both.
    const QString vat = partitaIva.trimmed();
    const QString tax = codiceFiscale.trimmed();
    // Equal, non-empty numbers print once, e.g. "P.IVA e C.F. 123". Otherwise each present number
    // gets its own prefix, joined by " - ", and a missing one is dropped without leaving a
    // dangling separator.
    const QString numbers = !vat.isEmpty() && tax == vat
        ? QStringLiteral("P.IVA e C.F. ") + vat
        : joined({vat.isEmpty() ? QString() : QStringLiteral("P.IVA ") + vat,
                  tax.isEmpty() ? QString() : QStringLiteral("C.F. ") + tax},
                 QStringLiteral(" - "));
    const QStringList lines = {
        indirizzo.trimmed(),
        joined({cap, citta, province}, QStringLiteral(" ")),
        numbers,
        joined({telefono.trimmed().isEmpty() ? QString() : QStringLiteral("Tel. ") + telefono.trimmed(),
                email.trimmed().isEmpty() ? QString() : QStringLiteral("E-mail ") + email.trimmed()},
               QStringLiteral(" - ")),
    };
    // Drops lines that came out empty, so a record with only a phone number yields the single line
    // "Tel. ...".
    QStringList shown;
    for (const QString &line : lines) {
        if (!line.isEmpty())
            shown << line;
    }
    return shown;
}

CompanyIdentity readCompanyIdentity(const QSqlDatabase &base)
{
    CompanyIdentity identity;
    if (!db::hasTable(base, table))
        return identity;
    // Only the first row by ID is read. saveCompanyIdentity always writes ID 1, so a lower ID
    // would shadow it.
    QSqlQuery query = db::select(base,
                                 QStringLiteral("SELECT RAGSOC, INDIRIZZO, CAP, CITTA, PROVINCIA, PARTITAIVA, CODFISC, "
                                                "TELEFONO, EMAIL, LOGO FROM ZEB_AZIENDA ORDER BY ID"));
    if (!query.next())
        return identity;
    // Columns are read by position in SELECT order, so any change to the column list must renumber
    // these indexes.
    const auto text = [&query](int i) { return db::valueText(query.value(i)); };
    identity.ragsoc = text(0);
    identity.indirizzo = text(1);
    identity.cap = text(2);
    identity.citta = text(3);
    identity.provincia = text(4);
    identity.partitaIva = text(5);
    identity.codiceFiscale = text(6);
    identity.telefono = text(7);
    identity.email = text(8);
    identity.logo = query.value(9).toByteArray();
    return identity;
}

void saveCompanyIdentity(const QSqlDatabase &base, const CompanyIdentity &identity)
{
    // An empty logo is bound as a null of byte-array type rather than as an empty value.
    const QVariant logo =
        identity.logo.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(identity.logo);
    const QVariantList values = {identity.ragsoc.trimmed(),        identity.indirizzo.trimmed(),
                                 identity.cap.trimmed(),           identity.citta.trimmed(),
                                 identity.provincia.trimmed(),     identity.partitaIva.trimmed(),
                                 identity.codiceFiscale.trimmed(), identity.telefono.trimmed(),
                                 identity.email.trimmed(),         logo};
    db::Transaction transaction(base);
    const int updated =
        db::execute(base,
                    QStringLiteral("UPDATE ZEB_AZIENDA SET RAGSOC = ?, INDIRIZZO = ?, CAP = ?, CITTA = ?, "
                                   "PROVINCIA = ?, PARTITAIVA = ?, CODFISC = ?, TELEFONO = ?, EMAIL = ?, "
                                   "LOGO = ? WHERE ID = 1"),
                    values);
    // No row updated means there is no row with ID 1 yet. It is then inserted with the same
    // values, whose order matches both column lists, and ID fixed at 1.
    if (updated == 0) {
        db::execute(
            base,
            QStringLiteral("INSERT INTO ZEB_AZIENDA (RAGSOC, INDIRIZZO, CAP, CITTA, PROVINCIA, PARTITAIVA, CODFISC, "
                           "TELEFONO, EMAIL, LOGO, ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
            values);
    }
    transaction.commit();
}

QList<QPair<QString, QString>> identityFormulas(const CompanyIdentity &identity)
{
    // Only azienda_localita is assembled, exactly like addressLines' town line. The other values
    // are passed untrimmed.
    return {{QStringLiteral("azienda_ragsoc"), identity.ragsoc},
            {QStringLiteral("azienda_indirizzo"), identity.indirizzo},
            {QStringLiteral("azienda_localita"),
             joined({identity.cap, identity.citta,
                     identity.provincia.trimmed().isEmpty() ? QString()
                                                            : QStringLiteral("(%1)").arg(identity.provincia.trimmed())},
                    QStringLiteral(" "))},
            {QStringLiteral("azienda_partitaiva"), identity.partitaIva},
            {QStringLiteral("azienda_codicefisc"), identity.codiceFiscale},
            {QStringLiteral("azienda_telefono"), identity.telefono},
            {QStringLiteral("azienda_email"), identity.email}};
}

} // namespace reports
