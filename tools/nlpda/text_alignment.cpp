/*
 * Works out, for each unit of an edited text, the range of the original it stands for. AlignEdit
 * strips the common head and tail, whose units map one to one, and hands the middle to MatchUnits,
 * which compares single UTF-16 units by Myers' diff. The matches come back as indices into the
 * middle, so head is added to each on the way out. Unmatched units share the gap between the kept
 * units around them: for "kl. 5" edited to "klokken 5", each unit of "okken" gets {2, 3}, the full
 * stop.
 */
#include "text_alignment.h"

#include <algorithm>
#include <optional>

namespace nlpda_tool {
namespace {

constexpr std::ptrdiff_t kUnmatched = -1;

// For each unit of b, the unit of a it is kept as, or kUnmatched: the
// matches of a shortest edit script, or nullopt when it needs more than
// max_edits edits.
std::optional<std::vector<std::ptrdiff_t>> MatchUnits(std::u16string_view a, std::u16string_view b,
                                                      std::ptrdiff_t max_edits) {
    const auto n = static_cast<std::ptrdiff_t>(a.size());
    const auto m = static_cast<std::ptrdiff_t>(b.size());
    const std::ptrdiff_t limit = std::min(n + m, max_edits);
    const std::ptrdiff_t offset = limit + 1;
    // Indexed by diagonal k = x - y through at(). Round d reads k - 1 and k + 1, so the slots run
    // from -(limit + 1) to limit + 1. The zero at k = 1 starts round 0 at x = 0, y = 0.
    std::vector<std::ptrdiff_t> furthest(static_cast<std::size_t>(2 * limit + 3), 0);
    std::vector<std::vector<std::ptrdiff_t>> trace;
    auto at = [&](std::vector<std::ptrdiff_t> &v, std::ptrdiff_t k) -> std::ptrdiff_t & {
        return v[static_cast<std::size_t>(k + offset)];
    };
    auto goes_down = [](std::vector<std::ptrdiff_t> &v, std::ptrdiff_t k, std::ptrdiff_t d, auto &&get) {
        // Down inserts a unit of b and right drops a unit of a; of the two neighbours the one
        // further along a wins, and the outermost diagonals have only one to come from.
        return k == -d || (k != d && get(v, k - 1) < get(v, k + 1));
    };
    std::optional<std::ptrdiff_t> edits;
    for (std::ptrdiff_t d = 0; d <= limit && !edits; ++d) {
        // Saved before round d changes it, so trace[d] is what the way back needs to make the same
        // choice again.
        trace.push_back(furthest);
        for (std::ptrdiff_t k = -d; k <= d; k += 2) {
            std::ptrdiff_t x = goes_down(furthest, k, d, at) ? at(furthest, k + 1) : at(furthest, k - 1) + 1;
            std::ptrdiff_t y = x - k;
            while (x < n && y < m && a[static_cast<std::size_t>(x)] == b[static_cast<std::size_t>(y)]) ++x, ++y;
            at(furthest, k) = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
    }
    if (!edits) return std::nullopt;
    std::vector<std::ptrdiff_t> match(b.size(), kUnmatched);
    std::ptrdiff_t x = n, y = m;
    for (std::ptrdiff_t d = *edits; d > 0; --d) {
        std::vector<std::ptrdiff_t> &v = trace[static_cast<std::size_t>(d)];
        const std::ptrdiff_t k = x - y;
        const bool down = goes_down(v, k, d, at);
        const std::ptrdiff_t previous_k = down ? k + 1 : k - 1;
        const std::ptrdiff_t previous_x = at(v, previous_k);
        const std::ptrdiff_t previous_y = previous_x - previous_k;
        // Where round d's single edit landed; the steps from here to x are the equal units that
        // followed it, and those are the matches recorded.
        const std::ptrdiff_t snake_x = down ? previous_x : previous_x + 1;
        while (x > snake_x) match[static_cast<std::size_t>(--y)] = --x;
        x = previous_x;
        y = previous_y;
    }
    while (x > 0 && y > 0) match[static_cast<std::size_t>(--y)] = --x;
    return match;
}

}  // namespace

std::vector<UnitRange> AlignEdit(std::u16string_view original, std::u16string_view edited) {
    std::size_t head = 0;
    while (head < original.size() && head < edited.size() && original[head] == edited[head]) ++head;
    std::size_t tail = 0;
    // Counting only what the head left keeps the two from overlapping: "aa" to "aaa" has head 2
    // and tail 0, and the last unit gets the empty range {2, 2}.
    while (tail < original.size() - head && tail < edited.size() - head &&
           original[original.size() - 1 - tail] == edited[edited.size() - 1 - tail])
        ++tail;
    const std::u16string_view a = original.substr(head, original.size() - head - tail);
    const std::u16string_view b = edited.substr(head, edited.size() - head - tail);

    std::vector<UnitRange> ranges(edited.size());
    for (std::size_t i = 0; i < head; ++i) ranges[i] = {i, i + 1};
    for (std::size_t i = 0; i < tail; ++i) {
        const std::size_t from = original.size() - tail + i;
        ranges[edited.size() - tail + i] = {from, from + 1};
    }
    std::optional<std::vector<std::ptrdiff_t>> match =
        MatchUnits(a, b, static_cast<std::ptrdiff_t>(kMaxAlignmentEdits));
    // Past the edit limit nothing counts as kept, so the loop below gives each middle unit the
    // whole middle of the original.
    if (!match) match = std::vector<std::ptrdiff_t>(b.size(), kUnmatched);
    // An inserted unit stands for what lies between the kept units around it.
    std::size_t before = 0;  // first unit of a after the last kept one
    for (std::size_t j = 0; j < b.size(); ++j) {
        if ((*match)[j] != kUnmatched) {
            const auto kept = static_cast<std::size_t>((*match)[j]);
            ranges[head + j] = {head + kept, head + kept + 1};
            before = kept + 1;
            continue;
        }
        std::size_t next = j;
        while (next < b.size() && (*match)[next] == kUnmatched) ++next;
        const std::size_t after = next < b.size() ? static_cast<std::size_t>((*match)[next]) : a.size();
        for (; j < next; ++j) ranges[head + j] = {head + before, head + after};
        // The inner loop stops at next, a kept unit or the end; stepping back lets the outer ++j
        // land on it rather than skip it.
        --j;
    }
    return ranges;
}

}  // namespace nlpda_tool
