// SPDX-License-Identifier: Apache-2.0
// libnlpda's C API on arbitrary options, texts and orders of calls: options
// with lexicon entries that may be wrong, a front end in any format with one
// or two jobs, then runs over the text, whole or a line at a time, to a
// callback that may stop it or to the kept output, in any order. The calls
// must keep their promises: a status among the documented ones and the
// thread's last error saying the same, deliveries of whole utterances, one
// output line an input line (in IPA and JSON), a callback stopped where it
// asked, and the same output for the same text every time.
//
// Input: format, jobs, flags (SSML, messages, verbose), the number of
// lexicon entries and each entry's word and pronunciation (length-prefixed),
// the number of runs and each run's kind and stop count, then the text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "nlpda.h"

namespace {

constexpr std::size_t kMaxEntries = 4;
constexpr std::size_t kMaxWordBytes = 24;
constexpr std::size_t kMaxPronunciationBytes = 48;
constexpr std::size_t kMaxRuns = 6;
constexpr unsigned kMaxJobs = 2;
constexpr std::uint8_t kSsmlFlag = 1;
constexpr std::uint8_t kMessagesFlag = 2;
constexpr std::uint8_t kVerboseFlag = 4;

struct OptionsFree {
    void operator()(nlpda_options *options) const { nlpda_options_free(options); }
};
struct FrontEndFree {
    void operator()(nlpda_front_end *front_end) const { nlpda_free(front_end); }
};

struct Deliveries {
    std::vector<std::string> calls;
    std::size_t stop_after = 0;  // 0: never

