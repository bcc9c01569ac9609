/*
 * Checks a say-as request and passes it to the reader whose type name matches exactly.
 */
#include "numbers/read_say_as.h"

#include "numbers/converter_names.h"
#include "numbers/read_decimal.h"
#include "numbers/read_digits.h"
#include "numbers/read_ordinal.h"
#include "numbers/reader_results.h"
#include "numbers/spell_characters.h"

namespace nlpda {

namespace {

bool IsType(const char *type, const char *name) { return nuv_strcmp(type, name) == 0; }

}  // namespace

int ReadSayAs(const char *text, CStr out, const char *type, const char *decimal_separator,
              const char *group_separator) {
    // Checked before the type is compared, so an empty text is an error even for an unknown type.
    if (text == nullptr || *text == '\0' || out == nullptr || type == nullptr || *type == '\0')
        return kInvalidArgument;
    if (IsType(type, kCardinalType)) return ReadDecimal(text, out, decimal_separator, group_separator);
    if (IsType(type, kOrdinalType)) return ReadOrdinal(text, out);
    if (IsType(type, kDigitsType)) return ReadDigits(text, out);
    // Unlike the other readings, which append, this one discards what out held before.
    if (IsType(type, kCharactersType)) return SpellCharacters(text, out);
    return kReadOk;
}

}  // namespace nlpda
