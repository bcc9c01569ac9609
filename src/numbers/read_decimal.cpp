#include "numbers/read_decimal.h"

#include <cstddef>

#include "numbers/number_words.h"
#include "numbers/read_cardinal.h"
#include "numbers/reader_results.h"
#include "numbers/separating_blank.h"
#include "numbers/work_string.h"

namespace nlpda {

namespace {

// "plus" for a leading "+", "min" for a leading "-", else nothing. A word
// already in the output is kept apart from the sign word by a separating blank.
int AppendSignWord(const char *sign, CStr out) {
    const char *word = *sign == '+' ? kPlusWord : *sign == '-' ? kMinusWord : nullptr;
    if (word == nullptr) return kReadOk;
    const int result = AppendSeparatingBlank(out);
    return result == kReadOk ? CStrAppend(out, word) : result;
}

// A separating blank, "komma" and a blank, stopping at the first that fails;
// a fraction without an integer part thus never starts the output with a blank.
int AppendDecimalWord(CStr out) {
    int result = AppendSeparatingBlank(out);
    if (result == kReadOk) result = CStrAppend(out, kDecimalWord);
    if (result == kReadOk) result = CStrAppendC(out, kBlank);
    return result;
}

int ReadParts(CStr sign, CStr integer, CStr fraction, CStr out) {
    int result = AppendSignWord(CStrStr(sign), out);
    if (result != kReadOk) return result;
    if (CStrLength(integer) > 0) {
        result = ReadCardinal(CStrStr(integer), out);
        if (result != kReadOk) return result;
    }
    if (CStrLength(fraction) == 0) return kReadOk;
    result = AppendDecimalWord(out);
    if (result != kReadOk) return result;
    return ReadCardinal(CStrStr(fraction), out);
}

}  // namespace

int ReadDecimal(const char *text, CStr out, const char *decimal_separator,
                const char *group_separator) {
    WorkString sign;
    WorkString integer;
    WorkString fraction;
    if (!sign.made() || !integer.made() || !fraction.made()) return kNoWorkString;
    const int split = SayAsCardinal(text,
                                    decimal_separator ? decimal_separator : kDefaultDecimalSeparator,
                                    group_separator ? group_separator : kDefaultGroupSeparator,
                                    sign.get(), integer.get(), fraction.get());
    if (split != kReadOk) return split;
    const std::size_t start = CStrLength(out);
    const int result = ReadParts(sign.get(), integer.get(), fraction.get(), out);
    // A reading that lost a work string half-way leaves no part of itself.
    if (result == kNoWorkString) CStrErase(out, start);
    return result;
}

}  // namespace nlpda
