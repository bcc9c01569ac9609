/*
 * Writes the units word and joiner that go before a tens word.
 */
#include "numbers/units_before_tens.h"

namespace nlpda {

void AppendUnitsAndJoiner(int units, CStr out) {
    // Round tens pass 0 here: 30 gets no joiner, 34 does.
    if (units < 1 || units > 9) return;
    CStrAppend(out, UnitWords[units]);
    CStrAppendC(out, kBlank);
    CStrAppend(out, JoinWord);
    CStrAppendC(out, kBlank);
}

}  // namespace nlpda
