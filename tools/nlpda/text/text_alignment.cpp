// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_alignment.h"

#include <algorithm>
#include <optional>

namespace nlpda_tool {
namespace {

constexpr std::ptrdiff_t kUnmatched = -1;
constexpr char16_t kFirstLatinLetter = 0x00C0;
constexpr char16_t kLastLatinLetter = 0x024F;
constexpr char16_t kMultiplicationSign = 0x00D7;
constexpr char16_t kDivisionSign = 0x00F7;

// Letters and digits, which the replacer matches as whole words.
bool IsWordUnit(char16_t unit) {
    if ((unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z')) return true;
    return unit >= kFirstLatinLetter && unit <= kLastLatinLetter && unit != kMultiplicationSign &&
           unit != kDivisionSign;
}

struct Piece {
    std::size_t begin;
    std::size_t end;
};

// The pieces cover the text without gaps or overlaps: a run of word units is one piece, every
// other unit a piece of its own. "kl. 8" gives "kl", ".", " " and "8".
std::vector<Piece> Pieces(std::u16string_view text) {
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (IsWordUnit(text[at]))
            while (end < text.size() && IsWordUnit(text[end])) ++end;
        pieces.push_back({at, end});
        at = end;
    }
    return pieces;
}

// Compares pieces of the two texts by their units.
class PieceSequences {
  public:
    // The texts are kept as views, so both must outlive this object.
    PieceSequences(std::u16string_view a_text, std::u16string_view b_text)
        : a_text_(a_text), b_text_(b_text), a_(Pieces(a_text)), b_(Pieces(b_text)) {}

    const std::vector<Piece> &a() const { return a_; }
    const std::vector<Piece> &b() const { return b_; }
    bool Same(std::size_t i, std::size_t j) const {
        return a_text_.substr(a_[i].begin, a_[i].end - a_[i].begin) ==
               b_text_.substr(b_[j].begin, b_[j].end - b_[j].begin);
    }

  private:
    std::u16string_view a_text_;
    std::u16string_view b_text_;
    std::vector<Piece> a_;
    std::vector<Piece> b_;
};

// For each piece of b in [b_first, b_first + m), the piece of a in
// [a_first, a_first + n) it is kept as, or kUnmatched: the matches of a
// shortest edit script, or nullopt when it needs more than max_edits edits.
std::optional<std::vector<std::ptrdiff_t>> MatchPieces(const PieceSequences &pieces, std::ptrdiff_t a_first,
                                                       std::ptrdiff_t n, std::ptrdiff_t b_first, std::ptrdiff_t m,
                                                       std::ptrdiff_t max_edits) {
    // n + m edits always suffice (drop all of a, insert all of b), so only max_edits can make the
    // search fail.
    const std::ptrdiff_t limit = std::min(n + m, max_edits);
    const std::ptrdiff_t offset = limit + 1;
    using Furthest = std::vector<std::ptrdiff_t>;
    // Diagonals k = x - y run from -limit to limit, and each looks at both neighbours, hence one
    // spare entry at either end. With limit 2 there are 7 entries, for k = -3 to 3, and offset 3
    // maps k = -3 to index 0.
    Furthest furthest(static_cast<std::size_t>(2 * limit + 3), 0);
    std::vector<Furthest> trace;
    auto at = [offset](Furthest &v, std::ptrdiff_t k) -> std::ptrdiff_t & {
        return v[static_cast<std::size_t>(k + offset)];
    };
    // Down inserts a piece of b and keeps x; otherwise the step goes right and drops a piece of a.
    // At the edges k == -d and k == d only one neighbour was reached in the round before. The way
    // back asks the same question, so both passes must share this rule.
    auto goes_down = [&](Furthest &v, std::ptrdiff_t k, std::ptrdiff_t d) {
        return k == -d || (k != d && at(v, k - 1) < at(v, k + 1));
    };
    auto same = [&](std::ptrdiff_t x, std::ptrdiff_t y) {
        return pieces.Same(static_cast<std::size_t>(a_first + x), static_cast<std::size_t>(b_first + y));
    };
    std::optional<std::ptrdiff_t> edits;
    for (std::ptrdiff_t d = 0; d <= limit && !edits; ++d) {
        // Saved before the round changes it: trace[d] is what round d started from, which the way
        // back needs to repeat its choices.
        trace.push_back(furthest);
        // Round d touches only diagonals of d's parity and reads only those of the other, so
        // updating in place never overwrites a value still needed.
        for (std::ptrdiff_t k = -d; k <= d; k += 2) {
            std::ptrdiff_t x = goes_down(furthest, k, d) ? at(furthest, k + 1) : at(furthest, k - 1) + 1;
            std::ptrdiff_t y = x - k;
            while (x < n && y < m && same(x, y)) ++x, ++y;
            at(furthest, k) = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
    }
    if (!edits) return std::nullopt;
    std::vector<std::ptrdiff_t> match(static_cast<std::size_t>(m), kUnmatched);
    std::ptrdiff_t x = n, y = m;
    // Walks back from the end (n, m), one edit a round. The pieces passed between snake_x and x
    // are the equal run after that round's edit, and they become matches.
    for (std::ptrdiff_t d = *edits; d > 0; --d) {
        Furthest &v = trace[static_cast<std::size_t>(d)];
        const std::ptrdiff_t k = x - y;
        const bool down = goes_down(v, k, d);
        const std::ptrdiff_t previous_k = down ? k + 1 : k - 1;
        const std::ptrdiff_t previous_x = at(v, previous_k);
        const std::ptrdiff_t snake_x = down ? previous_x : previous_x + 1;
        while (x > snake_x) match[static_cast<std::size_t>(--y)] = --x;
        x = previous_x;
        y = previous_x - previous_k;
    }
    while (x > 0 && y > 0) match[static_cast<std::size_t>(--y)] = --x;
    return match;
}

}  // namespace

std::vector<UnitRange> AlignEdit(std::u16string_view original, std::u16string_view edited) {
    const PieceSequences pieces(original, edited);
    const std::vector<Piece> &a = pieces.a();
    const std::vector<Piece> &b = pieces.b();
    // The equal start and end are matched directly, so the edit search and its limit apply only to
    // the middle.
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && pieces.Same(head, head)) ++head;
    std::size_t tail = 0;
    // Taking head off both sizes keeps the tail from claiming a piece twice: with 3 pieces against
    // 5 and head 3, tail stays 0.
    while (tail < a.size() - head && tail < b.size() - head && pieces.Same(a.size() - 1 - tail, b.size() - 1 - tail))
        ++tail;
    const std::size_t n = a.size() - head - tail;
    const std::size_t m = b.size() - head - tail;

    // match[j]: the piece of a that piece j of b is kept as.
    std::vector<std::ptrdiff_t> match(b.size(), kUnmatched);
    for (std::size_t j = 0; j < head; ++j) match[j] = static_cast<std::ptrdiff_t>(j);
    for (std::size_t j = 0; j < tail; ++j)
        match[b.size() - tail + j] = static_cast<std::ptrdiff_t>(a.size() - tail + j);
    // MatchPieces counts from the middle's start, so head is added back. If it gives up, the whole
    // middle stays unmatched and its units share one range.
    if (const std::optional<std::vector<std::ptrdiff_t>> middle =
            MatchPieces(pieces, static_cast<std::ptrdiff_t>(head), static_cast<std::ptrdiff_t>(n),
                        static_cast<std::ptrdiff_t>(head), static_cast<std::ptrdiff_t>(m),
                        static_cast<std::ptrdiff_t>(kMaxAlignmentEdits)))
        for (std::size_t j = 0; j < m; ++j)
            if ((*middle)[j] != kUnmatched) match[head + j] = (*middle)[j] + static_cast<std::ptrdiff_t>(head);

    std::vector<UnitRange> ranges(edited.size());
    std::size_t after_kept = 0;  // the unit of original after the last kept piece
    for (std::size_t j = 0; j < b.size(); ++j) {
        if (match[j] != kUnmatched) {
            const Piece &kept = a[static_cast<std::size_t>(match[j])];
            // Kept pieces hold equal units, so each unit maps to exactly one unit of the original.
            for (std::size_t unit = 0; unit < b[j].end - b[j].begin; ++unit)
                ranges[b[j].begin + unit] = {kept.begin + unit, kept.begin + unit + 1};
            after_kept = kept.end;
            continue;
        }
        // An inserted piece stands for what lies between the kept pieces around it.
        std::size_t next = j;
        while (next < b.size() && match[next] == kUnmatched) ++next;
        // For "kl. 8" edited to "klokken 8", nothing is kept before the space, so every unit of
        // "klokken" gets [0, 3), the place of "kl.". Where nothing was dropped, the two bounds
        // meet and the range is empty.
        const std::size_t before_next =
            next < b.size() ? a[static_cast<std::size_t>(match[next])].begin : original.size();
        for (; j < next; ++j)
            for (std::size_t unit = b[j].begin; unit < b[j].end; ++unit) ranges[unit] = {after_kept, before_next};
        // j stands at next here; stepping back lets the outer loop's ++j arrive at the kept piece
        // instead of skipping it.
        --j;
    }
    return ranges;
}

}  // namespace nlpda_tool
