/*
 * Paints plain single-line cells of an item view itself, and lays out each text once in a cache so
 * that later repaints reuse it. paint() hands every cell with a check box, an icon, wrapping,
 * focus, editing or a line separator to QStyledItemDelegate. For all other cells it draws the
 * style's background, then takes the layout from laidOut() and draws it in the palette's text
 * colour. laidOut() clears the cache whenever the font changes, because the cache key does not
 * include the font.
 */
#include "forms/textcelldelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

const QTextLayout &TextCellDelegate::laidOut(const QStyleOptionViewItem &item, int width) const
{
    if (item.font != m_font) {
        m_laidOut.clear();
        m_font = item.font;
    }
    const Qt::Alignment alignment = QStyle::visualAlignment(item.direction, item.displayAlignment);
    // The key is the original text, so a text that had to be cut is still found on the next paint
    // under its full text.
    const Key key{item.text, width, int(alignment), item.direction == Qt::RightToLeft};
    if (const QTextLayout *known = m_laidOut.object(key))
        return *known;

    // As the style lays the text out, its glyphs kept for drawing; a text too wide for the cell
    // is cut as the style cuts it ("…" by default).
    auto *layout = new QTextLayout;
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(item.direction);
    textOption.setAlignment(alignment);
    const auto lay = [&](const QString &text) {
        layout->setText(text);
        layout->setFont(item.font);
        layout->setTextOption(textOption);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
        layout->endLayout();
        return line.naturalTextWidth();
    };
    // The text is laid out once in full. Only if its natural width exceeds the cell is it laid out
    // again with the style's elided text, for example "Lunga descri…".
    if (lay(item.text) > width)
        lay(QFontMetrics(item.font).elidedText(item.text, item.textElideMode, width));
    // The layout is stored in the cache and returned from there.
    m_laidOut.insert(key, layout);
    return *layout;
}

void TextCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    constexpr auto others = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
                            | QStyleOptionViewItem::WrapText;
    // These cases need the full item drawing, so the standard delegate paints them from the
    // original option.
    if ((item.features & others) || (item.state & (QStyle::State_HasFocus | QStyle::State_Editing))
        || item.text.contains(QChar::LineSeparator)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = item.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The text is inset from each side by the focus frame's horizontal margin plus one pixel.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
    const QTextLayout *text = item.text.isEmpty() ? nullptr : &laidOut(item, textRect.width());

    // The cell's background and selection, as the style draws them under the text.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);
    if (!text)
        return;

    // The colour group is Disabled when the item is disabled, Inactive when the window is not
    // active, and Normal otherwise. Selected cells use HighlightedText.
    QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QPen pen = painter->pen();
    painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // Only the vertical place is taken from here. The horizontal alignment is already in the
    // layout's text option, whose line spans the whole text width.
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                             text->boundingRect().size().toSize(), textRect);
    text->draw(painter, QPointF(textRect.x(), placed.top()));
    // The painter's pen is restored for whatever is drawn after this cell.
    painter->setPen(pen);
}
