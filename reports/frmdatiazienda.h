#pragma once

#include "reports/companyidentity.h"

#include <QDialog>

#include <functional>

class Dialogs;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct ProgramState;

namespace reports {

// "Dati azienda": the hire company's own identity (name, address, VAT number, tax code,
// phone, e-mail, logo), which heads every printed list and signs the delivery notes. One
// record in the company file, so every workstation prints the same.
class FrmDatiAzienda final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmDatiAzienda)

public:
    // Asks for the image file of the logo; empty when the user changes idea.
    using ImageChooser = std::function<QString(QWidget *parent)>;

    FrmDatiAzienda(ProgramState &state, Dialogs &dialogs, QWidget *parent = nullptr);
    FrmDatiAzienda(ProgramState &state, Dialogs &dialogs, ImageChooser chooseImage, QWidget *parent = nullptr);

    void reject() override;

private:
    QLineEdit *addField(const QString &name, const QString &caption, int maxLength);
    void load();
    CompanyIdentity shown() const;
    void showLogo();
    void chooseLogo();
    void save();

    Dialogs &m_dialogs;
    ImageChooser m_chooseImage;
    CompanyIdentity m_loaded;
    QByteArray m_logo;
    QList<QLineEdit *> m_fields;
    QLabel *m_logoView = nullptr;
    QPushButton *m_removeLogo = nullptr;
    QFormLayout *m_form = nullptr;
};

// The logo as stored: the image scaled down to what a printed page needs, as PNG data; empty
// when the file is not an image that can be read.
QByteArray logoData(const QString &imageFile);

} // namespace reports
