// SPDX-License-Identifier: GPL-3.0-or-later
// The C entry points of libnlpda: each checks its arguments and runs its
// body through Guard, so that what the body throws becomes a status and the
// calling thread's last error.
#include "nlpda.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "api/last_error.h"
#include "api/library_front_end.h"
#include "api/library_options.h"
#include "input/byte_source.h"
#include "run/interruption.h"
#include "run/options.h"
#include "run/version.h"

// Options gather in a LibraryOptions behind an opaque handle, nlpda_create builds a front end from
// them, and the run calls drive it over a StringSource or a FileSource. The setters go through
// SetOption, which makes the null check inside Guard, so a null handle is reported the same way as
// a bad value. A run writes to the callback it is given or, when that is null, to text that
// nlpda_output later reads back from the same front end.
struct nlpda_options {
    nlpda_api::LibraryOptions options;
};

struct nlpda_front_end {
    explicit nlpda_front_end(const nlpda_api::LibraryOptions &options) : front_end(options) {}
    nlpda_api::LibraryFrontEnd front_end;
};

namespace {

using nlpda_api::ArgumentError;
using nlpda_api::Guard;

// Takes the place of a file name for text passed in memory.
constexpr char kTextName[] = "<text>";

// Reports a null by throwing, so it must be called inside a Guard body; elsewhere the exception
// would cross the C boundary. The message carries the parameter's name, as in "path is NULL".
template <typename T>
T &Required(T *pointer, const char *what) {
    if (pointer == nullptr) throw ArgumentError(std::string(what) + " is NULL");
    return *pointer;
}

// Only null is refused: an empty string passes, since its first character, the terminator, can be
// referred to.
const char *RequiredString(const char *text, const char *what) { return &Required(text, what); }

// What a C caller passed as an enum, read as the int it is: C allows any
// int there, and reading a value outside the enumerators as the C++ enum
// would be undefined.
template <typename Enum>
int RawValue(const Enum &value) {
    // With any other size the copy below would read past the enum or leave part of raw at zero.
    static_assert(sizeof(Enum) == sizeof(int), "a C enum is an int");
    int raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    return raw;
}

nlpda_tool::OutputFormat HostFormat(const nlpda_format &format) {
    switch (const int raw = RawValue(format)) {
        case NLPDA_FORMAT_TABLE:
            return nlpda_tool::OutputFormat::kTable;
        case NLPDA_FORMAT_IPA:
            return nlpda_tool::OutputFormat::kIpa;
        case NLPDA_FORMAT_JSON:
            return nlpda_tool::OutputFormat::kJson;
        default:
            throw ArgumentError("unknown nlpda_format " + std::to_string(raw));
    }
}

nlpda_input CheckedInput(const nlpda_input &input) {
    const int raw = RawValue(input);
    if (raw != NLPDA_INPUT_TEXT && raw != NLPDA_INPUT_LINES)
        throw ArgumentError("unknown nlpda_input " + std::to_string(raw));
    // Reached only with one of the two named values, so the cast back to the enum is well defined.
    return static_cast<nlpda_input>(raw);
}

// Sets one field of the options, whose pointer is checked first.
template <typename Set>
nlpda_status SetOption(nlpda_options *options, Set &&set) {
    // The handle is checked before set runs, and set runs inside the same Guard, so a setter's
    // body may throw ArgumentError for its own value.
    return Guard([&] { set(Required(options, "options").options); });
}

}  // namespace

