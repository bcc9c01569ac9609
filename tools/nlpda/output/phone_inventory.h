// The phone inventory (--phones): every symbol of the module's phone
// alphabet with the IPA name the module gives it and its class, and the marks
// the module adds to names, so that a user can read every phone name of the
// output back to the alphabet. The IPA is asked of the module itself: a word
// pronounced as the symbol alone, run through Word2Phone.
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

// The phones in the alphabet's order, then the marks. Throws InternalError
// when the module cannot be made.
std::vector<InventoryRow> PhoneInventory();

// The inventory as an aligned table with a heading: symbol, ipa, class.
void WritePhoneInventory(std::ostream &out);

}  // namespace nlpda_tool
