#include "reports/columnfit.h"

#include <algorithm>

namespace reports {
namespace {

// Shares out total by shares, each column kept within [minimum, preferred]; what is left when
// every column has all it prefers goes to all by share. Needs sum(minimum) <= total.
std::vector<qreal> distribute(const std::vector<ColumnNeed> &needs, const std::vector<qreal> &minimum, qreal total)
{
    const size_t n = needs.size();
    enum class State { Free, Raised, Capped };
    std::vector<State> state(n, State::Free);
    std::vector<qreal> widths(n, 0);
    const auto fixedWidth = [&](size_t i) { return state[i] == State::Raised ? minimum[i] : needs[i].preferred; };
    for (;;) {
        qreal remaining = total;
        double shares = 0;
        for (size_t i = 0; i < n; ++i) {
            if (state[i] == State::Free)
                shares += needs[i].share;
            else
                remaining -= fixedWidth(i);
        }
        if (shares <= 0) {
            // Every column has what it prefers: the width left over goes to all by share.
            double all = 0;
            for (const ColumnNeed &need : needs)
                all += need.share;
            for (size_t i = 0; i < n; ++i)
                widths[i] = fixedWidth(i) + (all > 0 ? remaining * needs[i].share / all : 0);
            return widths;
        }
        // Raising a column takes width from the others, so raises come before caps.
        bool changed = false;
        for (size_t i = 0; i < n; ++i) {
            if (state[i] != State::Free)
                continue;
            widths[i] = remaining * needs[i].share / shares;
            if (widths[i] < minimum[i]) {
                state[i] = State::Raised;
                changed = true;
            }
        }
        if (changed)
            continue;
        for (size_t i = 0; i < n; ++i) {
            if (state[i] == State::Free && widths[i] > std::max(needs[i].preferred, minimum[i])) {
                state[i] = needs[i].preferred > minimum[i] ? State::Capped : State::Raised;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    for (size_t i = 0; i < n; ++i) {
        if (state[i] != State::Free)
            widths[i] = fixedWidth(i);
    }
    return widths;
}

} // namespace

std::vector<qreal> fitColumns(const std::vector<ColumnNeed> &needs, qreal total)
{
    std::vector<qreal> minimum;
    qreal needed = 0, rigid = 0;
    double flexibleShares = 0;
    for (const ColumnNeed &need : needs) {
        minimum.push_back(need.minimum);
        needed += need.minimum;
        if (need.rigid)
            rigid += need.minimum;
        else
            flexibleShares += need.share;
    }
    if (needed <= total)
        return distribute(needs, minimum, total);
    if (rigid > total) { // not even the amounts fit: everything shrinks alike
        std::vector<qreal> widths;
        for (const qreal m : minimum)
            widths.push_back(m * total / needed);
        return widths;
    }
    // A flexible column asks no more than its share of what the rigid ones leave.
    for (size_t i = 0; i < needs.size(); ++i) {
        if (!needs[i].rigid && flexibleShares > 0)
            minimum[i] = std::min(minimum[i], (total - rigid) * needs[i].share / flexibleShares);
    }
    return distribute(needs, minimum, total);
}

} // namespace reports
