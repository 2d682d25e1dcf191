/*
 * Builds and runs the customer lookups on the PIACON table. openCustomerSearch prepares the
 * starting text from the state. condition turns a CustomerSearch into a WHERE clause with
 * positional values. findCustomers adds the listing filters and ordering, then turns each row into
 * a SearchLine whose cells match customerHeadings for the same kind of search. Values are appended
 * in exactly the order their ? marks appear in the SQL.
 */
#include "jobs/customersearch.h"

#include "forms/program_state.h"
#include "db/connections.h"
#include "db/like.h"
#include "db/query.h"

#include <QSqlQuery>

namespace jobs {
namespace {

constexpr int accountCodeLength = 8;
constexpr int nameWidth = 30;
constexpr int townWidth = 30;
constexpr int taxCodeWidth = 20;
// A fiscal code of a person has 16 characters; a company's is its 11-digit VAT number.
constexpr int companyTaxCodeLength = 11;

// Pads with blanks or cuts to exactly width characters, so the columns of the plain-text line stay
// aligned; for example, a 35-character name keeps its first 30.
QString fitted(const QVariant &value, int width)
{
    return db::valueText(value).leftJustified(width, QLatin1Char(' '), true);
}

// The WHERE condition of one search and its bound values, without the listing filters.
QString condition(const CustomerSearch &search, const QString &ledger, QVariantList &values)
{
    const QString ofLedger = QStringLiteral(" AND Mastro = ?");
    switch (search.by) {
    case CustomerSearchBy::AccountCode:
        // A text longer than accountCodeLength is replaced by the customer ledger, so the search
        // lists every account whose RifConto starts with it. This case adds no Mastro condition,
        // so it searches any ledger.
        values << db::likeStartingWith(search.text.size() <= accountCodeLength ? search.text : ledger);
        return db::likeClause(QStringLiteral("RifConto"));
    case CustomerSearchBy::Town:
        // The LIKE pattern is bound first and the ledger second, matching the order of the ?
        // marks.
        values << db::likeStartingWith(search.text) << ledger;
        return db::likeClause(QStringLiteral("Citta")) + ofLedger;
    case CustomerSearchBy::TaxCode:
        // The same pattern is bound twice, once for each LIKE in the OR.
        values << db::likeStartingWith(search.text) << db::likeStartingWith(search.text) << ledger;
        return QLatin1Char('(') + db::likeClause(QStringLiteral("partitaIva")) + QStringLiteral(" OR ")
               + db::likeClause(QStringLiteral("codfisc")) + QLatin1Char(')') + ofLedger;
    case CustomerSearchBy::ExternalCode:
        values << db::likeStartingWith(search.text) << ledger;
        return db::likeClause(QStringLiteral("CodiceEsterno")) + ofLedger;
    case CustomerSearchBy::Name:
        // Name searches are built after the switch, because they also depend on containing.
        break;
    }
    // A plain name search matches only the start of RagSoc; with containing, the text may appear
    // anywhere in RagSoc or Denominazione.
    if (!search.containing) {
        values << db::likeStartingWith(search.text) << ledger;
        return db::likeClause(QStringLiteral("RagSoc")) + ofLedger;
    }
    values << db::likeContaining(search.text) << db::likeContaining(search.text) << ledger;
    return QLatin1Char('(') + db::likeClause(QStringLiteral("RagSoc")) + QStringLiteral(" OR ")
           + db::likeClause(QStringLiteral("Denominazione")) + QLatin1Char(')') + ofLedger;
}

} // namespace

QString openCustomerSearch(ProgramState &state)
{
    beginSearch(state);
    state.keyText = trimmedRight(state.keyText);
    const bool ofLedger = !state.customerLedger.isEmpty() && state.keyText.startsWith(state.customerLedger);
    // A key text that begins with the customer ledger or with "0" is treated as an account code,
    // so the search starts empty. The isEmpty test matters because startsWith of an empty ledger
    // would be true for every text.
    if (ofLedger || state.keyText.startsWith(QLatin1Char('0')))
        state.keyText.clear();
    return state.keyText;
}

bool containingByDefault()
{
    // Only the presence of the row counts: any non-empty result from the lookup means names are
    // searched by containing.
    return !db::CercaValore(QString(), QStringLiteral("SELECT COMANDO FROM CONFIGURAZIONE WHERE COMANDO = ?"),
                            {QStringLiteral("FINDCLIXDES")})
                .isEmpty();
}

QStringList customerHeadings(CustomerSearchBy by)
{
    if (by == CustomerSearchBy::AccountCode)
        return {QStringLiteral("Conto"), QStringLiteral("Ragione sociale")};
    return {QStringLiteral("Ragione sociale"), QStringLiteral("Città"), QStringLiteral("Codice fiscale"),
            QStringLiteral("Conto")};
}

QList<SearchLine> findCustomers(const CustomerSearch &search, const QString &customerLedger)
{
    QVariantList values;
    QString sql = QStringLiteral("SELECT Mastro, Codice, RagSoc, Citta, codfisc FROM PIACON WHERE ")
                  + condition(search, customerLedger, values);
    // This value is bound after the condition's values, matching where its ? mark falls in the
    // SQL.
    if (!search.withDisabled) {
        sql += QStringLiteral(" AND disattivato = ?");
        values << false;
    }
    if (search.withoutTaxCode)
        sql += QStringLiteral(" AND (codfisc IS NULL OR LENGTH(codfisc) < %1)").arg(companyTaxCodeLength);
    // In a list ordered by name, accounts without a name come first.
    sql += search.by == CustomerSearchBy::AccountCode ? QStringLiteral(" ORDER BY Mastro, Codice")
                                                      : QStringLiteral(" ORDER BY RagSoc NULLS FIRST");

    QList<SearchLine> lines;
    QSqlQuery query = db::select(db::company(), sql, values);
    while (query.next()) {
        // The account is the ledger followed by the code, concatenated as stored; only the key
        // drops the trailing blanks.
        const QString account = db::valueText(query.value(0)) + db::valueText(query.value(1));
        // The name is the first nameWidth characters of RagSoc without trailing blanks.
        const QString name = trimmedRight(db::valueText(query.value(2)).left(nameWidth));
        SearchLine line;
        if (search.by == CustomerSearchBy::AccountCode) {
            // By account code, the line is the account, five blanks and the whole name, rather
            // than the fixed-width columns of the other searches.
            line.text = account + QStringLiteral("     ") + db::valueText(query.value(2));
            line.cells = {account, db::valueText(query.value(2)).trimmed()};
        } else {
            line.text = fitted(query.value(2), nameWidth) + QLatin1Char(' ') + fitted(query.value(3), townWidth)
                        + QLatin1Char(' ') + fitted(query.value(4), taxCodeWidth) + QLatin1Char(' ') + account;
            line.cells = {db::valueText(query.value(2)).trimmed(), db::valueText(query.value(3)).trimmed(),
                          db::valueText(query.value(4)).trimmed(), account};
        }
        line.key = trimmedRight(account);
        line.name = name;
        lines << line;
    }
    return lines;
}

} // namespace jobs
