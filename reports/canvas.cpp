#include "reports/canvas.h"

#include "reports/reportdefinition.h"

#include <QPaintDevice>

namespace reports {

Canvas::Canvas(QPainter &painter, QPaintDevice &device)
    : m_painter(painter), m_device(device), m_unitsPerMm(device.logicalDpiY() / 25.4), m_width(device.width()),
      m_height(device.height())
{
}

Canvas::Font Canvas::font(qreal points, bool bold, bool italic) const
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // No ligatures: a PDF sent by e-mail must stay searchable ("fi" as two letters).
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(points * m_device.logicalDpiY() / 72.0);
    return {font, QFontMetricsF(font, &m_device), raw};
}

namespace {

qreal widthOf(const QList<QPointF> &advances)
{
    qreal width = 0;
    for (const QPointF &advance : advances)
        width += advance.x();
    return width;
}

} // namespace

void Canvas::text(const Font &font, const QString &text, qreal x, qreal width, qreal baseline, Align align)
{
    if (text.isEmpty())
        return;
    // Glyphs looked up straight in the font, without text layout, and collected into one run
    // per font: a list of thousands of rows draws several times faster than through drawText.
    QString shown = text;
    QList<quint32> glyphs = font.raw.glyphIndexesForString(shown);
    QList<QPointF> advances = font.raw.advancesForGlyphIndexes(glyphs);
    qreal advance = widthOf(advances);
    // A number cut short would read as another number: right-aligned texts keep every digit.
    if (advance > width && align != Align::Right) {
        shown = font.metrics.elidedText(text, Qt::ElideRight, width);
        glyphs = font.raw.glyphIndexesForString(shown);
        advances = font.raw.advancesForGlyphIndexes(glyphs);
        advance = widthOf(advances);
    }
    if (align == Align::Right)
        x += width - advance;
    else if (align == Align::Center)
        x += (width - advance) / 2;

    if (glyphs.contains(0u)) { // a character the font lacks: let text layout find a fallback font
        flush();
        m_painter.setFont(font.font);
        m_painter.drawText(QPointF(x, baseline), shown);
        return;
    }
    if (m_pendingFont != &font.raw)
        flush();
    m_pendingFont = &font.raw;
    for (int i = 0; i < glyphs.size(); ++i) {
        m_glyphs.append(glyphs.at(i));
        m_positions.append(QPointF(x, baseline));
        x += advances.at(i).x();
    }
}

void Canvas::flush()
{
    if (!m_pendingFont || m_glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(*m_pendingFont);
    run.setGlyphIndexes(m_glyphs);
    run.setPositions(m_positions);
    m_painter.drawGlyphRun(QPointF(0, 0), run);
    m_glyphs.clear();
    m_positions.clear();
}

qreal Canvas::wrapped(const Font &font, const QString &text, const QRectF &box, bool draw)
{
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    const QRectF needed = font.metrics.boundingRect(QRectF(box.left(), box.top(), box.width(), 1e9), flags, text);
    if (draw) {
        flush();
        m_painter.setFont(font.font);
        m_painter.drawText(QRectF(box.left(), box.top(), box.width(), needed.height()), flags, text);
    }
    return needed.height();
}

void Canvas::line(qreal x1, qreal y1, qreal x2, qreal y2, qreal widthMm)
{
    flush();
    m_painter.setPen(QPen(Qt::black, mm(widthMm)));
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Canvas::frame(const QRectF &box, qreal widthMm)
{
    flush();
    m_painter.setPen(QPen(Qt::black, mm(widthMm)));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(box);
}

void Canvas::fill(const QRectF &box, const QColor &colour)
{
    flush();
    m_painter.fillRect(box, colour);
}

} // namespace reports
