#include "text/text_rules.h"

#include <memory>
#include <new>

#include "text/text_alignment.h"

namespace nlpda_tool {
namespace {

struct NuvFree {
    void operator()(char16_t *block) const { nuv_free(block); }
};

// Replaces within units [begin, end) of input, which hold no NUL, and
// appends the result to out.
void ApplyToStretch(HReplacer replacer, const SpannedText &input, std::size_t begin, std::size_t end,
                    SpannedText *out) {
    const std::u16string original = input.text.substr(begin, end - begin);
    std::unique_ptr<char16_t, NuvFree> replaced(HReplacer_apply(replacer, original.c_str()));
    if (!replaced) throw std::bad_alloc();
    const std::u16string_view edited(replaced.get());
    if (edited == original) {
        out->text += original;
        for (std::size_t unit = begin; unit < end; ++unit) out->spans.push_back(SpanAt(input, unit));
        return;
    }
    out->text += edited;
    for (const UnitRange &range : AlignEdit(original, edited))
        out->spans.push_back(SpanOf(input, begin + range.begin, begin + range.end));
}

}  // namespace

SpannedText ApplyRules(HReplacer replacer, const SpannedText &input) {
    if (replacer == nullptr) return input;
    SpannedText out;
    std::size_t begin = 0;
    while (begin <= input.text.size()) {
        std::size_t end = input.text.find(u'\0', begin);
        if (end == std::u16string::npos) end = input.text.size();
        if (end > begin) ApplyToStretch(replacer, input, begin, end, &out);
        if (end == input.text.size()) break;
        out.text += u'\0';
        out.spans.push_back(SpanAt(input, end));
        begin = end + 1;
    }
    return out;
}

SpannedText ApplyRulesWithin(HReplacer replacer, const SpannedText &input, std::size_t max_units,
                             std::vector<std::string> *notes) {
    SpannedText ruled = ApplyRules(replacer, input);
    if (ruled.text.size() <= max_units) return ruled;
    notes->push_back("the rules would make " + std::to_string(ruled.text.size()) +
                     " UTF-16 units of this text, more than the " + std::to_string(max_units) +
                     " left for the utterance: read without them");
    return input;
}

}  // namespace nlpda_tool
