/*
 * Implements the cold-rental delivery note screen as a RecordScreen over the NOLEGGIFREDDO rows of
 * the working year, with a heading above three tabs: hand-over, machine conditions and equipment,
 * and return. Every widget is reached by object name, mostly f(n), so the field list, the layout,
 * the entry checks and noteTexts must all use the same numbers. noteTexts copies the numbered
 * fields into rentals::NoteTexts, which the rentals check, completion and movement-writing
 * functions receive. When a note is added, defaults are filled in and a number is proposed for its
 * series; before a save, dates are normalised, rentals::checkNote runs and the user is asked about
 * a vehicle already hired elsewhere. After a save or a delete, the movements view opens for that
 * note, and toolbar commands either run a member action or open another screen with
 * state().documentId set to the current note.
 */
#include "rentals/frmnoleggiafreddo.h"

#include "db/connections.h"
#include "forms/datetext.h"
#include "forms/fieldrules.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "reports/printpreparation.h"
#include "rentals/doublehire.h"
#include "rentals/fieldwidths.h"
#include "rentals/movements.h"
#include "rentals/names.h"
#include "rentals/notenumbering.h"
#include "rentals/noterecord.h"
#include "rentals/notesummary.h"
#include "rentals/rentalprints.h"
#include "rentals/satellites.h"
#include "rentals/transport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Field = RecordScreen::Field;

const QString attenzione = QStringLiteral("Attenzione!");
// Screen names handed to opener() and chooseInSearch; the searches give back the chosen code or ID
// as text, with empty meaning nothing was chosen.
const QString jobSearch = QStringLiteral("frmcommesse_trova");
const QString tableSearch = QStringLiteral("frmfindtabella");
const QString noteFinder = QStringLiteral("frmfreddoFindDoc");
const QString movementsView = QStringLiteral("frmvistamovddt");
const QString yearLabel = QStringLiteral("lblanno");
const QString idLabel = QStringLiteral("lblid");

// Table kinds that pickCode stores in state().tableKind before it opens the table search;
// codeFields pairs each code field with one of them.
constexpr int vehicleKind = 1;
constexpr int driverKind = 11;

// Object name of a numbered text field, e.g. f(4) gives "txtFields_4". Every lookup, check and
// layout call goes through these names, so a number changed here must change everywhere.
QString f(int number)
{
    return QStringLiteral("txtFields_") + QString::number(number);
}

// Captions of the 18 condition rows. Some captions repeat, so a row is known by its index, which
// gives both its widget names and its column numbers (index + 1).
const char *const conditionRows[18] = {
    "VISIONE GENERALE STRUTTURA", "INTERNO/ESTERNO CABINA", "CARROZZERIA", "FANALERIA", "CINGOLI / PNEUMATICI",
    "TELECOMANDO", "PIASTRE STABILIZZATORI", "PROLUNGHE MULETTO", "FRENI", "ESTERNO CABINA", "CARROZZERIA",
    "FANALERIA", "TELAIO", "PNEUMATICI", "CINGOLI", "RIDUTTORI FINALI", "BENNA / LAMA", "ATTACCHI A.C."};
// The seventh equipment row has an empty caption, which is why layOutFields gives its two lists
// accessible names of their own.
const char *const equipmentRows[7] = {"MANUALE MANUTENZIONE", "ISTRUZIONE PER MANUTENZIONE", "DICIARAZIONE CE",
                                      "DOCUMENTAZIONE ISPEL", "CARTA CIRCOLAZIONE", "CARICA BATTERIA 220/380", ""};

// Index i is zero-based here, while the matching columns in noteFields run from 1, e.g.
// conditionOut(0) holds condizioniuscita1.
QString conditionOut(int i) { return QStringLiteral("cmbcondusc_") + QString::number(i); }
QString conditionIn(int i) { return QStringLiteral("cmbcondRIENTRO_") + QString::number(i); }
QString equipmentOut(int i) { return QStringLiteral("cmbdotuscita_") + QString::number(i); }
QString equipmentIn(int i) { return QStringLiteral("cmbdotrientro_") + QString::number(i); }

// The code fields with their search button (Command2 element) and their table kind.
struct CodeField {
    // f() number of the code field.
    int number;
    // Suffix of the field's Command2_ search button; 0 and 1 belong to the customer and the job,
    // so these start at 2.
    int element;
    // Table kind passed to the table search and used to choose the vehicle or driver name lookup.
    int kind;
};
// The main vehicle plus the accompanying vehicles and drivers of hand-over and return. This table
// drives codeField, the button wiring in addCommands and the six-character padding in checkField.
const CodeField codeFields[] = {{4, 2, vehicleKind}, {13, 3, driverKind}, {12, 4, vehicleKind},
                                {23, 5, vehicleKind}, {22, 6, driverKind}, {35, 7, vehicleKind},
                                {36, 8, driverKind}, {39, 9, vehicleKind}, {40, 10, driverKind}};

QString button(int element)
{
    return QStringLiteral("Command2_") + QString::number(element);
}

