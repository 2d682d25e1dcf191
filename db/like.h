#pragma once

#include <QString>

namespace db {

// Searches by part of a text. The pattern is bound as a value; the typed text matches literally
// (its own "%", "_" and "\" are escaped), only the wildcards added here match anything. Letters
// match without regard to case, accented ones too (the connection's LIKE, db/textorder.h).

// "column LIKE ? ESCAPE '\'" as the company database's engine spells it, for a pattern made
// below.
QString likeClause(const QString &column);

// Texts that begin with the given text.
QString likeStartingWith(const QString &text);

// Texts that hold the given text anywhere.
QString likeContaining(const QString &text);

} // namespace db
