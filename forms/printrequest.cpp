/*
 * Checks a print request's parameters against the names one report code accepts, then hands out
 * their values trimmed, required or as dates. Each failure is thrown as PrintRequestError with its
 * Italian message and, when one is at fault, the parameter name. PrintParameters keeps only a
 * reference, so the request must outlive it.
 */
#include "forms/printrequest.h"

#include "forms/fieldrules.h"
#include "forms/program_state.h"

namespace {

// The name as an option is typed, "dadata" giving "--dadata", so every message shows what to type.
QString option(const QString &name)
{
    return QStringLiteral("--") + name;
}

} // namespace

PrintParameters::PrintParameters(const PrintRequest &request, const QStringList &accepted) : m_request(request)
{
    // Checked in key order, the first parameter not accepted throws; with accepted
    // {"dadata","adata"} and "filtro1" given, the message lists "--dadata, --adata".
    for (auto it = request.parameters.cbegin(); it != request.parameters.cend(); ++it) {
        if (accepted.contains(it.key()))
            continue;
        QStringList options;
        for (const QString &name : accepted)
            options << option(name);
        throw PrintRequestError(
            QStringLiteral("Il codice di stampa %1 non prevede il parametro %2").arg(request.code).arg(option(it.key()))
            + (options.isEmpty() ? QStringLiteral(" (non ne prevede alcuno).")
                                 : QStringLiteral(" (parametri previsti: %1).").arg(options.join(QStringLiteral(", ")))));
    }
}

QString PrintParameters::text(const QString &name) const
{
    // A name not given reads as an empty string, the same as a blank value.
    return m_request.parameters.value(name).trimmed();
}

QString PrintParameters::required(const QString &name) const
{
    const QString value = text(name);
    if (value.isEmpty())
        throw PrintRequestError(
            QStringLiteral("Il codice di stampa %1 richiede il parametro %2.").arg(m_request.code).arg(option(name)), name);
    return value;
}

QString PrintParameters::date(const QString &name, const QString &workingYear) const
{
    const QString typed = text(name);
    // Blanks alone count as not given and return empty; only a typed text the date rule rejects
    // throws.
    if (typed.isEmpty())
        return QString();
    const QString date = NormalizzaData(typed, workingYear);
    if (date.isEmpty())
        throw PrintRequestError(QStringLiteral("Data non valida: ") + typed, name);
    return date;
}

void clearPrintParameters(ProgramState &state)
{
    state.reportCode = 0;
    state.selectionFormula.clear();
    state.fromDateText.clear();
    state.toDateText.clear();
    for (QString &filter : state.filterTexts)
        filter.clear();
    state.ddtKey.clear();
}

QString formulaText(const QString &text)
{
    QString doubled = text;
    // "O'Neil" becomes 'O''Neil'; an empty text becomes ''.
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}
