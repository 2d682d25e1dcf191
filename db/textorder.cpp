#include "db/textorder.h"

#include <QString>

#include <array>
#include <cstdint>

namespace db::textorder {
namespace {

// Where a character sorts: its primary weight (the letter it files under; ASCII keeps its own
// NOCASE weight) and a secondary one (the accent, 0 for none) that only breaks ties.
struct Weight {
    uint32_t primary = 0;
    uint32_t secondary = 0;
};

constexpr uint32_t beyondAscii = 0x10000; // characters with no Latin letter under them come last

// Latin-1 Supplement to Latin Extended-B: the letter an accented one decomposes to.
class LatinTable {
public:
    LatinTable()
    {
        for (uint32_t cp = first; cp < last; ++cp) {
            QChar c{char16_t(cp)};
            uint32_t mark = 0;
            // Decompose down to the base letter (Ǖ is Ü and a macron, Ü is U and a diaeresis).
            while (c.decompositionTag() == QChar::Canonical) {
                const QString parts = c.decomposition();
                if (parts.size() < 2)
                    break;
                mark = parts.at(1).unicode();
                c = parts.at(0);
            }
            const char16_t base = c.unicode();
            Weight &w = m_weights[cp - first];
            if (base < 0x80 && c.isLetter()) {
                w.primary = (base >= 'A' && base <= 'Z') ? base + 32 : base;
                w.secondary = mark;
            } else {
                w.primary = beyondAscii + QChar::toCaseFolded(char32_t(cp));
            }
        }
    }
    Weight weight(uint32_t cp) const { return m_weights[cp - first]; }

    static constexpr uint32_t first = 0x80;
    static constexpr uint32_t last = 0x250;

private:
    std::array<Weight, last - first> m_weights{};
};

Weight weightOf(uint32_t cp)
{
    if (cp < 0x80)
        return {(cp >= 'A' && cp <= 'Z') ? cp + 32 : cp, 0};
    static const LatinTable latin;
    if (cp < LatinTable::last)
        return latin.weight(cp);
    return {beyondAscii + QChar::toCaseFolded(char32_t(cp)), 0};
}

// Reads one UTF-8 character; a byte that starts no valid sequence stands for itself, after
// every character.
uint32_t next(const unsigned char *&p, const unsigned char *end)
{
    const unsigned char lead = *p++;
    if (lead < 0x80)
        return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || end - p < extra)
        return 0x200000 + lead;
    uint32_t cp = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0x200000 + lead;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return cp;
}

bool ascii(const unsigned char *p, const unsigned char *end)
{
    for (; p < end; ++p) {
        if (*p >= 0x80)
            return false;
    }
    return true;
}

int sign(int64_t value)
{
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace

int compare(const char *a, int aLength, const char *b, int bLength)
{
    const auto *pa = reinterpret_cast<const unsigned char *>(a);
    const auto *pb = reinterpret_cast<const unsigned char *>(b);
    const auto *endA = pa + aLength;
    const auto *endB = pb + bLength;
    if (ascii(pa, endA) && ascii(pb, endB)) {
        // SQLite's NOCASE itself: letters folded, then byte order, then the shorter first.
        for (; pa < endA && pb < endB; ++pa, ++pb) {
            const int diff = int(weightOf(*pa).primary) - int(weightOf(*pb).primary);
            if (diff)
                return diff;
        }
        return sign(int64_t(endA - pa) - int64_t(endB - pb));
    }
    int tie = 0; // the first accent that differs, should the letters be the same
    while (pa < endA && pb < endB) {
        const Weight wa = weightOf(next(pa, endA));
        const Weight wb = weightOf(next(pb, endB));
        if (wa.primary != wb.primary)
            return wa.primary < wb.primary ? -1 : 1;
        if (!tie && wa.secondary != wb.secondary)
            tie = wa.secondary < wb.secondary ? -1 : 1;
    }
    if (pa < endA)
        return 1;
    if (pb < endB)
        return -1;
    return tie;
}

bool like(QStringView pattern, QStringView text, QChar escape)
{
    const auto same = [](QChar p, QChar t) { return p == t || p.toCaseFolded() == t.toCaseFolded(); };
    qsizetype p = 0, t = 0;
    qsizetype starP = -1, starT = 0; // the last "%" met, and where its run now ends in the text
    while (t < text.size()) {
        if (p < pattern.size()) {
            const QChar c = pattern.at(p);
            if (c == u'%') {
                starP = ++p;
                starT = t;
                continue;
            }
            if (!escape.isNull() && c == escape && p + 1 < pattern.size()) {
                if (same(pattern.at(p + 1), text.at(t))) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (c == u'_' || same(c, text.at(t))) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP; // the "%" takes one more character
        t = ++starT;
    }
    while (p < pattern.size() && pattern.at(p) == u'%')
        ++p;
    return p == pattern.size();
}

} // namespace db::textorder
