/*
 * Lays out a prepared report as a printed list and draws it one page at a time. The constructor
 * works in a fixed order. buildBands walks the rows once, turning group changes into header and
 * footer bands and summing the total columns. fitWidths measures headings, cells and those totals
 * to choose column widths and perhaps a smaller type; band heights follow from the widths.
 * paginate then cuts the bands into pages, splitting detail rows taller than the room left.
 * drawPage draws one page's bands between the frame's header and footer, repeating the open group
 * headers marked "(segue)".
 */
#include "reports/listrenderer.h"

#include "forms/numberformat.h"
#include "reports/columnfit.h"
#include "reports/pageframe.h"
#include "reports/preparedreport.h"

#include <cmath>

namespace reports {

ListRenderer::ListRenderer(const PreparedReport &report, Canvas &canvas, PageFrame &frame)
    : m_report(report), m_canvas(canvas), m_frame(frame), m_body(canvas.font(8)), m_bold(canvas.font(8, true)),
      m_group(canvas.font(9, true))
{
    // m_totalColumns lists the column indexes that take totals; every Totals.sums vector is
    // indexed by position in this list, not by column index.
    for (int i = 0; i < report.columns.size(); ++i) {
        if (report.columns.at(i).layout.total)
            m_totalColumns.push_back(i);
    }
    m_pad = canvas.mm(1.1);
    m_cellPad = canvas.mm(0.7);
    // Without detail rows the innermost group has no header: closeGroup always gives it a footer,
    // which stands as its line. Two groups without details give one header level; with details, or
    // with no groups, every level has a header.
    m_headerLevels = int(report.groups.size()) - (report.details || report.groups.isEmpty() ? 0 : 1);
    // The order matters: fitWidths measures the totals text that buildBands produced, heights need
    // the fitted widths, and paginate needs the heights.
    buildBands();
    fitWidths();
    for (Band &band : m_bands)
        band.height = heightOf(band);
    // The heading is as tall as the caption that wraps into the most lines inside its column's
    // padded width.
    int headingLines = 1;
    for (int c = 0; c < report.columns.size(); ++c)
        headingLines =
            std::max(headingLines,
                     int(canvas.lines(m_bold, report.columns.at(c).layout.caption, m_w[size_t(c)] - 2 * m_pad).size()));
    m_headingHeight = headingLines * m_bold.line() + m_cellPad;
    // On every page, content starts below the frame's header, the column headings and a 1 mm gap.
    m_contentTop = m_frame.headerHeight() + m_headingHeight + canvas.mm(1);
    paginate();
}

double ListRenderer::numberOf(int column, const QVariant *row) const
{
    const PreparedColumn &prepared = m_report.columns.at(column);
    // The figure as printed, so that the totals add up the rows the reader sees.
    return prepared.value.format.printedNumber(prepared.value.formula->value(row));
}

void ListRenderer::closeGroup(int level, std::vector<Totals> &open, int lastRow)
{
    // A level gets a footer when its definition asks for totals, or when it is the innermost level
    // of a list without details. The footer keeps the group's last row, for its caption, and the
    // index of a copy of its totals; the level then restarts from zero.
    if (m_report.groups.at(level).totals || (!m_report.details && level == int(m_report.groups.size()) - 1)) {
        m_totals.push_back(open[size_t(level)]);
        m_bands.push_back({Band::Type::GroupFooter, quint8(level), lastRow, int(m_totals.size() - 1), 0, -1, 0});
    }
    open[size_t(level)] = Totals{std::vector<double>(m_totalColumns.size(), 0.0), 0};
}

void ListRenderer::buildBands()
{
    const ReportRows &rows = m_report.rows;
    const int levels = int(m_report.groups.size());
    // Each Totals holds one sum per total column and a row count: one for each level and one for
    // the grand total.
    const Totals empty{std::vector<double>(m_totalColumns.size(), 0.0), 0};
    std::vector<Totals> open(size_t(levels), empty);
    Totals grand = empty;
    m_bands.reserve(size_t(rows.count()) + 16);
    for (int r = 0; r < rows.count(); ++r) {
        const QVariant *row = rows.row(r);
        // changed becomes the outermost level whose field differs from the previous row. It stays
        // at levels when nothing differs, so no footer or header is added; the first row opens
        // every level.
        int changed = levels;
        if (r == 0) {
            changed = 0;
        } else {
            const QVariant *previous = rows.row(r - 1);
            for (int l = 0; l < levels; ++l) {
                const int field = m_report.groups.at(l).field;
                // Rows are compared only with their neighbours, so each group must arrive as an
                // unbroken run of rows.
                if (row[field] != previous[field]) {
                    changed = l;
                    break;
                }
            }
            // Levels close innermost first so footers nest: with customer and site groups, a new
            // customer closes the site, then the customer, and then opens headers for both.
            for (int l = levels - 1; l >= changed; --l)
                closeGroup(l, open, r - 1);
        }
        for (int l = changed; l < m_headerLevels; ++l)
            m_bands.push_back({Band::Type::GroupHeader, quint8(l), r, -1, 0, -1, 0});
        if (m_report.details)
            m_bands.push_back({Band::Type::Detail, 0, r, -1, 0, -1, 0});
        for (size_t t = 0; t < m_totalColumns.size(); ++t) {
            const double value = numberOf(m_totalColumns[t], row);
            for (Totals &totals : open)
                totals.sums[t] += value;
            grand.sums[t] += value;
        }
        for (Totals &totals : open)
            ++totals.rows;
        ++grand.rows;
    }
    // An empty report closes no group; it can still get the grand total band, with a count of zero
    // rows.
    if (rows.count() > 0) {
        for (int l = levels - 1; l >= 0; --l)
            closeGroup(l, open, rows.count() - 1);
    }
    if (m_report.grandTotal) {
        m_totals.push_back(grand);
        m_bands.push_back({Band::Type::GrandTotal, 0, -1, int(m_totals.size() - 1), 0, -1, 0});
    }
}

QString ListRenderer::totalText(int totalIndex, const Totals &totals) const
{
    const PreparedColumn &column = m_report.columns.at(m_totalColumns[size_t(totalIndex)]);
    const double sum = totals.sums[size_t(totalIndex)];
    // A column without a number format prints its sum with up to 15 significant digits.
    return column.value.format.isNumber() ? column.value.format.numberText(sum) : QString::number(sum, 'g', 15);
}

// Each column as wide as its widest word asks (heading, cells, totals), the rest of the page
// shared out by the definition's widths.
std::vector<ColumnNeed> ListRenderer::columnNeeds()
{
    std::vector<ColumnNeed> needs;
    std::vector<bool> oneWordEach;
    for (const PreparedColumn &column : m_report.columns) {
        const ColumnLayout &layout = column.layout;
        // Right-aligned, numeric and date columns are rigid from the start.
        const bool rigid =
            layout.align == Align::Right || column.value.format.isNumber() || column.value.format.isDate();
        needs.push_back({layout.width, m_canvas.widestWord(m_bold, layout.caption), rigid,
                         m_canvas.advance(m_bold, layout.caption)});
        oneWordEach.push_back(true);
    }
    const auto need = [&](size_t c, const Canvas::Font &font, const QString &text) {
        const qreal whole = m_canvas.advance(font, text);
        // A text without spaces or line breaks must fit whole, so its full width is the minimum;
        // otherwise only its widest word must fit.
        const bool oneWord = !text.trimmed().contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('\n'));
        oneWordEach[c] = oneWordEach[c] && oneWord;
        needs[c].minimum = std::max(needs[c].minimum, oneWord ? whole : m_canvas.widestWord(font, text));
        needs[c].preferred = std::max(needs[c].preferred, whole);
        return whole;
    };
    if (m_report.details) {
        const size_t columns = needs.size();
        // m_cellWidths caches every cell's width row-major, at row times columns plus column, so
        // line counting and drawing skip wrapping cells that fit. It is filled only when details
        // are printed.
        m_cellWidths.assign(size_t(m_report.rows.count()) * columns, 0);
        for (int r = 0; r < m_report.rows.count(); ++r) {
            const QVariant *row = m_report.rows.row(r);
            for (size_t c = 0; c < columns; ++c) {
                m_cellWidths[size_t(r) * columns + c] = float(need(c, m_body, m_report.columns.at(int(c)).cell(row)));
            }
        }
    }
    for (const Totals &totals : m_totals) {
        // Totals text is measured in bold, the font drawTotals prints the figures in.
        for (size_t t = 0; t < m_totalColumns.size(); ++t)
            need(size_t(m_totalColumns[t]), m_bold, totalText(int(t), totals));
    }
    for (size_t c = 0; c < needs.size(); ++c) {
        // A column of one word each holds codes: they are never broken either.
        needs[c].rigid = needs[c].rigid || (m_report.details && oneWordEach[c]);
        // Minimum and preferred gain the padding on both sides and are rounded up.
        needs[c].minimum = std::ceil(needs[c].minimum + 2 * m_pad);
        needs[c].preferred = std::ceil(needs[c].preferred + 2 * m_pad);
    }
    return needs;
}

