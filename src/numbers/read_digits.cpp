/*
 * Reads a text in one pass, with no work string, so a number of any length can be read.
 */
#include "numbers/read_digits.h"

#include "numbers/keep_digits.h"
#include "numbers/number_words.h"
#include "numbers/reader_results.h"
#include "numbers/separating_blank.h"

namespace nlpda {

int ReadDigits(const char *text, CStr out) {
    if (text == nullptr || *text == '\0' || out == nullptr) return kInvalidArgument;
    for (const char *p = text; *p != '\0'; ++p) {
        if (!IsAsciiDigit(*p)) continue;
        AppendSeparatingBlank(out);
        // The digit's value is the row: '7' gives 7, "syv".
        CStrAppend(out, UnitWords[DigitValue(*p)]);
    }
    return kReadOk;
}

}  // namespace nlpda
