// SPDX-License-Identifier: GPL-3.0-or-later
// Every spoken unit of a tree at once, each a record of its own, for tests
// that compare whole utterances; the formats read the units one at a time.
#pragma once

#include <vector>

#include "output/spoken_units.h"

namespace nlpda_test {

inline std::vector<nlpda_tool::SpokenUnit> CollectSpokenUnits(Item root, const char16_t *module_language) {
    std::vector<nlpda_tool::SpokenUnit> units;
    nlpda_tool::SpokenUnitReader reader(root, module_language);
    while (const nlpda_tool::SpokenUnit *unit = reader.Next()) {
        units.push_back(*unit);
        units.back().syllable_store.resize(unit->syllable_count);
    }
    return units;
}

}  // namespace nlpda_test
