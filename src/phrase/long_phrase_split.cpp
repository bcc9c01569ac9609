// Rule 4: splits long stretches without a pause in one scan. After a mark the
// scan goes on with the words listed after the marked one, which is what a
// rescan from the first word would find again, and the rule is checked anew.
#include "phrase/long_phrase_split.h"

namespace nlpda {

void LongPhraseSplit::End() {
    if (last_word_ != nullptr) item_set_wstring(last_word_, kDelayKey, kDelayLong);
}

}  // namespace nlpda
