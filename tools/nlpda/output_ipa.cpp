// --format ipa: one line per utterance. Words are separated by blanks and
// syllables by "."; a syllable of tone 1 is marked ˈ and one of tone 2 ˌ. A
// short phrase break after a word is written " |", a long one " ‖"; an
// explicit break is long from 500 ms on. A word without syllables, and text
// of another language, stand as written in ⟨ ⟩.
#include <stdexcept>
#include <string>

#include "output_format.h"
#include "spoken_units.h"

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

std::string Pronounced(const SpokenUnit &unit) {
    if (unit.foreign || unit.syllables.empty()) return kWrittenOpen + unit.text + kWrittenClose;
    std::string word;
    for (const Syllable &syllable : unit.syllables) {
        if (!word.empty()) word += '.';
        if (syllable.tone == "1") word += kPrimaryStress;
        if (syllable.tone == "2") word += kSecondaryStress;
        word += syllable.phones;
    }
    return word;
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
    if (unit.delay == "break") return Milliseconds(unit.time) >= kLongBreakMilliseconds ? kLongBreak : kShortBreak;
    return nullptr;
}

}  // namespace

void WriteIpa(const Utterance &utterance, const char16_t *module_language, std::ostream &out) {
    std::string line;
    for (const SpokenUnit &unit : CollectSpokenUnits(utterance.root.get(), module_language)) {
        if (!line.empty()) line += ' ';
        line += Pronounced(unit);
        if (const char *mark = BreakMark(unit)) {
            line += ' ';
            line += mark;
        }
    }
    out << line << '\n';
}

}  // namespace nlpda_tool
