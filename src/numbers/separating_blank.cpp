#include "numbers/separating_blank.h"

namespace nlpda {

int AppendSeparatingBlank(CStr out) {
    // The length is tested first, so an empty output is never asked for its last character.
    if (CStrLength(out) == 0 || CStrLastC(out) == kBlank) return 0;
    return CStrAppendC(out, kBlank);
}

void RemoveOwnFinalBlank(CStr out, std::size_t start) {
    const std::size_t length = CStrLength(out);
    // With length equal to start the reading wrote nothing, so a blank there belongs to earlier
    // text.
    if (length > start && CStrLastC(out) == kBlank) CStrErase(out, length - 1);
}

}  // namespace nlpda
