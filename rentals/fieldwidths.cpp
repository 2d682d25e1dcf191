/*
 * Fixes the width of each short line edit in a field block (maximum length 1 to 14) at one zero
 * more than that length plus 12 pixels, and each field's search button at its minimum size hint.
 */
#include "rentals/fieldwidths.h"

#include <QLineEdit>
#include <QPushButton>

void fitShortFields(const RecordScreen::FieldBlock &block)
{
    constexpr int shortLength = 14;
    for (const QString &name : block.names()) {
        if (auto *line = qobject_cast<QLineEdit *>(block.field(name))) {
            const int length = line->maxLength();
            if (length > 0 && length <= shortLength)
                line->setFixedWidth(line->fontMetrics().horizontalAdvance(QString(length + 1, QLatin1Char('0'))) + 12);
        }
        if (QPushButton *button = block.button(name))
            button->setFixedWidth(button->minimumSizeHint().width());
    }
}
