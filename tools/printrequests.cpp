/*
 * The table of codes that stampa can print. Each entry pairs a code with the option text shown in
 * help and the preparation its printing screen uses. registeredPrints builds the list once, as a
 * function-local static. findRegisteredPrint searches that list linearly and returns a pointer
 * into it.
 */
#include "tools/printrequests.h"

#include "forms/vehicleprints.h"
#include "reports/movementreport.h"
#include "reports/rentalreports.h"
#include "reports/schedules.h"
#include "rentals/rentalprints.h"
#include "worksheets/planningprint.h"

#include <algorithm>

namespace {

// Option strings shared by several codes; optionLines cuts them into pieces, so each option must
// keep the "--name VALUE" or "[...]" shape to wrap whole.
const char *const vehicle = "--automezzo CODICE";
const char *const period = "[--dadata GG/MM/AAAA] [--adata GG/MM/AAAA]";
// The rental lists need the period for the lists 4, 8 and 9; the boxes take "si" or "no".
const char *const rentalLists = "[--dadata D] [--adata D] [--scelta 4|7|8|9] [--cliente C] [--commessa N] [--automezzo C] "
                            "[--autista C] [--tipolavoro 0-6] [--ruolo entrambi|autista|imbracatore] "
                            "[--nonfatturati si] [--solofreddi si] [--riepddt si] [--continua si]";
// Unlike the rental lists, the movement report requires both dates.
const char *const movements = "--dadata D --adata D [--cliente C] [--commessa N] [--automezzo C] [--autista C] "
                              "[--selezione qualsiasi|solofreddi|escludifreddi]";
const char *const planning = "--dadata GG/MM/AAAA [--adata GG/MM/AAAA] [--cliente CONTO] [--commessa N] "
                             "[--automezzo CODICE] [--autista CODICE]";

} // namespace

const QList<RegisteredPrint> &registeredPrints()
{
    // In code order. 105 (the other deadlines) is not offered by the vehicle reports screen's
    // list but is built by the same preparation, so it is printed from here.
    static const QList<RegisteredPrint> prints = {
        {10, vehicle, prepareInterventionsCard},
        {21, vehicle, prepareVehicleCard},
        {100, "--noleggio ID", rentals::prepareNotePrint},
        {101, period, reports::prepareSchedule},
        {102, period, reports::prepareSchedule},
        {103, period, reports::prepareSchedule},
        {104, period, reports::prepareSchedule},
        {105, period, reports::prepareSchedule},
        {134, rentalLists, reports::prepareRentalReport},
        {137, rentalLists, reports::prepareRentalReport},
        {138, rentalLists, reports::prepareRentalReport},
        {139, rentalLists, reports::prepareRentalReport},
        {237, movements, reports::prepareMovementReport},
        {370, "--dadata GG/MM/AAAA", rentals::prepareDayList},
        {371, rentalLists, reports::prepareRentalReport},
        {372, rentalLists, reports::prepareRentalReport},
        {600, rentalLists, reports::prepareRentalReport},
        {2000, planning, worksheets::preparePlanningSheet},
    };
    return prints;
}

const RegisteredPrint *findRegisteredPrint(int code)
{
    const QList<RegisteredPrint> &prints = registeredPrints();
    // A linear search, so a code listed twice would only ever find its first entry.
    const auto found = std::find_if(prints.cbegin(), prints.cend(), [code](const RegisteredPrint &p) { return p.code == code; });
    // The pointer points into the static list, so it stays valid after the call returns.
    return found == prints.cend() ? nullptr : &*found;
}
