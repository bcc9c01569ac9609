#include "numbers/read_cardinal.h"

#include <cstddef>

#include "numbers/number_reading.h"
#include "numbers/scaled_group.h"
#include "numbers/separating_blank.h"

namespace nlpda {

namespace {

// Each group that is not 0 reads as its value, a blank and, before the last
// group, its scale word and a blank; the reading's final blank then goes.
void ReadCardinalGroups(const GroupList &groups, int count, CStr out) {
    const std::size_t start = CStrLength(out);
    for (int i = 0; i < count; ++i) {
        if (groups[i] == 0) continue;
        ReadScaledGroup(groups[i], count - 1 - i, out);
    }
    RemoveOwnFinalBlank(out, start);
}

}  // namespace

int ReadCardinal(const char *text, CStr out) { return ReadNumber(text, out, ReadCardinalGroups); }

}  // namespace nlpda
