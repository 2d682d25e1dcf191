#include "app/frmpianificazione.h"
#include "forms/program_state.h"
#include "app/screens.h"
#include "app/startup.h"
#include "db/dberror.h"
#include "db/settings.h"
#include "forms/opener.h"
#include "forms/widgetdialogs.h"
#include "reports/filedialogs.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zeb2019"));
    QApplication::setOrganizationName(QStringLiteral("zeb2019"));
    QApplication::setApplicationDisplayName(programTitle());

    // The office works in Italian: Qt's own dialogs (printing, input boxes, calendar) too.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    reports::installItalianQtTexts();

    // The accounting suite passes one fixed-position argument; a path with blanks may reach
    // us split, so the pieces are joined back.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const QString argument = arguments.join(QLatin1Char(' '));

    WidgetDialogs dialogs;
    ProgramState state;
    try {
        if (!runStartup(state, argument, QDate::currentDate(), db::Settings(), dialogs))
            return 1;
    } catch (const db::DbError &error) {
        dialogs.message(error.message(), Dialogs::Icon::Critical, QStringLiteral("Errore"));
        return 1;
    }

    ScreenRegistry screens;
    registerScreens(screens, state, dialogs);
    FrmPianificazione window(state, dialogs, screens);
    window.show();
    return app.exec();
}
