#pragma once

#include <QDate>

class QPagedPaintDevice;

namespace reports {

struct PreparedReport;

// Sets the orientation and margins the report is laid out for.
void preparePage(const PreparedReport &report, QPagedPaintDevice &device);

// Draws the report on a printer or PDF writer, page after page, with QPainter directly; the
// page header shows the day it was printed. Returns the number of pages.
int renderReport(const PreparedReport &report, QPagedPaintDevice &device, const QDate &printed = QDate::currentDate());

} // namespace reports
