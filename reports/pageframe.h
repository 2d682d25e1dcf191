#pragma once

#include "reports/canvas.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace reports {

struct PreparedReport;

// What every page carries. Above: the company's identity (logo, name, address, tax numbers,
// contacts), the title, the header lines, the copy's label; below: the title (and copy) and
// "Pagina n di m". A list shows the day it was printed in its heading, a card in its footer.
class PageFrame {
public:
    PageFrame(Canvas &canvas, const PreparedReport &report, const QDate &printed);

    // The header lines as they read for a row (they mostly show the print formulas).
    void setRow(const QVariant *row);
    void setCopy(const QString &label) { m_copy = label; }

    // The header's height, and its drawing; both return where the page's content starts.
    qreal headerHeight(const QString &suffix = QString()) { return header(suffix, false); }
    qreal drawHeader(const QString &suffix = QString()) { return header(suffix, true); }

    qreal footerTop() const;
    void drawFooter(int page, int pages);

private:
    qreal header(const QString &suffix, bool draw);
    qreal letterhead(qreal right, bool draw);
    qreal logoWidth(qreal height) const;
    QString footerText() const;
    bool isCard() const;

    Canvas &m_canvas;
    const PreparedReport &m_report;
    Canvas::Font m_title, m_small, m_header, m_name, m_copyFont;
    QString m_printed;
    QStringList m_lines;
    QString m_copy;
    QStringList m_identity; // the address lines of the company
    QImage m_logo;
};

} // namespace reports
