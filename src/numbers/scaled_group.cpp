/*
 * Reads one group with its scale word, leaving a final blank for the next group's words to follow.
 */
#include "numbers/scaled_group.h"

#include "numbers/number_words.h"
#include "numbers/read_below_thousand.h"
#include "numbers/separating_blank.h"

namespace nlpda {

void ReadScaledGroup(int value, int scale, CStr out) {
    ReadBelowThousand(value, out);
    CStrAppendC(out, kBlank);
    // Scale 0 marks the last group, which has no scale word: 234 in 1234 stops here.
    if (scale < 1 || scale >= static_cast<int>(kScaleWordRows)) return;
    CStrAppend(out, ScaleWords[scale]);
    CStrAppendC(out, kBlank);
}

}  // namespace nlpda
