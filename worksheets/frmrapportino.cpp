/*
 * Defines the work-report record screen on RecordScreen. reportFields lists every field with its
 * column, caption and limits, layOutFields arranges them into a head, a six-row crew grid, a
 * six-row slinger grid and a foot, and connectPicks ties the code fields' buttons and F6/F5 keys
 * to pickers and master-data screens. The rows travel as WorkReportSlots: readSlots collects the
 * texts, worksheets::RICALCOLA recomputes them with the program state and showSlots writes the
 * results back. This runs after most edits, when a row is shown and before saving. A new report's
 * number is taken at Add and checked again inside the write transaction.
 */
#include "worksheets/frmrapportino.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/numberformat.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "worksheets/codekeys.h"
#include "worksheets/names.h"
#include "worksheets/numbertext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <tuple>

using namespace worksheets;

namespace {

using Field = RecordScreen::Field;

// Title of the messages shown when checkMandatory refuses a save.
const QString attenzione = QStringLiteral("Attenzione!");
// Object names of the screen's fields; each name is the key by which block.field, text and setText
// reach that field.
const QString numberField = QStringLiteral("txtid");
const QString yearField = QStringLiteral("Lbltesta_4");
const QString dateField = QStringLiteral("txtFields_1");
const QString customerField = QStringLiteral("txtFields_2");
const QString jobField = QStringLiteral("txtFields_5");
const QString notesField = QStringLiteral("txtFields_39");
const QString totalField = QStringLiteral("txtFields_40");
const QString invoiceField = QStringLiteral("txtFields_42");
// Put in ProgramState.tableKind before frmfindtabella opens: vehicle fields use the first, driver
// and slinger fields the second.
constexpr int vehiclesTable = 1;
constexpr int driversTable = 11;

// The fields of row r of the six, by the indices the report's handlers know them by.
struct RowFields {
    QString vehicle, driver, hours, travelHours, workAmount, travelAmount, slinger, slingerHours, slingerTravel,
        slingerAmount, group;
};

// r must be below six, since each index table holds six entries, one per row. For r = 2 the hours
// field is txtFields_17 and the vehicle field txtautom_2.
RowFields rowFields(int r)
{
    const auto txt = [](int index) { return QStringLiteral("txtFields_%1").arg(index); };
    static const int hours[] = {4, 11, 17, 23, 29, 35};
    static const int travelHours[] = {6, 12, 18, 24, 30, 36};
    static const int workAmounts[] = {7, 13, 19, 25, 31, 37};
    static const int travelAmounts[] = {8, 14, 20, 26, 32, 38};
    static const int slingerHours[] = {34, 27, 16, 9, 43, 46};
    static const int slingerTravel[] = {33, 22, 15, 3, 44, 47};
    static const int slingerAmounts[] = {28, 21, 10, 0, 45, 48};
    return {QStringLiteral("txtautom_%1").arg(r), QStringLiteral("txtAutista_%1").arg(r), txt(hours[r]),
            txt(travelHours[r]),                  txt(workAmounts[r]),                    txt(travelAmounts[r]),
            QStringLiteral("txtimbrac_%1").arg(r), txt(slingerHours[r]),                  txt(slingerTravel[r]),
            txt(slingerAmounts[r]),               QStringLiteral("txtgruppo_%1").arg(r)};
}

// A number of the row as the fields show it: the decimal comma, no grouping.
QString numberShown(const QVariant &stored)
{
    // A null value shows empty; otherwise up to 15 significant digits with the point swapped for a
    // comma, so 12.5 shows as "12,5" and 3.0 as "3".
    return stored.isNull() ? QString() : QString::number(stored.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Builds the field list in tab order: head fields first, then the crew fields row by row, then the
// slinger fields row by row, then the foot. Column names get the row number 1 to 6 appended, so
// row index 0 writes ORELAV1.
QList<Field> reportFields()
{
    // The number and year are read-only because newRecord and settleInTransaction set them.
    // Customer and job take digits only and show, through the lookup passed to named, the
    // customer's name or the job's description.
    QList<Field> fields = {
        Field(numberField, "NUMREG", "Progessivo  :").tagged("INT").limit(10).readOnly(),
        Field(yearField, "ANNREG", "Anno :").tagged("INT").limit(4).readOnly(),
        Field(dateField, "DATREG", "&Data  :").tagged("DAT").limit(10),
        Field(customerField, "CODCONTO", "Cod. c&liente :").limit(8).upper().filter(KeyFilter::Digits)
            .named("Lbltesta_0", [](const QString &code) { return customerName(code); })
            .button("Command2_0", "Cerca il cliente (F6)"),
        Field(jobField, "IDCOMMESSA", "C&ommessa:").limit(6).upper().filter(KeyFilter::Digits)
            .named("Lbltesta_1", [](const QString &code) { return jobDescription(wholeValue(code)); })
            .button("Command2_2", "Cerca la commessa (F6)"),
        Field("Combo1", "TIPOLAVORO", "T&ipo Lavoro:").list(kindsOfWork()),
    };
    // The crews' rows first, then the slingers' rows: the order Enter and Tab walk them in.
    const auto numbers = [](Field field) { return field.upper().filter(KeyFilter::Decimal); };
    for (int r = 0; r < workReportRows; ++r) {
        const RowFields f = rowFields(r);
        const QString n = QString::number(r + 1);
        // Vehicle and driver codes take up to six digits and get a name label, which showSlots
        // fills. Amounts are limited to 10 characters and the group to 1: layOutFields tells
        // amounts, hours and the group apart by these limits, so changing a limit changes the
        // field's width.
        fields << Field(f.vehicle, "AUTOM" + n, "Automezzo " + n + " :").limit(6).filter(KeyFilter::Digits)
                      .named("lblautomezzo_" + QString::number(r))
                      .button("cmdfindautomezzo_" + QString::number(r), "Cerca l'automezzo " + n + " (F6)")
               << Field(f.driver, "AUTISTA" + n, "Autista " + n + " :").limit(6).filter(KeyFilter::Digits)
                      .named("lblautista_" + QString::number(r))
                      .button("cmdfindautista_" + QString::number(r), "Cerca l'autista " + n + " (F6)")
               << numbers(Field(f.hours, "ORELAV" + n, "Ore lavorate " + n + " :").limit(5))
               << numbers(Field(f.travelHours, "ORETRA" + n, "Ore trasferta " + n + " :").limit(5))
               << numbers(Field(f.workAmount, "IMPLAV" + n, "Importo lavoro " + n + " :").limit(10))
               << numbers(Field(f.travelAmount, "IMPTRA" + n, "Importo trasferta " + n + " :").limit(10))
               << Field(f.group, "GRUPPO" + n, "Gruppo " + n + " :").limit(1).upper();
    }
    for (int r = 0; r < workReportRows; ++r) {
        const RowFields f = rowFields(r);
        const QString n = QString::number(r + 1);
        // Slinger codes work like driver codes and use the driver table kind in connectPicks.
        fields << Field(f.slinger, "IMBRAC" + n, "Imbracatore " + n + " :").limit(6).filter(KeyFilter::Digits)
                      .named("lblimbrac_" + QString::number(r))
                      .button("cmdfindimbrac_" + QString::number(r), "Cerca l'imbracatore " + n + " (F6)")
               << numbers(Field(f.slingerHours, "OREIMB" + n, "Ore imbracatore " + n + " :").limit(5))
               << numbers(Field(f.slingerTravel, "TRAIMB" + n, "Trasferta imbracatore " + n + " :").limit(5))
               << numbers(Field(f.slingerAmount, "IMPIMB" + n, "Importo imbracatore " + n + " :").limit(10));
    }
    // The total is read-only; RICALCOLA computes it and showSlots writes it.
    fields << Field(notesField, "NOTE", "Descri&zione estesa :").notes()
           << Field(totalField, "TOTIMP", "Totale Importo ( LAV+TRA)  :").readOnly()
           << Field("txtFields_41", "DATFAT", "Data &fattura :").tagged("DAT").limit(10)
           << Field("txtFields_42", "NUMFAT", "&Numero fattura :").limit(20).upper()
           << Field("Check1", "FLAG", "Fla&g").check()
           << Field("chkFittizio", "FLG_FITTIZIO", "FIttizio ( Uso Interno):").check();
    return fields;
}

} // namespace

// Takes the document to show from ProgramState.documentId; the screen counts as a new report only
// when newRecord is set and the id is 0.
FrmRapportino::FrmRapportino(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : RecordScreen(state, dialogs, opener, parent), m_documentId(state.documentId)
{
    const bool newReport = state.newRecord && m_documentId == 0;
    Definition d;
    d.name = QStringLiteral("FrmRapportino");
    d.title = QStringLiteral("Rapporto di lavoro");
    // The table's query selects one report by IDFOGLIO, with the document id as its only
    // parameter; IDFOGLIO is named as the key column.
    d.table = {QStringLiteral("ZEB_FOGLILAV"), QStringLiteral("SELECT * FROM ZEB_FOGLILAV WHERE IDFOGLIO = ?"),
               {qlonglong(m_documentId)}, {QStringLiteral("IDFOGLIO")}};
    d.fields = reportFields();
    d.proposeCode = false;
    // A new report shows only the Add command, an existing one only Edit; Find is hidden in both
    // cases.
    d.commands.add.shown = newReport;
    d.commands.edit.shown = !newReport;
    d.commands.find.shown = false;
    d.commands.remove.caption = QStringLiteral("&Cancella");
    // Opened from another screen, the report closes after saving; it always closes after a
    // deletion.
    d.commands.closeAfterSave = state.openedFromOtherScreen;
    d.commands.closeAfterDelete = true;
    d.options.bareDigitDates = true;
    d.size = QSize(1340, 600);
    setUp(d);
    // The fields and buttons wired here come from the definition passed to setUp, so this call
    // follows it.
    connectPicks();
    // m_lblIDCommissione is created in layOutFields, so setUp has laid out the fields by now; the
    // hidden label carries the id of origin into completeWorkReport.
    m_lblIDCommissione->setText(QString::number(m_documentId));
    // Opened for a new report, the screen starts adding it.
    if (newReport)
        command(Command::Add)->click();
}

// Receives the block holding the fields built from reportFields. Widths come from font metrics of
// sample strings plus a margin, and the parts are stacked in a vertical layout on the block's
// frame.
void FrmRapportino::layOutFields(FieldBlock &block)
{
    QWidget *frame = block.frame();
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    const QFontMetrics metrics = fontMetrics();
    const int codeWidth = metrics.horizontalAdvance(QStringLiteral("0000000")) + 12;
    const int hoursWidth = metrics.horizontalAdvance(QStringLiteral("000,00")) + 12;
    const int amountWidth = metrics.horizontalAdvance(QStringLiteral("00.000.000,00")) + 12;
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("00/00/00000")) + 12;
    block.field(numberField)->setFixedWidth(codeWidth + 20);
    block.field(yearField)->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("00000")) + 12);
    block.field(dateField)->setFixedWidth(dateWidth);
    block.field(customerField)->setFixedWidth(codeWidth + 10);
    block.field(jobField)->setFixedWidth(codeWidth);

