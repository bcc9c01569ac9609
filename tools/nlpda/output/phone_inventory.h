// SPDX-License-Identifier: GPL-3.0-or-later
// The phone inventory (--phones): every row of the module's phone table, the
// symbol a pronunciation writes and the IPA name the tree carries, with its
// class, then the marks the output adds to names or puts among them, so that
// a user can read every phone name of the output back to the alphabet.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace nlpda_tool {

struct InventoryRow {
    std::string symbol;  // as a pronunciation writes it; "-" for a mark no pronunciation writes
    std::string ipa;     // as the output writes it
    std::string kind;    // "vowel", "long vowel", "nasal", ..., or what the mark does
};

// The phones in the table's order, then the marks.
std::vector<InventoryRow> PhoneInventory();

// The inventory as an aligned table with a heading: symbol, ipa, class.
void WritePhoneInventory(std::ostream &out);

}  // namespace nlpda_tool
