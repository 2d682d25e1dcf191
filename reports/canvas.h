#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QString>

class QPaintDevice;

namespace reports {

enum class Align;

// The painter of one report run, with the measures of the device: millimetres to device
// units, fonts by point size and their metrics, one-line texts cut to their box.
class Canvas {
public:
    Canvas(QPainter &painter, QPaintDevice &device);

    qreal mm(qreal millimetres) const { return millimetres * m_unitsPerMm; }
    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    QPainter &painter() { return m_painter; }

    struct Font {
        QFont font;
        QFontMetricsF metrics;
        QRawFont raw;       // glyphs without text shaping: a list of a thousand rows draws fast
        qreal ascent() const { return metrics.ascent(); }
        qreal line() const { return metrics.height(); }
    };
    Font font(qreal points, bool bold = false, bool italic = false) const;

    // One line at a baseline within [x, x + width], cut with "…" when it does not fit (a
    // right-aligned text is never cut and may reach further left).
    void text(const Font &font, const QString &text, qreal x, qreal width, qreal baseline, Align align);

    // Wrapped text in a box; measure without drawing with draw = false. Returns the height.
    qreal wrapped(const Font &font, const QString &text, const QRectF &box, bool draw);

    // Draws the texts collected so far (texts of one font are drawn together).
    void flush();

    void line(qreal x1, qreal y1, qreal x2, qreal y2, qreal widthMm = 0.2);
    void frame(const QRectF &box, qreal widthMm = 0.25);
    void fill(const QRectF &box, const QColor &colour);

private:
    QPainter &m_painter;
    QPaintDevice &m_device;
    qreal m_unitsPerMm;
    qreal m_width;
    qreal m_height;
    const QRawFont *m_pendingFont = nullptr;
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
};

} // namespace reports