    // The report's head: its numbers, date and kind of work; under them customer and job.
    auto *head = new QGridLayout;
    m_lblid = contentLabel(frame, QStringLiteral("lblid"), QStringLiteral("Registrazione ID"));
    m_lblid->setMinimumWidth(codeWidth);
    m_lblIDCommissione = contentLabel(frame, QStringLiteral("lblIDCommissione"), QStringLiteral("Identificativo di provenienza"));
    // Kept hidden: it only holds the id of origin that completeValues passes on.
    m_lblIDCommissione->hide();
    head->addWidget(new QLabel(QStringLiteral("Registrazione ID:"), frame), 0, 0);
    head->addWidget(m_lblid, 0, 1);
    auto *number = new QHBoxLayout;
    number->addWidget(block.field(numberField));
    number->addWidget(block.field(yearField));
    // The year sits right after the number without a caption of its own, so it gets an accessible
    // name instead.
    block.caption(yearField)->hide();
    block.field(yearField)->setAccessibleName(QStringLiteral("Anno"));
    head->addWidget(block.caption(numberField), 0, 2);
    head->addLayout(number, 0, 3);
    block.place(head, dateField, 0, 4);
    block.place(head, QStringLiteral("Combo1"), 0, 6);
    head->setColumnStretch(8, 1);
    layout->addLayout(head);
    auto *parties = new QGridLayout;
    block.place(parties, customerField, 0, 0);
    block.place(parties, jobField, 0, 2);
    parties->setColumnStretch(1, 1);
    parties->setColumnStretch(3, 1);
    layout->addLayout(parties);

