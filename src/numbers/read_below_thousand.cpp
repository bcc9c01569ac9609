#include "numbers/read_below_thousand.h"

#include "numbers/number_words.h"
#include "numbers/separating_blank.h"
#include "numbers/units_before_tens.h"

namespace nlpda {

namespace {

// "<digit> hundrede", after a separating blank.
void ReadHundreds(int hundreds, CStr out) {
    AppendSeparatingBlank(out);
    CStrAppend(out, UnitWords[hundreds]);
    CStrAppendC(out, kBlank);
    CStrAppend(out, HundredWord);
}

}  // namespace

void ReadBelowThousand(int value, CStr out) {
    if (value < 1 || value > 999) return;
    if (value >= 100) {
        ReadHundreds(value / 100, out);
        value %= 100;
        if (value == 0) return;
        CStrAppendC(out, kBlank);
        CStrAppend(out, JoinWord);
    }
    if (value <= 19) {
        AppendSeparatingBlank(out);
        CStrAppend(out, UnitWords[value]);
        return;
    }
    ReadUnitsBeforeTens(value, TensWords, out);
}

}  // namespace nlpda
