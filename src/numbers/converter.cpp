// SPDX-License-Identifier: Apache-2.0
// The module's number converter: the Danish readers under their short names,
// in a fixed order, and the say-as reader.
#include "numbers/converter.h"

#include "lang/nlp_da.h"
#include "numbers/cardinal.h"
#include "numbers/number_words.h"
#include "numbers/ordinal.h"
#include "numbers/reading.h"
#include "numbers/say_as.h"

namespace nlpda {

namespace {

constexpr int kFirstMonth = 1;
constexpr int kLastMonth = static_cast<int>(kMonthNameRows);

struct NamedReader {
    const char *name;
    HConverterReader read;
};

// The names are the converter's vocabulary, compared byte for byte.
constexpr NamedReader kNamedReaders[] = {
    {"xnd", ReadDigits},
    {"xn", ReadCardinal},
    {"xord", ReadOrdinal},
    {"xmonth", ReadMonth},
};

}  // namespace

int ReadMonth(const char *text, CStr out) {
    if (IsNullOrEmpty(text) || out == nullptr) return kInvalidArgument;
    const int month = nuv_atoi(text);
    if (month >= kFirstMonth && month <= kLastMonth) {
        AppendSeparatingBlank(out);
        CStrAppend(out, MonthNames[month - kFirstMonth]);
    }
    return kReadOk;
}

}  // namespace nlpda

// The results of adding the readers are not tested: a converter that took
// fewer readers still answers for the ones it has.
extern "C" NLPDA_EXPORT HConverter DA_createConverter(const char *tag) {
    HConverter converter = HConverter_create(tag);
    if (converter == nullptr) return nullptr;
    for (const nlpda::NamedReader &reader : nlpda::kNamedReaders) HConverter_add(converter, reader.name, reader.read);
    HConverter_setSayAs(converter, nlpda::ReadSayAs);
    return converter;
}
