#include "reports/reportrenderer.h"

#include "forms/numberformat.h"
#include "reports/canvas.h"
#include "reports/preparedreport.h"
#include "reports/reporterror.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <vector>

namespace reports {
namespace {

const QColor shade(235, 235, 235);

// What every page carries: the title and the header lines above, the file name and "Pagina n
// di m" below.
class PageFrame {
public:
    PageFrame(Canvas &canvas, const PreparedReport &report, const QDate &printed)
        : m_canvas(canvas), m_report(report),
          m_title(canvas.font(13, true)), m_small(canvas.font(7.5)), m_header(canvas.font(9)),
          m_printed(QStringLiteral("Stampato il ") + printed.toString(QStringLiteral("dd/MM/yyyy")))
    {
    }

    // The header lines as they read for a row (they mostly show the print formulas).
    void setRow(const QVariant *row)
    {
        m_lines.clear();
        for (const TextTemplate &line : m_report.headerLines) {
            bool anyValue = false;
            const QString text = row ? line.text(row, &anyValue) : QString();
            if (anyValue && !text.trimmed().isEmpty())
                m_lines << text;
        }
    }

    qreal headerHeight() const { return m_title.line() + m_lines.size() * m_header.line() + m_canvas.mm(3); }
    qreal footerTop() const { return m_canvas.height() - m_small.line() - m_canvas.mm(2); }

    // Draws the header; returns where the page's content starts.
    qreal drawHeader(bool centred, const QString &suffix = QString())
    {
        const qreal w = m_canvas.width();
        qreal y = 0;
        m_canvas.text(m_title, m_report.title + suffix, 0, centred ? w : w * 0.72, y + m_title.ascent(),
                      centred ? Align::Center : Align::Left);
        if (!centred)
            m_canvas.text(m_small, m_printed, w * 0.72, w * 0.28, y + m_title.ascent(), Align::Right);
        y += m_title.line();
        for (const QString &line : std::as_const(m_lines)) {
            m_canvas.text(m_header, line, 0, w, y + m_header.ascent(), centred ? Align::Center : Align::Left);
            y += m_header.line();
        }
        y += m_canvas.mm(1);
        m_canvas.line(0, y, w, y, 0.4);
        return y + m_canvas.mm(2);
    }

    void drawFooter(int page, int pages, bool showPrinted)
    {
        const qreal w = m_canvas.width();
        const qreal top = footerTop();
        m_canvas.line(0, top, w, top, 0.2);
        const qreal baseline = top + m_canvas.mm(1) + m_small.ascent();
        m_canvas.text(m_small, showPrinted ? m_report.fileName + QStringLiteral(" - ") + m_printed : m_report.fileName, 0,
                      w / 2, baseline, Align::Left);
        m_canvas.text(m_small, QStringLiteral("Pagina %1 di %2").arg(page).arg(pages), w / 2, w / 2, baseline, Align::Right);
    }

private:
    Canvas &m_canvas;
    const PreparedReport &m_report;
    Canvas::Font m_title, m_small, m_header;
    QString m_printed;
    QStringList m_lines;
};

// ---- lists -------------------------------------------------------------------------------

struct Band {
    enum class Type : quint8 { GroupHeader, Detail, GroupFooter, GrandTotal };
    Type type;
    quint8 level;
    int row;    // the row shown, or whose group values are shown; -1 for the grand total
    int totals; // footers: index of their totals
};

struct Totals {
    std::vector<double> sums; // per total column
    int rows = 0;
};

class ListRenderer {
public:
    ListRenderer(const PreparedReport &report, Canvas &canvas, PageFrame &frame)
        : m_report(report), m_canvas(canvas), m_frame(frame), m_body(canvas.font(8)), m_bold(canvas.font(8, true)),
          m_group(canvas.font(9, true))
    {
        for (int i = 0; i < report.columns.size(); ++i) {
            if (report.columns.at(i).layout.total)
                m_totalColumns.push_back(i);
        }
        double shares = 0;
        for (const PreparedColumn &column : report.columns)
            shares += column.layout.width;
        qreal x = 0;
        for (const PreparedColumn &column : report.columns) {
            const qreal width = canvas.width() * column.layout.width / shares;
            m_x.push_back(x);
            m_w.push_back(width);
            x += width;
        }
        m_pad = canvas.mm(0.8);
        m_rowHeight = m_body.line() + canvas.mm(0.7);
        m_groupHeight = m_group.line() + canvas.mm(2);
        m_footerHeight = m_bold.line() + canvas.mm(2.2);
        m_headerLevels = int(report.groups.size()) - (report.details || report.groups.isEmpty() ? 0 : 1);
        buildBands();
    }

