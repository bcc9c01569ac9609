/*
 * Counts leading members by asking InSet of each character; a null or empty set gives 0 before
 * text is read.
 */
#include "segment/span_in_set.h"

#include <nuv_utils.h>

#include "segment/leading_run.h"

namespace nlpda {

bool InSet(const char16_t *set, char16_t c) { return nuv_wcschr(set, c) != nullptr; }

int32_t SpanInSet(const char16_t *text, const char16_t *set) {
    if (text == nullptr || set == nullptr || set[0] == 0) return 0;
    return CountLeading(text, [set](char16_t c) { return InSet(set, c); });
}

}  // namespace nlpda
