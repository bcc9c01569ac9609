// SPDX-License-Identifier: GPL-3.0-or-later
// Which stretch of an original text each unit of an edited copy stands for.
// Both texts are cut into pieces (runs of letters and digits, and every
// other unit on its own) and a shortest edit script between the pieces is
// found (Myers' diff): a unit of a kept piece maps to itself, a unit of an
// inserted piece to the whole stretch that the edit replaced around it.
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

// The most piece edits the diff looks for; beyond it, everything between
// the common head and tail counts as one replaced stretch.
inline constexpr std::size_t kMaxAlignmentEdits = 512;

// One range per unit of edited.
std::vector<UnitRange> AlignEdit(std::u16string_view original, std::u16string_view edited);

}  // namespace nlpda_tool