    // A grid of six numbered rows under the headings of its columns; each field says which row
    // and value it is, the headings standing for the captions.
    const auto rowGrid = [&](const QString &title, const QString &name, const QStringList &headings,
                             const std::function<QStringList(const RowFields &)> &rowNames) {
        auto *box = new QGroupBox(title, frame);
        box->setObjectName(name);
        auto *grid = new QGridLayout(box);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(2);
        for (int column = 0; column < headings.size(); ++column)
            grid->addWidget(new QLabel(headings.at(column), box), 0, column + 1);
        for (int r = 0; r < workReportRows; ++r) {
            grid->addWidget(new QLabel(QString::number(r + 1), box), r + 1, 0);
            const QStringList names = rowNames(rowFields(r));
            for (int column = 0; column < names.size(); ++column) {
                const QString &field = names.at(column);
                QLabel *caption = block.caption(field);
                // In the grid the column headings stand in for the captions, so each caption is
                // hidden and its text without the colon becomes the accessible name: "Ore lavorate
                // 3 :" becomes "Ore lavorate 3".
                caption->hide();
                QString spoken = caption->text();
                spoken.remove(QLatin1Char(':'));
                block.field(field)->setAccessibleName(spoken.trimmed());
                // The field, its name label and its button move into the box so its grid can place
                // them; a field without a label or button gives null, which is skipped.
                for (QWidget *part : {block.field(field), static_cast<QWidget *>(block.nameLabel(field)),
                                      static_cast<QWidget *>(block.button(field))}) {
                    if (part)
                        part->setParent(box);
                }
                auto *line = static_cast<QLineEdit *>(block.field(field));
                // A code field with a name label goes into the grid as its whole cell of field,
                // label and button, and its column takes spare width.
                if (block.nameLabel(field)) {
                    line->setFixedWidth(codeWidth);
                    block.nameLabel(field)->setMinimumWidth(metrics.averageCharWidth() * 14);
                    grid->addLayout(block.cell(field), r + 1, column + 1);
                    grid->setColumnStretch(column + 1, 1);
                    continue;
                }
                // Other fields are sized by their length limit: 10 means an amount, 1 the group
                // letter at half the hours width plus 8, anything else hours. All but the group
                // align right.
                const bool amount = line->maxLength() == 10;
                const bool group = line->maxLength() == 1;
                line->setFixedWidth(amount ? amountWidth : group ? hoursWidth / 2 + 8 : hoursWidth);
                if (!group)
                    line->setAlignment(Qt::AlignRight);
                grid->addWidget(line, r + 1, column + 1);
            }
        }
        // Room to spare goes under the rows.
        grid->setRowStretch(workReportRows + 1, 1);
        return box;
    };
    layout->addWidget(rowGrid(QStringLiteral("Automezzi e autisti"), QStringLiteral("FrameRighe"),
                              {QStringLiteral("Automezzo"), QStringLiteral("Autista"), QStringLiteral("Ore lav."),
                               QStringLiteral("Ore tra."), QStringLiteral("Imp. lavoro"), QStringLiteral("Imp. trasf."),
                               QStringLiteral("Grp")},
                              [](const RowFields &f) {
                                  return QStringList{f.vehicle,    f.driver,       f.hours, f.travelHours,
                                                     f.workAmount, f.travelAmount, f.group};
                              }));

