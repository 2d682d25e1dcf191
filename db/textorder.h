#pragma once

#include <QChar>
#include <QStringView>

// How the company database compares text, as an Italian office expects: without regard to case
// for every letter (À is à), and in Italian order (À files with A, È and É with E, an accented
// letter right after the plain one). Lists go word by word: a blank or an apostrophe comes
// before any letter or digit ("DE LUCA", "DEL BUONO", "DELLA VALLE"; "D'ANGELO" before
// "DA ROS"). On texts made only of ASCII characters the order is exactly that of SQLite's own
// NOCASE, so an index another program keeps in that order stays in order for the program too.
namespace db::textorder {

// <0, 0, >0 as a sorts before, equal to or after b; both UTF-8.
int compare(const char *a, int aLength, const char *b, int bLength);

// Whether the text matches a LIKE pattern: "%" any run, "_" any one character, `escape` (when
// not null) makes the next character literal; letters compare without regard to case.
bool like(QStringView pattern, QStringView text, QChar escape = QChar());

} // namespace db::textorder
