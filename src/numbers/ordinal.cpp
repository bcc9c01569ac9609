// SPDX-License-Identifier: Apache-2.0
#include "numbers/ordinal.h"

#include "numbers/cardinal.h"
#include "numbers/number_words.h"
#include "numbers/reading.h"

namespace nlpda {

namespace {

// The index of the last group that is not 0, or -1 when all are 0.
int LastNonZeroGroup(const DigitGroups &groups) {
    for (int i = groups.last(); i >= 0; --i) {
        if (groups.values[i] != 0) return i;
    }
    return -1;
}

// The final group 1..999 with its ordinal ending. After "hundrede" comes
// neither a blank nor the joiner: 101 reads "en hundrede første".
void ReadOrdinalBelowThousand(int value, CStr out) {
    if (value < 1 || value > 999) return;
    if (value >= 100) {
        AppendHundredsDigit(value / 100, out);
        value %= 100;
        if (value == 0) {
            CStrAppend(out, OrdinalHundredWord);
            return;
        }
        CStrAppend(out, HundredWord);
    }
    ReadBelowHundred(value, OrdinalUnitWords, OrdinalTensWords, out);
}

}  // namespace

// The groups before the last one that is not 0 read as a cardinal; that
// group carries the ending: its own ordinal reading when it is the final
// group, else its cardinal reading and the ordinal scale word of the zero
// groups after it ("to milion fem hundrede tusinde").
int ReadOrdinal(const char *text, CStr out) {
    const NumberReading reading = StartNumberReading(text, out);
    if (reading.finished) return reading.result;
    const DigitGroups &groups = reading.groups;
    const int ending = LastNonZeroGroup(groups);
    if (ending < 0) return kReadOk;
    ReadScaledGroups(groups, ending, out);
    if (ending == groups.last()) {
        ReadOrdinalBelowThousand(groups.values[ending], out);
        return kReadOk;
    }
    ReadBelowThousand(groups.values[ending], out);
    CStrAppendC(out, kBlank);
    CStrAppend(out, OrdinalScaleWords[groups.last() - ending]);
    return kReadOk;
}

}  // namespace nlpda
