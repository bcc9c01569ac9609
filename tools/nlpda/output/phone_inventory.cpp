// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/phone_inventory.h"

#include <nuv_utils.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "output/ipa_style.h"
#include "output/text_width.h"
#include "pron/phone_table.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

// Lists the phones of the module's table, followed by a fixed set of marks, as symbol, IPA name
// and class. KindOf derives a phone's class from its name alone, while the marks bring their own
// descriptions. The writer gathers all rows before printing, because the column widths depend on
// every one of them.
constexpr char kNoSymbol[] = "-";
constexpr char kColumnGap[] = "  ";
constexpr char kDottedCircle[] = "◌";  // carries a combining mark shown alone
constexpr std::u16string_view kSilenceName = nlpda::kSilenceName;
constexpr std::u16string_view kStodName{&nlpda::kStodMark, 1};

// What the marks of the output do, after the rows of the table. The stød
// mark has a row of its own in the table, with its symbol.
constexpr std::string_view kStodKind = "stød: after the name of the phone it follows (nˀ)";
const std::array kMarks = {
    InventoryRow{"1", kPrimaryStressMark, "tone 1 on a vowel: before its syllable (ipa), (1) after it (table)"},
    InventoryRow{"2", kSecondaryStressMark, "tone 2 on a vowel: before its syllable (ipa), (2) after it (table)"},
    InventoryRow{kNoSymbol, kDottedCircle + EncodeUtf8(std::u16string_view(&nlpda::kCodaMark, 1)),
                 "coda: the module adds it to l m n ŋ ʁ after a syllable's vowel (n̚, n̚ˀ)"},
    InventoryRow{kNoSymbol, kSyllableMark, "between syllables (ipa, table)"},
};

// The class of a phone by its name, as the utility library classes IPA.
std::string KindOf(std::u16string_view name) {
    // These two names are matched whole, before the tests below that go by a first character.
    if (name == kSilenceName) return "silence";
    if (name == kStodName) return std::string(kStodKind);
    // The copy guarantees the terminating null that IsIPAVoiced needs from a bare pointer; front()
    // requires a non-empty name.
    const std::u16string terminated(name);
    const char16_t first = terminated.front();
    // Order decides the class: voicing is asked last, so a nasal or approximant is never listed as
    // a voiced consonant. A length mark counts anywhere in the name.
    if (IsIPAVowel(first) != 0)
        return terminated.find(nlpda::kLengthMark) != std::u16string::npos ? "long vowel" : "vowel";
    if (IsIPANasal(first) != 0) return "nasal";
    if (IsIPAApproximant(first) != 0) return "approximant";
    return IsIPAVoiced(terminated.c_str()) != 0 ? "voiced consonant" : "voiceless consonant";
}

}  // namespace

std::vector<InventoryRow> PhoneInventory() {
    std::vector<InventoryRow> rows;
    for (std::size_t i = 0; i < nlpda::kPhoneRowCount; ++i) {
        const nlpda::PhoneRow &row = nlpda::PhoneTable[i];
        const std::u16string_view name(row.ipa);
        rows.push_back({row.symbol, EncodeUtf8(name), KindOf(name)});
    }
    rows.insert(rows.end(), kMarks.begin(), kMarks.end());
    return rows;
}

void WritePhoneInventory(std::ostream &out) {
    std::vector<InventoryRow> rows = PhoneInventory();
    // The heading is an ordinary row, so it is measured too: "symbol" keeps the first column at
    // least 6 wide.
    rows.insert(rows.begin(), InventoryRow{"symbol", "ipa", "class"});
    std::size_t symbol_width = 0;
    std::size_t ipa_width = 0;
    for (const InventoryRow &row : rows) {
        symbol_width = std::max(symbol_width, DisplayWidth(row.symbol));
        ipa_width = std::max(ipa_width, DisplayWidth(row.ipa));
    }
    for (const InventoryRow &row : rows) {
        // Padding goes by display width, since "ˈ" is two bytes in UTF-8. The widths are maxima
        // over these same rows, so the unsigned subtraction cannot wrap.
        out << row.symbol << std::string(symbol_width - DisplayWidth(row.symbol), ' ') << kColumnGap << row.ipa
            << std::string(ipa_width - DisplayWidth(row.ipa), ' ') << kColumnGap << row.kind << '\n';
    }
}

}  // namespace nlpda_tool