    int render()
    {
        paginate();
        for (size_t p = 0; p < m_pages.size(); ++p) {
            if (p > 0) {
                m_canvas.flush();
                static_cast<QPagedPaintDevice *>(m_canvas.painter().device())->newPage();
            }
            drawPage(int(p));
        }
        return int(m_pages.size());
    }

private:
    qreal heightOf(const Band &band) const
    {
        switch (band.type) {
        case Band::Type::GroupHeader:
            return m_groupHeight;
        case Band::Type::Detail:
            return m_rowHeight;
        case Band::Type::GroupFooter:
        case Band::Type::GrandTotal:
            return m_footerHeight;
        }
        return 0;
    }

    double numberOf(int column, const QVariant *row) const
    {
        const FormulaValue v = m_report.columns.at(column).value.formula->value(row);
        if (v.kind == FormulaValue::Kind::Number)
            return v.number;
        return v.kind == FormulaValue::Kind::Text ? v.text.trimmed().toDouble() : 0;
    }

    void closeGroup(int level, std::vector<Totals> &open, int lastRow)
    {
        if (m_report.groups.at(level).totals || (!m_report.details && level == int(m_report.groups.size()) - 1)) {
            m_totals.push_back(open[size_t(level)]);
            m_bands.push_back({Band::Type::GroupFooter, quint8(level), lastRow, int(m_totals.size() - 1)});
        }
        open[size_t(level)] = Totals{std::vector<double>(m_totalColumns.size(), 0.0), 0};
    }

