#pragma once

#include "app/frmpianificazione.h"
#include "programfixture.h"
#include "support/controls.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include <memory>

// A road through the program from its main window: the window started on the fixture's file,
// its commands pressed, the modal screens met on the way driven by the script.
struct MainWindowRoad : ProgramFixture {
    std::unique_ptr<FrmPianificazione> window;

    void start()
    {
        window = std::make_unique<FrmPianificazione>(state, dialogs, screens);
        window->show();
    }
    void click(const char *command) const
    {
        auto *button = control<QPushButton>(window.get(), QString::fromLatin1(command));
        QVERIFY(button->isEnabled());
        button->click();
    }
    // The road ran to its end, through the screens expected and no other, without a message.
    void verifyRoadEnded() const
    {
        QVERIFY(script.finished());
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(dialogs.texts(), QStringList());
    }
};

// A control of a screen met on the road, by name.
template <class T = QWidget> T *in(QDialog *screen, const char *name)
{
    return control<T>(screen, QString::fromLatin1(name));
}

inline void press(QDialog *screen, const char *command)
{
    auto *button = in<QPushButton>(screen, command);
    QVERIFY2(button->isEnabled(), command);
    button->click();
}

// A column of the rows a grid lists.
inline QStringList column(QAbstractItemView *grid, int c)
{
    QStringList cells;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        cells << grid->model()->index(r, c).data().toString();
    return cells;
}
