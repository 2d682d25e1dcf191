/*
 * Holds the helpers every search uses: trimming the trailing blanks of a listed line, and opening
 * and closing a search by writing ProgramState's result fields and its active flag.
 */
#include "jobs/searchline.h"

#include "forms/program_state.h"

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

} // namespace jobs
