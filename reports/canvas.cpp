/*
 * Measures and draws report text and shapes on one paint device, converting millimetres and points
 * to device units from its logical vertical resolution. Text is measured and drawn from the raw
 * glyphs of a QRawFont when the font has every character, and through QFont text layout otherwise.
 * lines() breaks text with the same advance() that text() uses to place it, so measured and drawn
 * widths agree. text() only collects glyphs and positions for the current font. They reach the
 * painter in flush(), which runs on a change of font and at the start of every shape method; the
 * caller must flush before the painter ends, or the last collected texts are not drawn.
 */
#include "reports/canvas.h"

#include "reports/reportdefinition.h"

#include <QImage>
#include <QPaintDevice>

namespace reports {

// At 300 dpi, for example, one millimetre is 300 / 25.4 ≈ 11.81 device units.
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
    // The raw font is sized in device pixels: 9 points at 300 dpi gives 9 × 300 / 72 = 37.5.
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

qreal Canvas::advance(const Font &font, const QString &text) const
{
    if (text.isEmpty())
        return 0;
    const QList<quint32> glyphs = font.raw.glyphIndexesForString(text);
    // Glyph index 0 is the font's missing glyph, so the width comes from metrics whose layout may
    // use another font.
    if (glyphs.contains(0u)) // a character the font lacks: text layout finds a fallback font
        return font.metrics.horizontalAdvance(text);
    return widthOf(font.raw.advancesForGlyphIndexes(glyphs));
}

qreal Canvas::widestWord(const Font &font, const QString &text) const
{
    if (!text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('\n')))
        return advance(font, text);
    qreal widest = 0;
    // Blanks and line breaks both separate words, and the result is the width of the widest piece.
    for (const QStringView word : QStringView(text).tokenize(u' ', Qt::SkipEmptyParts)) {
        for (const QStringView piece : word.tokenize(u'\n', Qt::SkipEmptyParts))
            widest = std::max(widest, advance(font, piece.toString()));
    }
    return widest;
}

QStringList Canvas::lines(const Font &font, const QString &text, qreal width) const
{
    QStringList result;
    if (text.isEmpty())
        return result;
    // Fast path: a single line that fits is returned whole, with its blanks as they stand.
    if (!text.contains(QLatin1Char('\n')) && advance(font, text) <= width) {
        result << text;
        return result;
    }
    // One blank's width is counted between words, so a run of blanks in the text becomes a single
    // blank.
    const qreal blank = advance(font, QStringLiteral(" "));
    // Empty paragraphs are not skipped here, so two line breaks in a row still yield an empty
    // line.
    for (const QStringView paragraph : QStringView(text).tokenize(u'\n')) {
        QString line;
        qreal used = 0;
        bool any = false;
        for (const QStringView wordView : paragraph.tokenize(u' ', Qt::SkipEmptyParts)) {
            any = true;
            QString word = wordView.toString();
            qreal wordWidth = advance(font, word);
            // Example: with a width of 50, a blank of 5 and words of 20 each, "aa bb cc" gives 20,
            // then 20 + 5 + 20 = 45, which fits, then 45 + 5 + 20 = 70, which does not, so the
            // lines are "aa bb" and "cc".
            if (!line.isEmpty() && used + blank + wordWidth <= width) {
                line += QLatin1Char(' ') + word;
                used += blank + wordWidth;
                continue;
            }
            if (!line.isEmpty())
                result << line;
            // A word wider than the box goes on between its characters, each piece whole.
            while (wordWidth > width && word.size() > 1) {
                // The piece grows one character at a time while it still fits, and a high
                // surrogate brings its low surrogate along. At least one character is taken on
                // each pass, so the loop always moves forward.
                int take = 1;
                while (take < word.size()) {
                    int next = take + 1;
                    if (next < word.size() && word.at(next - 1).isHighSurrogate())
                        ++next;
                    if (advance(font, word.left(next)) > width)
                        break;
                    take = next;
                }
                result << word.left(take);
                word = word.mid(take);
                wordWidth = advance(font, word);
            }
            // The rest of the word, which now fits or is a single character, starts the next line.
            line = word;
            used = wordWidth;
        }
        if (!line.isEmpty())
            result << line;
        else if (!any)
            result << QString(); // a blank line between paragraphs keeps its place
    }
    // Trailing empty lines left by closing line breaks are dropped, so a text that ends in a line
    // break takes no extra height.
    while (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

void Canvas::text(const Font &font, const QString &text, qreal x, qreal width, qreal baseline, Align align)
{
    if (text.isEmpty())
        return;
    // Glyphs looked up straight in the font, without text layout, and collected into one run
    // per font: a list of thousands of rows draws several times faster than through drawText.
    const QList<quint32> glyphs = font.raw.glyphIndexesForString(text);
    const bool fallback = glyphs.contains(0u);
    const QList<QPointF> advances = fallback ? QList<QPointF>() : font.raw.advancesForGlyphIndexes(glyphs);
    const qreal advance = fallback ? font.metrics.horizontalAdvance(text) : widthOf(advances);
    // Right alignment puts the end of the text at x + width, and centring splits the spare room in
    // two. A text wider than width starts to the left of x.
    if (align == Align::Right)
        x += width - advance;
    else if (align == Align::Center)
        x += (width - advance) / 2;

    // The collected glyphs are drawn before this text so that earlier texts keep their order
    // beneath it.
    if (fallback) { // a character the font lacks: let text layout find a fallback font
        flush();
        m_painter.setFont(font.font);
        m_painter.drawText(QPointF(x, baseline), text);
        return;
    }
    // Runs are keyed by the address of the Font's raw font. That Font must therefore live until
    // the next flush, and two equal fonts held in different objects make separate runs.
    if (m_pendingFont != &font.raw)
        flush();
    m_pendingFont = &font.raw;
    for (int i = 0; i < glyphs.size(); ++i) {
        m_glyphs.append(glyphs.at(i));
        // Positions are absolute baselines, which is why flush draws the run at (0, 0).
        m_positions.append(QPointF(x, baseline));
        x += advances.at(i).x();
    }
}

void Canvas::drawLines(const Font &font, const QStringList &lines, qreal x, qreal width, qreal top, Align align)
{
    for (int i = 0; i < lines.size(); ++i)
        text(font, lines.at(i), x, width, top + i * font.line() + font.ascent(), align);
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

void Canvas::line(qreal x1, qreal y1, qreal x2, qreal y2, qreal widthMm)
{
    // Pending text is drawn first so that shapes and texts keep the order of the calls.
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

void Canvas::image(const QRectF &box, const QImage &image)
{
    flush();
    // Save and restore keep the smoothing hint from reaching later drawing.
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(box, image);
    m_painter.restore();
}

} // namespace reports
