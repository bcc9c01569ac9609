// SPDX-License-Identifier: GPL-3.0-or-later
// --format ipa: one line per utterance. Words are separated by the style's
// word separator (a blank) and syllables by "."; a syllable of tone 1 is
// marked ˈ and one of tone 2 ˌ; the style may separate the phones, and leave
// out the syllable and stress marks. A short phrase break after a word is
// written "|", a long one "‖", after a word separator; an explicit break is
// long from 500 ms on. A word without syllables, and text of another
// language, stand as written in ⟨ ⟩.
#include <stdexcept>
#include <string>

#include "output/ipa_style.h"
#include "output/output_format.h"
#include "output/spoken_units.h"

namespace nlpda_tool {
namespace {

constexpr char kShortBreak[] = "|";
constexpr char kLongBreak[] = "‖";
constexpr char kWrittenOpen[] = "⟨";
constexpr char kWrittenClose[] = "⟩";
constexpr double kLongBreakMilliseconds = 500;
constexpr double kMillisecondsPerSecond = 1000;

// Appends the unit's pronunciation to *line, with no string of its own.
void AppendPronounced(const SpokenUnit &unit, const IpaStyle &style, std::string *line) {
    if (unit.foreign || unit.syllable_count == 0) {
        *line += kWrittenOpen;
        *line += unit.text;
        *line += kWrittenClose;
        return;
    }
    AppendWordIpa(unit.Syllables(), style, line);
}

// An SSML time ("250ms", "1.5s") in milliseconds; 0 when there is none.
double Milliseconds(const std::string &time) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(time, &used);
    } catch (const std::exception &) {
        return 0;
    }
    const std::string unit = time.substr(used);
    return unit == "s" ? value * kMillisecondsPerSecond : value;
}

const char *BreakMark(const SpokenUnit &unit) {
    if (unit.delay == "long") return kLongBreak;
    if (unit.delay == "short") return kShortBreak;
    if (unit.delay == kBreakDelay) return Milliseconds(unit.time) >= kLongBreakMilliseconds ? kLongBreak : kShortBreak;
    return nullptr;
}

}  // namespace

void AppendIpaLine(const Utterance &utterance, const char16_t *module_language, const IpaStyle &style,
                   std::string *line) {
    const std::size_t start = line->size();
    const UnitFields fields = style.SeparatesPhones() ? UnitFields::kPhonesApart : UnitFields::kPronunciation;
    SpokenUnitReader reader(utterance.root.get(), module_language, fields);
    while (const SpokenUnit *unit = reader.Next()) {
        if (line->size() > start) *line += style.word_separator;
        AppendPronounced(*unit, style, line);
        if (const char *mark = BreakMark(*unit)) {
            *line += style.word_separator;
            *line += mark;
        }
    }
}

void WriteIpa(const Utterance &utterance, const char16_t *module_language, const IpaStyle &style, std::ostream &out) {
    std::string line;
    AppendIpaLine(utterance, module_language, style, &line);
    out << line << '\n';
}

// A piece after the first goes on from the one before it, which may have been
// written by another thread: a word separator joins them when it has words.
void WriteIpaLinePiece(const Utterance &utterance, LinePiece piece, const char16_t *module_language,
                       const IpaStyle &style, std::ostream &out) {
    std::string text;
    AppendIpaLine(utterance, module_language, style, &text);
    if (!piece.first && !text.empty()) out << style.word_separator;
    out << text;
    if (piece.last) out << '\n';
}

}  // namespace nlpda_tool
