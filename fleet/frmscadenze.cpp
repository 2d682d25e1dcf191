/*
 * Edits the deadline types of Scadenze, keyed by codice, each a code and a description.
 * deleteAllowed asks fleet::rifiutoCancellazioneTipoScadenza for a refusal text for the code in
 * txtid. An empty text lets the delete go on; any other text is shown and blocks it.
 */
#include "fleet/frmscadenze.h"

#include "fleet/fleetrules.h"

FrmScadenze::FrmScadenze(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : RecordScreen(state, dialogs, opener, parent)
{
    using Field = RecordScreen::Field;
    Definition definition;
    definition.name = QStringLiteral("frmscadenze");
    definition.title = QStringLiteral("Tipi scadenza");
    // No parameters are bound, so every type is listed, ordered by code.
    definition.table = {QStringLiteral("Scadenze"), QStringLiteral("SELECT * FROM Scadenze ORDER BY codice"), {},
                        {QStringLiteral("codice")}};
    definition.fields = {
        Field("txtid", "codice", "Codice").limit(6).upper().filter(KeyFilter::Digits),
        Field("txtFields_1", "descrizione", "Descrizione :").tagged("OBB").limit(50).upper(),
    };
    definition.codeField = QStringLiteral("txtid");
    definition.findKind = 2;
    definition.grid = {{QStringLiteral("codice"), QStringLiteral("Codice"), QString()},
                       {QStringLiteral("descrizione"), QStringLiteral("Descrizione"), QString()}};
    definition.size = QSize(640, 520);
    setUp(std::move(definition));
}

bool FrmScadenze::deleteAllowed()
{
    QString refusal;
    // When the guarded step reports failure, the delete is refused with no further message from
    // here.
    if (!guarded(QStringLiteral("cmddelete"), [&] { refusal = fleet::rifiutoCancellazioneTipoScadenza(text("txtid")); }))
        return false;
    if (refusal.isEmpty())
        return true;
    dialogs().message(refusal, Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
    return false;
}
