/*
 * Spells a text by walking it one UTF-8 character at a time and writing each as a word followed by
 * a blank.
 */
#include "numbers/spell_characters.h"

#include <cstddef>

#include "numbers/keep_digits.h"
#include "numbers/number_words.h"
#include "numbers/reader_results.h"
#include "numbers/separating_blank.h"
#include "numbers/utf8_character.h"

namespace nlpda {

namespace {

constexpr bool IsPassedOverSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The digit word, or the character's own bytes, then a blank.
int AppendSpelledCharacter(const char *character, std::size_t length, CStr out) {
    int result = kReadOk;
    if (length == 1 && IsAsciiDigit(*character)) {
        result = CStrAppend(out, UnitWords[DigitValue(*character)]);
    } else {
        // One byte more than the longest character, all zero, so the copied bytes are always
        // terminated for CStrAppend.
        char bytes[kMaxUtf8CharacterBytes + 1] = {};
        for (std::size_t i = 0; i < length && i < kMaxUtf8CharacterBytes; ++i) bytes[i] = character[i];
        result = CStrAppend(out, bytes);
    }
    return result != kReadOk ? result : CStrAppendC(out, kBlank);
}

}  // namespace

int SpellCharacters(const char *text, CStr out) {
    CStrErase(out, 0);
    for (const char *p = text; p != nullptr && *p != '\0';) {
        const std::size_t length = Utf8CharacterLength(p);
        // Only a one-byte character can be a passed-over space; a longer one is spelled whatever
        // its first byte is.
        if (length != 1 || !IsPassedOverSpace(*p)) {
            const int result = AppendSpelledCharacter(p, length, out);
            if (result != kReadOk) return result;
        }
        p += length;
    }
    // Start is 0 because out was emptied above, so a final blank can only come from this spelling.
    RemoveOwnFinalBlank(out, 0);
    return kReadOk;
}

}  // namespace nlpda