// Each column as wide as its widest word asks (heading, cells, totals), the rest of the page
// shared out by the definition's widths. When the widest words do not fit side by side, the
// list is printed in a smaller type, down to a size still read without effort.
void ListRenderer::fitWidths()
{
    std::vector<ColumnNeed> needs = columnNeeds();
    // words sums the minimums without their padding, and room is the page width without it. When
    // the words do not fit, the type shrinks in proportion, floored to a quarter point and never
    // below 6.5. With room 180 and words 200: 8 × 0.9 = 7.2, times 4 is 28.8, floored to 28,
    // giving 7 points.
    qreal words = 0;
    for (const ColumnNeed &need : needs)
        words += need.minimum - 2 * m_pad;
    const qreal room = m_canvas.width() - 2 * m_pad * qreal(needs.size());
    if (words > room) {
        const qreal points = std::max(6.5, std::floor(8 * room / words * 4) / 4);
        m_body = m_canvas.font(points);
        m_bold = m_canvas.font(points, true);
        // The needs, and with them m_cellWidths, are measured again in the new type.
        needs = columnNeeds();
    }
    m_w = fitColumns(needs, m_canvas.width());
    qreal x = 0;
    for (const qreal width : m_w) {
        m_x.push_back(x);
        x += width;
    }
}

