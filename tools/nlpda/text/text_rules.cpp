// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_rules.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

#include "text/text_alignment.h"

namespace nlpda_tool {
namespace {

// The block HReplacer_apply returns belongs to the caller, and this deleter hands it to nuv_free
// on each way out of ApplyToStretch, a thrown exception included.
struct NuvFree {
    void operator()(char16_t *block) const { nuv_free(block); }
};

// Replaces within units [begin, end) of input, which hold no NUL, and
// appends the result to out; false, with out as it was, when that would
// take out past max_units (the spans are then never worked out).
bool ApplyToStretch(HReplacer replacer, const SpannedText &input, std::size_t begin, std::size_t end,
                    std::size_t max_units, SpannedText *out) {
    const std::u16string original = input.text.substr(begin, end - begin);
    std::unique_ptr<char16_t, NuvFree> replaced(HReplacer_apply(replacer, original.c_str()));
    if (!replaced) throw std::bad_alloc();
    const std::u16string_view edited(replaced.get());
    // The min keeps the unsigned subtraction from wrapping when out already holds max_units or
    // more; the room left is then 0. With max_units 10 and 7 units in out, a result of 4 is
    // refused and one of 3 fits.
    if (edited.size() > max_units - std::min(max_units, out->text.size())) return false;
    if (edited == original) {
        out->text += original;
        for (std::size_t unit = begin; unit < end; ++unit) out->spans.push_back(SpanAt(input, unit));
        return true;
    }
    out->text += edited;
    // AlignEdit counts from the start of the stretch, so begin is added to reach the units of
    // input. It gives one range per edited unit, which keeps text and spans equally long.
    for (const UnitRange &range : AlignEdit(original, edited))
        out->spans.push_back(SpanOf(input, begin + range.begin, begin + range.end));
    return true;
}

// ApplyRules within max_units; false when the rules make more.
bool ApplyWithin(HReplacer replacer, const SpannedText &input, std::size_t max_units, SpannedText *out) {
    std::size_t begin = 0;
    // The test is <= because a NUL as the last unit puts begin at the text's size; that round
    // finds an empty stretch and breaks.
    while (begin <= input.text.size()) {
        std::size_t end = input.text.find(u'\0', begin);
        if (end == std::u16string::npos) end = input.text.size();
        if (end > begin && !ApplyToStretch(replacer, input, begin, end, max_units, out)) return false;
        if (end == input.text.size()) break;
        out->text += u'\0';
        out->spans.push_back(SpanAt(input, end));
        begin = end + 1;
    }
    return true;
}

}  // namespace

SpannedText ApplyRules(HReplacer replacer, const SpannedText &input) {
    if (replacer == nullptr) return input;
    SpannedText out;
    ApplyWithin(replacer, input, std::numeric_limits<std::size_t>::max(), &out);
    return out;
}

SpannedText ApplyRulesWithin(HReplacer replacer, const SpannedText &input, std::size_t max_units,
                             std::vector<std::string> *notes) {
    if (replacer == nullptr) return input;
    SpannedText out;
    // On false, out may already hold earlier stretches; it is dropped and input returned whole, so
    // no text comes back half replaced.
    if (ApplyWithin(replacer, input, max_units, &out)) return out;
    const std::string note = "the rules would make more of this text than its utterance may hold (" +
                             std::to_string(kMaxRuledUnits) + " UTF-16 units): read without them";
    if (notes->empty() || notes->back() != note) notes->push_back(note);
    return input;
}

}  // namespace nlpda_tool
