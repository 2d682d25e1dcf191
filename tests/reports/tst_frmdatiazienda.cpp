/*
 * Tests the company-data screen against a company fixture. Each test writes the stored record,
 * opens the screen, types into its fields or clicks its buttons, and then checks the messages
 * shown through scripted dialogs and the record read back from the file. Screen bundles the
 * fixture, a program state, the scripted dialogs and a queue of file-chooser answers, and builds
 * the screen on demand, so a test can open it again after it closes. The tests cover editing and a
 * first save, the required name, tax-number checks, the logo, and leaving with unsaved changes.
 */
#include "reports/companyidentity.h"
#include "reports/frmdatiazienda.h"
#include "support/companyfixture.h"
#include "support/controls.h"
#include "support/scripteddialogs.h"
#include "support/workingstate.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace reports;

namespace {

// Object names of the line edits, in the order editsTheRecord lists the record's values.
const QStringList fieldNames = {"txtRagSoc",     "txtIndirizzo", "txtCap",      "txtCitta", "txtProvincia",
                                "txtPartitaIva", "txtCodFisc",   "txtTelefono", "txtEmail"};

// A picture file of the given size in the fixture's folder.
QString picture(const CompanyFixture &fixture, const QString &name, const QSize &size)
{
    // A solid fill is enough: the tests look only at whether the file loads and at its size.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    const QString path = fixture.folder() + QLatin1Char('/') + name;
    image.save(path);
    return path;
}

// Members are built in declaration order, so state and dialogs exist before open() hands them to
// the screen. The chooser lambda captures this, so a Screen must not move while its screen lives.
struct Screen {
    CompanyFixture fixture;
    ProgramState state = workingState(QStringLiteral("13/12/2026"));
    ScriptedDialogs dialogs;
    QStringList chosen; // the files the chooser answers with, in turn
    std::unique_ptr<FrmDatiAzienda> screen;

    void open()
    {
        // Each call replaces any earlier screen. The chooser answers with the queued paths in
        // turn; once the queue runs out it gives an empty string, which plays a closed chooser.
        screen = std::make_unique<FrmDatiAzienda>(state, dialogs, [this](QWidget *) {
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        });
        QVERIFY(showActive(screen.get()));
    }
    QLineEdit *field(const QString &name) const { return control<QLineEdit>(screen.get(), name); }
    void click(const char *name) const { control<QPushButton>(screen.get(), QLatin1String(name))->click(); }
    // Reads the record back from the file, not from the screen, so only what was saved is checked.
    CompanyIdentity stored() const { return readCompanyIdentity(fixture.base()); }
};

// Writes a complete record whose VAT number and fiscal code pass their check digits, so only the
// values a test changes can cause a refusal.
void fillIdentity(const CompanyFixture &fixture)
{
    CompanyIdentity identity;
    identity.ragsoc = QStringLiteral("Torva Gru e Noleggi S.r.l.");
    identity.indirizzo = QStringLiteral("Via dell'Artigianato 14");
    identity.cap = QStringLiteral("25030");
    identity.citta = QStringLiteral("Castel Mella");
    identity.provincia = QStringLiteral("BS");
    identity.partitaIva = QStringLiteral("03456780174");
    identity.codiceFiscale = QStringLiteral("03456780174");
    identity.telefono = QStringLiteral("030 2581470");
    identity.email = QStringLiteral("ufficio@torvagru.it");
    saveCompanyIdentity(fixture.base(), identity);
}

} // namespace