extern "C" {

const char *nlpda_version(void) { return nlpda_tool::Version(); }

const nlpda_error *nlpda_last_error(void) { return nlpda_api::LastError(); }

void nlpda_catch_interrupts(void) { nlpda_tool::CatchInterrupts(); }

int nlpda_interrupt_signal(void) { return nlpda_tool::InterruptSignal(); }

nlpda_options *nlpda_options_new(void) {
    // Stays null when the body throws. Guard's status can be dropped because the null return
    // already tells of the failure, and the last error holds the reason.
    nlpda_options *made = nullptr;
    Guard([&] { made = new nlpda_options(); });
    return made;
}

void nlpda_options_free(nlpda_options *options) { delete options; }

nlpda_status nlpda_options_add_lexicon_file(nlpda_options *options, const char *path) {
    // RequiredString throws before emplace_back starts, so a null path leaves the list as it was.
    return SetOption(options,
                     [&](nlpda_api::LibraryOptions &o) { o.host.lexicons.emplace_back(RequiredString(path, "path")); });
}

nlpda_status nlpda_options_add_lexicon_entry(nlpda_options *options, const char *word, const char *pronunciation) {
    return SetOption(options, [&](nlpda_api::LibraryOptions &o) {
        // C++ leaves the order of the two checks open: with both strings null, the message may
        // name either.
        nlpda_api::AddLexiconEntry(RequiredString(word, "word"), RequiredString(pronunciation, "pronunciation"), &o);
    });
}

nlpda_status nlpda_options_add_rules_file(nlpda_options *options, const char *path) {
    return SetOption(
        options, [&](nlpda_api::LibraryOptions &o) { o.host.rules_files.emplace_back(RequiredString(path, "path")); });
}

nlpda_status nlpda_options_set_fallback(nlpda_options *options, int on) {
    return SetOption(options, [&](nlpda_api::LibraryOptions &o) { o.host.g2p = on != 0; });
}

nlpda_status nlpda_options_set_normalise(nlpda_options *options, int on) {
    return SetOption(options, [&](nlpda_api::LibraryOptions &o) { o.host.normalise = on != 0; });
}

nlpda_status nlpda_options_set_ssml(nlpda_options *options, int always) {
    return SetOption(options, [&](nlpda_api::LibraryOptions &o) { o.host.ssml = always != 0; });
}

nlpda_status nlpda_options_set_format(nlpda_options *options, nlpda_format format) {
    // HostFormat throws before the assignment, so an unknown value keeps the format set earlier.
    return SetOption(options, [&](nlpda_api::LibraryOptions &o) { o.host.format = HostFormat(format); });
}

nlpda_status nlpda_options_set_phone_separator(nlpda_options *options, const char *separator) {
    return SetOption(options, [&](nlpda_api::LibraryOptions &o) {
        o.host.ipa.phone_separator = RequiredString(separator, "separator");
    });
}

nlpda_status nlpda_options_set_word_separator(nlpda_options *options, const char *separator) {
    return SetOption(options, [&](nlpda_api::LibraryOptions &o) {
        o.host.ipa.word_separator = RequiredString(separator, "separator");
    });
}

nlpda_status nlpda_options_set_jobs(nlpda_options *options, unsigned jobs) {
    return SetOption(options, [&](nlpda_api::LibraryOptions &o) {
        // The parameter is unsigned, so a caller's -1 arrives as a huge number and is refused
        // here. 0 passes and is stored as 0.
        if (jobs > nlpda_tool::kMaxJobs)
            throw ArgumentError("jobs must be from 0 to " + std::to_string(nlpda_tool::kMaxJobs) + ", not " +
                                std::to_string(jobs));
        o.host.jobs = jobs;
    });
}

nlpda_status nlpda_options_set_messages(nlpda_options *options, nlpda_output_fn fn, void *user, int verbose) {
    return SetOption(options, [&](nlpda_api::LibraryOptions &o) {
        // A null fn is a valid choice, so it is not passed through Required. Only the user pointer
        // is stored, not what it points to.
        o.messages = fn;
        o.messages_user = user;
        o.host.verbose = verbose != 0;
    });
}

nlpda_status nlpda_options_set_progress(nlpda_options *options, int on) {
    return SetOption(options, [&](nlpda_api::LibraryOptions &o) { o.progress = on != 0; });
}

nlpda_front_end *nlpda_create(const nlpda_options *options) {
    nlpda_front_end *made = nullptr;
    // If the constructor throws, the new expression releases the memory itself and made is still
    // null.
    Guard([&] { made = new nlpda_front_end(Required(options, "options").options); });
    return made;
}

void nlpda_free(nlpda_front_end *front_end) { delete front_end; }

nlpda_status nlpda_run(nlpda_front_end *front_end, const char *text, size_t length, nlpda_input input,
                       nlpda_output_fn out, void *user) {
    return Guard([&] {
        nlpda_front_end &target = Required(front_end, "front_end");
        // Null is refused only when bytes are promised; with length 0 it becomes the empty string
        // below.
        if (text == nullptr && length > 0) throw ArgumentError("text is NULL");
        // The length sets the end, not a terminator, so zero bytes inside the text are copied too.
        nlpda_tool::StringSource source(text == nullptr ? std::string() : std::string(text, length), kTextName);
        // CheckedInput is evaluated before Run is entered, so an unknown input kind leaves the
        // front end and its kept output untouched.
        target.front_end.Run(source, CheckedInput(input), out, user, false);
    });
}

nlpda_status nlpda_run_file(nlpda_front_end *front_end, const char *path, nlpda_input input, nlpda_output_fn out,
                            void *user) {
    return Guard([&] {
        nlpda_front_end &target = Required(front_end, "front_end");
        // Checked before the source is made, so a wrong input kind is reported without opening the
        // file.
        const nlpda_input cut = CheckedInput(input);
        nlpda_tool::FileSource source =
            path == nullptr ? nlpda_tool::FileSource::Stdin() : nlpda_tool::FileSource::Open(path);
        target.front_end.Run(source, cut, out, user, true);
    });
}

// Works outside Guard: a null front end gives empty output instead of an error, and the last error
// stays that of the earlier call.
const char *nlpda_output(const nlpda_front_end *front_end, size_t *length) {
    static constexpr char kEmpty[] = "";
    if (front_end == nullptr) {
        if (length != nullptr) *length = 0;
        return kEmpty;
    }
    // Bound by reference because the returned pointer must outlive this call; a local copy would
    // be destroyed on return.
    const std::string &kept = front_end->front_end.kept();
    if (length != nullptr) *length = kept.size();
    return kept.c_str();
}

}  // extern "C"
