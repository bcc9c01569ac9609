// SPDX-License-Identifier: Apache-2.0
// Every reader of the module's converter, and its say-as reader, on
// arbitrary bytes: through DA_createConverter and HConverter_read /
// HConverter_sayAs, with known and unknown reader names and say-as types,
// null or arbitrary separators, and a null, empty or pre-filled output.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "failing_allocation.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "lang/nlp_da.h"
#include "lang/tree_features.h"

namespace {

constexpr const char *kReaderNames[] = {"xnd", "xn", "xord", "xmonth", "", "XN", "xnd "};
constexpr size_t kReaderNameCount = sizeof(kReaderNames) / sizeof(kReaderNames[0]);
constexpr const char *kSayAsTypes[] = {"cardinal", "ordinal", "digits", "characters", "", "date", "Cardinal"};
constexpr size_t kSayAsTypeCount = sizeof(kSayAsTypes) / sizeof(kSayAsTypes[0]);
constexpr const char *kSeparators[] = {",", ".", " ", "", ",.", "\xC2\xA0", "0"};
constexpr size_t kSeparatorCount = sizeof(kSeparators) / sizeof(kSeparators[0]);
constexpr size_t kMaxFieldBytes = 64;
constexpr size_t kOutCapacity = 256;
// A reading makes only a few allocations: its work strings and their growth.
constexpr uint32_t kMaxFailingAllocation = 16;

// A known name most of the time, else arbitrary bytes; null when allowed.
std::string Choice(nlpda_fuzz::FuzzInput &input, const char *const *names, size_t count) {
    const size_t pick = input.Below(count + 1);
    return pick < count ? std::string(names[pick]) : input.Bytes(kMaxFieldBytes);
}

// Null, or the next bytes cut at their first zero byte.
struct MaybeText {
    bool null = false;
    std::string text;
    const char *get() const { return null ? nullptr : text.c_str(); }
};

MaybeText Separator(nlpda_fuzz::FuzzInput &input) {
    MaybeText out;
    switch (input.Below(3)) {
        case 0:
            out.null = true;
            break;
        case 1:
            out.text = kSeparators[input.Below(kSeparatorCount)];
            break;
        default:
            out.text = input.Bytes(8);
            break;
    }
    return out;
}

// What a reader or the converter may answer: success, the readers' own
// codes, and the library's failure and unknown-name codes they pass on.
bool IsKnownResult(int result) {
    return result == 0 || result == -9 || result == -10 || result == NUV_ERR_FAIL || result == NUV_ERR_NOT_FOUND;
}

// The string the reader left must still be a well-formed CStr.
void CheckOutput(CStr out) {
    if (out == nullptr) return;
    const char *text = CStrStr(out);
    NLPDA_FUZZ_CHECK(text != nullptr && std::strlen(text) == CStrLength(out));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    nlpda_fuzz::FuzzInput input(data, size);
    HConverter converter = DA_createConverter(input.OneIn(16) ? "en-US" : nlpda::kNarrowLangTag);
    NLPDA_FUZZ_CHECK(converter != nullptr);
    const unsigned long failing = nlpda_fuzz::FailingAllocationIndex(input, 8, kMaxFailingAllocation);

    const bool say_as = input.Byte() & 1;
    const std::string name =
        say_as ? Choice(input, kSayAsTypes, kSayAsTypeCount) : Choice(input, kReaderNames, kReaderNameCount);
    const MaybeText sep1 = Separator(input);
    const MaybeText sep2 = Separator(input);
    const uint8_t out_mode = input.Byte();
    const bool null_out = out_mode % 8 == 0;
    const std::string prefill = out_mode % 4 == 1 ? input.Bytes(kMaxFieldBytes) : std::string();
    MaybeText text;
    text.null = input.OneIn(32);
    text.text = input.Rest();

    // One allocation of the reading may fail: the reader must answer a code
    // and leave a well-formed output.
    const nlpda_fuzz::FailingAllocation failure(failing);
    CStr out = null_out ? nullptr : CStrCreate(kOutCapacity);
    if (out != nullptr && !prefill.empty()) CStrAppend(out, prefill.c_str());
    // The same reading twice: the second appends to what the first left.
    for (int round = 0; round < 2; ++round) {
        const int result = say_as ? HConverter_sayAs(converter, name.c_str(), text.get(), sep1.get(), sep2.get(), out)
                                  : HConverter_read(converter, name.c_str(), text.get(), out);
        NLPDA_FUZZ_CHECK(IsKnownResult(result));
        CheckOutput(out);
    }

    CStrDestroy(out);
    HConverter_delete(converter);
    return 0;
}