class TestFrmDatiAzienda : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The record's values, each field captioned; changed and saved, they are what the file
    // holds and the screen closes after saying so.
    void editsTheRecord()
    {
        Screen s;
        fillIdentity(s.fixture);
        s.open();
        QCOMPARE(s.screen->windowTitle(), QStringLiteral("Dati azienda"));
        QStringList values;
        for (const QString &name : fieldNames)
            values << s.field(name)->text();
        QCOMPARE(values, (QStringList{"Torva Gru e Noleggi S.r.l.", "Via dell'Artigianato 14", "25030", "Castel Mella", "BS",
                                      "03456780174", "03456780174", "030 2581470", "ufficio@torvagru.it"}));
        // The focus starts in the company name field.
        QCOMPARE(s.screen->focusWidget(), s.field("txtRagSoc"));

        // The trailing blank is typed on purpose: the stored value below comes back without it.
        s.field("txtTelefono")->setText(QStringLiteral("030 2581471 "));
        s.field("txtEmail")->setText(QStringLiteral("amministrazione@torvagru.it"));
        s.click("cmdupdate");
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("Dati azienda registrati."));
        QCOMPARE(s.dialogs.shown.last().icon, Dialogs::Icon::Information);
        QCOMPARE(s.dialogs.shown.last().title, QStringLiteral("Dati azienda"));
        QCOMPARE(s.screen->result(), int(QDialog::Accepted));
        const CompanyIdentity stored = s.stored();
        QCOMPARE(stored.telefono, QStringLiteral("030 2581471"));
        QCOMPARE(stored.email, QStringLiteral("amministrazione@torvagru.it"));
        QCOMPARE(stored.ragsoc, QStringLiteral("Torva Gru e Noleggi S.r.l."));
        // There is still one row after saving: the save replaced the record rather than adding a
        // second.
        QCOMPARE(s.fixture.count(QStringLiteral("ZEB_AZIENDA")), 1);
    }

    // A file without the record: the first save adds it.
    void firstSaveAddsTheRecord()
    {
        Screen s;
        s.open();
        // With no record, the fields open empty.
        QVERIFY(s.field("txtRagSoc")->text().isEmpty());
        s.field("txtRagSoc")->setText(QStringLiteral("Noleggi Rossi S.n.c."));
        s.click("cmdupdate");
        QCOMPARE(s.fixture.count(QStringLiteral("ZEB_AZIENDA")), 1);
        QCOMPARE(s.stored().ragsoc, QStringLiteral("Noleggi Rossi S.n.c."));
    }

    void nameIsNeeded()
    {
        Screen s;
        fillIdentity(s.fixture);
        s.open();
        // A name of blanks only counts as no name.
        s.field("txtRagSoc")->setText(QStringLiteral("   "));
        s.click("cmdupdate");
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("Ragione sociale non inserita"));
        QCOMPARE(s.dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QVERIFY(s.screen->isVisible());
        QCOMPARE(QApplication::focusWidget(), s.field("txtRagSoc"));
        // The stored name is unchanged: a refused save writes nothing.
        QCOMPARE(s.stored().ragsoc, QStringLiteral("Torva Gru e Noleggi S.r.l."));
    }

    // The tax numbers print on every delivery note: one that fails its check digit is refused
    // with the focus in its field, and nothing is saved.
    void taxNumbersChecked_data()
    {
        QTest::addColumn<QString>("partitaIva");
        QTest::addColumn<QString>("codiceFiscale");
        QTest::addColumn<QString>("refused"); // the field; empty when saved
        QTest::newRow("both valid, the same number") << "03456780174" << "03456780174" << "";
        // A VAT number with the IT prefix and a blank, and a person's code in lower case, are both
        // accepted. The stored code below equals what was typed.
        QTest::newRow("a person's code") << "IT 03456780174" << "rssmra85t10a562s" << "";
        QTest::newRow("homonym letters in the code") << "" << "RSSMRA85T10A56NH" << "";
        QTest::newRow("both empty") << "" << "" << "";
        QTest::newRow("VAT number, wrong check digit") << "03456780179" << "" << "txtPartitaIva";
        QTest::newRow("VAT number too short") << "0345678017" << "" << "txtPartitaIva";
        QTest::newRow("VAT number with letters") << "0345678O174" << "" << "txtPartitaIva";
        QTest::newRow("code, wrong check letter") << "03456780174" << "RSSMRA85T10A562T" << "txtCodFisc";
        // An 11-digit fiscal code is checked like a VAT number, so 03456780179 fails as it does in
        // that field.
        QTest::newRow("company code, wrong check digit") << "" << "03456780179" << "txtCodFisc";
        QTest::newRow("code of 15 characters") << "" << "RSSMRA85T10A562" << "txtCodFisc";
    }
    void taxNumbersChecked()
    {
        QFETCH(QString, partitaIva);
        QFETCH(QString, codiceFiscale);
        QFETCH(QString, refused);
        Screen s;
        fillIdentity(s.fixture);
        s.open();
        s.field("txtPartitaIva")->setText(partitaIva);
        s.field("txtCodFisc")->setText(codiceFiscale);
        s.click("cmdupdate");
        if (refused.isEmpty()) {
            QCOMPARE(s.dialogs.lastText(), QStringLiteral("Dati azienda registrati."));
            QCOMPARE(s.stored().codiceFiscale, codiceFiscale);
            return;
        }
        // The expected message prefix depends on which field is refused.
        QVERIFY(s.dialogs.lastText().startsWith(refused == QLatin1String("txtPartitaIva") ? QStringLiteral("Partita IVA non valida")
                                                                                          : QStringLiteral("Codice fiscale non valido")));
        QVERIFY(s.screen->isVisible());
        QCOMPARE(QApplication::focusWidget(), s.field(refused));
        // The original VAT number stays stored, whichever field was refused.
        QCOMPARE(s.stored().partitaIva, QStringLiteral("03456780174"));
    }

    // The logo travels in the record, scaled down to what a page needs; a file that is not a
    // picture is refused and the logo stays as it was; it can be taken away.
    void logo()
    {
        Screen s;
        fillIdentity(s.fixture);
        // The chooser's three answers, used by the three clicks below in that order.
        s.chosen = {picture(s.fixture, QStringLiteral("logo.png"), QSize(3200, 800)),
                    s.fixture.path(), // the company file: no picture
                    QString()};       // the chooser closed
        s.open();
        auto *view = control<QLabel>(s.screen.get(), QStringLiteral("imgLogo"));
        QCOMPARE(view->text(), QStringLiteral("Nessun logo"));
        QVERIFY(!control<QPushButton>(s.screen.get(), QStringLiteral("cmdTogliLogo"))->isEnabled());

        s.click("cmdScegliLogo");
        // The chosen picture shows at once, before any save.
        QVERIFY(!view->pixmap().isNull());
        s.click("cmdScegliLogo");
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("Il file scelto non è un'immagine leggibile:\n") + s.fixture.path());
        s.click("cmdScegliLogo");
        // The empty answer, a closed chooser, shows no message, so only the earlier refusal was
        // shown.
        QCOMPARE(s.dialogs.shown.size(), 1);
        s.click("cmdupdate");
        QImage stored;
        QVERIFY(stored.loadFromData(s.stored().logo, "PNG"));
        // Stored scaled: 3200 by 800 comes back as 1600 by 400, the same 4:1 shape.
        QCOMPARE(stored.size(), QSize(1600, 400));

    }

    void logoTakenAway()
    {
        Screen s;
        CompanyIdentity identity;
        identity.ragsoc = QStringLiteral("Torva Gru e Noleggi S.r.l.");
        // logoData turns the picture file into the bytes the record keeps.
        identity.logo = logoData(picture(s.fixture, QStringLiteral("logo.png"), QSize(300, 100)));
        saveCompanyIdentity(s.fixture.base(), identity);
        s.open();
        QVERIFY(!control<QLabel>(s.screen.get(), QStringLiteral("imgLogo"))->pixmap().isNull());
        s.click("cmdTogliLogo");
        s.click("cmdupdate");
        // Taking the logo away and saving stores an empty logo, while the other fields stay.
        QVERIFY(s.stored().logo.isEmpty());
        QCOMPARE(s.stored().ragsoc, identity.ragsoc);
    }

    // Leaving with changes asks first; No keeps the screen, Yes leaves without writing.
    void leavingWithChangesAsks()
    {
        Screen s;
        fillIdentity(s.fixture);
        s.open();
        // With nothing changed, no dialog appears and the screen hides.
        s.click("cmdclose"); // nothing changed: no question
        QVERIFY(s.dialogs.shown.isEmpty());
        QVERIFY(!s.screen->isVisible());

        s.open();
        s.field("txtCitta")->setText(QStringLiteral("Brescia"));
        s.click("cmdclose");
        // No answer is queued, so the question is answered No and the screen stays open.
        QCOMPARE(s.dialogs.shown.last().kind, QStringLiteral("question"));
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("Uscire senza registrare le modifiche ai dati dell'azienda?"));
        QVERIFY(s.screen->isVisible());
        // The queued Yes answers the next question.
        s.dialogs.answers.enqueue(true);
        s.click("cmdclose");
        QVERIFY(!s.screen->isVisible());
        // Leaving with Yes wrote nothing: the stored city is still the original.
        QCOMPARE(s.stored().citta, QStringLiteral("Castel Mella"));
    }
};

QTEST_MAIN(TestFrmDatiAzienda)
#include "tst_frmdatiazienda.moc"
