/*
 * Checks the screen helpers: how compareCells orders cell texts, how a rowGrid fits its columns to
 * content and room, shows a cut cell's text, sorts from its headings, copies selected rows and
 * shows its empty text, and how command buttons, content labels and the disabled palette behave.
 * The Grid helper builds an active window holding a six-column rowGrid, and its fill replaces
 * every row and then processes events so the grid can refit before the checks read widths. The
 * colour helpers compute the WCAG contrast ratio that the disabled palette must reach.
 */
#include "forms/gridorder.h"
#include "forms/gridview.h"
#include "forms/screenparts.h"
#include "support/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

// A list of the day's documents in a window of the given width.
struct Grid {
    // Stops the whole run if the window cannot be made active, since the widths, clicks, focus and
    // tooltips below need a shown, active window.
    explicit Grid(int width)
    {
        auto *layout = new QVBoxLayout(&window);
        table = rowGrid(&window, QStringLiteral("Grid2"), QStringLiteral("Documenti"),
                        {{QStringLiteral("Id")}, {QStringLiteral("Data")}, {QStringLiteral("Cliente")},
                         {QStringLiteral("Commessa")}, {QStringLiteral("Riferimento")}, {QStringLiteral("Attività")}});
        layout->addWidget(table);
        window.resize(width, 300);
        if (!showActive(&window))
            qFatal("window not active");
    }
    void fill(const QList<QStringList> &rows)
    {
        // Clearing the items and dropping the row count to zero first means no cell from an
        // earlier fill survives into the new rows.
        table->clearContents();
        table->setRowCount(0);
        table->setRowCount(int(rows.size()));
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows.at(row).size(); ++column)
                table->setItem(row, column, new QTableWidgetItem(rows.at(row).at(column)));
        }
        QCoreApplication::processEvents(); // the list fits itself once filled
    }
    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < table->rowCount(); ++row)
            cells << table->item(row, c)->text();
        return cells;
    }
    // The width that shows a column's heading and every cell whole.
    int whole(int c) const
    {
        // The cast calls sizeHintForColumn through QAbstractItemView, where it is public; the
        // virtual call still reaches the table's own version.
        return std::max(static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(c),
                        table->horizontalHeader()->sectionSizeHint(c));
    }
    int total() const
    {
        int sum = 0;
        for (int c = 0; c < table->columnCount(); ++c)
            sum += table->columnWidth(c);
        return sum;
    }
    void clickHeading(int c) const
    {
        QHeaderView *header = table->horizontalHeader();
        // Clicks the middle of the section in header viewport coordinates, so the click lands on
        // column c even if the header is scrolled.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2));
    }

    QWidget window;
    QTableWidget *table = nullptr;
};

// The ids sort differently as text and as numbers (100 before 12 before 7 as text), the dates
// differ by year, one name starts with an accented letter and one is lower case, and the last two
// columns are empty.
const QList<QStringList> documents = {
    {"12", "09/01/2019", "ZETA COSTRUZIONI GENERALI E MOVIMENTO TERRA S.R.L.", "PONTE SUL FIUME PO - LOTTO 2", "", ""},
    {"7", "10/01/2018", "ÈLITE IMPIANTI", "CAPANNONE", "", ""},
    {"100", "02/03/2019", "alfa scavi", "STRADA PROVINCIALE 12 - ALLARGAMENTO", "", ""},
};

double luminance(const QColor &colour)
{
    // Linearises an sRGB channel in 0..1 before weighting, as the WCAG relative luminance formula
    // does.
    const auto channel = [](double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    // Ranges from 1 for equal colours to 21 for black on white; the tests below ask for at least
    // 4.5.
    return (std::max(luminance(a), luminance(b)) + 0.05) / (std::min(luminance(a), luminance(b)) + 0.05);
}

int sign(int value)
{
    // Reduces any comparison result to -1, 0 or 1 so rows can state the expected order only.
    return (value > 0) - (value < 0);
}

} // namespace