    // The slingers beside the notes, the total and the invoice.
    auto *lower = new QHBoxLayout;
    lower->addWidget(rowGrid(QStringLiteral("Imbracatori"), QStringLiteral("FrameImbracatori"),
                             {QStringLiteral("Imbracatore"), QStringLiteral("Ore"), QStringLiteral("Trasferta"),
                              QStringLiteral("Importo")},
                             [](const RowFields &f) {
                                 return QStringList{f.slinger, f.slingerHours, f.slingerTravel, f.slingerAmount};
                             }),
                     1);
    auto *foot = new QGridLayout;
    block.place(foot, notesField, 0, 0, 3);
    foot->setAlignment(block.caption(notesField), Qt::AlignTop);
    // Lifts the height cap on the notes so the field can fill row 0, which takes the foot's spare
    // height.
    block.field(notesField)->setMaximumHeight(QWIDGETSIZE_MAX);
    block.place(foot, totalField, 1, 0);
    block.field(totalField)->setFixedWidth(amountWidth);
    static_cast<QLineEdit *>(block.field(totalField))->setAlignment(Qt::AlignRight);
    block.place(foot, QStringLiteral("txtFields_41"), 2, 0);
    block.field(QStringLiteral("txtFields_41"))->setFixedWidth(dateWidth);
    block.place(foot, QStringLiteral("txtFields_42"), 3, 0);
    block.field(QStringLiteral("txtFields_42"))->setFixedWidth(metrics.averageCharWidth() * 22);
    auto *checks = new QHBoxLayout;
    checks->addWidget(block.field(QStringLiteral("Check1")));
    checks->addWidget(block.field(QStringLiteral("chkFittizio")));
    checks->addStretch(1);
    foot->addLayout(checks, 4, 1, 1, 3);
    foot->setColumnStretch(3, 1);
    foot->setRowStretch(0, 1);
    lower->addLayout(foot, 1);
    layout->addLayout(lower, 1);
}

