#include "jobs/searchline.h"

#include "app/program_state.h"
#include "db/dberror.h"
#include "forms/dialogs.h"

namespace jobs {

QString trimmedRight(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

void beginSearch(ProgramState &state)
{
    state.searchResult.clear();
    state.searchResultName.clear();
    state.searchActive = true;
}

void endSearch(ProgramState &state, const SearchLine *chosen)
{
    state.searchResult = chosen ? chosen->key : QString();
    state.searchResultName = chosen ? chosen->name : QString();
    state.searchActive = false;
}

void showSearchError(Dialogs &dialogs, const QString &source, const db::DbError &error)
{
    // A non-negative number is written with a leading blank.
    const QString number = error.number() < 0 ? QString::number(error.number())
                                              : QLatin1Char(' ') + QString::number(error.number());
    dialogs.message(QStringLiteral("Errore # ") + number + QStringLiteral(" generato da ") + source
                        + QLatin1Char('\n') + error.message(),
                    Dialogs::Icon::Information, QStringLiteral("Errore"));
}

} // namespace jobs
