/*
 * Null arguments answer false here, so the set tests may read pos without a check.
 */
#include "segment/legal_start.h"

#include "segment/char_class.h"

namespace nlpda {

bool IsLegalStart(const LangInterface *iface, const char16_t *pos) {
    if (iface == nullptr || pos == nullptr) return false;
    return WithSegmentSets(iface, [pos](const auto &sets) { return IsLegalStartIn(sets, pos); });
}

}  // namespace nlpda
