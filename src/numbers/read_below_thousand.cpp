/*
 * Builds cardinals below a thousand from a hundreds part and a remainder.
 */
#include "numbers/read_below_thousand.h"

#include "numbers/number_words.h"
#include "numbers/read_below_hundred.h"
#include "numbers/separating_blank.h"

namespace nlpda {

void AppendHundredsDigit(int hundreds, CStr out) {
    if (hundreds < 1 || hundreds > 9) return;
    AppendSeparatingBlank(out);
    CStrAppend(out, UnitWords[hundreds]);
    CStrAppendC(out, kBlank);
}

void ReadBelowThousand(int value, CStr out) {
    if (value < 1 || value > 999) return;
    if (value >= 100) {
        AppendHundredsDigit(value / 100, out);
        CStrAppend(out, HundredWord);
        value %= 100;
        // An exact hundred ends without the joiner: 300 leaves 0 and reads "tre hundrede".
        if (value == 0) return;
        CStrAppendC(out, kBlank);
        // No blank follows here, since ReadBelowHundred puts a separating blank before its first
        // word.
        CStrAppend(out, JoinWord);
    }
    ReadBelowHundred(value, UnitWords, TensWords, out);
}

}  // namespace nlpda
