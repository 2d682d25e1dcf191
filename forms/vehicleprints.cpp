/*
 * Checks that one vehicle exists and turns it into the selection formula and report code of a
 * vehicle print. The two exported functions differ only in the code and the compared field.
 */
#include "forms/vehicleprints.h"

#include "db/query.h"
#include "forms/program_state.h"
#include "forms/recordtable.h"

namespace {

constexpr int codeWidth = 6;

void prepareVehiclePrint(ProgramState &state, const PrintRequest &request, int code, const QString &field)
{
    const PrintParameters parameters(request, {QStringLiteral("automezzo")});
    // The code is padded to codeWidth before the lookup, so the check and the formula both use the
    // stored form.
    const QString vehicle = padCode(parameters.required(QStringLiteral("automezzo")), codeWidth);
    if (db::CercaValore(QString(), QStringLiteral("SELECT CODICE FROM ZEB_AUTOMEZZI WHERE CODICE = ?"), {vehicle}).isEmpty())
        throw PrintRequestError(QStringLiteral("Automezzo inesistente: ") + vehicle, QStringLiteral("automezzo"));
    // Nothing in the state is touched until the vehicle is found, so a refused request leaves the
    // earlier print parameters as they were.
    clearPrintParameters(state);
    state.selectionFormula = field + QLatin1Char('=') + formulaText(vehicle);
    state.reportCode = code;
}

} // namespace

void prepareInterventionsCard(ProgramState &state, const PrintRequest &request)
{
    prepareVehiclePrint(state, request, 10, QStringLiteral("{interventi.automezzo}"));
}

void prepareVehicleCard(ProgramState &state, const PrintRequest &request)
{
    prepareVehiclePrint(state, request, 21, QStringLiteral("{automezzI.CODICE}"));
}
