/*
 * Runs a screen's prepare step and turns each kind of failure it throws into a message through
 * Dialogs, so the print dialog opens only when preparation succeeded.
 */
#include "reports/printpreparation.h"

#include "db/dberror.h"
#include "forms/dialogs.h"
#include "forms/messages.h"
#include "forms/printrequest.h"
#include "reports/busycursor.h"
#include "reports/reporterror.h"

#include <QWidget>

namespace reports {

bool preparePrint(Dialogs &dialogs, const QString &source, const std::function<void()> &prepare,
                  const std::function<QWidget *(const QString &parameter)> &fieldFor)
{
    const QString title = QStringLiteral("Attenzione!");
    QWidget *focus = nullptr;
    try {
        const BusyCursor busy;
        prepare();
        return true;
    } catch (const PrintRequestError &error) {
        dialogs.message(error.message(), Dialogs::Icon::Information, title);
        // The field is focused after the catch, once the message has been shown; report and
        // database errors leave the focus where it was.
        focus = fieldFor ? fieldFor(error.parameter()) : nullptr;
    } catch (const ReportError &error) {
        dialogs.message(error.message(), Dialogs::Icon::Warning, title);
    } catch (const db::DbError &error) {
        MostraErrore(dialogs, source, error);
    }
    if (focus)
        focus->setFocus();
    return false;
}

} // namespace reports
