/*
 * Checks that TextCellDelegate paints a table exactly as Qt's default delegate does. One view is
 * filled with varied cells and grabbed to an image, then given the delegate and grabbed again, and
 * the two images are compared pixel by pixel. The data rows vary the column width, the selected
 * rows, the enabled state and whether the window is ever shown.
 */
#include "forms/textcelldelegate.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// Cells of every kind the lists show: names, numbers on the right, empty cells, accents, texts
// too long for their column, a text with a line break.
QStandardItemModel *cells(QObject *parent)
{
    // Four rows of four texts. Columns 1 and 3 are made right-aligned below, like numbers, and the
    // longest entries overflow a 70 or 90 pixel column.
    const QList<QStringList> rows = {
        {"GRU 50 T", "  8,0", "", "420,00"},
        {"MINIESCAVATORE TAKEUCHI TB 1140 CON BENNA", "  12,5", "ÈLITE IMPIANTI S.R.L. – FORLÌ", "1.234.567,89"},
        {"", "", "PEDERSOLI GIOVANNI+", ""},
        {"Wave AVA Tô", "0", "prima riga\nseconda riga", "-70,00"},
    };
    // rows.size() is a qsizetype, so it is cast for the int row count. The model belongs to parent
    // and is deleted with it.
    auto *model = new QStandardItemModel(int(rows.size()), 4, parent);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 4; ++column) {
            auto *item = new QStandardItem(rows.at(row).at(column));
            if (column == 1 || column == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model->setItem(row, column, item);
        }
    }
    return model;
}

} // namespace

class TestTextCellDelegate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The cells look exactly as the standard delegate draws them, whatever their state.
    void drawsAsTheStandardDelegate_data()
    {
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<QList<int>>("selectedRows");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("shown");
        QTest::newRow("wide columns") << 400 << QList<int>{} << true << true;
        QTest::newRow("narrow columns: texts cut") << 70 << QList<int>{} << true << true;
        QTest::newRow("selected rows") << 90 << QList<int>{1, 3} << true << true;
        QTest::newRow("switched off") << 90 << QList<int>{1} << false << true;
        QTest::newRow("window not active") << 90 << QList<int>{0} << true << false;
    }
    void drawsAsTheStandardDelegate()
    {
        QFETCH(int, columnWidth);
        QFETCH(QList<int>, selectedRows);
        QFETCH(bool, enabled);
        QFETCH(bool, shown);
        QTableView view;
        view.setModel(cells(&view));
        // With word wrap off, a text too long for its column stays on one line and is elided, so
        // the narrow rows test cutting rather than wrapping.
        view.setWordWrap(false);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setSelectionMode(QAbstractItemView::MultiSelection);
        // Without stretching, the last column keeps columnWidth instead of filling the rest of the
        // view, so every column has the row's width.
        view.horizontalHeader()->setStretchLastSection(false);
        for (int column = 0; column < 4; ++column)
            view.setColumnWidth(column, columnWidth);
        // The view gets room beyond the four columns, so all of them are painted in both grabs.
        view.resize(4 * columnWidth + 60, 200);
        for (int row : selectedRows)
            view.selectRow(row);
        view.setEnabled(enabled);
        if (shown) {
            view.show();
            // A shown view is grabbed only once the window is exposed. In the "window not active"
            // row the view is never shown at all.
            QVERIFY(QTest::qWaitForWindowExposed(&view));
        }
        // The reference image is taken before the delegate is installed, so both grabs see the
        // same size, selection and enabled state.
        const QImage standard = view.grab().toImage();
        view.setItemDelegate(new TextCellDelegate(&view));
        const QImage fast = view.grab().toImage();
        QCOMPARE(fast.size(), standard.size());
        // Every differing pixel is counted, so a failure reports how many changed rather than only
        // the first.
        int differing = 0;
        for (int y = 0; y < fast.height(); ++y) {
            for (int x = 0; x < fast.width(); ++x)
                differing += fast.pixel(x, y) != standard.pixel(x, y) ? 1 : 0;
        }
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(TestTextCellDelegate)
#include "tst_textcelldelegate.moc"