int ListRenderer::detailLines(int row) const
{
    const QVariant *cells = m_report.rows.row(row);
    int lines = 1;
    const size_t columns = size_t(m_report.columns.size());
    for (size_t c = 0; c < columns; ++c) {
        // Most cells fit on one line: only the others are broken into lines here.
        const qreal width = m_w[c] - 2 * m_pad;
        // A cell whose cached width fits takes one line; only the others are wrapped to count
        // their lines, and the row takes the largest count.
        if (m_cellWidths[size_t(row) * columns + c] > width)
            lines = std::max(lines, int(m_canvas.lines(m_body, m_report.columns.at(int(c)).cell(cells), width).size()));
    }
    return lines;
}

qreal ListRenderer::groupHeaderHeight(int level, int row, bool continued) const
{
    QString text = m_report.groups.at(level).caption.text(m_report.rows.row(row));
    if (continued)
        text += QStringLiteral(" (segue)");
    // Each level indents 3 mm and wraps across the rest of the page width; 2 mm is added below its
    // lines.
    const qreal indent = m_canvas.mm(3) * level;
    const int lines = std::max(1, int(m_canvas.lines(m_group, text, m_canvas.width() - indent).size()));
    return lines * m_group.line() + m_canvas.mm(2);
}

QString ListRenderer::totalsLabel(const Band &band) const
{
    const Totals &totals = m_totals[size_t(band.totals)];
    QString label;
    if (band.type == Band::Type::GrandTotal) {
        label = QStringLiteral("Totale generale");
    } else {
        const QString caption = m_report.groups.at(band.level).caption.text(m_report.rows.row(band.row));
        // With details the footer reads "Totale" plus the caption; without them it is the group's
        // own line and shows the caption alone. The row count follows, singular for one row and
        // grouped in thousands otherwise.
        label = m_report.details ? QStringLiteral("Totale ") + caption : caption;
    }
    return label
        + (totals.rows == 1
               ? QStringLiteral(" (1 riga)")
               : QStringLiteral(" (%1 righe)").arg(formatNumber(totals.rows, QStringLiteral("###,###,##0"))));
}

qreal ListRenderer::labelLeft(const Band &band) const
{
    // Only footers of a list without details are indented by level, like the group headers above
    // them.
    return m_report.details ? 0 : m_canvas.mm(3) * band.level;
}

// The label runs up to the first total column; when that leaves too little room, it takes
// lines of its own across the page and the totals go below it.
qreal ListRenderer::labelWidth(const Band &band) const
{
    const qreal labelEnd = m_totalColumns.empty() ? m_canvas.width() : m_x[size_t(m_totalColumns.front())];
    // The sign carries the layout. A width of at least 30 mm places the label beside the totals.
    // Otherwise the negative full width tells heightOf and drawTotals to give the label lines of
    // its own, with the figures below.
    const qreal width = labelEnd - labelLeft(band) - 2 * m_pad;
    return width >= m_canvas.mm(30) ? width : -(m_canvas.width() - labelLeft(band) - 2 * m_pad);
}

