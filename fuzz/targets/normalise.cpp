// SPDX-License-Identifier: GPL-3.0-or-later
// The normaliser on arbitrary text and on text made of its own tables
// (abbreviations, units, currencies, months, symbols, numbers, the marks
// between them): it never fails a check, every input character keeps a unit
// that stands for it, reading only the quick scan's stretches gives what
// reading the whole text gives, the words it makes grow at most a fixed
// number of times the input, and a say-as it reads keeps its spans too. The sentence cutter's question is asked at
// every "." of the text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "module/module_host.h"
#include "normalise/normalise_tables.h"
#include "normalise/normaliser.h"
#include "normalise/sentence_ends.h"
#include "normalise/span_coverage.h"
#include "text/spanned_text.h"
#include "text/utf.h"

namespace {

namespace nn = nlpda_tool::normalise;

// How many units the normalised text may hold for one unit of input, and
// beyond that: a reading is a few words for a few characters at most.
constexpr std::size_t kMaxGrowth = 32;
constexpr std::size_t kGrowthSlack = 256;
constexpr std::size_t kMaxUnits = 1 << 14;

enum Flags : std::uint8_t {
    kFromTables = 1,  // the text is built from the normaliser's tables
    kRawUnits = 2,    // arbitrary text as UTF-16 units, not UTF-8
    kEndsUtterance = 4,
    kSayAs = 8,
    kAddress = 16,
};

constexpr const char *kFormats[] = {"", "dmy", "mdy", "ymd", "dm", "md", "my", "y", "m", "d", "yy", "x"};

// What text is built of: every written form of the tables, and numbers and
// marks that the rules look for.
std::vector<std::u16string> MakeVocabulary() {
    std::vector<std::u16string> words;
    for (const nn::Abbreviation &row : nn::kAbbreviations) words.emplace_back(row.written);
    for (const nn::Unit &row : nn::kUnits) words.emplace_back(row.written);
    for (const nn::Currency &row : nn::kCurrencies) words.emplace_back(row.written);
    for (const nn::Scale &row : nn::kScales) words.emplace_back(row.written);
    for (const std::u16string_view month : nn::kMonthNames) words.emplace_back(month);
    for (const nn::MonthAbbreviation &row : nn::kMonthAbbreviations) words.emplace_back(row.written);
    for (const std::u16string_view day : nn::kWeekdayNames) words.emplace_back(day);
    for (const std::u16string_view name : nn::kRegnalNames) words.emplace_back(name);
    for (const std::u16string_view cue : nn::kYearCues) words.emplace_back(cue);
    for (const std::u16string_view cue : nn::kTelephoneCues) words.emplace_back(cue);
    for (const std::u16string_view tld : nn::kTopLevelDomains) words.emplace_back(tld);
    for (const nn::VulgarFraction &row : nn::kVulgarFractions) words.emplace_back(1, row.character);
    for (const nn::SymbolWord &row : nn::kSymbolWords) words.emplace_back(1, row.symbol);
    for (const nn::MarkReplacement &row : nn::kMarkReplacements) words.emplace_back(1, row.from);
    for (const nn::AddressWord &row : nn::kAddressMarks) words.emplace_back(1, row.mark);
    for (const char16_t *extra : {u"0",
                                  u"1",
                                  u"2",
                                  u"3",
                                  u"7",
                                  u"12",
                                  u"24",
                                  u"31",
                                  u"45",
                                  u"99",
                                  u"100",
                                  u"1990",
                                  u"2023",
                                  u"1100",
                                  u"007",
                                  u"00",
                                  u"1.250",
                                  u"3,5",
                                  u"299,95",
                                  u",-",
                                  u"24.12.2023",
                                  u"2023-12-24",
                                  u"24/12",
                                  u"10:30",
                                  u"18.00",
                                  u"+45",
                                  u"12 34 56 78",
                                  u"1234567890123456",
                                  u"IV",
                                  u"XII",
                                  u"I",
                                  u"erne",
                                  u"tallet",
                                  u"ste",
                                  u"www",
                                  u"https",
                                  u"info",
                                  u"dr",
                                  u"den",
                                  u"kl",
                                  u"Jürgen",
                                  u"Москва",
                                  u"Mu\u0308ller",
                                  u"\u00A0",
                                  u" ",
                                  u".",
                                  u". ",
                                  u",",
                                  u"-",
                                  u"–",
                                  u"/",
                                  u":",
                                  u"'",
                                  u"’",
                                  u"\n",
                                  u"\n\n",
                                  u"(",
                                  u")",
                                  u"«",
                                  u"»",
                                  u"?",
                                  u"!",
                                  u"H.",
                                  u"C."})
        words.emplace_back(extra);
    return words;
}

std::u16string TextFromTables(nlpda_fuzz::FuzzInput &input) {
    static const std::vector<std::u16string> vocabulary = MakeVocabulary();
    std::u16string text;
    while (!input.empty() && text.size() < kMaxUnits) {
        const std::uint16_t pick = input.Unit();
        text += vocabulary[pick % vocabulary.size()];
        if ((pick & 0x8000) != 0) text += u' ';
    }
    return text;
}

std::u16string ArbitraryText(nlpda_fuzz::FuzzInput &input, bool raw_units) {
    std::u16string text;
    if (raw_units) {
        while (!input.empty() && text.size() < kMaxUnits) text.push_back(static_cast<char16_t>(input.Unit()));
        return text;
    }
    nlpda_tool::DecodeUtf8(nlpda_tool::RepairUtf8(input.Rest()), &text, nullptr);
    if (text.size() > kMaxUnits) text.resize(kMaxUnits);
    return text;
}

void CheckSpans(const nlpda_tool::SpannedText &in, const nn::NormalisedText &out) {
    std::string why;
    const bool kept = nn::KeepsSpans(in, out, &why);
    if (!kept) std::fprintf(stderr, "spans: %s\n", why.c_str());
    NLPDA_FUZZ_CHECK(kept);
    NLPDA_FUZZ_CHECK(out.text.text.size() <= kMaxGrowth * in.text.size() + kGrowthSlack);
}

// The cutter's question at every "." of the text, as it asks it.
void AskAtEveryPeriod(const std::u16string &text) {
    const std::string utf8 = nlpda_tool::EncodeUtf8(text);
    for (std::size_t at = utf8.find('.'); at != std::string::npos; at = utf8.find('.', at + 1)) {
        const std::string_view next = std::string_view(utf8).substr(at + 1, nn::kPeriodLookahead);
        nn::PeriodMayEndSentence(std::string_view(utf8).substr(0, at), next);
    }
}

struct Normalising {
    std::unique_ptr<nlpda_tool::ModuleHost> host;
    std::unique_ptr<nn::Normaliser> normaliser;
};

// One module and normaliser for the run: they keep nothing of one text for
// the next but the readings they remember, which do not change.
Normalising &Shared() {
    static Normalising shared = [] {
        Normalising made;
        std::string error;
        made.host = nlpda_tool::ModuleHost::Create(nullptr, nullptr, &error);
        NLPDA_FUZZ_CHECK(made.host != nullptr);
        made.normaliser = std::make_unique<nn::Normaliser>(made.host->iface(), made.host->converter());
        return made;
    }();
    return shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    nlpda_fuzz::FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const std::size_t say_as_type = input.Below(std::size(nn::kSayAsTypes));
    const std::size_t format = input.Below(std::size(kFormats));
    const std::uint64_t first_char = input.Below(8);
    std::u16string units =
        (flags & kFromTables) != 0 ? TextFromTables(input) : ArbitraryText(input, (flags & kRawUnits) != 0);
    const nlpda_tool::SpannedText in = nlpda_tool::MakeSpannedText(std::move(units), first_char);
    nn::Normaliser &normaliser = *Shared().normaliser;
    nn::NormalisedText out;
    const bool ends = (flags & kEndsUtterance) != 0;

    if ((flags & kSayAs) != 0) {
        if (normaliser.ReadSayAs(nn::kSayAsTypes[say_as_type], kFormats[format], in, &out)) CheckSpans(in, out);
        return 0;
    }
    const nn::PassMode mode = (flags & kAddress) != 0 ? nn::PassMode::kAddress : nn::PassMode::kText;
    const bool changed = normaliser.Normalise(in, &out, mode, ends);
    if (changed) CheckSpans(in, out);
    if (mode == nn::PassMode::kText) {
        nn::NormalisedText whole;
        NLPDA_FUZZ_CHECK(normaliser.NormaliseEveryPiece(in, &whole, ends) == changed);
        NLPDA_FUZZ_CHECK(out.notes == whole.notes);
        if (changed) NLPDA_FUZZ_CHECK(nn::SameNormalised(out, whole));
    }
    AskAtEveryPeriod(in.text);
    return 0;
}