// For each row, the vehicle, driver and slinger buttons and F6 open frmfindtabella for that field
// with the vehicle or driver table kind; F5 opens the vehicle or driver master screen. Customer
// and job get their own pickers.
void FrmRapportino::connectPicks()
{
    auto *keys = new CodeKeys(this);
    for (int r = 0; r < workReportRows; ++r) {
        const RowFields f = rowFields(r);
        for (const auto &[name, kind, screen] : {std::tuple{f.vehicle, vehiclesTable, QStringLiteral("frmautomezzi")},
                                                 std::tuple{f.driver, driversTable, QStringLiteral("frmautisti")},
                                                 std::tuple{f.slinger, driversTable, QStringLiteral("frmautisti")}}) {
            // Structured bindings cannot be captured by lambdas before C++20, so each value is
            // copied into a local first.
            const QString fieldName = name;
            const int tableKind = kind;
            const QString masterData = screen;
            QPushButton *pick = fieldButton(fieldName);
            // From the keyboard F6 does what the button does.
            pick->setFocusPolicy(Qt::NoFocus);
            connect(pick, &QPushButton::clicked, this, [this, fieldName, tableKind] { pickTableRow(fieldName, tableKind); });
            keys->add(field(fieldName), [this, fieldName, tableKind] { pickTableRow(fieldName, tableKind); },
                      [this, masterData] { openScreen(masterData); });
        }
    }
    for (const QString &name : {customerField, jobField})
        fieldButton(name)->setFocusPolicy(Qt::NoFocus);
    connect(fieldButton(customerField), &QPushButton::clicked, this, &FrmRapportino::pickCustomer);
    connect(fieldButton(jobField), &QPushButton::clicked, this, &FrmRapportino::pickJob);
    // F6 in the customer field runs the same picker as its button; F5 needs a customer code, which
    // is handed over in ProgramState.customerAccount.
    keys->add(field(customerField), [this] { pickCustomer(); }, [this] {
        // The job orders of the customer shown: the master data this program keeps for a customer.
        if (text(customerField).isEmpty())
            return;
        state().customerAccount = text(customerField);
        openScreen(QStringLiteral("frmcommesse"));
    });
    keys->add(field(jobField), [this] { pickJob(); }, [this] { openScreen(QStringLiteral("frmcantieri")); });
}

