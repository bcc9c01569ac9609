#include "numbers/read_ordinal.h"

#include "numbers/number_reading.h"
#include "numbers/number_words.h"
#include "numbers/read_below_hundred.h"
#include "numbers/read_below_thousand.h"
#include "numbers/scaled_group.h"
#include "numbers/separating_blank.h"

namespace nlpda {

namespace {

// The index of the last group that is not 0, or -1 when all are 0.
int LastNonZeroGroup(const GroupList &groups, int count) {
    for (int i = count - 1; i >= 0; --i) {
        if (groups[i] != 0) return i;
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

// The groups before the last one that is not 0 read as a cardinal; that
// group carries the ending: its own ordinal reading when it is the final
// group, else its cardinal reading and the ordinal scale word of the zero
// groups after it.
void ReadOrdinalGroups(const GroupList &groups, int count, CStr out) {
    const int last = count - 1;
    const int ending = LastNonZeroGroup(groups, count);
    if (ending < 0) return;
    for (int i = 0; i < ending; ++i) {
        if (groups[i] != 0) ReadScaledGroup(groups[i], count - 1 - i, out);
    }
    if (ending == last) {
        ReadOrdinalBelowThousand(groups[last], out);
        return;
    }
    ReadBelowThousand(groups[ending], out);
    CStrAppendC(out, kBlank);
    CStrAppend(out, OrdinalScaleWords[last - ending]);
}

}  // namespace

int ReadOrdinal(const char *text, CStr out) { return ReadNumber(text, out, ReadOrdinalGroups); }

}  // namespace nlpda
