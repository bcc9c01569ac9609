// The module's number converter: the Danish readers under their short names,
// in a fixed order, and the say-as reader.
#include "lang/nlp_da.h"
#include "numbers/converter_names.h"
#include "numbers/read_cardinal.h"
#include "numbers/read_digits.h"
#include "numbers/read_month.h"
#include "numbers/read_ordinal.h"
#include "numbers/read_say_as.h"

namespace nlpda {

namespace {

struct NamedReader {
    const char *name;
    HConverterReader read;
};

constexpr NamedReader kNamedReaders[] = {
    {kDigitsReaderName, ReadDigits},
    {kCardinalReaderName, ReadCardinal},
    {kOrdinalReaderName, ReadOrdinal},
    {kMonthReaderName, ReadMonth},
};

}  // namespace

}  // namespace nlpda

// The results of adding the readers are not tested: a converter that took
// fewer readers still answers for the ones it has.
extern "C" NLPDA_EXPORT HConverter DA_createConverter(const char *tag) {
    HConverter converter = HConverter_create(tag);
    if (converter == nullptr) return nullptr;
    for (const nlpda::NamedReader &reader : nlpda::kNamedReaders)
        HConverter_add(converter, reader.name, reader.read);
    HConverter_setSayAs(converter, nlpda::ReadSayAs);
    return converter;
}