// Collects each row's field texts and the total, as typed, into WorkReportSlots for RICALCOLA to
// work on.
WorkReportSlots FrmRapportino::readSlots() const
{
    WorkReportSlots slots;
    for (int r = 0; r < workReportRows; ++r) {
        const RowFields f = rowFields(r);
        WorkReportRow &row = slots.rows[r];
        row.vehicle = text(f.vehicle);
        row.driver = text(f.driver);
        row.hours = text(f.hours);
        row.travelHours = text(f.travelHours);
        row.workAmount = text(f.workAmount);
        row.travelAmount = text(f.travelAmount);
        row.slinger = text(f.slinger);
        row.slingerHours = text(f.slingerHours);
        row.slingerTravel = text(f.slingerTravel);
        row.slingerAmount = text(f.slingerAmount);
        row.group = text(f.group);
    }
    slots.total = text(totalField);
    return slots;
}

// Writes back the row values that RICALCOLA returns, the names found for vehicle, driver and
// slinger codes, and the total.
void FrmRapportino::showSlots(const WorkReportSlots &slots)
{
    for (int r = 0; r < workReportRows; ++r) {
        const RowFields f = rowFields(r);
        const WorkReportRow &row = slots.rows.at(r);
        setText(f.vehicle, row.vehicle);
        setNameText(f.vehicle, row.vehicleName);
        setText(f.driver, row.driver);
        setNameText(f.driver, row.driverName);
        setText(f.hours, row.hours);
        setText(f.travelHours, row.travelHours);
        setText(f.workAmount, row.workAmount);
        setText(f.travelAmount, row.travelAmount);
        setText(f.slinger, row.slinger);
        setNameText(f.slinger, row.slingerName);
        setText(f.slingerAmount, row.slingerAmount);
    }
    setText(totalField, slots.total);
}

// Recomputes on a copy of the rows; showSlots runs only when guarded returns true, otherwise the
// fields stay as they were.
void FrmRapportino::RICALCOLA()
{
    WorkReportSlots slots = readSlots();
    if (guarded(QStringLiteral("RICALCOLA"), [&] { worksheets::RICALCOLA(slots, state()); }))
        showSlots(slots);
}

// Fills a new report: the number is the working year's last number plus one (last 41 gives 42),
// with the year and the day from ProgramState. If the lookup leaves last at 0, the number shown is
// 1.
void FrmRapportino::newRecord()
{
    const QString year = state().workingYear;
    long last = 0;
    guarded(QStringLiteral("cmdadd"), [&] { last = ULTIMONUMERO(int(wholeValue(year))); });
    setText(numberField, QString::number(last + 1));
    setText(yearField, year);
    setText(dateField, state().dayText);
    m_lblid->clear();
    // The report belongs to the day of the screen that opened it.
    setLocked(dateField, state().openedFromOtherScreen);
    // Computes the empty rows so the total and names start from the calculation's values.
    RICALCOLA();
}

// Entering any row's vehicle, driver or slinger field recalculates; entering any other field does
// nothing.
void FrmRapportino::fieldEntered(QWidget *entered)
{
    for (int r = 0; r < workReportRows; ++r) {
        const RowFields f = rowFields(r);
        if (entered == field(f.vehicle) || entered == field(f.driver) || entered == field(f.slinger)) {
            RICALCOLA();
            return;
        }
    }
}

// Runs when a field is left. Leaving the notes never recalculates; customer and job are checked
// first, then the rows are recalculated.
void FrmRapportino::checkField(QWidget *left)
{
    if (left == field(notesField))
        return;
    if (left == field(customerField))
        customerLeft();
    else if (left == field(jobField))
        jobLeft();
    RICALCOLA();
}

