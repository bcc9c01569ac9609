// Which stretch of an original text each unit of an edited copy stands for,
// found with a shortest edit script (Myers' diff): a unit the edit kept maps
// to itself, a unit it inserted to the whole stretch it replaced.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace nlpda_tool {

// Units [begin, end) of the original text; empty for a pure insertion.
struct UnitRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The most edits the diff looks for; beyond it, everything between the
// common head and tail counts as one replaced stretch.
inline constexpr std::size_t kMaxAlignmentEdits = 512;

// One range per unit of edited.
std::vector<UnitRange> AlignEdit(std::u16string_view original, std::u16string_view edited);

}  // namespace nlpda_tool
