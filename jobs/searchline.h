#pragma once

#include <QString>

struct ProgramState;

namespace jobs {

// One line of a search list: the text shown and what choosing it hands back.
struct SearchLine {
    QString text;
    QString key;  // the search result: an account code, a row's code or number
    QString name; // the search result name
};

// The text without its trailing blanks (leading ones are part of a listed line).
QString trimmedRight(const QString &text);

// Every opening starts with no choice and the search active flag set.
void beginSearch(ProgramState &state);

// Closing hands back the chosen line's key and name, or an empty result when nothing was chosen
// (cancel, empty list, no line selected); the search is no longer active.
void endSearch(ProgramState &state, const SearchLine *chosen);

} // namespace jobs