// Finds the number in codeFields. A listed number gets a six-character, upper-case, digits-only
// field, a name label filled by the vehicle description or driver name lookup, and a search
// button. A number missing from the table falls back to a plain field with no limit.
Field codeField(int number, const char *column, const char *caption)
{
    for (const CodeField &code : codeFields) {
        if (code.number != number)
            continue;
        const bool vehicle = code.kind == vehicleKind;
        return Field(f(number), QLatin1String(column), QString::fromUtf8(caption))
            .limit(6)
            .upper()
            .filter(KeyFilter::Digits)
            .named(QStringLiteral("lblnome_") + QString::number(number),
                   vehicle ? rentals::vehicleDescription : rentals::driverName)
            .button(button(code.element), vehicle ? QStringLiteral("Cerca automezzo") : QStringLiteral("Cerca autista"));
    }
    return Field(f(number), QLatin1String(column), QString::fromUtf8(caption));
}

// Amount of at most ten characters; the tag defaults to two decimals, and callers add OBB where
// the value is required.
Field amount(int number, const char *column, const char *caption, const char *tag = "DEC=2")
{
    return Field(f(number), QLatin1String(column), QString::fromUtf8(caption)).tagged(QLatin1String(tag)).limit(10);
}

Field text(int number, const char *column, const char *caption, int length)
{
    return Field(f(number), QLatin1String(column), QString::fromUtf8(caption)).limit(length).upper();
}

// Ten characters fit a dd/mm/yyyy date; callers pass "DAT OBB" for required dates.
Field date(int number, const char *column, const char *caption, const char *tag = "DAT")
{
    return Field(f(number), QLatin1String(column), QString::fromUtf8(caption)).tagged(QLatin1String(tag)).limit(10);
}

// Builds the full field list in order: heading, hand-over, conditions and equipment, km/hours/fuel
// readings, return. yearLabel and idLabel have no column and are read-only; newRecord and rowShown
// fill them.
QList<Field> noteFields()
{
    // Six fuel levels shared by the hand-over and return lists.
    const QStringList fuel{QStringLiteral("0"), QStringLiteral("1/4"), QStringLiteral("Metà"), QStringLiteral("3/4"),
                           QStringLiteral("Pieno"), QStringLiteral("---")};
    QList<Field> fields{
        // heading
        Field(f(49), "ALFADOC", "Numero:").limit(1).upper(),
        Field(f(19), "numdoc", "Numero:").tagged("INT OBB").limit(7),
        date(1, "datdoc", "Data :", "DAT OBB"),
        Field(yearLabel, QString(), "Anno:").readOnly().limit(4),
        Field(idLabel, QString(), "Id:").readOnly().limit(9),
        Field(f(3), "CODCONTO", "Cliente :").tagged("OBB").limit(8).filter(KeyFilter::Digits)
            .named(QStringLiteral("lblragsoc"), rentals::customerName)
            .button(button(0), QStringLiteral("Cerca cliente")),
        Field(f(5), "IDCOMMESSA", "Commessa:").tagged("OBB").limit(6).filter(KeyFilter::Digits)
            .named(QStringLiteral("lblcommessa"), rentals::jobDescription)
            .button(button(1), QStringLiteral("Cerca commessa del cliente")),
        // hand-over
        date(29, "datapresa", "Data presa cons.:", "DAT OBB"),
        Field(f(2), "orapresa", "Ore:").tagged("TIM OBB").limit(10).upper(),
        date(45, "dataprevistariconsegna", "Data prevista riconsegna:"),
        codeField(4, "automezzo", "Automezzo:").tagged("OBB"),
        amount(16, "OreAutomezzo", "Ore Nol.:", "DEC=2 OBB"),
        amount(17, "CostoAutomezzo", "Costo:"),
        amount(24, "Oregiono1", "Ore Noleggio addebitate 1° giorno:", "DEC=2 OBB"),
        amount(25, "Costogiorno1", "Costo:"),
        codeField(12, "automezzoacc", "Autom.acc.:"),
        codeField(13, "autistaacc", "Autista:"),
        amount(14, "Oreautista", "Ore Tra.:"),
        amount(15, "CostoAutista", "Costo:"),
        codeField(23, "automezzoacc2", "Autom.acc.2:"),
        codeField(22, "autistaacc2", "Autista:"),
        amount(21, "Oreautista2", "Ore Tra.:"),
        amount(0, "CostoAutista2", "Costo:"),
        text(10, "vsriferimento", "Vs. Riferimento:", 50),
        text(11, "nsriferimento", "Ns Rif.:", 50),
        text(30, "nota1", "Nota1 :", 100),
        text(31, "nota2", "Nota2:", 100),
        text(47, "FRANCHIGIA", "Franchigia:", 100),
        Field("cmbVersata", "Versata", "Versata:").list({QString(), QStringLiteral("Si"), QStringLiteral("No")}),
        text(46, "Versataamezzo", "Descrizione versata:", 100),
        Field("cmbTrasporto", "Trasporto", "Trasporto a cura del: ")
            .list({QStringLiteral("Mittente"), QStringLiteral("Destinatario")}),
        Field("chkSabato", "SABATO", "Non addebitare il sabato").check(),
        Field("chkDomenica", "DOMENICA", "Non addebitare  la domenica").check(),
        Field("chkPneumatici", "FLAG_PNEUMATICI", "Nota pneumatici").check(),
    };
    // machine conditions and equipment, hand-over and return side by side
    const QStringList condition{QStringLiteral(" "), QStringLiteral("OK"), QStringLiteral("KO")};
    // Each condition row adds its hand-over list and then its return list, both offering blank, OK
    // and KO.
    for (int i = 0; i < 18; ++i) {
        const QString row = QString::fromLatin1(conditionRows[i]);
        fields << Field(conditionOut(i), QStringLiteral("condizioniuscita%1").arg(i + 1), row).list(condition)
               << Field(conditionIn(i), QStringLiteral("condizionirientro%1").arg(i + 1), row).list(condition);
    }
    // Equipment lists only offer blank or SI.
    const QStringList equipment{QStringLiteral(" "), QStringLiteral("SI")};
    for (int i = 0; i < 7; ++i) {
        const QString row = QString::fromLatin1(equipmentRows[i]);
        fields << Field(equipmentOut(i), QStringLiteral("Dotazioniuscita%1").arg(i + 1), row).list(equipment)
               << Field(equipmentIn(i), QStringLiteral("Dotazionirientro%1").arg(i + 1), row).list(equipment);
    }
    fields << text(32, "dotazione1", "Dotazione1:", 100) << text(33, "dotazione2", "Dotazione2:", 100)
           << text(34, "dotazione3", "Dotazione3:", 100) << text(18, "Note", "Altro:", 255)
           << Field(f(7), "kmuscita", "NUMERO KM").tagged("INT").limit(9)
           << Field(f(9), "kmrientro", "NUMERO KM").tagged("INT").limit(9)
           << Field(f(27), "oreuscita", "ORE DI LAVORO").tagged("INT").limit(9)
           << Field(f(28), "orerientro", "ORE DI LAVORO").tagged("INT").limit(9)
           << Field("cmbcarbuscita", "Carbuscita1", "CARBURANTE").list(fuel)
           << Field("CMBcarbrientro", "Carbrientro1", "CARBURANTE").list(fuel);
    // return
    fields << date(20, "DATARICONSEGNA", "Fine noleggio il: ") << Field(f(26), "orarientro", "Alle ore:  ").tagged("TIM").limit(10).upper()
           << amount(42, "Oregiono1_RIENTRO", "Ore:") << amount(41, "CostoAutomezzo_RIENTRO", "Costo:")
           << date(48, "DATAGENCHIUSURA", "Data effettivo rientro:")
           << codeField(35, "automezzoacc_RIENTRO", "Automezzo acc.:") << codeField(36, "autistaacc_RIENTRO", "Autista:")
           << amount(38, "Oreautista_RIENTRO", "Ore Tra.:") << amount(37, "CostoAutista_RIENTRO", "Costo:")
           << codeField(39, "automezzoacc2_RIENTRO", "Automezzo acc.2:") << codeField(40, "autistaacc2_RIENTRO", "Autista:")
           << amount(44, "Oreautista2_RIENTRO", "Ore TRA.:") << amount(43, "CostoAutista2_RIENTRO", "Costo:");
    return fields;
}

