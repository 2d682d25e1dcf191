/*
 * Lays out and draws a report on a paged device. For each copy renderReport builds a PageFrame and
 * a list or card layout and sums their page counts; a definition without copies gets one unnamed
 * copy. The page choice is checked against that total before the painter opens. The chosen pages
 * are then drawn copy by copy through the shared Canvas, numbered over the whole document.
 */
#include "reports/reportrenderer.h"

#include "reports/canvas.h"
#include "reports/cardrenderer.h"
#include "reports/listrenderer.h"
#include "reports/pageframe.h"
#include "reports/preparedreport.h"
#include "reports/reporterror.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <memory>
#include <vector>

namespace reports {

void preparePage(bool landscape, QPagedPaintDevice &device)
{
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // QMarginsF takes left, top, right, bottom: 12 mm at the sides, 10 mm above and below.
    device.setPageMargins(QMarginsF(12, 10, 12, 10), QPageLayout::Millimeter);
}

void preparePage(const PreparedReport &report, QPagedPaintDevice &device)
{
    preparePage(report.landscape, device);
}

int renderReport(const PreparedReport &report, QPagedPaintDevice &device, const QDate &printed,
                 const QPageRanges &pages)
{
    // Laid out first, drawn after: a range beyond the last page starts no print job.
    QPainter painter;
    Canvas canvas(painter, device);
    const QStringList copies = report.copies.isEmpty() ? QStringList{QString()} : report.copies;
    // Held by pointer so each frame keeps its address as the vector grows; frames and layouts both
    // live until drawing ends.
    std::vector<std::unique_ptr<PageFrame>> frames;
    std::vector<std::unique_ptr<PagedLayout>> layouts;
    int total = 0;
    for (const QString &copy : copies) {
        frames.push_back(std::make_unique<PageFrame>(canvas, report, printed));
        PageFrame &frame = *frames.back();
        frame.setCopy(copy);
        // Every copy's frame starts on the first row, or on none when the report has no rows.
        frame.setRow(report.rows.count() > 0 ? report.rows.row(0) : nullptr);
        if (report.kind == ReportDefinition::Kind::List)
            layouts.push_back(std::make_unique<ListRenderer>(report, canvas, frame));
        else
            layouts.push_back(std::make_unique<CardRenderer>(report, canvas, frame));
        total += layouts.back()->pageCount();
    }
    const auto chosen = [&pages](int page) { return pages.isEmpty() || pages.contains(page); };
    bool any = false;
    for (int page = 1; page <= total && !any; ++page)
        any = chosen(page);
    // A report with no pages (total 0) fails here even when no pages were chosen.
    if (!any)
        throw ReportError(QStringLiteral("Le pagine scelte non ci sono: il report ha %1 %2.")
                              .arg(total)
                              .arg(total == 1 ? QStringLiteral("pagina") : QStringLiteral("pagine")));

    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("Impossibile avviare la stampa del report."));
    int page = 0, drawn = 0;
    // With two copies of three pages each, document pages 4 to 6 are the second copy's pages 0 to
    // 2, so choosing page 5 draws layouts[1]->drawPage(1).
    for (size_t copy = 0; copy < layouts.size(); ++copy) {
        for (int p = 0; p < layouts[copy]->pageCount(); ++p) {
            ++page;
            if (!chosen(page))
                continue;
            // The first drawn page needs no newPage; before each later one the canvas is flushed,
            // then the device moves on.
            if (drawn > 0) {
                canvas.flush();
                device.newPage();
            }
            layouts[copy]->drawPage(p);
            ++drawn;
        }
    }
    canvas.flush();
    painter.end();
    return drawn;
}

} // namespace reports
