// SPDX-License-Identifier: GPL-3.0-or-later
#include "normalise/transliteration.h"

#include <dlfcn.h>
#include <unicode/utrans.h>
#include <unicode/uversion.h>

#include <cstdint>
#include <limits>
#include <mutex>

#include "normalise/normalise_tables.h"

namespace nlpda_tool::normalise {
namespace {

// ICU's C functions carry its major version in their names (utrans_openU_72):
// the names and the library are those of the headers built against.
#define NLPDA_ICU_NAME_OF(name) #name
// The extra step lets the preprocessor expand the argument before it is quoted. Quoting directly
// would give the plain name without the version that ICU's headers add to it.
#define NLPDA_ICU_NAME(name) NLPDA_ICU_NAME_OF(name)
constexpr char kLibrary[] = "libicui18n.so." NLPDA_ICU_NAME(U_ICU_VERSION_MAJOR_NUM);
constexpr char kOpenName[] = NLPDA_ICU_NAME(utrans_openU);
constexpr char kTransName[] = NLPDA_ICU_NAME(utrans_transUChars);
#undef NLPDA_ICU_NAME
#undef NLPDA_ICU_NAME_OF

// Room for what the transform writes: Latin takes a few letters for one.
constexpr std::size_t kGrowth = 4;
constexpr std::size_t kSlack = 16;

// Holds the one transform of the process. The first Get loads ICU, and the language makes that
// initialisation safe between threads. A failed load is remembered in failure_ and not tried
// again.
class IcuLatin {
  public:
    static IcuLatin &Get() {
        static IcuLatin instance;
        return instance;
    }

    // transform_ and failure_ are read before the lock because only the constructor writes them.
    // *latin is a working buffer and holds a result only when this returns true.
    bool Transliterate(std::u16string_view word, std::u16string *latin, std::string *why) {
        if (transform_ == nullptr) {
            *why = failure_;
            return false;
        }
        if (word.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()) / (2 * kGrowth)) {
            *why = "the word is too long to transliterate";
            return false;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        // At most two tries: a word of 5 units gets room for 5 * 4 + 16 = 36 and, if that
        // overflows, for 144. As 144 is not below 5 * 16 + 16 = 96, a second overflow counts as a
        // failure.
        for (std::size_t capacity = word.size() * kGrowth + kSlack;; capacity *= kGrowth) {
            // The transform works in place, so each try must start from the word again, not from
            // what a failed try left behind.
            latin->assign(word);
            latin->resize(capacity);
            // ICU changes both length and limit, so they are set anew for each try. Afterwards
            // length is that of the transformed text, and the resize below cuts off the unused
            // room.
            auto length = static_cast<int32_t>(word.size());
            int32_t limit = length;
            UErrorCode status = U_ZERO_ERROR;
            trans_(transform_, latin->data(), &length, static_cast<int32_t>(capacity), 0, &limit, &status);
            if (status == U_BUFFER_OVERFLOW_ERROR && capacity < word.size() * kGrowth * kGrowth + kSlack) continue;
            // Warnings do not count as failures here; ICU gives them negative codes.
            if (U_FAILURE(status)) {
                *why = "ICU's transform failed";
                return false;
            }
            latin->resize(static_cast<std::size_t>(length));
            return true;
        }
    }

  private:
    // Each failing exit leaves transform_ null and a reason in failure_, the pair Transliterate
    // checks first.
    IcuLatin() {
        // RTLD_NOW resolves the library's symbols at once, so a missing one shows up here and not
        // in the middle of a call.
        library_ = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library_ == nullptr) {
            failure_ = std::string(kLibrary) + " cannot be loaded";
            return;
        }
        // decltype takes the signature from ICU's header without linking against the function.
        auto open = reinterpret_cast<decltype(&utrans_openU)>(dlsym(library_, kOpenName));
        trans_ = reinterpret_cast<decltype(&utrans_transUChars)>(dlsym(library_, kTransName));
        if (open == nullptr || trans_ == nullptr) {
            failure_ = std::string(kLibrary) + " lacks the transform functions";
            return;
        }
        UErrorCode status = U_ZERO_ERROR;
        transform_ = open(kTransliterationId.data(), static_cast<int32_t>(kTransliterationId.size()), UTRANS_FORWARD,
                          nullptr, 0, nullptr, &status);
        if (U_FAILURE(status)) {
            transform_ = nullptr;
            failure_ = "ICU has no transform \"Any-Latin\"";
        }
    }
    // The transform and the library stay for the life of the process (no
    // utrans_close): a thread may still be reading when statics are destroyed.

    void *library_ = nullptr;
    UTransliterator *transform_ = nullptr;
    decltype(&utrans_transUChars) trans_ = nullptr;
    std::string failure_;
    std::mutex mutex_;
};

}  // namespace

bool TransliterateToLatin(std::u16string_view word, std::u16string *latin, std::string *why) {
    return IcuLatin::Get().Transliterate(word, latin, why);
}

}  // namespace nlpda_tool::normalise
