// --format ipa: one line per utterance. Words are separated by blanks and
// syllables by "."; a syllable of tone 1 is marked ˈ and one of tone 2 ˌ. A
// short phrase break after a word is written " |", a long one " ‖"; an
// explicit break is long from 500 ms on. A word without syllables, and text
// of another language, stand as written in ⟨ ⟩.
#include <stdexcept>
#include <string>

#include "output/output_format.h"
#include "output/spoken_units.h"

namespace nlpda_tool {
namespace {

constexpr char kPrimaryStress[] = "ˈ";
constexpr char kSecondaryStress[] = "ˌ";
constexpr char kShortBreak[] = "|";
constexpr char kLongBreak[] = "‖";
constexpr char kWrittenOpen[] = "⟨";
constexpr char kWrittenClose[] = "⟩";
constexpr double kLongBreakMilliseconds = 500;
constexpr double kMillisecondsPerSecond = 1000;

// Appends the unit's pronunciation to *line, with no string of its own.
void AppendPronounced(const SpokenUnit &unit, std::string *line) {
    if (unit.foreign || unit.syllable_count == 0) {
        *line += kWrittenOpen;
        *line += unit.text;
        *line += kWrittenClose;
        return;
    }
    const std::size_t word_start = line->size();
    for (const Syllable &syllable : unit.Syllables()) {
        if (line->size() > word_start) *line += '.';  // after what the word has written so far
        if (syllable.tone == "1") *line += kPrimaryStress;
        if (syllable.tone == "2") *line += kSecondaryStress;
        *line += syllable.phones;
    }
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

void WriteIpa(const Utterance &utterance, const char16_t *module_language, std::ostream &out) {
    std::string line;
    SpokenUnitReader reader(utterance.root.get(), module_language, UnitFields::kPronunciation);
    while (const SpokenUnit *unit = reader.Next()) {
        if (!line.empty()) line += ' ';
        AppendPronounced(*unit, &line);
        if (const char *mark = BreakMark(*unit)) {
            line += ' ';
            line += mark;
        }
    }
    out << line << '\n';
}

}  // namespace nlpda_tool
