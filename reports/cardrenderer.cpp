/*
 * Lays out a prepared report as cards. For each data row, every section is resolved into texts and
 * placed down the page, and what does not fit goes on to continuation pages whose header carries "
 * (segue)". The constructor computes the whole layout into m_pages, each page holding its row
 * index and its placed boxes with their positions and heights, so the page count is known before
 * drawPage paints any page. Measuring and drawing go through the same layOut functions with a
 * paint flag, so a box is drawn exactly as tall as it was measured. split cuts a text, fields or
 * table box at a line or row to fit the room left on a page.
 */
#include "reports/cardrenderer.h"

#include "reports/pageframe.h"
#include "reports/preparedreport.h"

#include <deque>

namespace reports {
namespace {

const QColor shade(235, 235, 235);
// This is appended to the header of continuation pages and to the title of the remaining part of a
// cut box.
const QString continued = QStringLiteral(" (segue)");

using Kind = SectionLayout::Kind;

} // namespace

CardRenderer::CardRenderer(const PreparedReport &report, Canvas &canvas, PageFrame &frame)
    : m_report(report), m_canvas(canvas), m_frame(frame), m_label(canvas.font(6.5)), m_value(canvas.font(8.5)),
      m_valueBold(canvas.font(8.5, true)), m_bar(canvas.font(7.5, true)), m_table(canvas.font(7.5)),
      m_tableBold(canvas.font(7.5, true))
{
    // Image data that does not load leaves the logo null, and the company block then draws no
    // logo.
    m_logo.loadFromData(report.company.logo);
    // Pages are laid out once, here, after the fonts exist, since measuring uses them.
    layout();
}

// Fills every template of the section and of its children with one data row, so a Box holds final
// texts and can be measured, cut and drawn without the row.
CardRenderer::Box CardRenderer::resolve(const PreparedSection &section, const QVariant *row) const
{
    Box box;
    box.kind = section.kind;
    box.title = section.title;
    // At least one column, since field cell widths divide by it.
    box.columns = std::max(1, section.columns);
    for (const PreparedSection::Field &field : section.fields)
        box.cells.append({field.label, field.value.text(row), field.span});
    box.headers = section.headers;
    box.widths = section.widths;
    for (const QList<TextTemplate> &cells : section.rows) {
        QStringList texts;
        for (const TextTemplate &cell : cells)
            texts << cell.text(row);
        box.rows << texts;
    }
    // Signature captions are kept as given, one box each; the other kinds drop lines that are
    // blank once the row is filled in.
    if (section.kind == Kind::Signatures) {
        box.lines = section.captions;
    } else {
        for (const TextTemplate &line : section.lines) {
            const QString text = line.text(row).trimmed();
            if (!text.isEmpty())
                box.lines << text;
        }
    }
    for (const PreparedSection &child : section.children)
        box.children.append(resolve(child, row));
    return box;
}

void CardRenderer::layout()
{
    // Boxes must end 2 mm above the footer.
    const qreal bottom = m_frame.footerTop() - m_canvas.mm(2);
    const qreal gap = m_canvas.mm(2.5);
    for (int r = 0; r < m_report.rows.count(); ++r) {
        const QVariant *row = m_report.rows.row(r);
        // The frame is pointed at the row before its header is measured, since the header is drawn
        // with that row; drawPage sets it again for each page.
        m_frame.setRow(row);
        // Continuation pages start under the header that carries the suffix, whose height may
        // differ from the first page's header.
        const qreal nextTop = m_frame.headerHeight(continued);
        // Every data row starts on a fresh page without a suffix.
        m_pages.push_back({r, QString(), {}});
        qreal top = m_frame.headerHeight();
        qreal y = top;
        const auto newPage = [&] {
            m_pages.push_back({r, continued, {}});
            top = y = nextTop;
        };
        std::deque<Box> queue;
        for (const PreparedSection &section : m_report.sections)
            queue.push_back(resolve(section, row));
        // The front box is either placed, or the queue is rearranged, or a new page is started;
        // then the loop looks at the front again.
        while (!queue.empty()) {
            const Box box = queue.front();
            const qreal height = measure(box, m_canvas.width());
            if (y + height <= bottom) {
                m_pages.back().boxes.push_back({box, y, height});
                // Placed boxes are 2.5 mm apart.
                y += height + gap;
                queue.pop_front();
                continue;
            }
            const bool empty = m_pages.back().boxes.empty();
            // A box that would fit on an empty continuation page moves there whole and is not cut.
            if (!empty && height <= bottom - nextTop) {
                newPage();
                continue;
            }
            // Taller than a page: side-by-side blocks go one below the other...
            if (box.kind == Kind::Row || box.kind == Kind::Column) {
                // Children are pushed to the front in reverse so they keep their order, and each
                // is then fitted or cut on its own: a row of A and B followed by C queues as A, B,
                // C.
                queue.pop_front();
                for (auto it = box.children.crbegin(); it != box.children.crend(); ++it)
                    queue.push_front(*it);
                continue;
            }
            // ...and a block goes on over the next pages, starting here when a line fits.
            if (const auto parts = split(box, m_canvas.width(), bottom - y)) {
                // The first part fills the rest of this page at its own measured height. The
                // remainder takes the box's place at the front and goes on to a new page, where it
                // may be cut again.
                m_pages.back().boxes.push_back({parts->first, y, measure(parts->first, m_canvas.width())});
                queue.front() = parts->second;
                newPage();
                continue;
            }
            // Nothing of the box fits in what is left here, so it is tried again on a fresh page,
            // which has the most room.
            if (!empty) {
                newPage();
                continue;
            }
            m_pages.back().boxes.push_back({box, y, height}); // nothing smaller to give: as it is
            y += height + gap;
            queue.pop_front();
        }
    }
}

void CardRenderer::drawPage(int page)
{
    const Page &p = m_pages[size_t(page)];
    m_frame.setRow(m_report.rows.row(p.row));
    m_frame.drawHeader(p.suffix);
    for (const Placed &placed : p.boxes)
        draw(placed.box, 0, placed.y, m_canvas.width(), placed.height);
    m_frame.drawFooter(page + 1, pageCount());
}

qreal CardRenderer::barHeight(const Box &box, qreal width) const
{
    if (box.title.isEmpty())
        return 0;
    // The title is wrapped inside 1.5 mm margins on each side, and 1.2 mm is added; drawBar uses
    // the same width, so its drawn height matches.
    return m_canvas.lines(m_bar, box.title, width - m_canvas.mm(3)).size() * m_bar.line() + m_canvas.mm(1.2);
}

void CardRenderer::drawBar(const Box &box, qreal x, qreal y, qreal width)
{
    if (box.title.isEmpty())
        return;
    const QRectF bar(x, y, width, barHeight(box, width));
    m_canvas.fill(bar, shade);
    m_canvas.frame(bar);
    const qreal inner = width - m_canvas.mm(3);
    m_canvas.drawLines(m_bar, m_canvas.lines(m_bar, box.title, inner), x + m_canvas.mm(1.5), inner,
                       y + m_canvas.mm(0.6), Align::Left);
}

qreal CardRenderer::measure(const Box &box, qreal width)
{
    // Measuring paints nothing; a height of 0 gives the box's own natural height, since every kind
    // takes the larger of the given height and its own.
    return layOut(box, 0, 0, width, 0, false);
}

void CardRenderer::draw(const Box &box, qreal x, qreal y, qreal width, qreal height)
{
    layOut(box, x, y, width, height, true);
}

qreal CardRenderer::layOut(const Box &box, qreal x, qreal y, qreal width, qreal height, bool paint)
{
    switch (box.kind) {
    case Kind::Fields:
        return fields(box, x, y, width, height, paint);
    case Kind::Table:
        return table(box, x, y, width, height, paint);
    case Kind::Text:
        return text(box, x, y, width, height, paint);
    case Kind::Signatures:
        return signatures(box, x, y, width, paint);
    case Kind::Company:
        return company(box, x, y, width, height, paint);
    case Kind::Row:
        return row(box, x, y, width, height, paint);
    case Kind::Column:
        return column(box, x, y, width, height, paint);
    }
    return 0;
}

// ---- fields ------------------------------------------------------------------------------

std::vector<int> CardRenderer::fieldLines(const Box &box) const
{
    std::vector<int> lineOf;
    int line = 0, slot = 0;
    for (const Box::Cell &cell : box.cells) {
        if (slot + cell.span > box.columns) {
            ++line;
            slot = 0;
        }
        lineOf.push_back(line);
        slot += cell.span;
    }
    return lineOf;
}

qreal CardRenderer::fieldCellHeight(const Box::Cell &cell, qreal cellWidth) const
{
    const qreal inner = cellWidth - 2 * m_canvas.mm(1.2);
    // At least one label line and one value line are counted, so an empty cell keeps the height of
    // a filled one.
    const int labels = std::max(1, int(m_canvas.lines(m_label, cell.label, inner).size()));
    const int values = std::max(1, int(m_canvas.lines(m_value, cell.value, inner).size()));
    return labels * m_label.line() + values * m_value.line() + m_canvas.mm(1.2);
}

std::vector<qreal> CardRenderer::fieldLineHeights(const Box &box, const std::vector<int> &lineOf, qreal width) const
{
    const qreal cellWidth = width / box.columns;
    // There is one height per line of cells, taken from the tallest cell on that line; no cells
    // gives no lines.
    std::vector<qreal> heights(lineOf.empty() ? 0 : size_t(lineOf.back()) + 1, 0);
    for (int i = 0; i < box.cells.size(); ++i) {
        const Box::Cell &cell = box.cells.at(i);
        qreal &height = heights[size_t(lineOf[size_t(i)])];
        height = std::max(height, fieldCellHeight(cell, cell.span * cellWidth));
    }
    return heights;
}

qreal CardRenderer::fields(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw)
{
    const std::vector<int> lineOf = fieldLines(box);
    const std::vector<qreal> heights = fieldLineHeights(box, lineOf, width);
    const qreal top = y + barHeight(box, width);
    qreal content = 0;
    for (const qreal h : heights)
        content += h;
    // A height given by a row of boxes stretches the outer frame, while the cell frames keep their
    // own line heights.
    const qreal total = std::max(height, top - y + content);
    if (!draw)
        return total;
    drawBar(box, x, y, width);
    // The outer frame starts under the title bar and runs down to the total height.
    m_canvas.frame(QRectF(x, top, width, y + total - top));
    const qreal cellWidth = width / box.columns;
    const qreal pad = m_canvas.mm(1.2);
    // lineTop[k] is the top of line k: the running sum of the line heights above it.
    std::vector<qreal> lineTop{top};
    for (const qreal h : heights)
        lineTop.push_back(lineTop.back() + h);
    int slot = 0, line = -1;
    for (int i = 0; i < box.cells.size(); ++i) {
        const Box::Cell &cell = box.cells.at(i);
        if (lineOf[size_t(i)] != line) {
            line = lineOf[size_t(i)];
            slot = 0;
        }
        const QRectF rect(x + slot * cellWidth, lineTop[size_t(line)], cell.span * cellWidth, heights[size_t(line)]);
        slot += cell.span;
        m_canvas.frame(rect, 0.15);
        const qreal inner = rect.width() - 2 * pad;
        const QStringList label = m_canvas.lines(m_label, cell.label, inner);
        m_canvas.drawLines(m_label, label, rect.left() + pad, inner, rect.top() + m_canvas.mm(0.4), Align::Left);
        // Values start under the label lines, with at least one label line counted even for an
        // empty label, as in fieldCellHeight.
        m_canvas.drawLines(m_value, m_canvas.lines(m_value, cell.value, inner), rect.left() + pad, inner,
                           rect.top() + m_canvas.mm(0.6) + std::max<qsizetype>(1, label.size()) * m_label.line(),
                           Align::Left);
    }
    return total;
}

// ---- tables ------------------------------------------------------------------------------

std::vector<qreal> CardRenderer::tableColumns(const Box &box, qreal x, qreal width) const
{
    const int columns = int(box.headers.size());
    double shares = 0;
    for (int c = 0; c < columns; ++c)
        shares += box.widths.value(c, c == 0 ? 3 : 1);
    std::vector<qreal> xs{x};
    for (int c = 0; c < columns; ++c)
        xs.push_back(xs.back() + width * box.widths.value(c, c == 0 ? 3 : 1) / shares);
    return xs;
}

qreal CardRenderer::tableRowHeight(const QStringList &cells, const std::vector<qreal> &xs, bool header) const
{
    const qreal pad = m_canvas.mm(1.2);
    const Canvas::Font &font = header ? m_tableBold : m_table;
    int lines = 1;
    // Cells beyond the header count have no column and are left out; the row takes the height of
    // its tallest wrapped cell.
    for (int c = 0; c < cells.size() && size_t(c) + 1 < xs.size(); ++c)
        lines =
            std::max(lines, int(m_canvas.lines(font, cells.at(c), xs[size_t(c) + 1] - xs[size_t(c)] - 2 * pad).size()));
    return lines * font.line() + m_canvas.mm(0.9);
}

qreal CardRenderer::table(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw)
{
    const std::vector<qreal> xs = tableColumns(box, x, width);
    const qreal top = y + barHeight(box, width);
    std::vector<qreal> heights{tableRowHeight(box.headers, xs, true)};
    for (const QStringList &cells : box.rows)
        heights.push_back(tableRowHeight(cells, xs, false));
    qreal content = 0;
    for (const qreal h : heights)
        content += h;
    const qreal total = std::max(height, top - y + content);
    if (!draw)
        return total;
    drawBar(box, x, y, width);
    const qreal pad = m_canvas.mm(1.2);
    // Only the header row is shaded, at its own measured height.
    m_canvas.fill(QRectF(x, top, width, heights.front()), shade);
    qreal rowTop = top;
    // r = -1 is the header, so heights[r + 1] is the height of the row being drawn.
    for (int r = -1; r < box.rows.size(); ++r) {
        const QStringList &cells = r < 0 ? box.headers : box.rows.at(r);
        const Canvas::Font &font = r < 0 ? m_tableBold : m_table;
        for (int c = 0; c < cells.size() && size_t(c) + 1 < xs.size(); ++c) {
            const qreal inner = xs[size_t(c) + 1] - xs[size_t(c)] - 2 * pad;
            m_canvas.drawLines(font, m_canvas.lines(font, cells.at(c), inner), xs[size_t(c)] + pad, inner,
                               rowTop + m_canvas.mm(0.45), c == 0 ? Align::Left : Align::Center);
        }
        rowTop += heights[size_t(r + 1)];
        m_canvas.line(x, rowTop, x + width, rowTop, 0.15);
    }
    // The inner column lines stop at the last row and do not run into the space a stretched height
    // adds; the outer frame covers that space.
    for (size_t c = 1; c + 1 < xs.size(); ++c)
        m_canvas.line(xs[c], top, xs[c], rowTop, 0.15);
    m_canvas.frame(QRectF(x, top, width, y + total - top));
    return total;
}

// ---- text, signatures, company -----------------------------------------------------------

QStringList CardRenderer::textLines(const Box &box, qreal width) const
{
    QStringList lines;
    for (const QString &paragraph : box.lines)
        lines += m_canvas.lines(m_value, paragraph, width - 2 * m_canvas.mm(1.5));
    return lines;
}

qreal CardRenderer::text(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw)
{
    const qreal top = y + barHeight(box, width);
    const qreal pad = m_canvas.mm(1.5);
    const QStringList lines = textLines(box, width);
    // an empty box keeps room to write by hand
    const qreal inner = std::max<qsizetype>(lines.size(), box.lines.isEmpty() ? 2 : 1) * m_value.line() + 2 * pad;
    const qreal total = std::max(height, top - y + inner);
    if (!draw)
        return total;
    drawBar(box, x, y, width);
    m_canvas.frame(QRectF(x, top, width, y + total - top));
    m_canvas.drawLines(m_value, lines, x + pad, width - 2 * pad, top + pad, Align::Left);
    return total;
}

qreal CardRenderer::signatures(const Box &box, qreal x, qreal y, qreal width, bool draw)
{
    const qreal top = y + barHeight(box, width);
    // The box is always 20 mm tall below the bar, whatever height a row gives it.
    const qreal height = top - y + m_canvas.mm(20);
    // With no captions the height is still reserved, but nothing is drawn.
    if (!draw || box.lines.isEmpty())
        return height;
    drawBar(box, x, y, width);
    const qreal gap = m_canvas.mm(4);
    const int boxes = int(box.lines.size());
    // The boxes are equal, with 4 mm gaps: a width of 180 mm and three captions give (180 − 8) / 3
    // ≈ 57.3 mm each.
    const qreal boxWidth = (width - gap * (boxes - 1)) / boxes;
    for (int i = 0; i < boxes; ++i) {
        const QRectF rect(x + i * (boxWidth + gap), top, boxWidth, m_canvas.mm(20));
        m_canvas.frame(rect);
        const qreal inner = rect.width() - m_canvas.mm(3);
        m_canvas.drawLines(m_bar, m_canvas.lines(m_bar, box.lines.at(i), inner), rect.left() + m_canvas.mm(1.5), inner,
                           rect.top() + m_canvas.mm(0.8), Align::Left);
    }
    return height;
}

qreal CardRenderer::companyLogoWidth(qreal height) const
{
    // A null logo, or one of zero height, has no width, so no logo block is laid out.
    if (m_logo.isNull() || m_logo.height() == 0)
        return 0;
    // The width keeps the logo's proportions at the given height.
    return height * m_logo.width() / m_logo.height();
}

// The sender block: the logo, then the company's name and address lines.
qreal CardRenderer::company(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw)
{
    const qreal top = y + barHeight(box, width);
    const qreal pad = m_canvas.mm(1.5);
    const qreal inner = width - 2 * pad;
    // The logo is at most 14 mm tall and never wider than the inner width; std::max(1, …) keeps a
    // missing logo from dividing by zero.
    const qreal logoHeight = std::min(m_canvas.mm(14), inner * m_logo.height() / std::max(1, m_logo.width()));
    const qreal logoWidth = companyLogoWidth(logoHeight);
    const QStringList name = m_canvas.lines(m_valueBold, m_report.company.ragsoc, inner);
    QStringList address;
    for (const QString &line : m_report.company.addressLines())
        address += m_canvas.lines(m_value, line, inner);
    const qreal logoBlock = logoWidth > 0 ? logoHeight + m_canvas.mm(1.5) : 0;
    // At least one line of text is reserved, even with no name and no address.
    const qreal text = std::max<qsizetype>(1, name.size() + address.size()) * m_value.line();
    const qreal total = std::max(height, top - y + 2 * pad + logoBlock + text);
    if (!draw)
        return total;
    drawBar(box, x, y, width);
    m_canvas.frame(QRectF(x, top, width, y + total - top));
    qreal lineTop = top + pad;
    if (logoWidth > 0) {
        m_canvas.image(QRectF(x + pad, lineTop, logoWidth, logoHeight), m_logo);
        lineTop += logoBlock;
    }
    m_canvas.drawLines(m_valueBold, name, x + pad, inner, lineTop, Align::Left);
    m_canvas.drawLines(m_value, address, x + pad, inner, lineTop + name.size() * m_valueBold.line(), Align::Left);
    return total;
}

// ---- rows and columns of blocks ----------------------------------------------------------

qreal CardRenderer::row(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw)
{
    const int count = int(box.children.size());
    // A row without children takes only the height it is given, which is 0 when measured.
    if (count == 0)
        return height;
    const qreal gap = m_canvas.mm(2.5);
    const qreal childWidth = (width - gap * (count - 1)) / count;
    qreal total = height;
    // Every child is drawn at the tallest child's height, so the boxes of a row end level.
    for (int i = 0; i < count; ++i)
        total = std::max(total, measure(box.children.at(i), childWidth));
    if (draw) {
        for (int i = 0; i < count; ++i)
            this->draw(box.children.at(i), x + i * (childWidth + gap), y, childWidth, total);
    }
    return total;
}

qreal CardRenderer::column(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw)
{
    const qreal gap = m_canvas.mm(2.5);
    qreal top = y;
    const int count = int(box.children.size());
    for (int i = 0; i < count; ++i) {
        qreal childHeight = measure(box.children.at(i), width);
        if (i == count - 1) // the last one fills what the row gives
            childHeight = std::max(childHeight, y + height - top);
        if (draw)
            this->draw(box.children.at(i), x, top, width, childHeight);
        // There is no gap after the last child, so the column ends where its last box does.
        top += childHeight + (i == count - 1 ? 0 : gap);
    }
    // A height given from outside can only make the column taller.
    return std::max(height, top - y);
}

// ---- splitting ---------------------------------------------------------------------------

std::optional<std::pair<CardRenderer::Box, CardRenderer::Box>> CardRenderer::split(const Box &box, qreal width,
                                                                                   qreal height)
{
    Box first = box, rest = box;
    // The remainder's title gets " (segue)" once; a title that already ends with it is not
    // extended again on later cuts.
    rest.title = box.title.isEmpty() || box.title.endsWith(continued) ? box.title : box.title + continued;
    // room is the height left for content under the title bar, and both parts repeat the bar.
    const qreal room = height - barHeight(box, width);
    switch (box.kind) {
    case Kind::Text: {
        const QStringList lines = textLines(box, width);
        // This counts the lines that fit inside the top and bottom padding; if none fit, or all of
        // them do, nothing is cut.
        const int fit = int((room - 2 * m_canvas.mm(1.5)) / m_value.line());
        if (fit < 1 || fit >= lines.size())
            return std::nullopt;
        first.lines = lines.mid(0, fit);
        rest.lines = lines.mid(fit);
        return std::make_pair(first, rest);
    }
    case Kind::Fields: {
        const std::vector<int> lineOf = fieldLines(box);
        const std::vector<qreal> heights = fieldLineHeights(box, lineOf, width);
        int fit = 0;
        qreal used = 0;
        // Whole lines of cells are taken while they fit. When at least one is taken and some are
        // left over, each cell goes to the part its line belongs to.
        while (size_t(fit) < heights.size() && used + heights[size_t(fit)] <= room)
            used += heights[size_t(fit++)];
        if (fit >= 1 && size_t(fit) < heights.size()) {
            first.cells.clear();
            rest.cells.clear();
            for (int i = 0; i < box.cells.size(); ++i)
                (lineOf[size_t(i)] < fit ? first.cells : rest.cells).append(box.cells.at(i));
            return std::make_pair(first, rest);
        }
        if (fit >= 1)
            return std::nullopt;
        // One line of cells taller than the room: its values go on by lines.
        const qreal cellWidth = width / box.columns;
        const qreal pad = m_canvas.mm(1.2);
        // Only the first line is cut: the room left after its tallest label and the padding is
        // counted in value lines.
        int labels = 1;
        for (int i = 0; i < box.cells.size() && lineOf[size_t(i)] == 0; ++i) {
            const Box::Cell &cell = box.cells.at(i);
            labels = std::max(labels, int(m_canvas.lines(m_label, cell.label, cell.span * cellWidth - 2 * pad).size()));
        }
        const int lines = int((room - labels * m_label.line() - pad) / m_value.line());
        if (lines < 1)
            return std::nullopt;
        first.cells.clear();
        for (int i = 0; i < box.cells.size() && lineOf[size_t(i)] == 0; ++i) {
            const Box::Cell &cell = box.cells.at(i);
            const QStringList values = m_canvas.lines(m_value, cell.value, cell.span * cellWidth - 2 * pad);
            first.cells.append({cell.label, values.mid(0, lines).join(QLatin1Char('\n')), cell.span});
            // rest keeps every cell, labels included, so the cut line shows again on the next page
            // with its remaining values, and the later lines follow unchanged.
            rest.cells[i].value = values.mid(lines).join(QLatin1Char('\n'));
        }
        return std::make_pair(first, rest);
    }
    case Kind::Table: {
        const std::vector<qreal> xs = tableColumns(box, 0, width);
        // The header counts against the room for both parts, since rest keeps box.headers and
        // repeats it.
        qreal used = tableRowHeight(box.headers, xs, true);
        int fit = 0;
        while (fit < box.rows.size() && used + tableRowHeight(box.rows.at(fit), xs, false) <= room)
            used += tableRowHeight(box.rows.at(fit++), xs, false);
        if (fit >= 1 && fit < box.rows.size()) {
            first.rows = box.rows.mid(0, fit);
            rest.rows = box.rows.mid(fit);
            return std::make_pair(first, rest);
        }
        if (fit >= 1 || box.rows.isEmpty())
            return std::nullopt;
        // One row taller than the room: its cells go on by lines.
        const qreal pad = m_canvas.mm(1.2);
        // When the first row alone is too tall, each of its cells is wrapped and cut after the
        // same number of lines, and the remainders become the first row of rest.
        const int lines = int((room - used - m_canvas.mm(0.9)) / m_table.line());
        if (lines < 1)
            return std::nullopt;
        const QStringList &cells = box.rows.first();
        QStringList head, tail;
        for (int c = 0; c < cells.size() && size_t(c) + 1 < xs.size(); ++c) {
            const QStringList wrapped =
                m_canvas.lines(m_table, cells.at(c), xs[size_t(c) + 1] - xs[size_t(c)] - 2 * pad);
            head << wrapped.mid(0, lines).join(QLatin1Char('\n'));
            tail << wrapped.mid(lines).join(QLatin1Char('\n'));
        }
        first.rows = {head};
        rest.rows = box.rows;
        rest.rows.first() = tail;
        return std::make_pair(first, rest);
    }
    // These kinds are never cut; layout breaks rows and columns into their children before it
    // tries a cut.
    case Kind::Signatures:
    case Kind::Company:
    case Kind::Row:
    case Kind::Column:
        break;
    }
    return std::nullopt;
}

} // namespace reports
