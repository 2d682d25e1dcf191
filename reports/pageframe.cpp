/*
 * Measures and draws the heading and footer of every page of a prepared report on a Canvas.
 * header() serves both headerHeight and drawHeader through a draw flag, so the measured height and
 * the drawn layout come from the same steps. setRow must run before the header is measured or
 * drawn, because it fills the row-dependent header lines; setCopy sets the label shown in the top
 * right box and in the footer. The heading stacks the letterhead, the title and the header lines,
 * keeping them clear of the top right corner, and ends with a rule.
 */
#include "reports/pageframe.h"

#include "reports/preparedreport.h"

namespace reports {

PageFrame::PageFrame(Canvas &canvas, const PreparedReport &report, const QDate &printed)
    : m_canvas(canvas), m_report(report), m_title(m_canvas.font(13, true)), m_small(m_canvas.font(7.5)),
      m_header(m_canvas.font(9)), m_name(m_canvas.font(10.5, true)), m_copyFont(m_canvas.font(9, true)),
      m_printed(QStringLiteral("Stampato il ") + printed.toString(QStringLiteral("dd/MM/yyyy")))
{
    // The identity lines and the logo load only when the definition asks for the company heading
    // and a company is known; otherwise the logo stays null.
    if (report.companyHeading && !report.company.isEmpty()) {
        m_identity = report.company.addressLines();
        m_logo.loadFromData(report.company.logo);
    }
}

bool PageFrame::isCard() const
{
    return m_report.kind == ReportDefinition::Kind::Card;
}

void PageFrame::setRow(const QVariant *row)
{
    m_lines.clear();
    for (const TextTemplate &line : m_report.headerLines) {
        bool anyValue = false;
        // Without a row, every line is empty and is skipped. A line is kept only if at least one
        // value in it was filled and it holds more than blanks.
        const QString text = row ? line.text(row, &anyValue) : QString();
        // an empty value between two blanks leaves one blank ("D.D.T. n. 3 del ...")
        if (anyValue && !text.trimmed().isEmpty())
            m_lines << text.simplified();
    }
}

qreal PageFrame::logoWidth(qreal height) const
{
    if (m_logo.isNull() || m_logo.height() == 0)
        return 0;
    // The width keeps the image's proportions at the given height, capped at 50 mm; a 400×100
    // image at 16 mm would need 64 mm and is held to 50.
    return std::min(m_canvas.mm(50), height * m_logo.width() / m_logo.height());
}

// The company's name and address lines beside its logo, in [0, right]; returns the height.
qreal PageFrame::letterhead(qreal right, bool draw)
{
    // The heading needs a name or address lines; with neither and no logo, the letterhead takes no
    // space and draws nothing.
    const bool heading = m_report.companyHeading && (!m_report.company.ragsoc.isEmpty() || !m_identity.isEmpty());
    if (!heading && m_logo.isNull())
        return 0;
    const qreal logoHeight = m_canvas.mm(16);
    const qreal logo = logoWidth(logoHeight);
    // The text starts 3 mm right of the logo, or at 0 when there is no logo.
    const qreal x = logo > 0 ? logo + m_canvas.mm(3) : 0;
    const qreal width = right - x;
    const QStringList name = m_canvas.lines(m_name, m_report.company.ragsoc, width);
    QStringList address;
    for (const QString &line : m_identity)
        address += m_canvas.lines(m_small, line, width);
    const qreal text = name.size() * m_name.line() + address.size() * m_small.line();
    // The letterhead is as tall as the taller of its text block and its logo.
    const qreal height = std::max(text, logo > 0 ? logoHeight : 0);
    if (draw) {
        if (logo > 0)
            m_canvas.image(QRectF(0, 0, logo, logoHeight), m_logo);
        m_canvas.drawLines(m_name, name, x, width, 0, Align::Left);
        m_canvas.drawLines(m_small, address, x, width, name.size() * m_name.line(), Align::Left);
    }
    return height;
}

qreal PageFrame::header(const QString &suffix, bool draw)
{
    const qreal w = m_canvas.width();
    const bool card = isCard();
    // The top right corner: the copy's label in a box, and on a list the day it was printed.
    const qreal pad = m_canvas.mm(1.5);
    const qreal copyWidth = m_copy.isEmpty() ? 0 : m_canvas.advance(m_copyFont, m_copy) + 2 * pad;
    const qreal printedWidth = card ? 0 : m_canvas.advance(m_small, m_printed);
    const qreal corner = std::max(copyWidth, printedWidth);
    // The letterhead's text must end 4 mm before the corner's widest item.
    const qreal right = corner > 0 ? w - corner - m_canvas.mm(4) : w;
    qreal cornerHeight = 0;
    if (!m_copy.isEmpty()) {
        const QRectF box(w - copyWidth, 0, copyWidth, m_copyFont.line() + pad);
        if (draw) {
            m_canvas.frame(box, 0.35);
            m_canvas.text(m_copyFont, m_copy, box.left() + pad, box.width() - 2 * pad,
                          box.top() + pad / 2 + m_copyFont.ascent(), Align::Left);
        }
        // The printed date, shown on lists, goes 1 mm below the copy box, or at the very top when
        // there is no copy label.
        cornerHeight = box.height() + m_canvas.mm(1);
    }
    if (!card) {
        if (draw)
            m_canvas.text(m_small, m_printed, w - printedWidth, printedWidth, cornerHeight + m_small.ascent(),
                          Align::Right);
        cornerHeight += m_small.line();
    }

    qreal y = letterhead(right, draw);
    // The 2.5 mm gap is added only when a letterhead took space.
    if (y > 0)
        y += m_canvas.mm(2.5);
    // Beside the corner, unless the letterhead already keeps the title below it.
    const bool besideCorner = y < cornerHeight;
    // A title that starts above the corner's bottom must avoid the corner. A list keeps it to [0,
    // right]; a card narrows it equally on both sides so it stays centred, so w 190 and right 150
    // give a width of 110 starting at 40.
    const qreal titleWidth = besideCorner ? (card ? w - 2 * (w - right) : right) : w;
    const qreal titleLeft = card ? (w - titleWidth) / 2 : 0;
    const QStringList title = m_canvas.lines(m_title, m_report.title + suffix, titleWidth);
    if (draw)
        m_canvas.drawLines(m_title, title, titleLeft, titleWidth, y, card ? Align::Center : Align::Left);
    y += title.size() * m_title.line();
    for (const QString &line : m_lines) {
        const QStringList wrapped = m_canvas.lines(m_header, line, w);
        if (draw)
            m_canvas.drawLines(m_header, wrapped, 0, w, y, card ? Align::Center : Align::Left);
        y += wrapped.size() * m_header.line();
    }
    // The rule goes 1 mm below whichever ends lower, the heading or the corner; the content starts
    // 2 mm below the rule.
    y = std::max(y, cornerHeight) + m_canvas.mm(1);
    if (draw)
        m_canvas.line(0, y, w, y, 0.4);
    return y + m_canvas.mm(2);
}

QString PageFrame::footerText() const
{
    QStringList parts{m_report.title};
    if (!m_copy.isEmpty())
        parts << m_copy;
    if (isCard())
        parts << m_printed;
    // An empty title drops out, so no leading " - " is printed.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" - "));
}

qreal PageFrame::footerTop() const
{
    // The footer sits one small line plus 2 mm above the bottom of the page.
    return m_canvas.height() - m_small.line() - m_canvas.mm(2);
}

void PageFrame::drawFooter(int page, int pages)
{
    const qreal w = m_canvas.width();
    const qreal top = footerTop();
    m_canvas.line(0, top, w, top, 0.2);
    const qreal baseline = top + m_canvas.mm(1) + m_small.ascent();
    const QString number = QStringLiteral("Pagina %1 di %2").arg(page).arg(pages);
    const qreal numberWidth = m_canvas.advance(m_small, number);
    // The footer keeps to one line: a title longer than the room left reads up to the number.
    const qreal room = w - numberWidth - m_canvas.mm(4);
    // Only the first wrapped line is drawn, which keeps the footer to one line.
    const QStringList text = m_canvas.lines(m_small, footerText(), room);
    if (!text.isEmpty())
        m_canvas.text(m_small, text.first(), 0, room, baseline, Align::Left);
    m_canvas.text(m_small, number, w - numberWidth, numberWidth, baseline, Align::Right);
}

} // namespace reports
