/*
 * Collects the delivery note's printed values from a key split on "|". The account is looked up in
 * PIACON, the vehicle code in ZEB_AUTOMEZZI and the job number in COMMESSE, each with a bound
 * parameter on the company database, and only the first row found is read. Each lookup stands
 * alone and is skipped when its part of the key is empty, or for the job when it is not a positive
 * whole number. Skipped lookups leave their texts empty, and the result pairs fixed names with all
 * of these texts.
 */
#include "reports/ddtformulas.h"

#include "db/connections.h"
#include "db/query.h"

namespace reports {
namespace {

QString withoutDoubleQuotes(QString text)
{
    // Only the names and the vehicle description have their double quotes removed; the other texts
    // are kept as read.
    return text.remove(QLatin1Char('"'));
}

} // namespace

QList<PrintFormula> ddtFormulas(const QString &ddtKey)
{
    // Missing parts come back empty from value(), so a key of "C001" alone gives an empty job and
    // an empty vehicle.
    const QStringList parts = ddtKey.split(QLatin1Char('|'));
    const QString customer = parts.value(0);
    const QString job = parts.value(1);
    const QString vehicle = parts.value(2);

    QString ragsoc, indirizzo, localita, partitaiva, codicefisc;
    if (!customer.isEmpty()) {
        QSqlQuery query = db::select(db::company(),
                                     QStringLiteral("SELECT RagSoc, Denominazione, Indirizzo, Cap, Citta, Provincia, "
                                                    "PartitaIva, CodFisc FROM PIACON WHERE RifConto = ?"),
                                     {customer});
        if (query.next()) {
            const auto text = [&query](int i) { return db::valueText(query.value(i)); };
            // The name is RagSoc and Denominazione joined by a space.
            ragsoc = withoutDoubleQuotes(text(0)) + QLatin1Char(' ') + withoutDoubleQuotes(text(1));
            indirizzo = text(2);
            // The locality reads "Cap Citta - Provincia", and the separators are kept even when
            // the parts are empty.
            localita = text(3) + QLatin1Char(' ') + text(4) + QStringLiteral(" - ") + text(5);
            partitaiva = text(6);
            codicefisc = text(7);
        }
    }

    QString targa, matricola, telaio, descrizione;
    if (!vehicle.isEmpty()) {
        QSqlQuery query = db::select(db::company(),
                                     QStringLiteral("SELECT TARGA, MATRICOLA, TELAIO, DESCRIZIONE FROM ZEB_AUTOMEZZI "
                                                    "WHERE CODICE = ?"),
                                     {vehicle});
        if (query.next()) {
            targa = db::valueText(query.value(0));
            matricola = db::valueText(query.value(1));
            telaio = db::valueText(query.value(2));
            descrizione = withoutDoubleQuotes(db::valueText(query.value(3)));
        }
    }

    QString ubicazione, citta;
    bool numeric = false;
    // The job part is trimmed and read as a whole number. "12" queries job 12, while "A12", "0" or
    // an empty part skip the query.
    const qlonglong jobNumber = job.trimmed().toLongLong(&numeric);
    if (numeric && jobNumber > 0) {
        QSqlQuery query = db::select(db::company(),
                                     QStringLiteral("SELECT UBICAZIONE, CITTA FROM COMMESSE WHERE IDCOMMESSA = ?"),
                                     {jobNumber});
        if (query.next()) {
            ubicazione = db::valueText(query.value(0));
            citta = db::valueText(query.value(1));
        }
    }

    // The values travel as data, not inside formula text, so apostrophes print as typed.
    return {{QStringLiteral("ragsoc"), ragsoc},
            {QStringLiteral("indirizzo"), indirizzo},
            {QStringLiteral("localita"), localita},
            {QStringLiteral("partitaiva"), partitaiva},
            {QStringLiteral("codicefisc"), codicefisc},
            {QStringLiteral("targa"), targa},
            {QStringLiteral("matricola"), matricola},
            {QStringLiteral("telaio"), telaio},
            {QStringLiteral("destinazione2"), ubicazione},
            {QStringLiteral("destinazione3"), citta},
            {QStringLiteral("Aut_descrizone"), descrizione}};
}

} // namespace reports
