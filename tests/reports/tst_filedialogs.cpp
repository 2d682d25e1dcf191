/*
 * Checks that the file dialog opened by chooseSaveFile shows Italian texts after
 * installItalianQtTexts, and that the print dialog's texts translate. The save dialog is modal, so
 * chooseSaveFile does not return while it is open. whenListed therefore schedules its check with a
 * zero-delay timer that runs inside the dialog's event loop. The check waits for the listing,
 * reads the headers, cells, labels, buttons and name field, and then rejects the dialog.
 * chooseSaveFile then returns an empty string.
 */
#include "reports/filedialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

using namespace reports;

namespace {

// Runs check on the file dialog once it lists the folder's files, then closes it.
void whenListed(const QString &file, const std::function<void(QFileDialog &, QTreeView &, int row)> &check)
{
    // The timer fires only once the modal loop is running, after whenListed has returned. For that
    // reason the lambda holds copies of file and check.
    QTimer::singleShot(0, [file, check] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(list);
        int row = -1;
        // The folder is listed asynchronously, so the loop is polled for up to 10 seconds. row
        // ends as the index of the last entry whose name matches.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QModelIndex root = list->rootIndex();
                for (int r = 0; r < list->model()->rowCount(root); ++r) {
                    if (list->model()->index(r, 0, root).data().toString() == file)
                        row = r;
                }
                return row >= 0;
            }(),
            10000);
        check(*dialog, *list, row);
        dialog->reject();
    });
}

QString cell(QTreeView &list, int row, int column)
{
    // Rows are read under the view's root index, the folder being shown, not the model's top
    // level.
    return list.model()->index(row, column, list.rootIndex()).data().toString();
}

} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // This runs once before the tests, so every dialog below uses the Italian texts.
    void initTestCase() { installItalianQtTexts(); }

    // Column titles, labels, buttons, the type of a folder, dates and sizes: all Italian,
    // whatever the system's language.
    void saveDialogSpeaksItalian()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Scadenzario bollo 01-03-2026.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 1536 bytes is 1.5 × 1024, expected as "1,5 kB" with the Italian decimal comma.
        file.write(QByteArray(1536, 'x'));
        file.close();
        QVERIFY(file.open(QIODevice::ReadWrite)); // the time is set after the writing is done
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
        file.close();
        // The folder gives a row whose type column must read "Cartella".
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Archivio")));

        QStringList seen;
        whenListed(QStringLiteral("Scadenzario bollo 01-03-2026.pdf"), [&](QFileDialog &dialog, QTreeView &list, int row) {
            for (int column = 0; column < 4; ++column)
                seen << list.model()->headerData(column, Qt::Horizontal).toString();
            // Columns 1 and 3 of the file's row hold its size and its modification date.
            seen << cell(list, row, 1) << cell(list, row, 3);
            for (int r = 0; r < list.model()->rowCount(list.rootIndex()); ++r) {
                if (cell(list, r, 0) == QLatin1String("Archivio"))
                    seen << cell(list, r, 2);
            }
            seen << dialog.findChild<QLabel *>(QStringLiteral("fileNameLabel"))->text()
                 << dialog.findChild<QLabel *>(QStringLiteral("fileTypeLabel"))->text();
            const auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            for (QAbstractButton *button : buttons->buttons())
                seen << button->text();
            seen << dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        });
        // The suggested name names a file that does not exist. The name field is expected to show
        // it rather than the file that is listed.
        const QString chosen = chooseSaveFile(nullptr, QStringLiteral("Salva il report in PDF"),
                                              dir.filePath(QStringLiteral("Scadenzario polizze 13-12-2026.pdf")),
                                              QStringLiteral("Documenti PDF (*.pdf)"));
        QVERIFY(chosen.isEmpty()); // closed without choosing
        // The order is: four column titles, size, date, folder type, two labels, the buttons in
        // the box's order, then the name field.
        QCOMPARE(seen, (QStringList{"Nome", "Dimensione", "Tipo", "Data di modifica", "1,5 kB", "05/03/2026 14:07",
                                    "Cartella", "&Nome del file:", "File di tipo:", "&Salva", "Annulla",
                                    "Scadenzario polizze 13-12-2026.pdf"}));
    }

    // Texts of the print dialog that Qt's own Italian translation leaves in English.
    void printDialogTexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("italian");
        QTest::newRow("page list") << "QPrintSettingsOutput" << "Pages" << "Pagine";
        QTest::newRow("both sides") << "QPrintSettingsOutput" << "Double Sided Printing" << "Stampa fronte/retro";
        // This row covers a text Qt's own translation already handles, so the check also passes
        // for texts the program does not add.
        QTest::newRow("translated by Qt") << "QPrintSettingsOutput" << "Pages from" << "Pagine da";
    }
    void printDialogTexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, italian);
        // The lookup uses the widget's class as the context, just as the print dialog's own texts
        // do.
        QCOMPARE(QCoreApplication::translate(context.toLatin1(), english.toLatin1()), italian);
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
