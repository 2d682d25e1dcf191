#pragma once

#include <QString>
#include <QStringList>

struct ProgramState;

namespace jobs {

// One line of a search list: the line as the search lays it out in fixed-width columns, the
// same values whole, one a column of the list, and what choosing it hands back.
struct SearchLine {
    QString text;
    QStringList cells;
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