// Pads the code to eight digits ("123" becomes "00000123") and keeps it only if the customer
// lookup returns a name.
void FrmRapportino::customerLeft()
{
    const QString code = text(customerField);
    if (code.isEmpty())
        return;
    const QString padded = code.rightJustified(8, QLatin1Char('0'));
    setText(customerField, padded);
    QString name;
    guarded(customerField, [&] { name = customerName(padded); });
    // An account that does not exist is not kept.
    if (name.isEmpty())
        setText(customerField, QString());
}

// A job below 1 or without a description is cleared; a known one is rewritten by jobCodeText, the
// same form rowShown gives it.
void FrmRapportino::jobLeft()
{
    const QString code = text(jobField);
    if (code.isEmpty())
        return;
    const long job = wholeValue(code);
    QString description;
    if (job >= 1)
        guarded(jobField, [&] { description = jobDescription(job); });
    setText(jobField, description.isEmpty() ? QString() : jobCodeText(job));
}

// controllaRapportino checks date, customer and job against the working year; with no refusal the
// save goes on.
bool FrmRapportino::checkMandatory()
{
    const std::optional<WorkReportRefusal> refusal =
        controllaRapportino(text(dateField), text(customerField), text(jobField), state().workingYear);
    if (!refusal)
        return true;
    if (refusal->clearDate) {
        setText(dateField, QString());
        // The date of another year is gone: the user types one of this year.
        setLocked(dateField, false);
    }
    if (!refusal->message.isEmpty())
        dialogs().message(refusal->message, Dialogs::Icon::Information, attenzione);
    // Focus goes to the field of the refused column: DATREG to the date, CODCONTO to the customer,
    // any other value to the job, and only if that field is editable.
    const QString focus = refusal->focusColumn == QLatin1String("DATREG")     ? dateField
                          : refusal->focusColumn == QLatin1String("CODCONTO") ? customerField
                                                                              : jobField;
    if (isFieldEditable(field(focus)))
        field(focus)->setFocus();
    return false;
}

// Runs before the row is written: it recalculates once more so the saved values match the screen,
// merges the row columns from slotColumns into values, then completeWorkReport adds what it
// derives from customer, job, id of origin, kind-of-work index and invoice number.
void FrmRapportino::completeValues(QVariantMap &values, Mode)
{
    WorkReportSlots slots = readSlots();
    if (guarded(QStringLiteral("cmdupdate"), [&] { worksheets::RICALCOLA(slots, state()); }))
        showSlots(slots);
    const QVariantMap rows = slotColumns(slots);
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        values.insert(it.key(), it.value());
    completeWorkReport(values, {text(customerField), text(jobField), m_lblIDCommissione->text(), listIndex(QStringLiteral("Combo1")),
                                text(QStringLiteral("txtFields_42"))});
}

std::optional<RecordScreen::WriteRefusal> FrmRapportino::settleInTransaction(QVariantMap &values, Mode mode)
{
    // Cleared on every save, so recordSaved warns only about this one.
    m_takenNumber.clear();
    if (mode != Mode::Adding)
        return std::nullopt;
    // The progressive shown at Add, unless another workstation saved a report of the year since.
    const long next = ULTIMONUMERO(int(wholeValue(db::valueText(values.value(QStringLiteral("ANNREG")))))) + 1;
    if (wholeValue(text(numberField)) != next)
        m_takenNumber = text(numberField);
    values.insert(QStringLiteral("NUMREG"), qlonglong(next));
    return std::nullopt;
}

// After an add, the table is pointed at the key the engine wrote, so the screen reloads the new
// report.
void FrmRapportino::writeAlso(const QVariantMap &, Mode mode)
{
    // The screen shows the report it has just added: the engine numbered it.
    if (mode == Mode::Adding)
        table().setSelectValues({writtenKey().value(0)});
}

