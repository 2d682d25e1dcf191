#include "fleet/frmscadenzeaut.h"

#include "db/dberror.h"
#include "db/query.h"
#include "fleet/fleetparts.h"
#include "fleet/fleetrules.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/program_state.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <utility>

namespace {

const QString typeField = QStringLiteral("txtid");
const QString tableSearch = QStringLiteral("frmfindtabella");
const QString typesScreen = QStringLiteral("frmscadenze");

QString typeDescription(const QString &code)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT descrizione FROM Scadenze WHERE codice = ?"), {code}).trimmed();
}

} // namespace

FrmScadenzeAut::FrmScadenzeAut(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : RecordScreen(state, dialogs, opener, parent), m_vehicle(state.vehicleText.trimmed())
{
    using Field = RecordScreen::Field;
    try {
        m_vehicleDescription = fleet::vehicleDescription(m_vehicle);
    } catch (const db::DbError &) {
        // The rows below will not be read either; the screen says why when it loads them.
    }

    Definition definition;
    definition.name = QStringLiteral("frmscadenzeaut");
    definition.title = QStringLiteral("Scadenze automezzo");
    definition.table = {QStringLiteral("AUTOMEZZISCAD"),
                        QStringLiteral("SELECT s.*, t.descrizione AS DESCRTIPO FROM AUTOMEZZISCAD s "
                                       "LEFT JOIN Scadenze t ON t.codice = s.TIPOSCADENZA "
                                       "WHERE s.AUTOMEZZO = ? ORDER BY s.datascadenza, s.TIPOSCADENZA"),
                        {m_vehicle},
                        {QStringLiteral("AUTOMEZZO"), QStringLiteral("TIPOSCADENZA")}};
    definition.fields = {
        fleet::vehicleField(),
        // A type is written as the type table spells it ("08", "ATP"), never padded.
        Field(typeField, "TIPOSCADENZA", "Tipo scadenza : ")
            .tagged("OBB")
            .limit(6)
            .upper()
            .named(QStringLiteral("Label2"), typeDescription)
            .button(QStringLiteral("cmdtrova"), QStringLiteral("Cerca tipo scadenza")),
        Field("txtFields_1", "datascadenza", "Data scadenza  :").tagged("DAT OBB").limit(10),
        Field("txtFields_2", "importo", "Importo :").tagged("DEC=2").limit(15),
        Field("txtFields_4", "note", "Note  :").limit(255).upper(),
    };
    definition.codeField = typeField;
    definition.proposeCode = false;
    definition.padCode = false;
    definition.findKind = 3;
    definition.grid = {{QStringLiteral("datascadenza"), QStringLiteral("Scadenza"), QStringLiteral("DAT")},
                       {QStringLiteral("TIPOSCADENZA"), QStringLiteral("Tipo"), QString()},
                       {QStringLiteral("DESCRTIPO"), QStringLiteral("Descrizione"), QString()},
                       {QStringLiteral("importo"), QStringLiteral("Importo"), QStringLiteral("DEC=2")},
                       {QStringLiteral("note"), QStringLiteral("Note"), QString()}};
    definition.mandatory = {QStringLiteral("Dato NON INDICATO"), Dialogs::Icon::Information, QStringLiteral("ATTENZIONE !")};
    definition.size = QSize(820, 560);
    setUp(std::move(definition));

    QPushButton *search = fieldButton(typeField);
    search->setEnabled(opener.canOpen(tableSearch));
    // Reached by the mouse without leaving an empty type (which would ask for the code first);
    // from the keyboard F6 in the field does the same.
    search->setFocusPolicy(Qt::NoFocus);
    connect(search, &QPushButton::clicked, this, &FrmScadenzeAut::chooseType);
    connect(new QShortcut(QKeySequence(Qt::Key_F6), field(typeField), nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &FrmScadenzeAut::chooseType);
    // F5 opens the deadline types, as it opens the screen of the codes in other fields.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), field(typeField), nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &FrmScadenzeAut::openTypes);
    QPushButton *types = addToolbarButton(QStringLiteral("cmdtipi"), QStringLiteral("Tipi scadenza"));
    types->setEnabled(opener.canOpen(typesScreen));
    connect(types, &QPushButton::clicked, this, &FrmScadenzeAut::openTypes);

    // Opened for one deadline (the deadlines list): its type is shown first.
    const QString type = std::exchange(state.openAtKey, QString());
    const int row = type.isEmpty() ? -1 : table().find(QStringLiteral("TIPOSCADENZA"), type);
    if (row >= 0)
        showRow(row);
}

QString FrmScadenzeAut::codeAsStored(const QString &typed) const
{
    QString stored = typed.trimmed().toUpper();
    guardedStep(dialogs(), objectName() + QStringLiteral(".txtid"), [&] { stored = fleet::tipoScadenzaRegistrato(typed); });
    return stored;
}

void FrmScadenzeAut::showVehicle()
{
    setText(QStringLiteral("Text1"), m_vehicle);
    setNameText(QStringLiteral("Text1"), m_vehicleDescription);
}

void FrmScadenzeAut::newRecord()
{
    showVehicle();
}

void FrmScadenzeAut::rowShown()
{
    showVehicle();
}

void FrmScadenzeAut::chooseType()
{
    // The type of a deadline already written is its key: it is chosen only for a new one.
    if (mode() != Mode::Adding)
        return;
    state().tableKind = 2;
    const QString chosen = chooseInSearch(state(), opener(), tableSearch, this);
    if (!chosen.isEmpty()) {
        setText(typeField, chosen);
        showName(typeField);
    }
    field(typeField)->setFocus();
}

void FrmScadenzeAut::openTypes()
{
    if (!opener().canOpen(typesScreen))
        return;
    opener().open(typesScreen, this);
    showName(typeField);
}

bool FrmScadenzeAut::checkBeforeSave()
{
    if (!m_vehicle.isEmpty())
        return true;
    dialogs().message(QStringLiteral("Automezzo non indicato"), Dialogs::Icon::Information, QStringLiteral("ATTENZIONE !"));
    return false;
}

void FrmScadenzeAut::completeValues(QVariantMap &values, Mode)
{
    values.insert(QStringLiteral("AUTOMEZZO"), m_vehicle);
}

void FrmScadenzeAut::findRecord()
{
    // The table search lists the deadlines of the current vehicle.
    state().vehicleCode = m_vehicle;
    RecordScreen::findRecord();
}
