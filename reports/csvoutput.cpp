/*
 * Turns a prepared report into CSV text and writes it. writeCsv builds a CsvTable with cardTable
 * for card reports and with listTable for every other kind, then passes each line through csvLine
 * and gives the bytes to an OutputFile, which puts them in place only on commit. listTable writes
 * either one line per row or, for a grouped report without details, one line per run of
 * neighbouring rows that share their group values, with the total columns summed. Callers use
 * csvFileName and csvRefusal to complete and check the chosen path before writing. The helpers
 * keep no shared state.
 */
#include "reports/csvoutput.h"

#include "forms/numberformat.h"
#include "reports/outputfile.h"
#include "reports/preparedreport.h"
#include "reports/reporterror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace reports {
namespace {

// Holds one heading per column and, for each data line, its cell texts in the same order; csvLine
// writes both the same way, so cells match headings only by position.
struct CsvTable {
    QStringList headings;
    QList<QStringList> lines;
};

// "Automezzo" of "Automezzo {automezzo} - {descr}"; the group's number when it has no text.
QString groupHeading(const PreparedGroup &group, int level)
{
    // Drops a trailing colon, so a leading text of "Automezzo: " gives "Automezzo". The level
    // counts from 0, so an empty heading at level 1 becomes "Gruppo 2".
    QString heading = group.caption.leadingText().trimmed();
    if (heading.endsWith(QLatin1Char(':')))
        heading.chop(1);
    return heading.isEmpty() ? QStringLiteral("Gruppo %1").arg(level + 1) : heading.trimmed();
}

// What the group's caption says after its heading: "000001 - AUTOGRU 50T".
QString groupValue(const PreparedGroup &group, const QVariant *row)
{
    QString text = group.caption.text(row);
    const QString leading = group.caption.leadingText();
    // The leading text is cut only when the rendered caption really starts with it; otherwise the
    // whole rendered text is the value.
    if (!leading.isEmpty() && text.startsWith(leading))
        text = text.mid(leading.size());
    return text.trimmed();
}

QString columnHeading(const PreparedColumn &column)
{
    const QString caption = column.layout.caption.trimmed();
    // Uses the field name as the heading when the layout gives no caption or only blanks.
    return caption.isEmpty() ? column.layout.field : caption;
}

QString cellOf(const PreparedColumn &column, const QVariant *row)
{
    // A column with no field prints its text template, while a column with a field formats its
    // formula's value with the column's own CSV format.
    if (column.layout.field.isEmpty())
        return column.text.text(row).trimmed();
    return column.value.format.csvText(column.value.formula->value(row));
}

double numberOf(const PreparedColumn &column, const QVariant *row)
{
    // Gives the number that the summary sums, taken through the column's format from the formula
    // value of one row.
    return column.value.format.printedNumber(column.value.formula->value(row));
}

CsvTable listTable(const PreparedReport &report)
{
    CsvTable table;
    // Group headings come first in both branches, so every line starts with its group values in
    // group order.
    for (int g = 0; g < report.groups.size(); ++g)
        table.headings << groupHeading(report.groups.at(g), g);
    const ReportRows &rows = report.rows;
    // Covers a plain list (details on, or no groups at all): one line per row, with the group
    // values followed by every column's cell.
    if (report.details || report.groups.isEmpty()) {
        for (const PreparedColumn &column : report.columns)
            table.headings << columnHeading(column);
        for (int r = 0; r < rows.count(); ++r) {
            QStringList line;
            for (const PreparedGroup &group : report.groups)
                line << groupValue(group, rows.row(r));
            for (const PreparedColumn &column : report.columns)
                line << cellOf(column, rows.row(r));
            table.lines << line;
        }
        return table;
    }

    // A summary: one line per innermost group, with its totals.
    QList<int> totals;
    // Only columns marked as totals and bound to a field become summary columns; their indices are
    // kept so that each run can be summed column by column.
    for (int c = 0; c < report.columns.size(); ++c) {
        if (report.columns.at(c).layout.total && !report.columns.at(c).layout.field.isEmpty()) {
            totals << c;
            table.headings << columnHeading(report.columns.at(c));
        }
    }
    int first = 0;
    // r runs one past the last row, so that the final run is closed at r == count. first marks
    // where the current run began.
    for (int r = 0; r <= rows.count(); ++r) {
        bool changed = r == rows.count();
        // A run ends when any group field differs from the row before it. Only neighbouring rows
        // are compared, so rows of one group separated by other rows give separate lines.
        for (int g = 0; !changed && r > first && g < report.groups.size(); ++g) {
            const int field = report.groups.at(g).field;
            changed = rows.row(r)[field] != rows.row(r - 1)[field];
        }
        // Skips rows inside a run. r == first can only hold at r == 0 when there are no rows, so
        // an empty report gives a heading line and no data.
        if (!changed || r == first)
            continue;
        QStringList line;
        // The group values are read from the run's first row, since they are equal throughout the
        // run.
        for (const PreparedGroup &group : report.groups)
            line << groupValue(group, rows.row(first));
        for (const int c : std::as_const(totals)) {
            // Sums rows first to r-1. For example, rows 0–2 of one vehicle and row 3 of another
            // give a line for rows 0–2 at r = 3 and a line for row 3 at r = 4 = count.
            double sum = 0;
            for (int i = first; i < r; ++i)
                sum += numberOf(report.columns.at(c), rows.row(i));
            // The sum is wrapped as a number value, so it gets the same CSV formatting as a detail
            // cell of that column.
            FormulaValue value;
            value.kind = FormulaValue::Kind::Number;
            value.number = sum;
            line << report.columns.at(c).value.format.csvText(value);
        }
        table.lines << line;
        first = r;
    }
    return table;
}

// The cells of a card's blocks, by heading, for one record.
void addSections(const QList<PreparedSection> &sections, const QVariant *row, QStringList *headings, QStringList *cells)
{
    // Walks the sections in order and recurses into row and column containers, adding exactly one
    // heading for each cell so that the two lists grow in step.
    for (const PreparedSection &section : sections) {
        switch (section.kind) {
        case SectionLayout::Kind::Fields:
            for (const PreparedSection::Field &field : section.fields) {
                *headings << field.label.trimmed();
                *cells << field.value.text(row).trimmed();
            }
            break;
        case SectionLayout::Kind::Text: {
            // Leaves out text lines whose template reports nothing filled, or that are blank once
            // trimmed. The rest are joined into one cell with newlines, which csvLine then puts in
            // quotes.
            QStringList lines;
            for (const TextTemplate &line : section.lines) {
                bool filled = false;
                const QString text = line.text(row, &filled);
                if (filled && !text.trimmed().isEmpty())
                    lines << text.trimmed();
            }
            *headings << (section.title.isEmpty() ? QStringLiteral("Testo") : section.title);
            *cells << lines.join(QLatin1Char('\n'));
            break;
        }
        case SectionLayout::Kind::Table:
            // Each cell under its row's first cell and its column's heading.
            for (const QList<TextTemplate> &cellsOfRow : section.rows) {
                // The first cell of each table row only names the row, so the columns start at c =
                // 1. The heading joins the title, the row name and header c with " - ", skipping
                // blank parts; a missing header gives an empty part through value(c). For example
                // "Ore", "Lun", "Totale" gives "Ore - Lun - Totale".
                const QString rowName = cellsOfRow.isEmpty() ? QString() : cellsOfRow.first().text(row).trimmed();
                for (int c = 1; c < cellsOfRow.size(); ++c) {
                    QStringList parts;
                    for (const QString &part : {section.title, rowName, section.headers.value(c)}) {
                        if (!part.trimmed().isEmpty())
                            parts << part.trimmed();
                    }
                    *headings << parts.join(QStringLiteral(" - "));
                    *cells << cellsOfRow.at(c).text(row).trimmed();
                }
            }
            break;
        case SectionLayout::Kind::Row:
        case SectionLayout::Kind::Column:
            addSections(section.children, row, headings, cells);
            break;
        // Signature and company blocks add neither a heading nor a cell.
        case SectionLayout::Kind::Signatures:
        case SectionLayout::Kind::Company:
            break;
        }
    }
}

CsvTable cardTable(const PreparedReport &report)
{
    CsvTable table;
    // Headings are taken from the first record only, and each record adds its cells as one line.
    for (int r = 0; r < report.rows.count(); ++r) {
        QStringList headings, cells;
        addSections(report.sections, report.rows.row(r), &headings, &cells);
        if (r == 0)
            table.headings = headings;
        table.lines << cells;
    }
    return table;
}

// A text a spreadsheet would take for a formula ("=HYPERLINK(...)", "+39 030 123", "-2+3",
// "@SUM(A1)", or one starting with a tab or a carriage return) is written after an apostrophe,
// so that it is shown as the text it is; a figure ("-3", "-1234,50") stays a figure.
QString spreadsheetText(const QString &cell)
{
    // An empty cell is returned unchanged and gets no apostrophe.
    if (cell.isEmpty())
        return cell;
    const QChar first = cell.front();
    const bool risky = first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
    // A leading "-" is allowed through only when the whole cell, with no surrounding spaces,
    // passes readNumber. "-2+3" fails that test and so gets the apostrophe.
    if (!risky || (first == u'-' && cell == cell.trimmed() && readNumber(cell)))
        return cell;
    return QLatin1Char('\'') + cell;
}

QByteArray csvLine(const QStringList &cells)
{
    QStringList quoted;
    for (const QString &cell : cells) {
        // The apostrophe is added before quoting, so it ends up inside the quotes. A cell holding
        // ";", a double quote, CR or LF is enclosed in quotes with each inner quote doubled, so
        // a"b becomes "a""b".
        const QString value = spreadsheetText(cell);
        if (value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\n'))
            || value.contains(QLatin1Char('\r')))
            quoted << QLatin1Char('"') + QString(value).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        else
            quoted << value;
    }
    // Cells are joined by ";", encoded as UTF-8, and each line ends with CR LF, including the
    // heading line.
    return quoted.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

bool sameFile(const QString &a, const QString &b)
{
    // Canonical paths resolve links and relative parts. An empty path means the first file does
    // not exist, and that never counts as the same file.
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

} // namespace

QString csvFileName(const QString &chosen)
{
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".csv") : chosen;
}

QString csvRefusal(const QString &path, const QStringList &databases)
{
    const QFileInfo file(path);
    // The checks run in order. A blank path, or a suffix other than csv in any case, is refused
    // first. A path with nothing there yet is accepted at once, and only an existing file goes on
    // to the database, folder, readability and content checks.
    if (path.trimmed().isEmpty() || file.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("Il file %1 non è un file CSV: il nome deve terminare con .csv").arg(QDir::toNativeSeparators(path));
    if (!file.exists())
        return QString();
    for (const QString &database : databases) {
        if (!database.isEmpty() && sameFile(path, database))
            return QStringLiteral("Il file %1 è un database: scegliere un altro nome").arg(QDir::toNativeSeparators(path));
    }
    QFile existing(path);
    if (file.isDir() || !existing.open(QIODevice::ReadOnly))
        return QStringLiteral("Il file %1 non si può sostituire").arg(QDir::toNativeSeparators(path));
    // A text file, as every CSV is, holds no NUL byte.
    if (existing.read(4096).contains('\0'))
        return QStringLiteral("Il file %1 non è un file CSV: scegliere un altro nome").arg(QDir::toNativeSeparators(path));
    return QString();
}

int writeCsv(const PreparedReport &report, const QString &path)
{
    // Card reports give one line per record; every other kind goes through listTable.
    const CsvTable table = report.kind == ReportDefinition::Kind::Card ? cardTable(report) : listTable(report);
    // Written aside and put in place at the end: a failure leaves any earlier file whole.
    OutputFile file(path);
    file.write("\xEF\xBB\xBF");
    file.write(csvLine(table.headings));
    for (const QStringList &line : table.lines)
        file.write(csvLine(line));
    // Nothing reaches the target path until commit, after every line has been written. The
    // returned count leaves out the heading line.
    file.commit();
    return int(table.lines.size());
}

} // namespace reports
