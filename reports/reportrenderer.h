#pragma once

#include <QDate>
#include <QPageRanges>

class QPagedPaintDevice;

namespace reports {

struct PreparedReport;

// Sets the orientation and margins the report is laid out for.
void preparePage(const PreparedReport &report, QPagedPaintDevice &device);
void preparePage(bool landscape, QPagedPaintDevice &device);

// Draws the report on a printer or PDF writer, page after page, with QPainter directly: each
// copy the definition names in turn; of the pages chosen only (counted from 1 over the whole
// document, every copy), or all when none are. The page heading shows the day it was printed.
// Returns the number of pages drawn; throws ReportError when the choice holds no page of the
// report (nothing is sent to the device then).
int renderReport(const PreparedReport &report, QPagedPaintDevice &device, const QDate &printed = QDate::currentDate(),
                 const QPageRanges &pages = {});

} // namespace reports
