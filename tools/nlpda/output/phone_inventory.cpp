#include "output/phone_inventory.h"

#include <nuv_utils.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "lexicon/phone_alphabet.h"
#include "module/module_host.h"
#include "module/tree_builder.h"
#include "module/utterance.h"
#include "output/ipa_style.h"
#include "output/spoken_units.h"
#include "output/text_width.h"
#include "run/internal_error.h"
#include "text/spanned_text.h"
#include "text/utf.h"

namespace nlpda_tool {
namespace {

constexpr char16_t kProbeWord[] = u"x";
constexpr char16_t kSilenceName[] = u"#";
constexpr char16_t kLengthName = u'ː';
constexpr char kNoSymbol[] = "-";
constexpr char kColumnGap[] = "  ";

// The marks the output adds to or puts among phone names.
const std::array kMarks = {
    InventoryRow{std::string(kStodField), "ˀ", "stød: after the name of the phone it follows (nˀ)"},
    InventoryRow{"1", kPrimaryStressMark, "tone 1 on a vowel: before its syllable (ipa), (1) after it (table)"},
    InventoryRow{"2", kSecondaryStressMark, "tone 2 on a vowel: before its syllable (ipa), (2) after it (table)"},
    InventoryRow{kNoSymbol, "\u25CC\u031A", "coda: the module adds it to l m n ŋ ʁ after a syllable's vowel (n̚, n̚ˀ)"},
    InventoryRow{kNoSymbol, kSyllableMark, "between syllables (ipa, table)"},
};

// Answers every word with the one symbol it holds.
class SymbolSource : public PronSource {
  public:
    const std::string *Find(std::u16string_view) override { return &symbol_; }
    void set_symbol(std::string_view symbol) { symbol_ = symbol; }

  private:
    std::string symbol_;
};

// The class of a phone by its name, as the utility library classes IPA.
std::string KindOf(const std::u16string &name) {
    if (name == kSilenceName) return "silence";
    const char16_t first = name.empty() ? u'\0' : name.front();
    if (IsIPAVowel(first) != 0) return name.find(kLengthName) != std::u16string::npos ? "long vowel" : "vowel";
    if (IsIPANasal(first) != 0) return "nasal";
    if (IsIPAApproximant(first) != 0) return "approximant";
    return IsIPAVoiced(name.c_str()) != 0 ? "voiced consonant" : "voiceless consonant";
}

// The name the module gives a word pronounced as the symbol alone.
std::string NameOf(std::string_view symbol, SymbolSource &source, const ModuleHost &host,
                   const TokenTreeBuilder &builder) {
    source.set_symbol(symbol);
    UttPtr root = NewDefaultLanguageRoot();
    std::vector<PassedOver> passed_over;
    builder.AddText(root.get(), MakeSpannedText(kProbeWord, 0), &passed_over);
    LangInterface *iface = host.iface();
    iface->Token2Word(iface, root.get());
    iface->Word2Phone(iface, root.get());
    const std::vector<SpokenUnit> units = CollectSpokenUnits(root.get(), iface->lang_tag);
    if (units.size() != 1 || units.front().Syllables().size() != 1)
        throw InternalError("the module made no phone of \"" + std::string(symbol) + "\"");
    return units.front().Syllables().front().phones;
}

}  // namespace

std::vector<InventoryRow> PhoneInventory() {
    SymbolSource source;
    std::string error;
    const std::unique_ptr<ModuleHost> host = ModuleHost::Create(&source, nullptr, &error);
    if (!host) throw InternalError(error);
    const TokenTreeBuilder builder(host->iface(), SpanFeatures::kOmit);
    std::vector<InventoryRow> rows;
    for (const std::string_view symbol : kPhoneSymbols) {
        std::string name = NameOf(symbol, source, *host, builder);
        std::u16string wide;
        std::size_t bad = 0;
        DecodeUtf8(name, &wide, &bad);  // the module's names are well-formed
        rows.push_back({std::string(symbol), std::move(name), KindOf(wide)});
    }
    rows.insert(rows.end(), kMarks.begin(), kMarks.end());
    return rows;
}

void WritePhoneInventory(std::ostream &out) {
    std::vector<InventoryRow> rows = PhoneInventory();
    rows.insert(rows.begin(), InventoryRow{"symbol", "ipa", "class"});
    std::size_t symbol_width = 0;
    std::size_t ipa_width = 0;
    for (const InventoryRow &row : rows) {
        symbol_width = std::max(symbol_width, DisplayWidth(row.symbol));
        ipa_width = std::max(ipa_width, DisplayWidth(row.ipa));
    }
    for (const InventoryRow &row : rows) {
        out << row.symbol << std::string(symbol_width - DisplayWidth(row.symbol), ' ') << kColumnGap << row.ipa
            << std::string(ipa_width - DisplayWidth(row.ipa), ' ') << kColumnGap << row.kind << '\n';
    }
}

}  // namespace nlpda_tool
