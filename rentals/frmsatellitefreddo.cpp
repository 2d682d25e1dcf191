/*
 * Edits the rows of one satellite table (rates, stops, notes or invoices, as chosen by the
 * definition) that belong to a single rental, whose id is taken from state.documentId when the
 * screen is built. The constructor reads the rental's hand-over date and display name, then calls
 * setUp with a definition whose query shows only this rental's rows. checkMandatory passes the
 * typed texts and the hand-over date to rentals::checkSatellite, and completeValues stamps the
 * rental id on every saved row. findRecord finds a day among the rows already loaded, and
 * printRows previews a report built from the company database.
 */
#include "rentals/frmsatellitefreddo.h"

#include "db/query.h"
#include "forms/datetext.h"
#include "forms/fieldrules.h"
#include "forms/messages.h"
#include "forms/program_state.h"
#include "reports/printoutputs.h"
#include "reports/reporterror.h"
#include "rentals/fieldwidths.h"
#include "rentals/names.h"
#include "rentals/satelliteprint.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Field = RecordScreen::Field;

// Widget names come from the definition's field number, e.g. 3 gives "txtFields_3", so
// checkMandatory and the focus on a failed check can find the same widget again from that number
// alone.
QString fieldName(int number)
{
    return QStringLiteral("txtFields_") + QString::number(number);
}

RecordScreen::Definition definition(rentals::Satellite satellite, long rentalId)
{
    const rentals::SatelliteDefinition &s = rentals::satelliteDefinition(satellite);
    RecordScreen::Definition d;
    d.name = s.name;
    d.title = s.title;
    // Only the table and order-by names are pasted into the SQL text; the rental id is a bound
    // parameter. Rows without a date in the order column come first, and ID breaks ties.
    d.table = {s.table,
               QStringLiteral("SELECT * FROM %1 WHERE IDFREDDO = ? ORDER BY %2 NULLS FIRST, ID").arg(s.table, s.orderBy),
               {qlonglong(rentalId)},
               {QStringLiteral("ID")}};
    // The hidden, read-only txtid comes first so that rowShown has a field for the row's ID.
    d.fields = {Field(QStringLiteral("txtid"), QString(), QStringLiteral("Id:")).readOnly().limit(9)};
    for (const rentals::SatelliteField &field : s.fields) {
        Field declared(fieldName(field.number), field.column, field.caption);
        declared.tagged(field.tag).limit(field.maxLength);
        // Text-kind fields are upper-cased; date and number fields keep what is typed.
        if (FieldTag::parse(field.tag).kind == FieldTag::Kind::Text)
            declared.upper();
        d.fields.append(declared);
    }
    for (const rentals::SatelliteGridColumn &column : s.grid)
        d.grid.append({column.column, column.header, column.tag});
    // No table search lists these rows: Find asks for the id shown in the list.
    d.findScreen = QString();
    d.options.decodeOnLeave = true;
    d.size = QSize(760, 520);
    return d;
}

} // namespace

FrmSatelliteFreddo::FrmSatelliteFreddo(rentals::Satellite satellite, ProgramState &state, Dialogs &dialogs,
                                       Opener &opener, QWidget *parent)
    : RecordScreen(state, dialogs, opener, parent), m_satellite(satellite), m_rentalId(state.documentId)
{
    // The hand-over date and note name are read before setUp. If the stored date is empty or does
    // not parse, m_handOver stays an invalid QDate and is passed to the checks as it is.
    guarded(QStringLiteral("Form_Load"), [&] {
        // left(10) keeps the date part of a stored timestamp, e.g. "2009-03-15 00:00:00" becomes
        // 2009-03-15.
        m_handOver = QDate::fromString(
            db::CercaValore(QString(), QStringLiteral("SELECT datapresa FROM NOLEGGIFREDDO WHERE ID = ?"),
                            {qlonglong(m_rentalId)}).left(10),
            Qt::ISODate);
        m_noteName = rentals::noteName(m_rentalId);
    });
    setUp(definition(satellite, m_rentalId));
    QPushButton *print = addToolbarButton(QStringLiteral("cmdStampe"), QStringLiteral("&Stampe"));
    connect(print, &QPushButton::clicked, this, &FrmSatelliteFreddo::printRows);
}

