/*
 * Fills the screen registry with one factory per screen name, so a screen is built only when it is
 * asked for by that name. Each factory is a lambda that creates a new window for the given parent,
 * passing the shared program state, the message dialogs and, for screens that open further
 * screens, the registry itself. The lambdas hold references, so the state, dialogs and registry
 * must outlive every later call to a factory; at program start they live in main until the event
 * loop ends.
 */
#include "app/screens.h"

#include "app/frmcalendario.h"
#include "app/frmplanning_automezzi.h"
#include "fleet/frmautisti.h"
#include "fleet/frmcantieri.h"
#include "fleet/frmelencoscadenze.h"
#include "fleet/frminterventi.h"
#include "fleet/frmscadenze.h"
#include "fleet/frmscadenzeaut.h"
#include "forms/frmautomezzi.h"
#include "forms/opener.h"
#include "jobs/frmfindclifor.h"
#include "jobs/frmfindtabella.h"
#include "jobs/frmcommesse.h"
#include "jobs/frmcommesse_trova.h"
#include "jobs/frmcommesse_zoom.h"
#include "reports/frmdatiazienda.h"
#include "reports/frmprint.h"
#include "reports/frmprintmovimenti.h"
#include "reports/frmprintnoleggi2019.h"
#include "reports/frmstampeautomezzi.h"
#include "rentals/frmfindnoleggio.h"
#include "rentals/frmfreddofinddoc.h"
#include "rentals/frmfreddogeneramov.h"
#include "rentals/frmnoleggiafreddo.h"
#include "rentals/frmsatellitefreddo.h"
#include "rentals/frmvistamovddt.h"
#include "worksheets/frmfindmovimento.h"
#include "worksheets/frmrapportino.h"
#include "worksheets/frmzeb_movimenti.h"

// The parameters are references, and a lambda that captures a reference by reference refers to the
// object itself, not to the parameter, so the factories stay valid after this function returns.
void registerScreens(ScreenRegistry &screens, ProgramState &state, Dialogs &dialogs)
{
    // The two search screens get no registry, so they are not handed a way to open other screens.
    screens.add(QStringLiteral("frmfindclifor"),
                [&state, &dialogs](QWidget *parent) { return new FrmFindCliFor(state, dialogs, parent); });
    screens.add(QStringLiteral("frmfindtabella"),
                [&state, &dialogs](QWidget *parent) { return new FrmFindTabella(state, dialogs, parent); });
    // The calendar is built from the program state alone.
    screens.add(QStringLiteral("frmCalendario"), [&state](QWidget *parent) { return new FrmCalendario(state, parent); });
    // The [&] capture takes the same three references as the explicit capture lists below, so the
    // two forms behave alike.
    screens.add(QStringLiteral("frmcommesse"), [&](QWidget *parent) {
        return new FrmCommesse(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmcommesse_zoom"), [&](QWidget *parent) {
        return new FrmCommesseZoom(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmcommesse_trova"), [&](QWidget *parent) {
        return new FrmCommesseTrova(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmautomezzi"), [&screens, &state, &dialogs](QWidget *parent) {
        return new FrmAutomezzi(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmprint"), [&state, &dialogs](QWidget *parent) {
        return new reports::FrmPrint(state, dialogs, parent);
    });
    screens.add(QStringLiteral("frmdatiazienda"), [&state, &dialogs](QWidget *parent) {
        return new reports::FrmDatiAzienda(state, dialogs, parent);
    });
    screens.add(QStringLiteral("Frmstampeautomezzi"), [&state, &dialogs, &screens](QWidget *parent) {
        return new reports::FrmStampeAutomezzi(state, dialogs, screens, parent);
    });
    // Dry-hire rentals.
    screens.add(QStringLiteral("frmnoleggiafreddo"), [&](QWidget *parent) {
        return new FrmNoleggiaFreddo(state, dialogs, screens, parent);
    });
    // The four satellite screens of a dry-hire rental share one form class; each is told which
    // satellite it shows and is registered under the name its definition gives.
    for (const rentals::Satellite satellite : {rentals::Satellite::Rates, rentals::Satellite::Stops,
                                               rentals::Satellite::Notes, rentals::Satellite::Invoices}) {
        // The satellite is captured by value because it is the loop variable and ends with each
        // pass; a reference to it would dangle when the factory runs later.
        screens.add(rentals::satelliteDefinition(satellite).name, [&, satellite](QWidget *parent) {
            return new FrmSatelliteFreddo(satellite, state, dialogs, screens, parent);
        });
    }
    screens.add(QStringLiteral("frmfreddogeneramov"), [&](QWidget *parent) {
        return new FrmFreddoGeneraMov(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmfreddoFindDoc"), [&](QWidget *parent) {
        return new FrmFreddoFindDoc(state, dialogs, screens, parent);
    });
    // Unlike the other rental screens, this one is built without the registry.
    screens.add(QStringLiteral("frmvistamovddt"), [&state, &dialogs](QWidget *parent) {
        return new FrmVistaMovDdt(state, dialogs, parent);
    });
    screens.add(QStringLiteral("frmfindnoleggio"), [&](QWidget *parent) {
        return new FrmFindNoleggio(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("Frmprintnoleggi2019"), [&state, &dialogs, &screens](QWidget *parent) {
        return new reports::FrmPrintNoleggi2019(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("FrmprintMovimenti"), [&state, &dialogs, &screens](QWidget *parent) {
        return new reports::FrmPrintMovimenti(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmautisti"), [&state, &dialogs, &screens](QWidget *parent) {
        return new FrmAutisti(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmcantieri"), [&state, &dialogs, &screens](QWidget *parent) {
        return new FrmCantieri(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmscadenzeaut"), [&state, &dialogs, &screens](QWidget *parent) {
        return new FrmScadenzeAut(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmscadenze"), [&state, &dialogs, &screens](QWidget *parent) {
        return new FrmScadenze(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frminterventi"), [&state, &dialogs, &screens](QWidget *parent) {
        return new FrmInterventi(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmelencoscadenze"), [&state, &dialogs, &screens](QWidget *parent) {
        return new FrmElencoScadenze(state, dialogs, screens, parent);
    });
    // The vehicle day sheet takes an Opener, and the registry is passed in that role, so the sheet
    // reaches other screens through the names registered here.
    screens.add(QStringLiteral("frmplanning_Automezzi"), [&screens, &state, &dialogs](QWidget *parent) {
        return new FrmPlanningAutomezzi(state, dialogs, screens, parent);
    });
    // The movement search, the movement screen and the work report also receive the registry, so
    // each can open further screens by name.
    screens.add(QStringLiteral("frmfindMOVIMENTO"), [&screens, &state, &dialogs](QWidget *parent) {
        return new FrmFindMovimento(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("frmZeb_Movimenti"), [&screens, &state, &dialogs](QWidget *parent) {
        return new FrmZebMovimenti(state, dialogs, screens, parent);
    });
    screens.add(QStringLiteral("FrmRapportino"), [&screens, &state, &dialogs](QWidget *parent) {
        return new FrmRapportino(state, dialogs, screens, parent);
    });
}
