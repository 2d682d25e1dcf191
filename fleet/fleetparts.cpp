#include "fleet/fleetparts.h"

#include "db/query.h"
#include "forms/screenparts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fleet {

QString vehicleDescription(const QString &code)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT DESCRIZIONE FROM ZEB_AUTOMEZZI WHERE CODICE = ?"), {code})
        .trimmed();
}

void addVehicleHeader(QDialog *screen, const QString &code, const QString &description)
{
    auto *header = new QWidget(screen);
    auto *text1 = new QLineEdit(code, header);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setReadOnly(true);
    text1->setFixedWidth(text1->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    auto *caption = new QLabel(QStringLiteral("Automezzo : "), header);
    caption->setBuddy(text1);
    auto *label1 = new QLabel(description, header);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(text1);
    layout->addWidget(label1, 1);
    if (auto *box = qobject_cast<QBoxLayout *>(screen->layout()))
        box->insertWidget(0, header);
}

FieldSearch addFieldSearch(QWidget *field, const QString &buttonName, const QString &buttonText,
                           const QString &labelName)
{
    FieldSearch search;
    auto *grid = qobject_cast<QGridLayout *>(field->parentWidget()->layout());
    const int index = grid ? grid->indexOf(field) : -1;
    if (index < 0)
        return search;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    search.button = commandButton(field->parentWidget(), buttonName, QStringLiteral(".."));
    describeButton(search.button, buttonText);
    search.button->setFixedWidth(search.button->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    search.name = new QLabel(field->parentWidget());
    search.name->setObjectName(labelName);
    grid->addWidget(search.button, row, column + columnSpan);
    grid->addWidget(search.name, row, column + columnSpan + 1);
    QWidget::setTabOrder(field, search.button);
    return search;
}

} // namespace fleet