void FrmSatelliteFreddo::layOutFields(FieldBlock &block)
{
    auto *outer = new QVBoxLayout(block.frame());
    outer->setContentsMargins(0, 0, 0, 0);
    fitShortFields(block);
    // The note as the office knows it, not its internal id.
    auto *rental = new QLabel(m_noteName, block.frame());
    rental->setObjectName(QStringLiteral("lblID"));
    outer->addWidget(rental);
    // One line per field, captions lined up; the invoice series follows its number after "/".
    auto *grid = new QGridLayout;
    QHBoxLayout *fields = nullptr;
    int row = 0;
    for (const QString &name : block.names()) {
        QLabel *caption = block.caption(name);
        // The row's counter is the program's own: the clerk knows a row by its day.
        if (name == QLatin1String("txtid")) {
            caption->hide();
            block.field(name)->hide();
            continue;
        }
        // A field captioned "/" joins the line opened by the field before it, inserted ahead of
        // that line's trailing stretch (count() - 1) so it sits right after the number. When no
        // line exists yet, it gets a line of its own.
        if (fields && caption->text() == QLatin1String("/")) {
            fields->insertWidget(fields->count() - 1, caption);
            fields->insertWidget(fields->count() - 1, block.field(name));
            continue;
        }
        // A long text takes the line; a short field keeps its width.
        QWidget *field = block.field(name);
        // Equal minimum and maximum widths mark a field fixed by fitShortFields. Such a field gets
        // stretch 0 followed by a stretch of 1; any other field takes all of the spare width.
        const bool fixed = field->minimumWidth() == field->maximumWidth();
        fields = new QHBoxLayout;
        fields->addWidget(field, fixed ? 0 : 1);
        fields->addStretch(fixed ? 1 : 0);
        grid->addWidget(caption, row, 0);
        grid->addLayout(fields, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    for (const QString &line : rentals::satelliteDefinition(m_satellite).explanation)
        outer->addWidget(new QLabel(line, block.frame()));
}

// Each date field is normalised with the working year and written back into its widget before the
// check runs, so the widget shows the normalised form even when the save is refused.
bool FrmSatelliteFreddo::checkMandatory()
{
    QHash<int, QString> texts;
    for (const rentals::SatelliteField &f : rentals::satelliteDefinition(m_satellite).fields) {
        QString shown = text(fieldName(f.number));
        if (FieldTag::parse(f.tag).kind == FieldTag::Kind::Date) {
            shown = NormalizzaData(shown, state().workingYear);
            setText(fieldName(f.number), shown);
        }
        texts.insert(f.number, shown);
    }
    const rentals::SatelliteCheck check = rentals::checkSatellite(m_satellite, texts, m_handOver);
    if (check.passed())
        return true;
    // A general failure goes through refuseField. Any other failure shows the message and moves
    // the focus to the field the check names.
    if (check.general) {
        refuseField(dialogs(), field(fieldName(check.field)), check.message, Dialogs::Icon::Information, check.title);
    } else {
        dialogs().message(check.message, Dialogs::Icon::Information, check.title);
        field(fieldName(check.field))->setFocus();
    }
    return false;
}

void FrmSatelliteFreddo::rowShown()
{
    // With no current row (currentRow() < 0), txtid is cleared instead of being read from the ID
    // column.
    setText(QStringLiteral("txtid"), currentRow() >= 0 ? currentValue(QStringLiteral("ID")).toString() : QString());
}

void FrmSatelliteFreddo::completeValues(QVariantMap &values, Mode)
{
    // Every save carries IDFREDDO, so a new row falls under the rental that the screen's query
    // filters by.
    values.insert(QStringLiteral("IDFREDDO"), qlonglong(m_rentalId));
}

bool FrmSatelliteFreddo::confirmDelete()
{
    return dialogs().question(QStringLiteral("Vuoi proprio cancellare questo record ?"), QStringLiteral("Attenzione"),
                              false, Dialogs::Icon::Warning);
}

void FrmSatelliteFreddo::findRecord()
{
    // No table search lists these rows: the clerk types the day, as the list shows it.
    const std::optional<QString> typed = dialogs().input(QStringLiteral("Giorno da trovare (gg/mm/aaaa):"), windowTitle());
    if (!typed || typed->trimmed().isEmpty())
        return;
    // Slashes are removed before normalising, so "15/03/2009" and "15032009" both work. An empty
    // result means the text was not a date.
    const QString day = NormalizzaData(TogliCaratteri(typed->trimmed(), QStringLiteral("/")), state().workingYear);
    if (day.isEmpty()) {
        dialogs().message(QStringLiteral("Data non valida"), Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
        return;
    }
    const rentals::SatelliteDefinition &s = rentals::satelliteDefinition(m_satellite);
    QList<rentals::DatedRow> rows;
    // Each loaded row gives its date in the order-by column. Only rates also give their ADATA end
    // date; other satellites pass an invalid QDate. rowOfDay returns the matching index, or -1.
    for (int row = 0; row < table().size(); ++row)
        rows.append({dateFromText(dateText(table().value(row, s.orderBy))),
                     m_satellite == rentals::Satellite::Rates ? dateFromText(dateText(table().value(row, QStringLiteral("ADATA"))))
                                                              : QDate()});
    const int row = rentals::rowOfDay(rows, dateFromText(day));
    if (row < 0) {
        dialogs().message(QStringLiteral("Non riesco a leggere record ") + day, Dialogs::Icon::Information,
                          QStringLiteral("Attenzione"));
        return;
    }
    showRow(row);
}

void FrmSatelliteFreddo::printRows()
{
    guarded(QStringLiteral("cmdStampe"), [&] {
        // A ReportError is caught inside the guarded step and shown as a warning. An empty report
        // gets a message instead of an empty preview.
        try {
            const reports::PreparedReport report =
                rentals::satelliteReport(m_satellite, m_rentalId, state().companyDatabase);
            if (report.rows.count() == 0) {
                dialogs().message(QStringLiteral("Non ci sono record da stampare"), Dialogs::Icon::Information,
                                  QStringLiteral("Attenzione!"));
                return;
            }
            QPrinter printer;
            reports::WidgetPrintOutputs().preview(report, windowTitle(), printer, this);
        } catch (const reports::ReportError &error) {
            dialogs().message(error.message(), Dialogs::Icon::Warning, QStringLiteral("Attenzione!"));
        }
    });
}
