#include "tools/printrequests.h"

#include "forms/vehicleprints.h"
#include "reports/schedules.h"
#include "rentals/rentalprints.h"
#include "worksheets/planningprint.h"

#include <algorithm>

namespace {

const char *const vehicle = "--automezzo CODICE";
const char *const period = "[--dadata GG/MM/AAAA] [--adata GG/MM/AAAA]";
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
        {370, "--dadata GG/MM/AAAA", rentals::prepareDayList},
        {2000, planning, worksheets::preparePlanningSheet},
    };
    return prints;
}

const RegisteredPrint *findRegisteredPrint(int code)
{
    const QList<RegisteredPrint> &prints = registeredPrints();
    const auto found = std::find_if(prints.cbegin(), prints.cend(), [code](const RegisteredPrint &p) { return p.code == code; });
    return found == prints.cend() ? nullptr : &*found;
}