    void buildBands()
    {
        const ReportRows &rows = m_report.rows;
        const int levels = int(m_report.groups.size());
        const Totals empty{std::vector<double>(m_totalColumns.size(), 0.0), 0};
        std::vector<Totals> open(size_t(levels), empty);
        Totals grand = empty;
        m_bands.reserve(size_t(rows.count()) + 16);
        for (int r = 0; r < rows.count(); ++r) {
            const QVariant *row = rows.row(r);
            int changed = levels;
            if (r == 0) {
                changed = 0;
            } else {
                const QVariant *previous = rows.row(r - 1);
                for (int l = 0; l < levels; ++l) {
                    const int field = m_report.groups.at(l).field;
                    if (row[field] != previous[field]) {
                        changed = l;
                        break;
                    }
                }
                for (int l = levels - 1; l >= changed; --l)
                    closeGroup(l, open, r - 1);
            }
            for (int l = changed; l < m_headerLevels; ++l)
                m_bands.push_back({Band::Type::GroupHeader, quint8(l), r, -1});
            if (m_report.details)
                m_bands.push_back({Band::Type::Detail, 0, r, -1});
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
        if (rows.count() > 0) {
            for (int l = levels - 1; l >= 0; --l)
                closeGroup(l, open, rows.count() - 1);
        }
        if (m_report.grandTotal) {
            m_totals.push_back(grand);
            m_bands.push_back({Band::Type::GrandTotal, 0, -1, int(m_totals.size() - 1)});
        }
    }

    // Group headers repeated, marked "(segue)", at the top of a page that starts inside them.
    int repeatedLevels(size_t bandIndex) const
    {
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

    qreal contentTop() const { return m_frame.headerHeight() + m_rowHeight + m_canvas.mm(1); }

    void paginate()
    {
        m_pages.clear();
        m_pages.push_back(0);
        const qreal bottom = m_frame.footerTop() - m_canvas.mm(1);
        qreal y = contentTop();
        size_t onPage = 0;
        for (size_t i = 0; i < m_bands.size(); ++i) {
            const Band &band = m_bands[i];
            qreal needed = heightOf(band);
            if (band.type == Band::Type::GroupHeader && i + 1 < m_bands.size())
                needed += heightOf(m_bands[i + 1]); // a heading never ends a page
            const bool breakBefore = band.type == Band::Type::GroupHeader && m_report.groups.at(band.level).newPage;
            if (onPage > 0 && (breakBefore || y + needed > bottom)) {
                m_pages.push_back(i);
                y = contentTop() + repeatedLevels(i) * m_groupHeight;
                onPage = 0;
            }
            y += heightOf(band);
            ++onPage;
        }
    }

    void drawColumnHeaders(qreal y)
    {
        const qreal baseline = y + m_bold.ascent();
        for (int c = 0; c < m_report.columns.size(); ++c) {
            const ColumnLayout &layout = m_report.columns.at(c).layout;
            m_canvas.text(m_bold, layout.caption, m_x[size_t(c)] + m_pad, m_w[size_t(c)] - 2 * m_pad, baseline, layout.align);
        }
        const qreal under = y + m_rowHeight;
        m_canvas.line(0, under, m_canvas.width(), under, 0.3);
    }

    void drawGroupHeader(int level, int row, qreal y, bool continued)
    {
        QString text = m_report.groups.at(level).caption.text(m_report.rows.row(row));
        if (continued)
            text += QStringLiteral(" (segue)");
        const qreal indent = m_canvas.mm(3) * level;
        m_canvas.text(m_group, text, indent, m_canvas.width() - indent, y + m_canvas.mm(1.2) + m_group.ascent(), Align::Left);
    }

    void drawDetail(int row, qreal y)
    {
        const QVariant *cells = m_report.rows.row(row);
        const qreal baseline = y + m_canvas.mm(0.35) + m_body.ascent();
        for (int c = 0; c < m_report.columns.size(); ++c) {
            const PreparedColumn &column = m_report.columns.at(c);
            m_canvas.text(m_body, column.cell(cells), m_x[size_t(c)] + m_pad, m_w[size_t(c)] - 2 * m_pad, baseline,
                          column.layout.align);
        }
    }

    void drawTotals(const Band &band, qreal y)
    {
        const Totals &totals = m_totals[size_t(band.totals)];
        QString label;
        if (band.type == Band::Type::GrandTotal) {
            label = QStringLiteral("Totale generale");
        } else {
            const QString caption = m_report.groups.at(band.level).caption.text(m_report.rows.row(band.row));
            label = m_report.details ? QStringLiteral("Totale ") + caption : caption;
        }
        label += totals.rows == 1 ? QStringLiteral(" (1 riga)")
                                  : QStringLiteral(" (%1 righe)").arg(formatNumber(totals.rows, QStringLiteral("###,###,##0")));

        const qreal left = m_report.details ? 0 : m_canvas.mm(3) * band.level;
        const qreal labelEnd = m_totalColumns.empty() ? m_canvas.width() : m_x[size_t(m_totalColumns.front())];
        if (m_report.details || band.type == Band::Type::GrandTotal)
            m_canvas.line(left, y + m_canvas.mm(0.5), m_canvas.width(), y + m_canvas.mm(0.5), 0.2);
        const qreal baseline = y + m_canvas.mm(1.2) + m_bold.ascent();
        m_canvas.text(band.type == Band::Type::GroupFooter && !m_report.details ? m_body : m_bold, label, left + m_pad,
                      labelEnd - left - 2 * m_pad, baseline, Align::Left);
        for (size_t t = 0; t < m_totalColumns.size(); ++t) {
            const int c = m_totalColumns[t];
            const PreparedColumn &column = m_report.columns.at(c);
            const QString text = column.value.format.isNumber() ? column.value.format.numberText(totals.sums[t])
                                                                : QString::number(totals.sums[t], 'g', 15);
            m_canvas.text(m_bold, text, m_x[size_t(c)] + m_pad, m_w[size_t(c)] - 2 * m_pad, baseline, column.layout.align);
        }
    }

    void drawPage(int page)
    {
        const size_t first = m_pages[size_t(page)];
        const size_t end = size_t(page) + 1 < m_pages.size() ? m_pages[size_t(page) + 1] : m_bands.size();
        qreal y = m_frame.drawHeader(false);
        drawColumnHeaders(y);
        y = contentTop();
        if (first < m_bands.size() && page > 0) {
            const int row = m_bands[first].row;
            for (int l = 0; l < repeatedLevels(first); ++l) {
                drawGroupHeader(l, row, y, true);
                y += m_groupHeight;
            }
        }
        for (size_t i = first; i < end; ++i) {
            const Band &band = m_bands[i];
            switch (band.type) {
            case Band::Type::GroupHeader:
                drawGroupHeader(band.level, band.row, y, false);
                break;
            case Band::Type::Detail:
                drawDetail(band.row, y);
                break;
            case Band::Type::GroupFooter:
            case Band::Type::GrandTotal:
                drawTotals(band, y);
                break;
            }
            y += heightOf(band);
        }
        m_frame.drawFooter(page + 1, int(m_pages.size()), false);
    }

    const PreparedReport &m_report;
    Canvas &m_canvas;
    PageFrame &m_frame;
    Canvas::Font m_body, m_bold, m_group;
    std::vector<int> m_totalColumns;
    std::vector<qreal> m_x, m_w;
    qreal m_pad = 0, m_rowHeight = 0, m_groupHeight = 0, m_footerHeight = 0;
    int m_headerLevels = 0;
    std::vector<Band> m_bands;
    std::vector<Totals> m_totals;
    std::vector<size_t> m_pages;
};

// ---- cards -------------------------------------------------------------------------------

// One record per page, its sections flowing down and onto a further page when they do not fit.
class CardRenderer {
public:
    CardRenderer(const PreparedReport &report, Canvas &canvas, PageFrame &frame)
        : m_report(report), m_canvas(canvas), m_frame(frame), m_label(canvas.font(6.5)), m_value(canvas.font(8.5)),
          m_bar(canvas.font(7.5, true)), m_table(canvas.font(7.5)), m_tableBold(canvas.font(7.5, true))
    {
    }

    int render(bool draw, int pages)
    {
        m_draw = draw;
        m_pages = pages;
        m_page = 0;
        const qreal bottom = m_frame.footerTop() - m_canvas.mm(2);
        for (int r = 0; r < m_report.rows.count(); ++r) {
            m_row = m_report.rows.row(r);
            m_frame.setRow(m_row);
            qreal y = startPage(QString());
            for (const PreparedSection &section : m_report.sections) {
                const qreal height = layout(section, 0, y, m_canvas.width(), 0, false);
                if (y + height > bottom && y > m_top) {
                    y = startPage(QStringLiteral(" (segue)"));
                }
                layout(section, 0, y, m_canvas.width(), 0, m_draw);
                y += height + m_canvas.mm(2.5);
            }
        }
        finishPage();
        return m_page;
    }

private:
    qreal startPage(const QString &suffix)
    {
        if (m_page > 0) {
            finishPage();
            if (m_draw) {
                m_canvas.flush();
                static_cast<QPagedPaintDevice *>(m_canvas.painter().device())->newPage();
            }
        }
        ++m_page;
        m_top = m_draw ? m_frame.drawHeader(true, suffix) : m_frame.headerHeight();
        return m_top;
    }

    void finishPage()
    {
        if (m_draw && m_page > 0)
            m_frame.drawFooter(m_page, m_pages, true);
    }

    qreal barHeight(const PreparedSection &section) const
    {
        return section.title.isEmpty() ? 0 : m_bar.line() + m_canvas.mm(1.2);
    }

    void drawBar(const PreparedSection &section, qreal x, qreal y, qreal width)
    {
        if (section.title.isEmpty())
            return;
        const QRectF bar(x, y, width, barHeight(section));
        m_canvas.fill(bar, shade);
        m_canvas.frame(bar);
        m_canvas.text(m_bar, section.title, x + m_canvas.mm(1.5), width - m_canvas.mm(3), y + m_canvas.mm(0.6) + m_bar.ascent(),
                      Align::Left);
    }

    // Measures a section and, with draw, draws it; returns its height (at least minHeight).
    qreal layout(const PreparedSection &section, qreal x, qreal y, qreal width, qreal minHeight, bool draw)
    {
        switch (section.kind) {
        case SectionLayout::Kind::Fields:
            return fields(section, x, y, width, minHeight, draw);
        case SectionLayout::Kind::Table:
            return table(section, x, y, width, minHeight, draw);
        case SectionLayout::Kind::Text:
            return text(section, x, y, width, minHeight, draw);
        case SectionLayout::Kind::Signatures:
            return signatures(section, x, y, width, draw);
        case SectionLayout::Kind::Row:
            return row(section, x, y, width, minHeight, draw);
        case SectionLayout::Kind::Column:
            return column(section, x, y, width, minHeight, draw);
        }
        return 0;
    }

    qreal fields(const PreparedSection &section, qreal x, qreal y, qreal width, qreal minHeight, bool draw)
    {
        const qreal cellHeight = m_label.line() + m_value.line() + m_canvas.mm(1.2);
        const qreal cellWidth = width / section.columns;
        const qreal top = y + barHeight(section);
        // cells placed left to right, a wide cell moving to the next line when it does not fit
        int line = 0, slot = 0;
        struct Placed { int line, slot, span; };
        QList<Placed> placed;
        for (const PreparedSection::Field &field : section.fields) {
            if (slot + field.span > section.columns) {
                ++line;
                slot = 0;
            }
            placed.append({line, slot, field.span});
            slot += field.span;
        }
        const int lines = section.fields.isEmpty() ? 0 : line + 1;
        const qreal height = std::max(minHeight, top - y + lines * cellHeight);
        if (!draw)
            return height;
        drawBar(section, x, y, width);
        m_canvas.frame(QRectF(x, top, width, y + height - top));
        const qreal pad = m_canvas.mm(1.2);
        for (int i = 0; i < section.fields.size(); ++i) {
            const Placed &p = placed.at(i);
            const QRectF cell(x + p.slot * cellWidth, top + p.line * cellHeight, p.span * cellWidth, cellHeight);
            m_canvas.frame(cell, 0.15);
            m_canvas.text(m_label, section.fields.at(i).label, cell.left() + pad, cell.width() - 2 * pad,
                          cell.top() + m_canvas.mm(0.4) + m_label.ascent(), Align::Left);
            m_canvas.text(m_value, section.fields.at(i).value.text(m_row), cell.left() + pad, cell.width() - 2 * pad,
                          cell.top() + m_canvas.mm(0.6) + m_label.line() + m_value.ascent(), Align::Left);
        }
        return height;
    }

    qreal table(const PreparedSection &section, qreal x, qreal y, qreal width, qreal minHeight, bool draw)
    {
        const qreal rowHeight = m_table.line() + m_canvas.mm(0.9);
        const qreal top = y + barHeight(section);
        const qreal height = std::max(minHeight, top - y + (section.rows.size() + 1) * rowHeight);
        if (!draw)
            return height;
        drawBar(section, x, y, width);
        const int columns = int(section.headers.size());
        double shares = 0;
        for (int c = 0; c < columns; ++c)
            shares += section.widths.value(c, c == 0 ? 3 : 1);
        std::vector<qreal> xs{x};
        for (int c = 0; c < columns; ++c)
            xs.push_back(xs.back() + width * section.widths.value(c, c == 0 ? 3 : 1) / shares);
        const qreal pad = m_canvas.mm(1.2);
        m_canvas.fill(QRectF(x, top, width, rowHeight), shade);
        for (int r = -1; r < section.rows.size(); ++r) {
            const qreal rowTop = top + (r + 1) * rowHeight;
            const qreal baseline = rowTop + m_canvas.mm(0.45) + m_table.ascent();
            for (int c = 0; c < columns; ++c) {
                const QString text = r < 0 ? section.headers.at(c) : section.rows.at(r).at(c).text(m_row);
                m_canvas.text(r < 0 ? m_tableBold : m_table, text, xs[size_t(c)] + pad, xs[size_t(c) + 1] - xs[size_t(c)] - 2 * pad,
                              baseline, c == 0 ? Align::Left : Align::Center);
            }
            m_canvas.line(x, rowTop + rowHeight, x + width, rowTop + rowHeight, 0.15);
        }
        for (int c = 1; c < columns; ++c)
            m_canvas.line(xs[size_t(c)], top, xs[size_t(c)], top + (section.rows.size() + 1) * rowHeight, 0.15);
        m_canvas.frame(QRectF(x, top, width, y + height - top));
        return height;
    }

    qreal text(const PreparedSection &section, qreal x, qreal y, qreal width, qreal minHeight, bool draw)
    {
        const qreal top = y + barHeight(section);
        const qreal pad = m_canvas.mm(1.5);
        QStringList lines;
        for (const TextTemplate &line : section.lines) {
            const QString text = line.text(m_row).trimmed();
            if (!text.isEmpty())
                lines << text;
        }
        qreal inner = pad;
        std::vector<qreal> heights;
        for (const QString &line : std::as_const(lines)) {
            heights.push_back(m_canvas.wrapped(m_value, line, QRectF(x + pad, 0, width - 2 * pad, 0), false));
            inner += heights.back();
        }
        inner += pad;
        // an empty box keeps room to write by hand
        inner = std::max(inner, 2 * m_value.line() + 2 * pad);
        const qreal height = std::max(minHeight, top - y + inner);
        if (!draw)
            return height;
        drawBar(section, x, y, width);
        m_canvas.frame(QRectF(x, top, width, y + height - top));
        qreal lineTop = top + pad;
        for (int i = 0; i < lines.size(); ++i) {
            m_canvas.wrapped(m_value, lines.at(i), QRectF(x + pad, lineTop, width - 2 * pad, heights[size_t(i)]), true);
            lineTop += heights[size_t(i)];
        }
        return height;
    }

    qreal signatures(const PreparedSection &section, qreal x, qreal y, qreal width, bool draw)
    {
        const qreal top = y + barHeight(section);
        const qreal height = top - y + m_canvas.mm(20);
        if (!draw || section.captions.isEmpty())
            return height;
        drawBar(section, x, y, width);
        const qreal gap = m_canvas.mm(4);
        const int boxes = int(section.captions.size());
        const qreal boxWidth = (width - gap * (boxes - 1)) / boxes;
        for (int i = 0; i < boxes; ++i) {
            const QRectF box(x + i * (boxWidth + gap), top, boxWidth, m_canvas.mm(20));
            m_canvas.frame(box);
            m_canvas.text(m_bar, section.captions.at(i), box.left() + m_canvas.mm(1.5), box.width() - m_canvas.mm(3),
                          box.top() + m_canvas.mm(0.8) + m_bar.ascent(), Align::Left);
        }
        return height;
    }

    qreal row(const PreparedSection &section, qreal x, qreal y, qreal width, qreal minHeight, bool draw)
    {
        const int count = int(section.children.size());
        if (count == 0)
            return minHeight;
        const qreal gap = m_canvas.mm(2.5);
        const qreal childWidth = (width - gap * (count - 1)) / count;
        qreal height = minHeight;
        for (int i = 0; i < count; ++i)
            height = std::max(height, layout(section.children.at(i), x + i * (childWidth + gap), y, childWidth, 0, false));
        if (draw) {
            for (int i = 0; i < count; ++i)
                layout(section.children.at(i), x + i * (childWidth + gap), y, childWidth, height, true);
        }
        return height;
    }

    qreal column(const PreparedSection &section, qreal x, qreal y, qreal width, qreal minHeight, bool draw)
    {
        const qreal gap = m_canvas.mm(2.5);
        qreal top = y;
        const int count = int(section.children.size());
        for (int i = 0; i < count; ++i) {
            qreal height = layout(section.children.at(i), x, top, width, 0, false);
            if (i == count - 1) // the last one fills what the row gives
                height = std::max(height, y + minHeight - top);
            if (draw)
                layout(section.children.at(i), x, top, width, height, true);
            top += height + (i == count - 1 ? 0 : gap);
        }
        return std::max(minHeight, top - y);
    }

    const PreparedReport &m_report;
    Canvas &m_canvas;
    PageFrame &m_frame;
    Canvas::Font m_label, m_value, m_bar, m_table, m_tableBold;
    const QVariant *m_row = nullptr;
    bool m_draw = false;
    int m_page = 0;
    int m_pages = 0;
    qreal m_top = 0;
};

} // namespace

void preparePage(const PreparedReport &report, QPagedPaintDevice &device)
{
    device.setPageOrientation(report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(12, 10, 12, 10), QPageLayout::Millimeter);
}

int renderReport(const PreparedReport &report, QPagedPaintDevice &device, const QDate &printed)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("Impossibile avviare la stampa del report."));
    Canvas canvas(painter, device);
    PageFrame frame(canvas, report, printed);
    frame.setRow(report.rows.count() > 0 ? report.rows.row(0) : nullptr);
    int pages = 0;
    if (report.kind == ReportDefinition::Kind::List) {
        ListRenderer list(report, canvas, frame);
        pages = list.render();
    } else {
        CardRenderer card(report, canvas, frame);
        pages = card.render(true, card.render(false, 0));
    }
    canvas.flush();
    painter.end();
    return pages;
}

} // namespace reports