qreal ListRenderer::heightOf(const Band &band) const
{
    switch (band.type) {
    case Band::Type::GroupHeader:
        return groupHeaderHeight(band.level, band.row, false);
    case Band::Type::Detail: {
        // A detail band split over pages carries its own lineCount; an unsplit one, with a
        // negative lineCount, counts the row's lines.
        const int lines = band.lineCount >= 0 ? band.lineCount : detailLines(band.row);
        return lines * m_body.line() + m_cellPad;
    }
    case Band::Type::GroupFooter:
    case Band::Type::GrandTotal: {
        const qreal width = labelWidth(band);
        const int labelLines = int(m_canvas.lines(m_bold, totalsLabel(band), std::abs(width)).size());
        // A label beside the figures takes at least one line; a label above them takes its own
        // lines plus one for the figures.
        const int lines = width > 0 ? std::max(1, labelLines) : labelLines + 1;
        return lines * m_bold.line() + m_canvas.mm(2.2);
    }
    }
    return 0;
}

// Group headers repeated, marked "(segue)", at the top of a page that starts inside them.
int ListRenderer::repeatedLevels(size_t bandIndex) const
{
    // A page that starts at a group header repeats only the levels above it. A footer of level L
    // repeats up to L levels, never more than have headers. A detail repeats every header level,
    // and the grand total repeats none. An index past the end repeats nothing.
    if (bandIndex >= m_bands.size())
        return 0;
    const Band &band = m_bands[bandIndex];
    switch (band.type) {
    case Band::Type::GroupHeader:
        return band.level;
    case Band::Type::GrandTotal:
        return 0;
    case Band::Type::GroupFooter:
        return std::min(int(band.level), m_headerLevels);
    case Band::Type::Detail:
        break;
    }
    return m_headerLevels;
}

qreal ListRenderer::repeatedHeight(size_t bandIndex) const
{
    qreal height = 0;
    for (int l = 0; l < repeatedLevels(bandIndex); ++l)
        height += groupHeaderHeight(l, m_bands[bandIndex].row, true);
    return height;
}

void ListRenderer::paginate()
{
    m_pages.clear();
    // m_pages holds the index of each page's first band, so the first page always starts at band
    // 0.
    m_pages.push_back(0);
    const qreal bottom = m_frame.footerTop() - m_canvas.mm(1);
    qreal y = m_contentTop;
    size_t onPage = 0;
    for (size_t i = 0; i < m_bands.size(); ++i) {
        const Band &band = m_bands[i];
        qreal needed = band.height;
        // A header also needs room for at most one line of the band after it.
        if (band.type == Band::Type::GroupHeader && i + 1 < m_bands.size())
            needed += std::min(m_bands[i + 1].height, m_body.line() + m_cellPad); // a heading never ends a page
        const bool breakBefore = band.type == Band::Type::GroupHeader && m_report.groups.at(band.level).newPage;
        // A page that holds no band yet takes the next one whatever its height, so an oversized
        // band cannot push out empty page after empty page.
        if (onPage > 0 && (breakBefore || y + needed > bottom)) {
            m_pages.push_back(i);
            // A new page's content begins below the group headers repeated at its top.
            y = m_contentTop + repeatedHeight(i);
            onPage = 0;
        }
        // A row taller than what is left of an empty page goes on over the next pages.
        if (band.type == Band::Type::Detail && y + band.height > bottom) {
            const int fit = std::max(1, int((bottom - y - m_cellPad) / m_body.line()));
            Band first = band;
            const int lines = band.lineCount >= 0 ? band.lineCount : detailLines(band.row);
            if (fit < lines) {
                Band rest = band;
                first.lineCount = fit;
                first.height = fit * m_body.line() + m_cellPad;
                rest.firstLine = band.firstLine + fit;
                rest.lineCount = lines - fit;
                rest.height = rest.lineCount * m_body.line() + m_cellPad;
                m_bands[i] = first;
                m_bands.insert(m_bands.begin() + std::ptrdiff_t(i) + 1, rest);
            }
        }
        // Read through the index: the insert can move the vector's elements, leaving band
        // dangling, and the first part's height is the one that counts here.
        y += m_bands[i].height;
        ++onPage;
    }
}

void ListRenderer::drawColumnHeaders(qreal y)
{
    for (int c = 0; c < m_report.columns.size(); ++c) {
        const ColumnLayout &layout = m_report.columns.at(c).layout;
        const qreal width = m_w[size_t(c)] - 2 * m_pad;
        m_canvas.drawLines(m_bold, m_canvas.lines(m_bold, layout.caption, width), m_x[size_t(c)] + m_pad, width, y,
                           layout.align);
    }
    const qreal under = y + m_headingHeight;
    // A 0.3 rule closes the heading row across the full page width.
    m_canvas.line(0, under, m_canvas.width(), under, 0.3);
}

