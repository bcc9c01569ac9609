// SPDX-License-Identifier: Apache-2.0
// The converter: named readers kept in a list (searched linearly, a name
// added again replaces its reader) and one say-as reader.
#include <cstring>

#include "nuv_utils.h"

namespace {

// One named reader; the name's bytes follow the record in the same block.
struct ReaderEntry {
    // Null in the last entry, which ends every walk.
    ReaderEntry *next;
    HConverterReader reader;
    const char *name;
};

// A copy of text in a new block, or null.
char *CopyText(const char *text) {
    // Counts the terminator too: "en" takes 3 bytes.
    const size_t bytes = std::strlen(text) + 1;
    auto *copy = static_cast<char *>(nuv_safe_calloc(bytes));
    if (copy != nullptr) std::memcpy(copy, text, bytes);
    return copy;
}

ReaderEntry *MakeEntry(const char *name, HConverterReader reader) {
    const size_t name_bytes = std::strlen(name) + 1;
    // One block holds both, so a single nuv_free releases the entry with its name; for the name
    // "date" it is sizeof(ReaderEntry) + 5 bytes.
    auto *block = static_cast<unsigned char *>(nuv_safe_calloc(sizeof(ReaderEntry) + name_bytes));
    if (block == nullptr) return nullptr;
    auto *entry = reinterpret_cast<ReaderEntry *>(block);
    char *name_copy = reinterpret_cast<char *>(block + sizeof(ReaderEntry));
    std::memcpy(name_copy, name, name_bytes);
    entry->reader = reader;
    entry->name = name_copy;
    // next is still null from the zero-filled block, as AppendEntry needs.
    return entry;
}

}  // namespace

// first and last are both null while no reader is added; last spares AppendEntry a walk to the
// end.
struct NuvConverter {
    char *tag;
    ReaderEntry *first;
    ReaderEntry *last;
    HConverterSayAsReader say_as;
};

namespace {

// Names match byte for byte, so case counts. At most one entry can match, because HConverter_add
// searches here before it appends.
ReaderEntry *FindEntry(const NuvConverter *converter, const char *name) {
    for (ReaderEntry *entry = converter->first; entry != nullptr; entry = entry->next)
        if (std::strcmp(entry->name, name) == 0) return entry;
    return nullptr;
}

// The converter owns entry from here on; entry->next must be null, or the list would not end at
// last.
void AppendEntry(NuvConverter *converter, ReaderEntry *entry) {
    if (converter->last == nullptr)
        converter->first = entry;
    else
        converter->last->next = entry;
    converter->last = entry;
}

}  // namespace

extern "C" HConverter HConverter_create(const char *tag) {
    if (tag == nullptr) return nullptr;
    // Zero-filled memory already makes an empty list with no say-as reader.
    auto *converter = static_cast<NuvConverter *>(nuv_safe_calloc(sizeof(NuvConverter)));
    if (converter == nullptr) return nullptr;
    converter->tag = CopyText(tag);
    if (converter->tag == nullptr) {
        nuv_free(converter);
        return nullptr;
    }
    return converter;
}

extern "C" int HConverter_add(HConverter converter, const char *name, HConverterReader reader) {
    if (converter == nullptr || name == nullptr || reader == nullptr) return NUV_ERR_FAIL;
    // A known name keeps its entry and its place in the list, so replacing a reader allocates
    // nothing and cannot run out of memory.
    if (ReaderEntry *known = FindEntry(converter, name)) {
        known->reader = reader;
        return NUV_OK;
    }
    ReaderEntry *entry = MakeEntry(name, reader);
    if (entry == nullptr) return NUV_ERR_FAIL;
    AppendEntry(converter, entry);
    return NUV_OK;
}

// A null reader is accepted and unsets the current one; HConverter_sayAs then gives
// NUV_ERR_NOT_FOUND.
extern "C" int HConverter_setSayAs(HConverter converter, HConverterSayAsReader reader) {
    if (converter == nullptr) return NUV_ERR_FAIL;
    converter->say_as = reader;
    return NUV_OK;
}

extern "C" void HConverter_delete(HConverter converter) {
    if (converter == nullptr) return;
    ReaderEntry *entry = converter->first;
    while (entry != nullptr) {
        // Read before the entry is freed, since the link lies in the same block.
        ReaderEntry *next = entry->next;
        nuv_free(entry);
        entry = next;
    }
    nuv_free(converter->tag);
    nuv_free(converter);
}

extern "C" const char *HConverter_tag(HConverter converter) { return converter == nullptr ? nullptr : converter->tag; }

extern "C" int HConverter_read(HConverter converter, const char *name, const char *text, CStr out) {
    if (converter == nullptr || name == nullptr) return NUV_ERR_FAIL;
    const ReaderEntry *entry = FindEntry(converter, name);
    if (entry == nullptr) return NUV_ERR_NOT_FOUND;
    // The reader's result is returned unchanged, so an error code may be the reader's own.
    return entry->reader(text, out);
}

extern "C" int HConverter_sayAs(HConverter converter, const char *type, const char *text, const char *sep1,
                                const char *sep2, CStr out) {
    if (converter == nullptr) return NUV_ERR_FAIL;
    if (converter->say_as == nullptr) return NUV_ERR_NOT_FOUND;
    // The reader takes text and out before type, unlike this function's own parameter order.
    return converter->say_as(text, out, type, sep1, sep2);
}
