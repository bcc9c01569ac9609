/*
 * Reduces a text to its digits and chooses how they are read: zero, digit by digit, or through the
 * caller's group step.
 */
#include "numbers/number_reading.h"

#include "numbers/keep_digits.h"
#include "numbers/number_words.h"
#include "numbers/read_digits.h"
#include "numbers/reader_results.h"
#include "numbers/separating_blank.h"
#include "numbers/work_string.h"

namespace nlpda {

namespace {

constexpr int kZeroValue = 0;

const char *SkipLeadingZeros(const char *digits) {
    while (*digits == '0') ++digits;
    return digits;
}

}  // namespace

int ReadNumber(const char *text, CStr out, GroupReader read_groups) {
    if (text == nullptr || *text == '\0' || out == nullptr) return kInvalidArgument;
    WorkString scratch;
    if (!scratch.made() || KeepDigits(text, scratch.get()) < 0) return kNoWorkString;
    const char *digits = CStrStr(scratch.get());
    if (*digits == '\0') return kReadOk;
    const char *significant = SkipLeadingZeros(digits);
    // Comes after the test for no digits at all, because both cases leave significant empty: "abc"
    // writes nothing, "000" reads "nul".
    if (*significant == '\0') {
        AppendSeparatingBlank(out);
        CStrAppend(out, UnitWords[kZeroValue]);
        return kReadOk;
    }
    // Only significant digits count towards the limit, but the fallback starts from digits, so
    // leading zeros are spoken as well.
    if (nuv_strlen(significant) > kMaxGroupedDigits) return ReadDigits(digits, out);
    GroupList groups{};
    const int count = SplitGroups(significant, groups);
    if (count > 0) read_groups(groups, count, out);
    return kReadOk;
}

}  // namespace nlpda