qreal ListRenderer::drawGroupHeader(int level, int row, qreal y, bool continued)
{
    QString text = m_report.groups.at(level).caption.text(m_report.rows.row(row));
    if (continued)
        text += QStringLiteral(" (segue)");
    const qreal indent = m_canvas.mm(3) * level;
    const qreal width = m_canvas.width() - indent;
    // Text starts 1.2 mm below the band's top. The returned height comes from groupHeaderHeight,
    // so drawing advances exactly as pagination reckoned.
    m_canvas.drawLines(m_group, m_canvas.lines(m_group, text, width), indent, width, y + m_canvas.mm(1.2), Align::Left);
    return groupHeaderHeight(level, row, continued);
}

void ListRenderer::drawDetail(const Band &band, qreal y)
{
    const QVariant *cells = m_report.rows.row(band.row);
    const qreal top = y + m_canvas.mm(0.35);
    for (int c = 0; c < m_report.columns.size(); ++c) {
        const PreparedColumn &column = m_report.columns.at(c);
        const qreal width = m_w[size_t(c)] - 2 * m_pad;
        const qreal x = m_x[size_t(c)] + m_pad;
        const QString text = column.cell(cells);
        // A fitting cell of an unsplit row is drawn as one text on its baseline; any other cell is
        // wrapped and the band's slice taken. A negative lineCount makes mid return every line
        // from firstLine.
        if (band.lineCount < 0
            && m_cellWidths[size_t(band.row) * size_t(m_report.columns.size()) + size_t(c)] <= width) {
            m_canvas.text(m_body, text, x, width, top + m_body.ascent(), column.layout.align);
            continue;
        }
        QStringList lines = m_canvas.lines(m_body, text, width);
        lines = lines.mid(band.firstLine, band.lineCount);
        m_canvas.drawLines(m_body, lines, x, width, top, column.layout.align);
    }
}

void ListRenderer::drawTotals(const Band &band, qreal y)
{
    const Totals &totals = m_totals[size_t(band.totals)];
    const qreal left = labelLeft(band);
    const qreal width = labelWidth(band);
    // A rule above the totals appears with details and on the grand total. Footers that stand as
    // rows of a list without details get none, and their label uses the body font.
    if (m_report.details || band.type == Band::Type::GrandTotal)
        m_canvas.line(left, y + m_canvas.mm(0.5), m_canvas.width(), y + m_canvas.mm(0.5), 0.2);
    const qreal top = y + m_canvas.mm(1.2);
    const Canvas::Font &labelFont = band.type == Band::Type::GroupFooter && !m_report.details ? m_body : m_bold;
    const QStringList label = m_canvas.lines(m_bold, totalsLabel(band), std::abs(width));
    m_canvas.drawLines(labelFont, label, left + m_pad, std::abs(width), top, Align::Left);
    // Figures share the label's first line when it sits beside them; otherwise they start below
    // its last line.
    const qreal numbersTop = width > 0 ? top : top + label.size() * m_bold.line();
    for (size_t t = 0; t < m_totalColumns.size(); ++t) {
        const int c = m_totalColumns[t];
        m_canvas.text(m_bold, totalText(int(t), totals), m_x[size_t(c)] + m_pad, m_w[size_t(c)] - 2 * m_pad,
                      numbersTop + m_bold.ascent(), m_report.columns.at(c).layout.align);
    }
}

void ListRenderer::drawPage(int page)
{
    const size_t first = m_pages[size_t(page)];
    // A page runs up to the next page's first band; the last page runs to the end of the bands.
    const size_t end = size_t(page) + 1 < m_pages.size() ? m_pages[size_t(page) + 1] : m_bands.size();
    qreal y = m_frame.drawHeader();
    drawColumnHeaders(y);
    // The frame's header returns where the column headings go, while bands always start at
    // m_contentTop, as paginate assumed.
    y = m_contentTop;
    // The first page has no group to continue. Later pages repeat the headers still open at their
    // first band, using that band's row for the captions.
    if (first < m_bands.size() && page > 0) {
        const int row = m_bands[first].row;
        for (int l = 0; l < repeatedLevels(first); ++l)
            y += drawGroupHeader(l, row, y, true);
    }
    for (size_t i = first; i < end; ++i) {
        const Band &band = m_bands[i];
        switch (band.type) {
        case Band::Type::GroupHeader:
            drawGroupHeader(band.level, band.row, y, false);
            break;
        case Band::Type::Detail:
            drawDetail(band, y);
            break;
        case Band::Type::GroupFooter:
        case Band::Type::GrandTotal:
            drawTotals(band, y);
            break;
        }
        y += band.height;
    }
    // Page numbers in the footer count from 1.
    m_frame.drawFooter(page + 1, pageCount());
}

} // namespace reports
