#pragma once

#include "reports/canvas.h"
#include "reports/pagedlayout.h"
#include "reports/reportdefinition.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QVariant;

namespace reports {

class PageFrame;
struct PreparedReport;
struct PreparedSection;

// A card: one record per page, its blocks flowing down the page and onto the next when they
// do not fit. Every text wraps inside its box, which grows; a block taller than a page goes
// on over the next pages ("(segue)"), side-by-side blocks one below the other.
class CardRenderer final : public PagedLayout {
public:
    CardRenderer(const PreparedReport &report, Canvas &canvas, PageFrame &frame);

    int pageCount() const override { return int(m_pages.size()); }
    void drawPage(int page) override;

private:
    // A block with its texts for one record.
    struct Box {
        struct Cell {
            QString label, value;
            int span = 1;
        };
        SectionLayout::Kind kind = SectionLayout::Kind::Fields;
        QString title;
        int columns = 2;
        QList<Cell> cells;       // Fields
        QStringList headers;     // Table
        QList<double> widths;    // Table
        QList<QStringList> rows; // Table
        QStringList lines;       // Text: paragraphs; Signatures: captions
        QList<Box> children;     // Row, Column
    };
    struct Placed {
        Box box;
        qreal y, height;
    };
    struct Page {
        int row;
        QString suffix;
        std::vector<Placed> boxes;
    };

    Box resolve(const PreparedSection &section, const QVariant *row) const;
    void layout();

    qreal barHeight(const Box &box, qreal width) const;
    qreal measure(const Box &box, qreal width);
    void draw(const Box &box, qreal x, qreal y, qreal width, qreal height);
    // Each kind of block is measured and drawn by one function: `paint` false only measures.
    qreal layOut(const Box &box, qreal x, qreal y, qreal width, qreal height, bool paint);
    // The part of a block that fits in height, and the rest for the next page.
    std::optional<std::pair<Box, Box>> split(const Box &box, qreal width, qreal height);

    // Fields: cells placed left to right, a wide cell moving to the next line when it does not fit.
    std::vector<int> fieldLines(const Box &box) const;
    std::vector<qreal> fieldLineHeights(const Box &box, const std::vector<int> &lineOf, qreal width) const;
    qreal fieldCellHeight(const Box::Cell &cell, qreal cellWidth) const;
    std::vector<qreal> tableColumns(const Box &box, qreal x, qreal width) const;
    qreal tableRowHeight(const QStringList &cells, const std::vector<qreal> &xs, bool header) const;
    QStringList textLines(const Box &box, qreal width) const;
    qreal companyLogoWidth(qreal height) const;

    qreal fields(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw);
    qreal table(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw);
    qreal text(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw);
    qreal signatures(const Box &box, qreal x, qreal y, qreal width, bool draw);
    qreal company(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw);
    qreal row(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw);
    qreal column(const Box &box, qreal x, qreal y, qreal width, qreal height, bool draw);
    void drawBar(const Box &box, qreal x, qreal y, qreal width);

    const PreparedReport &m_report;
    Canvas &m_canvas;
    PageFrame &m_frame;
    Canvas::Font m_label, m_value, m_valueBold, m_bar, m_table, m_tableBold;
    QImage m_logo;
    std::vector<Page> m_pages;
};

} // namespace reports