// Rows are loaded only where anndoc equals the working year (a year that is not a number binds 0),
// ordered by number then ID and keyed by ID. Notes of other years therefore cannot be reached
// here, which findRecord relies on.
RecordScreen::Definition definition(const QString &workingYear)
{
    RecordScreen::Definition d;
    d.name = QStringLiteral("frmnoleggiafreddo");
    d.title = QStringLiteral("PRESA IN CONSEGNA MACCHINE NOLEGGIO A FREDDO");
    d.table = {QStringLiteral("NOLEGGIFREDDO"),
               QStringLiteral("SELECT * FROM NOLEGGIFREDDO WHERE anndoc = ? ORDER BY numdoc, ID"),
               {workingYear.toInt()},
               {QStringLiteral("ID")}};
    d.fields = noteFields();
    d.findScreen = noteFinder;
    d.commands.find = {QStringLiteral("Cmdfind"), QStringLiteral("&Trova")};
    d.commands.remove = {QStringLiteral("cmddelete"), QStringLiteral("&Cancella")};
    d.commands.close = {QStringLiteral("cmdclose"), QStringLiteral("C&hiudi")};
    d.toolbarInRow = true;
    d.options.decodeOnLeave = true;
    d.size = QSize(1330, 690);
    return d;
}

} // namespace

