/*
 * Builds the drivers screen by filling a RecordScreen Definition and handing it to setUp. The
 * definition names ZEB_AUTISTI, lists it by name, leaves out rows whose trimmed name is empty,
 * keys it by Codice, and gives eleven fields and a grid of code and name.
 */
#include "fleet/frmautisti.h"

namespace {

using Field = RecordScreen::Field;

QList<Field> driverFields()
{
    // The code keeps to digits (KeyFilter::Digits), and DISABILITATO shows as a check box; tags
    // such as "OBB" and "DAT" are passed on unchanged.
    return {
        Field("txtid", "Codice", "Codice").limit(6).upper().filter(KeyFilter::Digits),
        Field("txtFields_1", "nominativo", "Nome : ").tagged("OBB").limit(50).upper(),
        Field("txtFields_0", "MATRICOLA", "Matricola  :").limit(30).upper(),
        Field("txtFields_2", "indirizzo", "Indirizzo :").limit(50).upper(),
        Field("txtFields_4", "citta", "Città :").limit(50).upper(),
        Field("txtFields_7", "telefoni", "Telefoni  :").limit(50).upper(),
        Field("txtFields_3", "DATAASSUNZIONE", "Data Assunz.:").tagged("DAT").limit(10),
        Field("txtFields_5", "QUALIFICA", "Qualifica:").limit(30).upper(),
        Field("txtFields_6", "NUMPATENTE", "Patente num.:").limit(30).upper(),
        Field("txtFields_8", "RILPATENTE", "Rilasciata da :").limit(30).upper(),
        Field("Check1", "DISABILITATO", "Disabilitato").check(),
    };
}

} // namespace

FrmAutisti::FrmAutisti(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : RecordScreen(state, dialogs, opener, parent)
{
    Definition definition;
    definition.name = QStringLiteral("frmautisti");
    definition.title = QStringLiteral("Autisti");
    // The listing query hides drivers with a blank name, so a driver saved without one cannot be
    // reached from this screen's list.
    definition.table = {QStringLiteral("ZEB_AUTISTI"),
                        QStringLiteral("SELECT * FROM ZEB_AUTISTI WHERE TRIM(Nominativo) <> '' order by Nominativo"),
                        {},
                        {QStringLiteral("Codice")}};
    definition.fields = driverFields();
    // The widget name of the code field, matching the first entry of driverFields.
    definition.codeField = QStringLiteral("txtid");
    definition.findKind = 11;
    definition.master = MasterRecord::Driver;
    // The column giving the driver's name when the screen stands for MasterRecord::Driver.
    definition.masterName = QStringLiteral("nominativo");
    definition.grid = {{QStringLiteral("Codice"), QStringLiteral("Codice"), QString()},
                       {QStringLiteral("nominativo"), QStringLiteral("Nominativo"), QString()}};
    definition.fieldColumns = 2;
    definition.size = QSize(900, 620);
    // The definition is moved into setUp and is not used here afterwards.
    setUp(std::move(definition));
}
