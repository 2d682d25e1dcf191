/*
 * A test harness templated on the rental screen type. Building it seeds the company database,
 * points a ProgramState at it and registers the screens the rental screens may open. open() then
 * constructs and shows the screen with those shared objects. The remaining helpers find controls
 * by object name and drive them with real mouse and key events, so a test acts on the screen as a
 * user would.
 */
#pragma once

#include "forms/program_state.h"
#include "rentalrows.h"
#include "support/companyrows.h"
#include "support/controls.h"
#include "support/fakeopener.h"
#include "support/scripteddialogs.h"
#include "support/workingstate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// A rental screen over a small company: customer ALFA SCAVI (01040001) with job 7 PONTE,
// machine 000003 PALA, truck 000005 AUTOCARRO, driver 000002 ROSSI MARIO; working date
// 15/03/2019. The opener records what is opened and offers every screen the rental screens
// call.
template <class Screen>
struct RentalScreenTest {
    CompanyFixture fixture;
    ProgramState state = workingState(QStringLiteral("15/03/2019"));
    ScriptedDialogs dialogs;
    FakeOpener opener;
    // Declared last, so the screen is destroyed before the opener, dialogs and state it was given.
    std::unique_ptr<Screen> screen;

    RentalScreenTest()
    {
        rows::customer(fixture, rentalrows::alfa, QStringLiteral("ALFA SCAVI"));
        rows::job(fixture, 7, rentalrows::alfa, QStringLiteral("PONTE"));
        rows::vehicle(fixture, QStringLiteral("000003"), QStringLiteral("PALA"));
        rows::vehicle(fixture, QStringLiteral("000005"), QStringLiteral("AUTOCARRO"));
        fixture.exec(QStringLiteral("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES ('000002', 'ROSSI MARIO')"));
        state.companyDatabase = fixture.path();
        state.reportDatabase = fixture.folder() + QStringLiteral("/report.sqlite");
        for (const char *name : {"frmvistamovddt", "frmprint", "frmTARIFfeFREDDO", "frmFERMATEFREDDO", "frmNOTEFREDDO",
                                 "frmFattureFREDDO", "frmfreddoFindDoc", "frmfindclifor", "frmcommesse_trova",
                                 "frmfindtabella"})
            opener.offer(QString::fromLatin1(name));
    }
    template <class... Extra>
    void open(Extra &&...extra)
    {
        // Any extra constructor arguments come first, ahead of the state, dialogs and opener that
        // every rental screen takes.
        screen = std::make_unique<Screen>(std::forward<Extra>(extra)..., state, dialogs, opener);
        // A failed QVERIFY here returns only from open(), so the calling test goes on after the
        // failure is recorded.
        QVERIFY(showActive(screen.get()));
    }
    template <class T = QWidget> T *widget(const QString &name) const { return control<T>(screen.get(), name); }
    QLineEdit *line(const QString &name) const { return widget<QLineEdit>(name); }
    QString text(const QString &name) const { return line(name)->text(); }
    void click(const QString &name) const { QTest::mouseClick(widget<QPushButton>(name), Qt::LeftButton); }
    QString focused() const
    {
        // Returns a marker instead of failing when nothing has the focus, so a focus comparison
        // reports a readable mismatch.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("<none>");
    }
    // Types into a field as a user does, then leaves it with Tab.
    void type(const QString &name, const QString &text) const
    {
        QLineEdit *field = line(name);
        field->setFocus();
        // Selecting everything first makes the typed text replace what the field holds; an empty
        // text then deletes the selection.
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
        // Tab takes the focus away, which lets any check the screen makes on leaving the field
        // run.
        QTest::keyClick(field, Qt::Key_Tab);
    }
};
