/*
 * Builds the sites screen as a RecordScreen Definition over CANTIERI: every row, in code order,
 * keyed by Codice, with four fields and a grid of code, name and city, handed to setUp.
 */
#include "fleet/frmcantieri.h"

FrmCantieri::FrmCantieri(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : RecordScreen(state, dialogs, opener, parent)
{
    using Field = RecordScreen::Field;
    Definition definition;
    definition.name = QStringLiteral("frmcantieri");
    definition.title = QStringLiteral("Cantieri");
    // Unlike the drivers screen, no row is filtered out, so sites with a blank name are listed
    // too.
    definition.table = {QStringLiteral("CANTIERI"), QStringLiteral("SELECT * FROM CANTIERI ORDER BY Codice"), {},
                        {QStringLiteral("Codice")}};
    // The code keeps to digits, as on the drivers screen; the city column is spelt "Citta" both
    // here and in the grid.
    definition.fields = {
        Field("txtid", "Codice", "Codice").limit(6).upper().filter(KeyFilter::Digits),
        Field("txtFields_1", "descrizione", "Nome : ").limit(50).upper(),
        Field("txtFields_2", "indirizzo", "Indirizzo :").limit(50).upper(),
        Field("txtFields_4", "Citta", "Città :").limit(50).upper(),
    };
    definition.codeField = QStringLiteral("txtid");
    definition.findKind = 13;
    definition.master = MasterRecord::Site;
    // The column giving the site's name when the screen stands for MasterRecord::Site.
    definition.masterName = QStringLiteral("descrizione");
    definition.grid = {{QStringLiteral("Codice"), QStringLiteral("Codice"), QString()},
                       {QStringLiteral("descrizione"), QStringLiteral("Nome"), QString()},
                       {QStringLiteral("Citta"), QStringLiteral("Città"), QString()}};
    definition.size = QSize(760, 560);
    setUp(std::move(definition));
}
