// SPDX-License-Identifier: GPL-3.0-or-later
// What an utterance says, read back from its processed tree in document
// order: every word the module made, with its marks and syllables, and every
// stretch in another language, which the module leaves alone.
#pragma once

#include <nuv_utils.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace nlpda_tool {

struct Syllable {
    std::string phones;  // the IPA phone names run together
    std::string tone;    // "0", "1" or "2"
    // Where each phone's name ends in phones, when the reader was asked for
    // them (UnitFields::kPhonesApart); else empty.
    std::vector<std::size_t> phone_ends;
};

// The delay of an explicit break, whose time tells a long break from a short one.
inline constexpr char kBreakDelay[] = "break";

struct SpokenUnit {
    bool foreign = false;  // text of another language: no word, no syllables
    std::string text;      // the word's "name", or the foreign text
    std::string language;  // for foreign text
    std::string flag;      // "question" or empty
    std::string delay;     // "break", "long", "short" or empty
    std::string time;      // the break's time, or empty
    std::string brk;       // "1" or empty
    // The first syllable_count records are the unit's syllables; those past
    // them are room kept from an earlier unit, whose strings are reused.
    std::vector<Syllable> syllable_store;
    std::size_t syllable_count = 0;

    std::span<const Syllable> Syllables() const { return {syllable_store.data(), syllable_count}; }
};

// What of a word the reader reads. kPronunciation is what a line of IPA
// shows: the syllables, the delay, the time of a "break" delay only, and the
// name only of a word without syllables; flag and break stay empty. Each
// feature left out is a lookup and an encoding saved per word.
// kPhonesApart is kPronunciation with the end of each phone's name kept, for
// a line of IPA that separates the phones.
enum class UnitFields { kAll, kPronunciation, kPhonesApart };

// Reads the units one at a time into a record of its own, which every call
// overwrites: the formats take each unit as it comes, and the strings and
// syllables of one word are read into the room the previous one left, so
// that a word costs no allocation and no record is moved.
class SpokenUnitReader {
  public:
    // module_language: the interface's lang_tag.
    SpokenUnitReader(Item root, const char16_t *module_language, UnitFields fields = UnitFields::kAll);

    // The next unit, or null after the last. The record stays valid until
    // the next call.
    const SpokenUnit *Next();

  private:
    void ReadWord(Item word);
    void ReadSyllable(Item syllable);
    bool ReadForeign(Item item, const char16_t *tag);

    Item root_;
    Item at_;  // the item last read; root_ before the first
    const char16_t *module_language_;
    UnitFields fields_;
    SpokenUnit unit_;
};

}  // namespace nlpda_tool
