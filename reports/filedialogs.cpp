/*
 * Shows Qt's own file dialog with an Italian locale and a proxy model that rewrites the detail
 * view's size and date columns. One helper serves both saving and opening and returns the chosen
 * path, or an empty string on cancel. installItalianQtTexts installs Qt's Italian catalogue when
 * it is found, then a fixed translator that supplies a few texts the catalogue lacks.
 */
#include "reports/filedialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTreeView>

namespace reports {
namespace {

// A single locale serves the proxy's formatting, the dialog and the loading of the catalogue.
const QLocale italian(QLocale::Italian, QLocale::Italy);

// The file list as Qt's model gives it, with the modification time and the size written the
// Italian way: the model itself writes them in the system's language, which on an office
// computer set up in English would not be Italian.
class ItalianFileList final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the display text of column 1 (size) and column 3 (date modified) changes; every other
    // role and column passes through unchanged.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case 1:
            // Folders show an empty size. Files use traditional 1024-based units with one decimal,
            // written with the Italian decimal comma.
            return files->isDir(source)
                ? QVariant(QString())
                : QVariant(italian.formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat));
        case 3:
            return italian.toString(files->lastModified(source), QStringLiteral("dd/MM/yyyy HH:mm"));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

QString choose(QWidget *parent, const QString &caption, const QString &path, const QString &filter, bool save)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    // The proxy model and the tree-view lookup below only take effect on Qt's widget dialog, so
    // the native dialog is turned off.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLocale(italian);
    dialog.setProxyModel(new ItalianFileList(&dialog));
    dialog.setViewMode(QFileDialog::Detail);
    // Wide enough for whole names, sizes, types and dates.
    dialog.resize(920, 560);
    // The tree view is found by its object name; if it is not there, the default column widths
    // stay.
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        const int widths[] = {400, 90, 170, 130};
        for (int column = 0; column < 4; ++column)
            list->header()->resizeSection(column, widths[column]);
    }
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The suffix, folder and file name all come from the suggested path, so a name typed
        // without an extension gets the suggested one.
        dialog.setDefaultSuffix(QFileInfo(path).suffix());
        dialog.setDirectory(QFileInfo(path).absolutePath());
        dialog.selectFile(QFileInfo(path).fileName());
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // When opening, the given path is used directly as the starting folder.
        dialog.setDirectory(path);
    }
    // Cancelling, or accepting with nothing selected, gives an empty string. Only the first
    // selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Texts of Qt's dialogs that its Italian translation lacks.
class ItalianSupplement final : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Reports itself as non-empty because it loads no file; its texts live in the table below.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // The lookup key is "context|source". An unknown key returns an empty string, which Qt
        // takes as no translation, so it asks the next translator.
        const QString key = QLatin1String(context) + QLatin1Char('|') + QLatin1String(sourceText);
        return texts().value(key);
    }

private:
    static const QHash<QString, QString> &texts()
    {
        // A function-local static, built once on first use.
        static const QHash<QString, QString> table = {
            {"QAbstractFileIconProvider|Folder", "Cartella"},
            {"QAbstractFileIconProvider|File", "File"},
            {"QAbstractFileIconProvider|Drive", "Unità"},
            {"QFileSystemModel|%1 File", "File %1"},
            {"QPrintSettingsOutput|Pages", "Pagine"},
            {"QPrintSettingsOutput|Specify pages or ranges separated by commas. Ranges are specified by two numbers "
             "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Pagine o intervalli separati da virgole; un intervallo è dato da due numeri separati da un trattino. "
             "Per esempio 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9."},
            {"QPrintSettingsOutput|Double Sided Printing", "Stampa fronte/retro"},
            {"QPrintSettingsOutput|Off", "No"},
            {"QPrintSettingsOutput|Long side binding", "Rilegatura sul lato lungo"},
            {"QPrintSettingsOutput|Short side binding", "Rilegatura sul lato corto"},
        };
        return table;
    }
};

} // namespace

QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedPath, const QString &filter)
{
    return choose(parent, caption, suggestedPath, filter, true);
}

QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return choose(parent, caption, folder, filter, false);
}

void installItalianQtTexts()
{
    auto *qtTexts = new QTranslator(qApp);
    // Looks for the qtbase catalogue for the Italian locale in Qt's translations folder. If none
    // is found, only the supplement is installed.
    if (qtTexts->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    // Installed last, asked first: only the texts it holds.
    QCoreApplication::installTranslator(new ItalianSupplement(qApp));
}

} // namespace reports
