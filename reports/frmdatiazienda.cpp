/*
 * A dialog that edits the company's identity record: nine line edits and a logo preview are filled
 * from the company database and written back on save. The line edits are built in the order of a
 * single table, and load(), shown() and the tax field indices all rely on that same order. After
 * filling the fields, load() stores shown() in m_loaded, so reject() can tell a real edit from
 * what was read and ask before dropping it. The logo is kept in m_logo as image bytes, either as
 * read or as made by logoData, and showLogo() redraws the preview from them. save() checks the
 * company name, then the tax numbers, and closes only once the database write succeeds.
 */
#include "reports/frmdatiazienda.h"

#include "db/connections.h"
#include "db/dberror.h"
#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "reports/filedialogs.h"
#include "reports/taxnumbers.h"

#include <QBuffer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace reports {
namespace {

const QString title = QStringLiteral("Dati azienda");
const QString attenzione = QStringLiteral("Attenzione!");
// Places of the two tax numbers among the fields.
constexpr int vatField = 5;
// Counting from 0 in the constructor's field table, index 5 is txtPartitaIva and 6 is txtCodFisc;
// reordering that table means moving both constants.
constexpr int taxCodeField = 6;

// The default ImageChooser used by the shorter constructor: it opens in the user's pictures
// folder, shows common image formats, and returns what chooseOpenFile gives, empty when cancelled.
QString chooseImageFile(QWidget *parent)
{
    return chooseOpenFile(parent, QStringLiteral("Scegli il logo dell'azienda"),
                          QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                          QStringLiteral("Immagini (*.png *.jpg *.jpeg *.bmp *.gif)"));
}

} // namespace

// setAutoTransform applies the orientation stored in the file, so a photo taken sideways is stored
// upright. An image is scaled only when it is wider than 1600 or taller than 600, and it keeps its
// aspect: 3200x600 becomes 1600x300 and 800x1200 becomes 400x600, while 1000x400 stays as it is.
// An unreadable file gives empty data, which chooseLogo takes as a refusal.
QByteArray logoData(const QString &imageFile)
{
    QImageReader reader(imageFile);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // About 25 mm high at 600 dpi is all a page asks: the record stays small for every
    // workstation that reads it.
    const QSize largest(1600, 600);
    if (image.width() > largest.width() || image.height() > largest.height())
        image = image.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Whatever format was read, the stored bytes are PNG.
    image.save(&buffer, "PNG");
    return data;
}

FrmDatiAzienda::FrmDatiAzienda(ProgramState &state, Dialogs &dialogs, QWidget *parent)
    : FrmDatiAzienda(state, dialogs, chooseImageFile, parent)
{
}

