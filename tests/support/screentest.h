#pragma once

#include "forms/program_state.h"
#include "support/companyfixture.h"
#include "support/controls.h"
#include "support/fakeopener.h"
#include "support/scripteddialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// What a widget test of one record screen holds, made afresh for each test function: a
// company file, the program state on working year 2019, scripted dialogs, an opener that
// offers the table search, and the screen once opened. The test class derives from it and
// calls start() from init() and finish() from cleanup().
template <class Screen>
class ScreenTest {
protected:
    std::unique_ptr<CompanyFixture> m_fixture;
    ProgramState m_state;
    ScriptedDialogs m_dialogs;
    FakeOpener m_opener;
    std::unique_ptr<Screen> m_screen;

    void start()
    {
        m_fixture = std::make_unique<CompanyFixture>();
        m_state = ProgramState();
        m_state.workingYear = QStringLiteral("2019");
        m_dialogs = ScriptedDialogs();
        m_opener = FakeOpener();
        m_opener.available = {QStringLiteral("frmfindtabella")};
    }
    void finish()
    {
        m_screen.reset();
        m_fixture.reset();
    }
    void open()
    {
        m_screen = std::make_unique<Screen>(m_state, m_dialogs, m_opener);
        QVERIFY(showActive(m_screen.get()));
    }
    template <class T = QWidget> T *widget(const QString &name) const { return control<T>(m_screen.get(), name); }
    QLineEdit *line(const QString &name) const { return widget<QLineEdit>(name); }
    void click(const QString &name) const { widget<QPushButton>(name)->click(); }
};
