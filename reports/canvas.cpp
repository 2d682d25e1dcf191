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
    return {font, QFontMetricsF(font, &m_device)};
}

void Canvas::text(const Font &font, const QString &text, qreal x, qreal width, qreal baseline, Align align)
{
    if (text.isEmpty())
        return;
    QString shown = text;
    qreal advance = font.metrics.horizontalAdvance(shown);
    if (advance > width) {
        shown = font.metrics.elidedText(text, Qt::ElideRight, width);
        advance = font.metrics.horizontalAdvance(shown);
    }
    if (align == Align::Right)
        x += width - advance;
    else if (align == Align::Center)
        x += (width - advance) / 2;
    if (m_current != &font.font) {
        m_painter.setFont(font.font);
        m_current = &font.font;
    }
    m_painter.drawText(QPointF(x, baseline), shown);
}

qreal Canvas::wrapped(const Font &font, const QString &text, const QRectF &box, bool draw)
{
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    const QRectF needed = font.metrics.boundingRect(QRectF(box.left(), box.top(), box.width(), 1e9), flags, text);
    if (draw) {
        m_painter.setFont(font.font);
        m_current = &font.font;
        m_painter.drawText(QRectF(box.left(), box.top(), box.width(), needed.height()), flags, text);
    }
    return needed.height();
}

void Canvas::line(qreal x1, qreal y1, qreal x2, qreal y2, qreal widthMm)
{
    m_painter.setPen(QPen(Qt::black, mm(widthMm)));
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Canvas::frame(const QRectF &box, qreal widthMm)
{
    m_painter.setPen(QPen(Qt::black, mm(widthMm)));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(box);
}

void Canvas::fill(const QRectF &box, const QColor &colour)
{
    m_painter.fillRect(box, colour);
}

} // namespace reports