class TestScreenParts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");

        // numbers by value, in the Italian way of writing them
        QTest::newRow("ids") << "9" << "10" << -1;
        QTest::newRow("codes") << "000012" << "000003" << 1;
        // The dot groups thousands and the comma marks decimals, so 1234.50 is larger than 999.99.
        QTest::newRow("amounts") << "1.234,50" << "999,99" << 1;
        QTest::newRow("negative") << "-5" << "3" << -1;
        QTest::newRow("hours") << "0.3" << "12.5" << -1;
        // dates by date, not by their text
        QTest::newRow("dates") << "20/01/2019" << "05/11/2018" << 1;
        // texts in Italian order, case aside
        QTest::newRow("accent after d") << "ÈLITE" << "DELTA" << 1;
        // È sorts as E, so it lands between D and F.
        QTest::newRow("accent before f") << "ÈLITE" << "FORLÌ" << -1;
        QTest::newRow("case") << "alfa scavi" << "ALFA SCAVI" << 0;
        // The number inside the text is compared by value, so 50 comes before 100.
        QTest::newRow("number in a name") << "GRU 50" << "GRU 100" << -1;
        // an empty cell first; numbers, then dates, then texts
        QTest::newRow("empty") << "" << "0" << -1;
        QTest::newRow("number and date") << "5" << "01/01/2019" << -1;
        QTest::newRow("date and text") << "01/01/2019" << "ABETE" << -1;
    }
    void cellOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // Comparing both ways also checks that swapping the cells flips the sign, and that equal
        // cells give zero both ways.
        QCOMPARE(sign(compareCells(a, b)), order);
        QCOMPARE(sign(compareCells(b, a)), -order);
    }

    // Narrow: ids and dates whole, the long names sharing the room, nothing pushed out of sight;
    // wide: the last column takes the room to spare.
    void columnsFitContentAndRoom()
    {
        Grid narrow(600);
        narrow.fill(documents);
        // Room is the viewport width, which excludes the frame and any vertical scroll bar.
        const int room = narrow.table->viewport()->width();
        QVERIFY(narrow.total() <= room);
        QVERIFY(!narrow.table->horizontalScrollBar()->isVisible());
        QCOMPARE(narrow.table->columnWidth(0), narrow.whole(0));
        QCOMPARE(narrow.table->columnWidth(1), narrow.whole(1));
        // The client names are cut, and the client and job columns get equal shares of what ids
        // and dates leave.
        QVERIFY(narrow.table->columnWidth(2) < narrow.whole(2));
        QCOMPARE(narrow.table->columnWidth(2), narrow.table->columnWidth(3));
        // The reference column has only empty cells, so its heading alone sets its width.
        QCOMPARE(narrow.table->columnWidth(4), narrow.table->horizontalHeader()->sectionSizeHint(4));

        Grid wide(1300);
        wide.fill(documents);
        // Every column but the last is whole at this width; the last one takes the rest, so the
        // sum matches the viewport exactly.
        for (int c = 0; c < 5; ++c)
            QCOMPARE(wide.table->columnWidth(c), wide.whole(c));
        QCOMPARE(wide.total(), wide.table->viewport()->width());

        // a column widened by the user keeps its width until new rows come
        wide.table->horizontalHeader()->resizeSection(4, 300);
        wide.window.resize(1200, 300);
        QCoreApplication::processEvents();
        QCOMPARE(wide.table->columnWidth(4), 300);
        wide.fill(documents);
        QCOMPARE(wide.table->columnWidth(4), wide.whole(4));
    }

    // The widest cell sets its column's width wherever it is in a long list, even when it has
    // fewer characters than the others.
    void widestCellFoundAnywhere_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("widest");
        QTest::newRow("first of many") << 1500 << 0;
        QTest::newRow("far down a long list") << 1500 << 1400;
        QTest::newRow("last of a few") << 4 << 3;
    }
    void widestCellFoundAnywhere()
    {
        QFETCH(int, rows);
        QFETCH(int, widest);
        Grid grid(1300);
        // Twenty-four i characters are meant to be narrower than fourteen W characters; the check
        // below confirms that in the current font before the width is tested.
        QList<QStringList> cells(rows, QStringList{"1", "01/01/2019", "iiiiiiiiiiiiiiiiiiiiiiii", "", "", ""});
        cells[widest][2] = QStringLiteral("WWWWWWWWWWWWWW");
        grid.fill(cells);
        QTableWidget *table = grid.table;
        QVERIFY(table->fontMetrics().horizontalAdvance(cells.at(widest).at(2))
                > table->fontMetrics().horizontalAdvance(cells.at(widest == 0 ? 1 : 0).at(2)));
        // The expected width is that one cell's size hint plus one pixel, so the grid must measure
        // the cell wherever it lies, even at row 1400 of 1500.
        QCOMPARE(table->columnWidth(2), table->sizeHintForIndex(table->model()->index(widest, 2)).width() + 1);
    }

    // A column the header stretches shares the room the others leave; those stay whole.
    void stretchedColumnsShareWhatIsLeft()
    {
        Grid grid(700);
        QHeaderView *header = grid.table->horizontalHeader();
        header->setSectionResizeMode(2, QHeaderView::Stretch);
        header->setSectionResizeMode(3, QHeaderView::Stretch);
        QList<QStringList> rows = documents;
        // Gives the last column real content so it too has a whole width to keep.
        rows[0][5] = QStringLiteral("MONTAGGIO GRU A TORRE E CARPENTERIA");
        grid.fill(rows);
        for (int c : {0, 1, 4, 5})
            QCOMPARE(grid.table->columnWidth(c), grid.whole(c));
        QVERIFY(grid.table->columnWidth(2) < grid.whole(2));
        // The two stretched columns may differ by one pixel when the room left is odd.
        QVERIFY(qAbs(grid.table->columnWidth(2) - grid.table->columnWidth(3)) <= 1);
        QCOMPARE(grid.total(), grid.table->viewport()->width());
    }

    // A cut cell tells its whole text when the pointer rests on it.
    void cutCellShowsItsText()
    {
        Grid grid(600);
        grid.fill(documents);
        // Sends a tooltip help event at the centre of the cell, with its global position, as a
        // resting pointer would.
        const auto hover = [&](int row, int column) {
            const QPoint at = grid.table->visualRect(grid.table->model()->index(row, column)).center();
            QHelpEvent help(QEvent::ToolTip, at, grid.table->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(grid.table->viewport(), &help);
        };
        hover(0, 2);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), documents.at(0).at(2));
        hover(0, 0);
        // Waits, because the tooltip may hide only after a delay; the short id fits, so it shows
        // no tooltip.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void headingSortsAndReverses()
    {
        Grid grid(1000);
        grid.fill(documents);
        // The current row holds the document with id 12; sorting must carry it along to its new
        // position.
        grid.table->setCurrentCell(0, 0);
        grid.clickHeading(2);
        // Case is ignored, so the lower-case alfa comes first, then ÈLITE, then ZETA, giving ids
        // 100, 7, 12.
        QCOMPARE(grid.column(2).at(0), QStringLiteral("alfa scavi"));
        QCOMPARE(grid.column(0), (QStringList{"100", "7", "12"}));
        QCOMPARE(grid.table->currentRow(), 2); // still on the same document
        QCOMPARE(grid.table->horizontalHeader()->sortIndicatorSection(), 2);
        // A second click on the same heading reverses to ZETA, ÈLITE, alfa.
        grid.clickHeading(2);
        QCOMPARE(grid.column(0), (QStringList{"12", "7", "100"}));
        QCOMPARE(grid.table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        grid.clickHeading(1);
        // By date the 2018 row comes first, though as text 02/03/2019 would lead.
        QCOMPARE(grid.column(1), (QStringList{"10/01/2018", "09/01/2019", "02/03/2019"}));
        grid.clickHeading(0);
        // Ids by value give 7, 12, 100, not the text order 100, 12, 7.
        QCOMPARE(grid.column(0), (QStringList{"7", "12", "100"}));
        // the rows of another day come in the order the user chose
        grid.fill({documents.at(2), documents.at(0)});
        QCOMPARE(grid.column(0), (QStringList{"12", "100"}));
    }

    void copiesTheSelectedRows()
    {
        Grid grid(1000);
        grid.fill(documents);
        // The hidden job column is left out of the copy, so each row has five tab-separated fields
        // ending in a newline, and only rows 0 and 2 appear.
        grid.table->setColumnHidden(3, true);
        grid.table->selectRow(0);
        grid.table->selectionModel()->select(grid.table->model()->index(2, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QString expected = QStringLiteral("12\t09/01/2019\tZETA COSTRUZIONI GENERALI E MOVIMENTO TERRA S.R.L.\t\t\n"
                                                "100\t02/03/2019\talfa scavi\t\t\n");
        QCOMPARE(copiedRows(grid.table), expected);
        grid.table->setFocus();
        // Ctrl+C on the focused grid must put the same text on the clipboard.
        QTest::keyClick(grid.table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    void emptyListSaysSo()
    {
        Grid grid(800);
        // The empty text shows only while the list has no rows and the text itself is not empty.
        setEmptyText(grid.table, QStringLiteral("Nessun documento in questo giorno"));
        QCOMPARE(emptyTextShown(grid.table), QStringLiteral("Nessun documento in questo giorno"));
        grid.fill(documents);
        QCOMPARE(emptyTextShown(grid.table), QString());
        grid.fill({});
        QCOMPARE(emptyTextShown(grid.table), QStringLiteral("Nessun documento in questo giorno"));
        setEmptyText(grid.table, QString());
        QCOMPARE(emptyTextShown(grid.table), QString());
    }

    // While a record is being edited its list is switched off, and stays legible.
    void switchedOffListIsLegible()
    {
        Grid grid(800);
        const QPalette palette = grid.table->palette();
        // Both the disabled text on its base and the disabled selection must reach a 4.5:1
        // contrast.
        QVERIFY(contrast(palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Disabled, QPalette::Base))
                >= 4.5);
        QVERIFY(contrast(palette.color(QPalette::Disabled, QPalette::HighlightedText),
                         palette.color(QPalette::Disabled, QPalette::Highlight))
                >= 4.5);
    }

    void enterPressesTheFocusedCommand()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        QPushButton *first = commandButton(&dialog, QStringLiteral("cmdadd"), QStringLiteral("&Aggiungi"));
        QPushButton *second = commandButton(&dialog, QStringLiteral("cmdclose"), QStringLiteral("&Uscita"));
        layout->addWidget(first);
        layout->addWidget(second);
        QStringList pressed;
        connect(first, &QPushButton::clicked, [&] { pressed << QStringLiteral("add"); });
        connect(second, &QPushButton::clicked, [&] { pressed << QStringLiteral("close"); });
        QVERIFY(showActive(&dialog));
        second->setFocus();
        // Return on the focused close button presses it; the keypad Enter on the add button
        // presses that one.
        QTest::keyClick(second, Qt::Key_Return);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Enter, Qt::KeypadModifier);
        second->setEnabled(false);
        // A disabled button ignores Return, so exactly two presses are recorded, in order.
        QTest::keyClick(second, Qt::Key_Return);
        QCOMPARE(pressed, (QStringList{"close", "add"}));
        // Enter must not close the dialog, as a dialog's default button would otherwise do.
        QVERIFY(dialog.isVisible());
    }

    // What a content label shows is what assistive tools read.
    void contentLabelReadsItsContent()
    {
        QWidget parent;
        QLabel *label = contentLabel(&parent, QStringLiteral("lblragsoc"), QStringLiteral("Cliente"));
        label->setText(QStringLiteral("ALFA SCAVI"));
        QCOMPARE(label->objectName(), QStringLiteral("lblragsoc"));
        // The accessible name stays empty so assistive tools read the shown text, while the
        // caption goes into the description.
        QCOMPARE(label->accessibleName(), QString());
        QCOMPARE(label->accessibleDescription(), QStringLiteral("Cliente"));
    }
};

QTEST_MAIN(TestScreenParts)
#include "tst_screenparts.moc"
