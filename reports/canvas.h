#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <QStringList>

class QImage;
class QPaintDevice;

namespace reports {

enum class Align;

// The painter of one report run, with the measures of the device: millimetres to device
// units, fonts by point size and their metrics, texts measured and broken into lines the way
// they are drawn. Nothing is ever cut: a text too wide for its box is broken into lines.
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
        QRawFont raw; // glyphs without text shaping: a list of a thousand rows draws fast
        qreal ascent() const { return metrics.ascent(); }
        qreal line() const { return metrics.height(); }
    };
    Font font(qreal points, bool bold = false, bool italic = false) const;

    // The width a one-line text takes when drawn.
    qreal advance(const Font &font, const QString &text) const;

    // The widest word of a text: the narrowest box it fits in without breaking a word.
    qreal widestWord(const Font &font, const QString &text) const;

    // The text broken into lines no wider than width: at blanks and at line breaks, and a
    // word wider than the whole width between its characters. Empty text gives no line.
    QStringList lines(const Font &font, const QString &text, qreal width) const;

    // One line at a baseline, placed within [x, x + width] by the alignment.
    void text(const Font &font, const QString &text, qreal x, qreal width, qreal baseline, Align align);

    // Lines one below the other from top.
    void drawLines(const Font &font, const QStringList &lines, qreal x, qreal width, qreal top, Align align);

    // Draws the texts collected so far (texts of one font are drawn together).
    void flush();

    void line(qreal x1, qreal y1, qreal x2, qreal y2, qreal widthMm = 0.2);
    void frame(const QRectF &box, qreal widthMm = 0.25);
    void fill(const QRectF &box, const QColor &colour);
    void image(const QRectF &box, const QImage &image);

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