// Warns once when settleInTransaction replaced the number; the message takes the new number from
// numberField.
void FrmRapportino::recordSaved(const QVariantList &, Mode)
{
    if (!m_takenNumber.isEmpty())
        dialogs().message(QStringLiteral("Il progressivo %1 è stato usato da un'altra postazione: il rapporto è stato salvato "
                                         "con il progressivo %2")
                              .arg(m_takenNumber, text(numberField)),
                          Dialogs::Icon::Information, QStringLiteral("Attenzione"));
}

bool FrmRapportino::confirmDelete()
{
    return dialogs().question(QStringLiteral("Vuoi proprio cancellare questo record ?"), QStringLiteral("Attenzione"), false,
                              Dialogs::Icon::Warning);
}

// Called when a row becomes current, which can happen before layOutFields has created m_lblid.
void FrmRapportino::rowShown()
{
    // Before the layout exists there is nothing to show.
    if (!m_lblid)
        return;
    const bool shown = currentRow() >= 0;
    m_lblid->setText(shown ? currentValue(QStringLiteral("IDFOGLIO")).toString() : QString());
    if (!shown)
        return;
    // Numbers of the rows with the decimal comma, as RICALCOLA reads them.
    for (int r = 0; r < workReportRows; ++r) {
        const RowFields f = rowFields(r);
        const QString n = QString::number(r + 1);
        // Each stored column with the row number appended, such as IMPLAV3 for row index 2, is
        // shown through numberShown.
        for (const auto &[name, column] : {std::pair{f.hours, "ORELAV"}, std::pair{f.travelHours, "ORETRA"},
                                           std::pair{f.workAmount, "IMPLAV"}, std::pair{f.travelAmount, "IMPTRA"},
                                           std::pair{f.slingerHours, "OREIMB"}, std::pair{f.slingerTravel, "TRAIMB"},
                                           std::pair{f.slingerAmount, "IMPIMB"}})
            setText(name, numberShown(currentValue(QLatin1String(column) + n)));
    }
    // The stored job is reformatted by jobCodeText, the same form jobLeft writes.
    const long job = wholeValue(text(jobField));
    setText(jobField, jobCodeText(job));
    // "0" is how a report is stored without an invoice: it shows none.
    if (text(invoiceField).trimmed() == QLatin1String("0"))
        setText(invoiceField, QString());
    RICALCOLA();
}

// Does nothing in Browse mode or when the picker may not open. The rows are recalculated even when
// nothing was chosen, then focus returns to the field.
void FrmRapportino::pickTableRow(const QString &fieldName, int tableKind)
{
    if (mode() == Mode::Browse || !opener().canOpen(QStringLiteral("frmfindtabella")))
        return;
    state().tableKind = tableKind;
    const QString chosen = chooseInSearch(state(), opener(), QStringLiteral("frmfindtabella"), this);
    if (!chosen.isEmpty())
        setText(fieldName, chosen);
    RICALCOLA();
    field(fieldName)->setFocus();
}

void FrmRapportino::pickCustomer()
{
    // The chosen code goes through customerLeft for padding and the existence check, then showName
    // refreshes its label.
    if (mode() == Mode::Browse || !opener().canOpen(QStringLiteral("frmfindclifor")))
        return;
    const QString chosen = chooseCustomer(state(), opener(), this);
    if (chosen.isEmpty())
        return;
    setText(customerField, chosen);
    customerLeft();
    showName(customerField);
    field(customerField)->setFocus();
}

void FrmRapportino::pickJob()
{
    if (mode() == Mode::Browse || !opener().canOpen(QStringLiteral("frmcommesse_trova")))
        return;
    // The job picker gets the customer code through ProgramState.keyText, as the search dialog
    // does.
    state().keyText = text(customerField);
    const QString chosen = chooseInSearch(state(), opener(), QStringLiteral("frmcommesse_trova"), this);
    if (chosen.isEmpty())
        return;
    setText(jobField, chosen);
    jobLeft();
    showName(jobField);
    field(jobField)->setFocus();
}

// Opens a master-data screen only when the opener allows it; otherwise the key does nothing.
void FrmRapportino::openScreen(const QString &screen)
{
    if (opener().canOpen(screen))
        opener().open(screen, this);
}
