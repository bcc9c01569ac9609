// SPDX-License-Identifier: Apache-2.0
// The converter: named readers in a list, searched from the start, and one
// say-as reader.
#include <cstring>
#include <utility>

#include "counted.h"
#include "nuv_utils.h"

namespace {

// The name is a copy owned by the entry, so the caller's string may go after HConverter_add;
// reader is non-null, since that call refuses null.
struct NamedReader {
    plain::Text<char> name;
    HConverterReader reader;
};

}  // namespace

struct NuvConverter {
    plain::Text<char> tag;
    plain::Vector<NamedReader> readers;
    HConverterSayAsReader say_as = nullptr;
};

namespace {

// Compares bytes exactly, so "Date" does not find "date". The result points into the vector and
// holds only until the next push_back may move the entries.
NamedReader *Find(HConverter converter, const char *name) {
    for (NamedReader &named : converter->readers)
        if (std::strcmp(named.name.data(), name) == 0) return &named;
    return nullptr;
}

}  // namespace

extern "C" HConverter HConverter_create(const char *tag) {
    if (tag == nullptr) return nullptr;
    try {
        // Copying first leaves nothing to undo: if New throws, the copy frees itself, and the move
        // below allocates nothing.
        plain::Text<char> copy = plain::CopyOf(tag);
        NuvConverter *converter = plain::New<NuvConverter>();
        converter->tag = std::move(copy);
        return converter;
    } catch (...) {
        return nullptr;
    }
}

extern "C" int HConverter_add(HConverter converter, const char *name, HConverterReader reader) {
    if (converter == nullptr || name == nullptr || reader == nullptr) return NUV_ERR_FAIL;
    if (NamedReader *known = Find(converter, name)) {
        // A known name keeps its place and takes the new reader without allocating, so names stay
        // unique in the list.
        known->reader = reader;
        return NUV_OK;
    }
    try {
        converter->readers.push_back(NamedReader{plain::CopyOf(name), reader});
        return NUV_OK;
    } catch (...) {
        return NUV_ERR_FAIL;
    }
}

extern "C" int HConverter_setSayAs(HConverter converter, HConverterSayAsReader reader) {
    if (converter == nullptr) return NUV_ERR_FAIL;
    // Null is accepted here and unsets the reader; HConverter_sayAs then answers
    // NUV_ERR_NOT_FOUND.
    converter->say_as = reader;
    return NUV_OK;
}

extern "C" void HConverter_delete(HConverter converter) { plain::Delete(converter); }

extern "C" const char *HConverter_tag(HConverter converter) {
    // The text still belongs to the converter and ends with HConverter_delete.
    return converter == nullptr ? nullptr : converter->tag.data();
}

extern "C" int HConverter_read(HConverter converter, const char *name, const char *text, CStr out) {
    if (converter == nullptr || name == nullptr) return NUV_ERR_FAIL;
    const NamedReader *named = Find(converter, name);
    if (named == nullptr) return NUV_ERR_NOT_FOUND;
    // The reader's own result goes back unchanged; text and out reach it unchecked, null included.
    return named->reader(text, out);
}

extern "C" int HConverter_sayAs(HConverter converter, const char *type, const char *text, const char *sep1,
                                const char *sep2, CStr out) {
    if (converter == nullptr) return NUV_ERR_FAIL;
    if (converter->say_as == nullptr) return NUV_ERR_NOT_FOUND;
    // The reader takes out second, before type, unlike this function's own parameter order.
    return converter->say_as(text, out, type, sep1, sep2);
}