    static int Take(void *user, const char *bytes, size_t length) {
        auto *self = static_cast<Deliveries *>(user);
        NLPDA_FUZZ_CHECK(bytes != nullptr && length > 0);
        self->calls.emplace_back(bytes, length);
        return self->stop_after != 0 && self->calls.size() >= self->stop_after ? 1 : 0;
    }
};

int Drop(void *, const char *, size_t) { return 0; }

void CheckLastError(nlpda_status status) {
    const nlpda_error *error = nlpda_last_error();
    NLPDA_FUZZ_CHECK(error != nullptr && error->message != nullptr && error->file != nullptr);
    NLPDA_FUZZ_CHECK(error->status == status);
    NLPDA_FUZZ_CHECK((status == NLPDA_OK) == (error->message[0] == '\0'));
}

// Lines of text as a line run counts them.
std::size_t LineCount(const std::string &text) {
    std::size_t feeds = 0;
    for (const char c : text) feeds += c == '\n' ? 1 : 0;
    return feeds + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

std::size_t FeedsIn(const std::string &bytes) {
    std::size_t feeds = 0;
    for (const char c : bytes) feeds += c == '\n' ? 1 : 0;
    return feeds;
}

void CheckRunToCallback(nlpda_front_end *front_end, const std::string &text, nlpda_input input, nlpda_format format,
                        std::size_t stop_after) {
    Deliveries got;
    got.stop_after = stop_after;
    const nlpda_status status = nlpda_run(front_end, text.data(), text.size(), input, Deliveries::Take, &got);
    CheckLastError(status);
    NLPDA_FUZZ_CHECK(status == NLPDA_OK || status == NLPDA_ERROR_INPUT || status == NLPDA_STOPPED);
    if (status == NLPDA_STOPPED) NLPDA_FUZZ_CHECK(stop_after != 0 && got.calls.size() == stop_after);
    if (stop_after != 0 && got.calls.size() > stop_after) NLPDA_FUZZ_CHECK(false);
    if (input != NLPDA_INPUT_LINES) {
        for (const std::string &call : got.calls) NLPDA_FUZZ_CHECK(call.back() == '\n');
        return;
    }
    // A long line's pieces may come in deliveries of their own; a line ends
    // at its line feed, one a line in IPA and JSON.
    std::string all;
    for (const std::string &call : got.calls) all += call;
    if (status == NLPDA_OK && format != NLPDA_FORMAT_TABLE) NLPDA_FUZZ_CHECK(FeedsIn(all) == LineCount(text));
}

void CheckKeptRun(nlpda_front_end *front_end, const std::string &text, nlpda_input input) {
    const nlpda_status status = nlpda_run(front_end, text.data(), text.size(), input, nullptr, nullptr);
    CheckLastError(status);
    NLPDA_FUZZ_CHECK(status == NLPDA_OK || status == NLPDA_ERROR_INPUT);
    size_t length = 0;
    const char *kept = nlpda_output(front_end, &length);
    NLPDA_FUZZ_CHECK(kept != nullptr && kept[length] == '\0');
    const std::string first(kept, length);
    // The same text again gives the same, error and all.
    NLPDA_FUZZ_CHECK(nlpda_run(front_end, text.data(), text.size(), input, nullptr, nullptr) == status);
    kept = nlpda_output(front_end, &length);
    NLPDA_FUZZ_CHECK(std::string(kept, length) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    nlpda_fuzz::FuzzInput input(data, size);
    const auto format = static_cast<nlpda_format>(input.Below(3));
    const unsigned jobs = 1 + static_cast<unsigned>(input.Below(kMaxJobs));
    const std::uint8_t flags = input.Byte();
    std::unique_ptr<nlpda_options, OptionsFree> options(nlpda_options_new());
    NLPDA_FUZZ_CHECK(options != nullptr);
    NLPDA_FUZZ_CHECK(nlpda_options_set_format(options.get(), format) == NLPDA_OK);
    NLPDA_FUZZ_CHECK(nlpda_options_set_fallback(options.get(), 0) == NLPDA_OK);
    NLPDA_FUZZ_CHECK(nlpda_options_set_jobs(options.get(), jobs) == NLPDA_OK);
    NLPDA_FUZZ_CHECK(nlpda_options_set_ssml(options.get(), (flags & kSsmlFlag) != 0) == NLPDA_OK);
    if ((flags & kMessagesFlag) != 0)
        NLPDA_FUZZ_CHECK(nlpda_options_set_messages(options.get(), Drop, nullptr, (flags & kVerboseFlag) != 0) ==
                         NLPDA_OK);
    const std::size_t entries = input.Below(kMaxEntries + 1);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::string word = input.Bytes(kMaxWordBytes);
        const std::string pronunciation = input.Bytes(kMaxPronunciationBytes);
        // The C strings end at a NUL, as a caller's would.
        const nlpda_status status = nlpda_options_add_lexicon_entry(options.get(), word.c_str(), pronunciation.c_str());
        CheckLastError(status);
        NLPDA_FUZZ_CHECK(status == NLPDA_OK || status == NLPDA_ERROR_INPUT);
    }
    struct Run {
        std::size_t kind;
        std::size_t stop_after;
    };
    std::vector<Run> runs(1 + input.Below(kMaxRuns));
    for (Run &run : runs) run = {input.Below(4), input.Below(4)};
    const std::string text = input.Rest();

    std::unique_ptr<nlpda_front_end, FrontEndFree> front_end(nlpda_create(options.get()));
    options.reset();
    if (front_end == nullptr) {
        const nlpda_error *error = nlpda_last_error();
        NLPDA_FUZZ_CHECK(error->status == NLPDA_ERROR_INPUT && error->message[0] != '\0');
        return 0;
    }
    CheckLastError(NLPDA_OK);
    for (const Run &run : runs) {
        const nlpda_input cut = run.kind % 2 == 0 ? NLPDA_INPUT_TEXT : NLPDA_INPUT_LINES;
        if (run.kind < 2)
            CheckRunToCallback(front_end.get(), text, cut, format, run.stop_after);
        else
            CheckKeptRun(front_end.get(), text, cut);
    }
    return 0;
}