// setUp must run first: the tooltip, the button wiring in addCommands and showRow all look up
// widgets it creates. On an empty table showRow gets -1, and rowShown then clears the year and ID
// labels.
FrmNoleggiaFreddo::FrmNoleggiaFreddo(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : RecordScreen(state, dialogs, opener, parent)
{
    setUp(definition(state.workingYear));
    field(f(49))->setToolTip(QStringLiteral("Numerazione del DDT ( A/B/C o nulla)"));
    addCommands();
    // The screen opens on the last note.
    showRow(table().size() - 1);
}

// Places the widgets setUp created into a heading and three tabs. It also creates the two
// last-note labels, whose absence makes rowShown return at once.
void FrmNoleggiaFreddo::layOutFields(FieldBlock &block)
{
    auto *outer = new QVBoxLayout(block.frame());
    outer->setContentsMargins(0, 0, 0, 0);
    fitShortFields(block);

    // A line of fields: the first caption in the grid's first column, so that the lines line
    // up, the rest packed after it. The fields named in `wide` take the room left.
    const auto line = [&block](QGridLayout *grid, int row, const QStringList &names, const QStringList &wide = {}) {
        auto *fields = new QHBoxLayout;
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names.at(i);
            // A name with no caption puts nothing in grid column 0, so its field simply starts the
            // row in column 1.
            if (QLabel *caption = block.caption(name)) {
                if (i == 0)
                    grid->addWidget(caption, row, 0);
                else
                    fields->addWidget(caption);
            }
            // Fields with a search button or a name label sit in a cell layout that keeps them
            // together; plain fields are added on their own.
            if (block.button(name) || block.nameLabel(name))
                fields->addLayout(block.cell(name), wide.contains(name) ? 1 : 0);
            else
                fields->addWidget(block.field(name), wide.contains(name) ? 1 : 0);
            if (i + 1 < names.size())
                fields->addSpacing(12);
        }
        // With no wide field, a stretch keeps the row packed to the left; otherwise the wide
        // fields take the room that is left.
        if (wide.isEmpty())
            fields->addStretch(1);
        grid->addLayout(fields, row, 1);
    };

    // Heading: number and date, year and id, the last note, customer and job.
    auto *heading = new QGridLayout;
    // The series caption in front already reads "Numero:", so the number's own caption is hidden
    // and an accessible name stands in for it.
    block.caption(f(19))->hide();
    block.field(f(19))->setAccessibleName(QStringLiteral("Numero del DDT"));
    line(heading, 0, {f(49), f(19), f(1), yearLabel, idLabel});
    line(heading, 1, {f(3), f(5)}, {f(3), f(5)});
    // Shows what proposeNumber last found for the series; the minimum widths fit a seven-digit
    // number and a date-sized sample.
    auto *last = new QGroupBox(QStringLiteral("Ultimo ddt (numero e data)"), block.frame());
    auto *lastLayout = new QHBoxLayout(last);
    m_lastNumber = contentLabel(last, QStringLiteral("lblultddt"), QStringLiteral("Ultimo numero"));
    m_lastDate = contentLabel(last, QStringLiteral("lblultdata"), QStringLiteral("Ultima data"));
    m_lastNumber->setMinimumWidth(m_lastNumber->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    m_lastDate->setMinimumWidth(m_lastDate->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
    lastLayout->addWidget(m_lastNumber);
    lastLayout->addWidget(m_lastDate);
    // The box spans both heading rows in the third column, to the right of the stretching field
    // column.
    heading->addWidget(last, 0, 2, 2, 1);
    heading->setColumnStretch(1, 1);
    outer->addLayout(heading);

    auto *tabs = new QTabWidget(block.frame());
    tabs->setObjectName(QStringLiteral("tabDDT"));
    outer->addWidget(tabs, 1);

    // Hand-over.
    auto *handOver = new QWidget(tabs);
    auto *h = new QGridLayout(handOver);
    line(h, 0, {f(29), f(2), f(45)});
    line(h, 1, {f(4)}, {f(4)});
    line(h, 2, {f(16), f(17)});
    line(h, 3, {f(24), f(25)});
    auto *carried = new QGroupBox(QStringLiteral("Accompagnamento alla consegna"), handOver);
    auto *c = new QGridLayout(carried);
    line(c, 0, {f(12), f(13), f(14), f(15)}, {f(12), f(13)});
    line(c, 1, {f(23), f(22), f(21), f(0)}, {f(23), f(22)});
    h->addWidget(carried, 4, 0, 1, 2);
    line(h, 5, {f(10), f(11)}, {f(10), f(11)});
    line(h, 6, {f(30)}, {f(30)});
    line(h, 7, {f(31)}, {f(31)});
    line(h, 8, {f(47), QStringLiteral("cmbVersata"), f(46)}, {f(47), f(46)});
    line(h, 9, {QStringLiteral("cmbTrasporto"), QStringLiteral("chkSabato"), QStringLiteral("chkDomenica"),
                QStringLiteral("chkPneumatici")});
    h->setColumnStretch(1, 1);
    h->setRowStretch(10, 1);
    tabs->addTab(handOver, QStringLiteral("Conse&gna"));

    // Conditions and equipment, hand-over beside return.
    auto *machine = new QWidget(tabs);
    auto *m = new QHBoxLayout(machine);
    auto *left = new QVBoxLayout;
    auto *conditions = new QGroupBox(QStringLiteral("CONDIZIONI DELLA MACCHINA"), machine);
    auto *cg = new QGridLayout(conditions);
    cg->setVerticalSpacing(2);
    // Column headings over the hand-over and return lists, placed over the two columns after the
    // caption column.
    const auto sideHeadings = [](QGridLayout *grid, int column) {
        grid->addWidget(new QLabel(QStringLiteral("USCITA")), 0, column, Qt::AlignCenter);
        grid->addWidget(new QLabel(QStringLiteral("RIENTRO")), 0, column + 1, Qt::AlignCenter);
    };
    // A row's caption names the hand-over list; the return list is told apart by its name.
    const auto sideBySide = [&block](QGridLayout *grid, const QString &out, const QString &in, int row, int column) {
        grid->addWidget(block.caption(out), row, column);
        grid->addWidget(block.field(out), row, column + 1);
        grid->addWidget(block.field(in), row, column + 2);
        block.caption(in)->hide();
        const QString what = block.caption(out)->text();
        block.field(out)->setAccessibleName(what + QStringLiteral(" uscita"));
        block.field(in)->setAccessibleName(what + QStringLiteral(" rientro"));
    };
    sideHeadings(cg, 1);
    sideHeadings(cg, 4);
    // The 18 rows are split into two blocks of nine: i 0..8 go to grid rows 1..9 at columns 0-2, i
    // 9..17 to the same rows at columns 3-5. For example, i = 10 lands in row 2 with its caption
    // in column 3.
    for (int i = 0; i < 18; ++i)
        sideBySide(cg, conditionOut(i), conditionIn(i), 1 + i % 9, i < 9 ? 0 : 3);
    cg->setColumnMinimumWidth(3, 12);
    left->addWidget(conditions);
    auto *free = new QGridLayout;
    block.place(free, f(32), 0, 0);
    block.place(free, f(33), 1, 0);
    block.place(free, f(34), 2, 0);
    block.place(free, f(18), 3, 0);
    left->addLayout(free);
    left->addStretch(1);
    m->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    auto *equipment = new QGroupBox(QStringLiteral("DOTAZIONI DELLA MACCHINA"), machine);
    auto *eg = new QGridLayout(equipment);
    eg->setVerticalSpacing(2);
    sideHeadings(eg, 1);
    for (int i = 0; i < 7; ++i)
        sideBySide(eg, equipmentOut(i), equipmentIn(i), 1 + i, 0);
    // sideBySide would have built these names from the empty caption, giving only " uscita" and "
    // rientro", so they are replaced.
    block.field(equipmentOut(6))->setAccessibleName(QStringLiteral("Altra dotazione uscita"));
    block.field(equipmentIn(6))->setAccessibleName(QStringLiteral("Altra dotazione rientro"));
    right->addWidget(equipment);
    auto *readings = new QGroupBox(QStringLiteral("KM, ORE E CARBURANTE"), machine);
    auto *rg = new QGridLayout(readings);
    sideHeadings(rg, 1);
    // The same hand-over/return pairing is used for km, working hours and fuel.
    sideBySide(rg, f(7), f(9), 1, 0);
    sideBySide(rg, f(27), f(28), 2, 0);
    sideBySide(rg, QStringLiteral("cmbcarbuscita"), QStringLiteral("CMBcarbrientro"), 3, 0);
    right->addWidget(readings);
    right->addStretch(1);
    m->addLayout(right, 2);
    tabs->addTab(machine, QStringLiteral("Con&dizioni e dotazioni"));

    // Return.
    auto *back = new QWidget(tabs);
    auto *b = new QGridLayout(back);
    // Stands above the return date f(20), the date up to which movements are generated.
    auto *warning = new QLabel(QStringLiteral("ATTENZIONE! I  MOVIMENTI SONO GENERATI FINO A QUESTA DATA:"), back);
    warning->setStyleSheet(QStringLiteral("font-weight: bold"));
    b->addWidget(warning, 0, 0, 1, 2);
    line(b, 1, {f(20), f(26), f(42), f(41)});
    auto *options = new QGroupBox(QStringLiteral("OPZIONI RIENTRO "), back);
    auto *o = new QGridLayout(options);
    line(o, 0, {f(48)});
    line(o, 1, {f(35), f(36), f(38), f(37)}, {f(35), f(36)});
    line(o, 2, {f(39), f(40), f(44), f(43)}, {f(39), f(40)});
    b->addWidget(options, 2, 0, 1, 2);
    b->setColumnStretch(1, 1);
    b->setRowStretch(3, 1);
    tabs->addTab(back, QStringLiteral("Rientr&o"));
}

// Adds the toolbar commands and wires every search button. Commands with a member action run it;
// the rest open their screen for the current note through openForNote.
void FrmNoleggiaFreddo::addCommands()
{
    struct Command {
        const char *name;
        const char *caption;
        QString screen;
        void (FrmNoleggiaFreddo::*action)();
    };
    const Command commands[] = {
        {"cmdstampa", "&Stampa", QStringLiteral("frmprint"), &FrmNoleggiaFreddo::printNote},
        {"CMDSTAMPAFOGLIO", "&Foglio", QString(), &FrmNoleggiaFreddo::keepForSheets},
        {"CmDRiepilogo", "&Riepilogo", QString(), &FrmNoleggiaFreddo::showSummary},
        // The letters "&Trova" and "&Foglio" take move within these words, so that each
        // Alt+letter reaches one command.
        {"cmdtariffe", "Tar&iffe", QStringLiteral("frmTARIFfeFREDDO"), nullptr},
        {"cmdFermate", "F&ermate", QStringLiteral("frmFERMATEFREDDO"), nullptr},
        {"cmdnote", "&Note", QStringLiteral("frmNOTEFREDDO"), nullptr},
        {"CMDFATTURE", "Fatt&ure", QStringLiteral("frmFattureFREDDO"), nullptr},
        {"cmdvistamov", "Movimenti", movementsView, nullptr},
    };
    for (const Command &command : commands) {
        QPushButton *button = addToolbarButton(QString::fromLatin1(command.name), QString::fromLatin1(command.caption));
        // A screen this build does not have leaves its command switched off.
        button->setEnabled(command.screen.isEmpty() || opener().canOpen(command.screen));
        const QString screen = command.screen;
        const auto action = command.action;
        // Each command does nothing while no saved note is shown, since currentId is 0 when there
        // is no row.
        connect(button, &QPushButton::clicked, this, [this, screen, action] {
            if (currentId() <= 0)
                return;
            if (action)
                (this->*action)();
            else
                openForNote(screen);
        });
    }
    // All code buttons use the one table search, so they are disabled when it cannot be opened;
    // each click carries its own field name and kind.
    for (const CodeField &code : codeFields) {
        const QString name = f(code.number);
        connect(fieldButton(name), &QPushButton::clicked, this, [this, name, kind = code.kind] { pickCode(name, kind); });
        fieldButton(name)->setEnabled(opener().canOpen(tableSearch));
    }
    connect(fieldButton(f(3)), &QPushButton::clicked, this, &FrmNoleggiaFreddo::pickCustomer);
    connect(fieldButton(f(5)), &QPushButton::clicked, this, &FrmNoleggiaFreddo::pickJob);
}

// Copies the text of every existing f(n) for n from 0 up to the size of texts.field; numbers with
// no widget keep NoteTexts' own value. This snapshot is what checkNote, completeNoteRecord and
// writeNoteMovements are given.
rentals::NoteTexts FrmNoleggiaFreddo::noteTexts() const
{
    rentals::NoteTexts texts;
    for (int number = 0; number < int(texts.field.size()); ++number) {
        if (field(f(number)))
            texts[number] = text(f(number));
    }
    return texts;
}

// The year comes from the year label, not from the date: rowShown sets it from anndoc and
// newRecord from the working year. Text that is not a number gives 0.
int FrmNoleggiaFreddo::noteYear() const
{
    return text(yearLabel).toInt();
}

// 0 stands for "no note": no row is shown.
long FrmNoleggiaFreddo::currentId() const
{
    return currentRow() >= 0 ? long(currentValue(QStringLiteral("ID")).toLongLong()) : 0;
}

// The ID stays empty until the save. Only the hand-over lists are preset (conditions to OK,
// equipment to yes). Clearing m_proposed lets the first proposal replace whatever number is there,
// and the series is unlocked because rowShown locks it for existing notes.
void FrmNoleggiaFreddo::newRecord()
{
    setText(yearLabel, state().workingYear);
    setText(idLabel, QString());
    for (int i = 0; i < 18; ++i)
        setListIndex(conditionOut(i), rentals::conditionOk);
    for (int i = 0; i < 7; ++i)
        setListIndex(equipmentOut(i), rentals::equipmentYes);
    rentals::NoteTexts defaults;
    rentals::newNoteDefaults(defaults);
    for (int number : {30, 31, 47})
        setText(f(number), defaults[number]);
    m_proposed.clear();
    setLocked(f(49), false);
}

QWidget *FrmNoleggiaFreddo::entryField(Mode mode) const
{
    // Adding starts from the series; editing from the date, the series staying as it is.
    return field(mode == Mode::Adding ? f(49) : f(1));
}

// Fills a field on entry: an empty document date takes the working date, an empty hand-over date
// takes the document date, and the number gets a proposal while adding. The text is selected only
// when one of these applied, so typing overwrites it.
void FrmNoleggiaFreddo::fieldEntered(QWidget *entered)
{
    auto *line = qobject_cast<QLineEdit *>(entered);
    if (entered == field(f(1)) && text(f(1)).isEmpty()) {
        setText(f(1), state().workingDate);
    } else if (entered == field(f(29)) && text(f(29)).isEmpty()) {
        setText(f(29), text(f(1)));
    } else if (entered == field(f(19)) && mode() == Mode::Adding) {
        proposeNumber();
    } else {
        return;
    }
    if (line)
        line->selectAll();
}

void FrmNoleggiaFreddo::proposeNumber()
{
    const int year = noteYear();
    // Years up to 2000, including 0 from an empty label, get no proposal and an empty number.
    if (year <= 2000) {
        setText(f(19), QString());
        return;
    }
    rentals::LastNote last;
    // If the lookup fails, the labels and the number stay as they were.
    if (!guarded(f(19), [&] { last = rentals::lastNote(year, text(f(49)).trimmed().toUpper()); }))
        return;
    m_lastNumber->setText(QString::number(last.number));
    m_lastDate->setText(last.date);
    // A number the user typed stays; an empty one, or the one proposed before (for another
    // series), is replaced.
    const QString typed = text(f(19)).trimmed();
    // Example: series A has last number 41, so an empty or "0" number becomes 42, remembered in
    // m_proposed. Switching to series B with last number 7 replaces 42 with 8, but a number the
    // user typed, say 50, stays.
    if (typed.isEmpty() || typed == QLatin1String("0") || typed == m_proposed) {
        m_proposed = QString::number(last.number + 1);
        setText(f(19), m_proposed);
    }
}

// Runs for the field focus has just left. Only a full ten-character date is checked against the
// working year; shorter text is left to the date rules. An invalid series clears both series and
// number and takes focus back.
void FrmNoleggiaFreddo::checkField(QWidget *left)
{
    if (left == field(f(1))) {
        const QString date = text(f(1));
        if (date.size() == 10 && date.right(4) != state().workingYear) {
            dialogs().message(QStringLiteral("Data non appartentente all' esercizio "), Dialogs::Icon::Information,
                              attenzione);
            setText(f(1), QString());
        }
    } else if (left == field(f(49))) {
        if (!rentals::validSeries(text(f(49)).trimmed())) {
            dialogs().message(QStringLiteral("E' possibile inserire A , B , C o nulla "), Dialogs::Icon::Information,
                              QStringLiteral("Numerazione non valida "));
            setText(f(49), QString());
            setText(f(19), QString());
            left->setFocus();
        }
    } else if (left == field(f(3))) {
        // The customer code is padded to eight characters by paddedCode; the job and the code
        // fields below use six.
        setText(f(3), rentals::paddedCode(text(f(3)), 8));
    } else if (left == field(f(5))) {
        setText(f(5), rentals::paddedCode(text(f(5)), 6));
    } else {
        for (const CodeField &code : codeFields) {
            if (left == field(f(code.number)))
                setText(f(code.number), rentals::paddedCode(text(f(code.number)), 6));
        }
    }
}

bool FrmNoleggiaFreddo::checkMandatory()
{
    // As leaving the date fields would have made them, should the save come first. A text that
    // is no date never gets here: the save refused it with "Data non valida".
    for (int number : {1, 29, 45, 20, 48}) {
        // An empty result from NormalizzaData leaves the typed text as it is.
        const QString date = NormalizzaData(text(f(number)), state().workingYear);
        if (!date.isEmpty())
            setText(f(number), date);
    }
    rentals::NoteCheckContext context;
    context.year = noteYear();
    // 0 when adding.
    context.noteId = mode() == Mode::Editing ? currentId() : 0;
    context.lastNumber = m_lastNumber->text();
    context.lastDate = m_lastDate->text();
    rentals::NoteCheck check;
    // If checkNote cannot be run, the save stops without a message here.
    if (!guarded(QStringLiteral("cmdupdate"), [&] { check = rentals::checkNote(noteTexts(), context); }))
        return false;
    if (check.passed())
        return true;
    dialogs().message(check.message, Dialogs::Icon::Information, attenzione);
    // Focus goes where the check points: the customer or job search button, or numbered field
    // check.field.
    switch (check.focus) {
    case rentals::NoteCheck::Focus::CustomerSearch:
        fieldButton(f(3))->setFocus();
        break;
    case rentals::NoteCheck::Focus::JobSearch:
        fieldButton(f(5))->setFocus();
        break;
    case rentals::NoteCheck::Focus::Field:
        field(f(check.field))->setFocus();
        break;
    }
    return false;
}

bool FrmNoleggiaFreddo::checkBeforeSave()
{
    // The vehicle out on another note over the same days is hired again only by the clerk's
    // choice. A period that does not read is refused by the save before anything is asked.
    for (int number : {29, 20}) {
        if (!text(f(number)).trimmed().isEmpty() && !dateFromText(text(f(number))).isValid())
            return true;
    }
    std::optional<rentals::OtherHire> other;
    // 0 when adding.
    const long id = mode() == Mode::Editing ? currentId() : 0;
    if (!guarded(QStringLiteral("cmdupdate"), [&] {
            other = rentals::vehicleHiredElsewhere(text(f(4)), dateFromText(text(f(29))), dateFromText(text(f(20))), id);
        }))
        return false;
    // No other hire of the vehicle over these days: the save goes ahead.
    if (!other)
        return true;
    // The question defaults to No; on No, focus returns to the vehicle and the save stops.
    if (dialogs().question(rentals::doubleHireQuestion(text(f(4)), *other), attenzione, false, Dialogs::Icon::Warning))
        return true;
    field(f(4))->setFocus();
    return false;
}

void FrmNoleggiaFreddo::completeValues(QVariantMap &values, Mode)
{
    // Column values the screen does not edit directly are added from the text snapshot and the
    // note's year.
    rentals::completeNoteRecord(values, noteTexts(), noteYear());
}

void FrmNoleggiaFreddo::writeAlso(const QVariantMap &, Mode)
{
    // In the save's transaction: the note, its transport movements and the end of its daily
    // rows land together.
    rentals::writeNoteMovements(db::company(), noteTexts(), long(writtenKey().value(0).toLongLong()));
}

// Opens the movements view on the key just written, but only if that screen can be opened.
void FrmNoleggiaFreddo::recordSaved(const QVariantList &key, Mode)
{
    openMovements(long(key.value(0).toLongLong()));
}

// The delete goes ahead only when the typed word matches the one the prompt names, exactly and
// case-sensitively; cancelling the input gives no value and stops it.
bool FrmNoleggiaFreddo::confirmDelete()
{
    const std::optional<QString> word =
        dialogs().input(QStringLiteral("Per confermare la cancellazione digitare la passord che è STRALCO"), attenzione);
    return word && *word == QLatin1String("STRALCO");
}

void FrmNoleggiaFreddo::removeAlso(int row)
{
    // In the delete's transaction: every movement of the rental, its rates, stops, notes and
    // invoices go with the note.
    const long id = long(table().value(row, QStringLiteral("ID")).toLongLong());
    m_deletedMovements = rentals::deleteAllRentalMovements(db::company(), id);
    rentals::deleteSatelliteRows(db::company(), id);
}

void FrmNoleggiaFreddo::recordRemoved(const QVariantList &key)
{
    // Reports how many movement rows removeAlso deleted, then opens the movements view on the
    // removed note's ID.
    dialogs().message(QStringLiteral("Righe eliminate in movimenti ") + QString::number(m_deletedMovements),
                      Dialogs::Icon::Information);
    openMovements(long(key.value(0).toLongLong()));
}

void FrmNoleggiaFreddo::rowShown()
{
    // Returns at once until layOutFields has created the last-note labels.
    if (!m_lastNumber)
        return;
    // The series is chosen when a note is added; an edit keeps it.
    setLocked(f(49), true);
    const bool shown = currentRow() >= 0;
    setText(yearLabel, shown ? currentValue(QStringLiteral("anndoc")).toString() : QString());
    setText(idLabel, shown ? currentValue(QStringLiteral("ID")).toString() : QString());
    // The stored job code is shown padded to six characters, as checkField would leave it.
    setText(f(5), rentals::paddedCode(text(f(5)), 6));
}

void FrmNoleggiaFreddo::findRecord()
{
    const QString chosen = chooseInSearch(state(), opener(), noteFinder, this).trimmed();
    // Empty or "0" means the finder was left with no choice.
    if (chosen.isEmpty() || chosen == QLatin1String("0"))
        return;
    // Only loaded rows can be found, which means notes of the working year; any other ID gets the
    // message.
    const int row = table().find(QStringLiteral("ID"), chosen);
    if (row < 0) {
        dialogs().message(QStringLiteral("Non riesco a leggere record ") + chosen, Dialogs::Icon::Information,
                          QStringLiteral("Attenzione"));
        return;
    }
    showRow(row);
}

void FrmNoleggiaFreddo::pickCustomer()
{
    const QString chosen = chooseCustomer(state(), opener(), this);
    if (chosen.isEmpty())
        return;
    setText(f(3), chosen);
    showName(f(3));
    // Focus then moves on to the hand-over time f(2).
    field(f(2))->setFocus();
}

void FrmNoleggiaFreddo::pickJob()
{
    // Passes the customer code to the job search through state().keyText, before that search
    // opens.
    state().keyText = text(f(3));
    const QString chosen = chooseInSearch(state(), opener(), jobSearch, this);
    if (chosen.isEmpty())
        return;
    setText(f(5), rentals::paddedCode(chosen, 6));
    showName(f(5));
    field(f(5))->setFocus();
}

void FrmNoleggiaFreddo::pickCode(const QString &fieldName, int kind)
{
    // The table kind goes in shared state so the search opens on vehicles or drivers.
    state().tableKind = kind;
    const QString chosen = chooseInSearch(state(), opener(), tableSearch, this);
    if (chosen.isEmpty())
        return;
    setText(fieldName, rentals::paddedCode(chosen, 6));
    showName(fieldName);
    field(fieldName)->setFocus();
}

void FrmNoleggiaFreddo::openForNote(const QString &screen)
{
    // The other screen finds the note through state().documentId.
    state().documentId = currentId();
    opener().open(screen, this);
}

void FrmNoleggiaFreddo::openMovements(long id)
{
    if (!opener().canOpen(movementsView))
        return;
    state().documentId = id;
    opener().open(movementsView, this);
}

void FrmNoleggiaFreddo::printNote()
{
    // The preparation runs under the print command's guard name, and the print screen opens only
    // if it succeeded; the current note's ID goes in as the noleggio parameter.
    const bool prepared = reports::preparePrint(dialogs(), objectName() + QStringLiteral(".cmdstampa"), [&] {
        rentals::prepareNotePrint(state(), {100, {{QStringLiteral("noleggio"), QString::number(currentId())}}});
    });
    if (prepared)
        opener().open(QStringLiteral("frmprint"), this);
}

void FrmNoleggiaFreddo::keepForSheets()
{
    // Keeps the note's ID, customer and job in state().sheetPreset. The message shows the number
    // with its series when there is one, e.g. "42/A", or just "42".
    state().sheetPreset = {currentId(), text(f(3)), text(f(5))};
    dialogs().message(QStringLiteral("Il DDT %1 sarà proposto alla prossima apertura delle stampe dei noleggi.")
                          .arg(text(f(19)) + (text(f(49)).isEmpty() ? QString() : QLatin1Char('/') + text(f(49)))),
                      Dialogs::Icon::Information, attenzione);
}

void FrmNoleggiaFreddo::showSummary()
{
    rentals::NoteSummary summary;
    // The summary runs up to the working date; if it fails, no message is shown.
    if (!guarded(QStringLiteral("CmDRiepilogo"),
                 [&] { summary = rentals::noteSummary(currentId(), dateFromText(state().workingDate)); }))
        return;
    dialogs().message(rentals::summaryText(summary), Dialogs::Icon::Information,
                      QStringLiteral("Riepilogo DDT ") + text(f(19)));
}