// The chooser is injectable: any function that returns a file path, or empty for no choice, can
// stand in for the file dialog.
FrmDatiAzienda::FrmDatiAzienda(ProgramState &state, Dialogs &dialogs, ImageChooser chooseImage, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_chooseImage(std::move(chooseImage))
{
    setObjectName(QStringLiteral("frmdatiazienda"));
    setWindowTitle(title);
    auto *behaviour = new FieldBehaviour(state.workingYear, {}, this);

    m_form = new QFormLayout;
    // Each entry holds the object name, the caption with its & mnemonic and the maximum length.
    // load() and shown() map record members by position in this order, so the order must not
    // change on its own.
    const QList<std::tuple<const char *, const char *, int>> fields = {{"txtRagSoc", "Ragione &sociale:", 100},
                                                                       {"txtIndirizzo", "&Indirizzo:", 100},
                                                                       {"txtCap", "C&AP:", 10},
                                                                       {"txtCitta", "&Città:", 50},
                                                                       {"txtProvincia", "Pro&vincia:", 4},
                                                                       {"txtPartitaIva", "&Partita IVA:", 16},
                                                                       {"txtCodFisc", "Codice &fiscale:", 16},
                                                                       {"txtTelefono", "&Telefono:", 50},
                                                                       {"txtEmail", "&E-mail:", 100}};
    for (const auto &[name, caption, length] : fields) {
        // Captions are decoded as UTF-8 because some contain accented letters, such as "Città".
        QLineEdit *field = addField(QString::fromLatin1(name), QString::fromUtf8(caption), length);
        behaviour->install(field);
    }
    setFieldTag(m_fields.first(), QStringLiteral("OBB"));
    // Index 4 is txtProvincia, the province field.
    setUpperCaseOnLeave(m_fields.at(4), true);
    // The company name field gets room for about 36 wide letters, which also widens the form's
    // field column.
    m_fields.first()->setMinimumWidth(m_fields.first()->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 36);

    // The logo as it will print, with its commands beside it.
    m_logoView = new QLabel(this);
    m_logoView->setObjectName(QStringLiteral("imgLogo"));
    m_logoView->setFrameShape(QFrame::StyledPanel);
    m_logoView->setAlignment(Qt::AlignCenter);
    m_logoView->setFixedSize(260, 100);
    QPushButton *choose = commandButton(this, QStringLiteral("cmdScegliLogo"), QStringLiteral("Scegli il &logo..."));
    m_removeLogo = commandButton(this, QStringLiteral("cmdTogliLogo"), QStringLiteral("Togli il l&ogo"));
    connect(choose, &QPushButton::clicked, this, &FrmDatiAzienda::chooseLogo);
    // Removing only clears the logo in memory; the record changes only on save. showLogo() then
    // disables this button, since there is no image left to show.
    connect(m_removeLogo, &QPushButton::clicked, this, [this] {
        m_logo.clear();
        showLogo();
    });
    auto *logoCommands = new QVBoxLayout;
    logoCommands->addWidget(choose);
    logoCommands->addWidget(m_removeLogo);
    logoCommands->addStretch(1);
    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logoView);
    logoRow->addLayout(logoCommands);
    logoRow->addStretch(1);
    auto *logoLabel = new QLabel(QStringLiteral("Logo:"), this);
    logoLabel->setBuddy(choose);
    m_form->addRow(logoLabel, logoRow);

    auto *hint =
        new QLabel(QStringLiteral("Questi dati compaiono in testa alle stampe e come mittente sui DDT."), this);
    hint->setObjectName(QStringLiteral("lblNota"));
    hint->setWordWrap(true);

    QPushButton *saveButton = commandButton(this, QStringLiteral("cmdupdate"), QStringLiteral("&Registra"));
    QPushButton *cancelButton = commandButton(this, QStringLiteral("cmdclose"), QStringLiteral("Ann&ulla"));
    connect(saveButton, &QPushButton::clicked, this, &FrmDatiAzienda::save);
    connect(cancelButton, &QPushButton::clicked, this, &FrmDatiAzienda::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    // addField() already chained the line edits in tab order, so Tab continues from the last one
    // through the logo buttons and then Save and Cancel.
    QWidget *previous = m_fields.last();
    for (QWidget *next : {static_cast<QWidget *>(choose), static_cast<QWidget *>(m_removeLogo),
                          static_cast<QWidget *>(saveButton), static_cast<QWidget *>(cancelButton)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    load();
    placeWindow(this);
    m_fields.first()->setFocus();
}

QLineEdit *FrmDatiAzienda::addField(const QString &name, const QString &caption, int maxLength)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    auto *label = new QLabel(caption, this);
    label->setBuddy(field);
    m_form->addRow(label, field);
    // Each new field follows the previous one in tab order, so Tab walks the form top to bottom.
    if (!m_fields.isEmpty())
        setTabOrder(m_fields.last(), field);
    m_fields << field;
    return field;
}

void FrmDatiAzienda::load()
{
    try {
        // On a read error the message is shown and m_loaded keeps the value it had, so the dialog
        // still opens and the fields show that value.
        m_loaded = readCompanyIdentity(db::company());
    } catch (const db::DbError &error) {
        m_dialogs.message(QStringLiteral("Impossibile leggere i dati dell'azienda:\n") + error.message(),
                          Dialogs::Icon::Critical, QStringLiteral("Errore"));
    }
    // This array must match the constructor's field table one for one; the loop below runs over
    // all nine fields.
    const QString values[] = {m_loaded.ragsoc,        m_loaded.indirizzo, m_loaded.cap,
                              m_loaded.citta,         m_loaded.provincia, m_loaded.partitaIva,
                              m_loaded.codiceFiscale, m_loaded.telefono,  m_loaded.email};
    for (int i = 0; i < m_fields.size(); ++i) {
        m_fields.at(i)->setText(values[i]);
        // The cursor is put at the start so a long value shows its beginning, not its end.
        m_fields.at(i)->setCursorPosition(0);
    }
    m_logo = m_loaded.logo;
    showLogo();
    // The fields trim nothing but do cut text at their maximum length, and shown() trims.
    // Comparing later against the raw record would make reject() see a change the user never made,
    // so the baseline is taken as the fields now hold it.
    m_loaded = shown(); // as the fields hold it, to tell a change from what was read
}

CompanyIdentity FrmDatiAzienda::shown() const
{
    CompanyIdentity identity;
    QString *values[] = {&identity.ragsoc,        &identity.indirizzo, &identity.cap,
                         &identity.citta,         &identity.provincia, &identity.partitaIva,
                         &identity.codiceFiscale, &identity.telefono,  &identity.email};
    // Every value is trimmed, so spaces alone count as empty; save() relies on this for its
    // required-name check.
    for (int i = 0; i < m_fields.size(); ++i)
        *values[i] = m_fields.at(i)->text().trimmed();
    identity.logo = m_logo;
    return identity;
}

void FrmDatiAzienda::showLogo()
{
    QImage image;
    image.loadFromData(m_logo);
    // A null image covers both an empty logo and bytes that do not decode; either way the
    // placeholder text is shown.
    if (image.isNull()) {
        m_logoView->setPixmap(QPixmap());
        m_logoView->setText(QStringLiteral("Nessun logo"));
        m_logoView->setAccessibleName(QStringLiteral("Logo: nessuno"));
    } else {
        // The image is fitted into the label minus a 4-pixel border on each side: the 260x100
        // label leaves 252x92, so a 1600x300 logo shows at 252x47.
        const QSize room = m_logoView->size() - QSize(8, 8);
        m_logoView->setPixmap(QPixmap::fromImage(image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // The accessible name gives the stored size in pixels, not the scaled size shown.
        m_logoView->setAccessibleName(
            QStringLiteral("Logo: immagine di %1 per %2 punti").arg(image.width()).arg(image.height()));
    }
    m_removeLogo->setEnabled(!image.isNull());
}

void FrmDatiAzienda::chooseLogo()
{
    const QString file = m_chooseImage(this);
    // An empty path means the user cancelled, and the current logo stays as it is.
    if (file.isEmpty())
        return;
    const QByteArray data = logoData(file);
    if (data.isEmpty()) {
        m_dialogs.message(QStringLiteral("Il file scelto non è un'immagine leggibile:\n") + file,
                          Dialogs::Icon::Information, attenzione);
        return;
    }
    m_logo = data;
    showLogo();
}

void FrmDatiAzienda::save()
{
    const CompanyIdentity identity = shown();
    if (identity.ragsoc.isEmpty()) {
        m_dialogs.message(QStringLiteral("Ragione sociale non inserita"), Dialogs::Icon::Information, attenzione);
        m_fields.first()->setFocus();
        return;
    }
    // Both print on every delivery note: a mistyped one is refused here rather than there.
    const TaxNumbersRefusal refusal = controllaNumeriFiscali(identity.partitaIva, identity.codiceFiscale);
    // A non-empty message means the numbers were refused; partitaIva tells which field to focus,
    // the VAT one when true and the tax code one otherwise.
    if (!refusal.message.isEmpty()) {
        m_dialogs.message(refusal.message, Dialogs::Icon::Information, attenzione);
        m_fields.at(refusal.partitaIva ? vatField : taxCodeField)->setFocus();
        return;
    }
    try {
        // If the write fails, the dialog stays open with every edit intact so the user can try
        // again.
        saveCompanyIdentity(db::company(), identity);
    } catch (const db::DbError &error) {
        m_dialogs.message(QStringLiteral("I dati dell'azienda non sono stati registrati:\n") + error.message(),
                          Dialogs::Icon::Critical, QStringLiteral("Errore"));
        return;
    }
    // After saving, the stored values become the new baseline, so they count as unchanged.
    m_loaded = identity;
    m_dialogs.message(QStringLiteral("Dati azienda registrati."), Dialogs::Icon::Information, title);
    accept();
}

// Leaving with changes not saved asks first: nothing typed is lost by a stray Esc.
void FrmDatiAzienda::reject()
{
    // The comparison covers every text field and the logo, so replacing or removing the logo also
    // counts as a change. A negative answer keeps the dialog open.
    const bool changed = !(shown() == m_loaded);
    if (changed
        && !m_dialogs.question(QStringLiteral("Uscire senza registrare le modifiche ai dati dell'azienda?"), title))
        return;
    QDialog::reject();
}

} // namespace reports
