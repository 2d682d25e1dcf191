#pragma once

#include <QtGlobal>

#include <limits>
#include <vector>

namespace reports {

// What a list column asks of the page width.
struct ColumnNeed {
    double share = 1;   // the definition's share of the width
    qreal minimum = 0;  // its widest word: dates, amounts and codes are one word each
    bool rigid = false; // a date, an amount, a right-aligned column: never narrower than its widest word
    qreal preferred = std::numeric_limits<qreal>::infinity(); // its longest text on one line
};

// Widths adding up to total. Each column gets its share, at least its minimum and, while
// others still wrap, no more than its longest text needs: what a narrow column needs is taken
// from the others in proportion to their shares. When even the minimums do not fit, rigid
// columns keep theirs and the others share what is left (their longer words then break
// between characters, each piece printed).
std::vector<qreal> fitColumns(const std::vector<ColumnNeed> &needs, qreal total);

} // namespace reports
