#pragma once

#include "reports/canvas.h"
#include "reports/columnfit.h"
#include "reports/pagedlayout.h"

#include <QtGlobal>

#include <vector>

class QVariant;

namespace reports {

class PageFrame;
struct PreparedReport;

// A list: column headings, rows, group headings and totals. Columns are as wide as their
// widest word needs (a date, an amount, a code is never broken), longer texts wrap inside
// their cell and the row grows; group headings repeat, marked "(segue)", on a page that
// starts inside them.
class ListRenderer final : public PagedLayout {
public:
    ListRenderer(const PreparedReport &report, Canvas &canvas, PageFrame &frame);

    int pageCount() const override { return int(m_pages.size()); }
    void drawPage(int page) override;

private:
    struct Band {
        enum class Type : quint8 { GroupHeader, Detail, GroupFooter, GrandTotal };
        Type type;
        quint8 level;
        int row;       // the row shown, or whose group values are shown; -1 for the grand total
        int totals;    // footers: index of their totals
        int firstLine; // a row taller than a page is split into pieces of its lines
        int lineCount; // -1: every line
        qreal height;
    };
    struct Totals {
        std::vector<double> sums; // per total column
        int rows = 0;
    };

    void buildBands();
    void closeGroup(int level, std::vector<Totals> &open, int lastRow);
    double numberOf(int column, const QVariant *row) const;
    std::vector<ColumnNeed> columnNeeds();
    void fitWidths();
    QString totalText(int totalIndex, const Totals &totals) const;
    QString totalsLabel(const Band &band) const;
    qreal labelLeft(const Band &band) const;
    qreal labelWidth(const Band &band) const;
    int detailLines(int row) const;
    qreal groupHeaderHeight(int level, int row, bool continued) const;
    qreal heightOf(const Band &band) const;
    int repeatedLevels(size_t bandIndex) const;
    qreal repeatedHeight(size_t bandIndex) const;
    void paginate();

    void drawColumnHeaders(qreal y);
    qreal drawGroupHeader(int level, int row, qreal y, bool continued);
    void drawDetail(const Band &band, qreal y);
    void drawTotals(const Band &band, qreal y);

    const PreparedReport &m_report;
    Canvas &m_canvas;
    PageFrame &m_frame;
    Canvas::Font m_body, m_bold, m_group;
    std::vector<int> m_totalColumns;
    std::vector<qreal> m_x, m_w;
    qreal m_pad = 0, m_cellPad = 0, m_headingHeight = 0, m_contentTop = 0;
    int m_headerLevels = 0;
    std::vector<Band> m_bands;
    std::vector<Totals> m_totals;
    std::vector<size_t> m_pages;
    std::vector<float> m_cellWidths; // each cell's text on one line, row after row
};

} // namespace reports
