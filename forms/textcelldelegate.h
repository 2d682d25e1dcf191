#pragma once

#include <QCache>
#include <QFont>
#include <QStyledItemDelegate>
#include <QTextLayout>

// Draws a cell of one line of plain text as the standard delegate does, but lays its text out
// once, and keeps the layout for the next time the same text is drawn as wide: the style lays
// a text out four times to place, measure, cut and draw it, which is most of the time a list of
// hundreds of rows takes to paint. A cell with anything else (an icon, a check box, wrapped
// text, the focus) is left to the standard delegate.
class TextCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Key {
        QString text;
        int width = 0;
        int alignment = 0;
        bool rightToLeft = false;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.width, key.alignment, key.rightToLeft);
        }
    };
    const QTextLayout &laidOut(const QStyleOptionViewItem &item, int width) const;

    mutable QFont m_font;
    mutable QCache<Key, QTextLayout> m_laidOut{1000};
};
