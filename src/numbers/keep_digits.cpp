/*
 * Filters a text byte by byte into the caller's string, adding to whatever that string already
 * holds.
 */
#include "numbers/keep_digits.h"

namespace nlpda {

long KeepDigits(const char *text, CStr scratch) {
    if (text != nullptr) {
        for (const char *p = text; *p != '\0'; ++p) {
            if (IsAsciiDigit(*p) && CStrAppendC(scratch, *p) != 0) return -1;
        }
    }
    return static_cast<long>(CStrLength(scratch));
}

}  // namespace nlpda
