// SPDX-License-Identifier: GPL-3.0-or-later
// nlpda: the reference host. `nlpda jsonl` is the machine interface. Every
// other command line is parsed here and, where libnlpda (api/nlpda.h), the
// front end as a library, offers all it asks for, run by the library with
// stdout and stderr as its output and messages; speech (-w, --wav-dir),
// --oov, --phones, the IPA without syllables or stress, --encoding and
// --keep-going run the host's front end in this process. Both write stdout through a checked buffer and
// end on SIGINT or SIGTERM between utterances.
#include <unistd.h>

#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <string>

#include "input/byte_source.h"
#include "input/input_error.h"
#include "module/jsonl.h"
#include "nlpda.h"
#include "output/checked_output.h"
#include "run/exit_status.h"
#include "run/front_end.h"
#include "run/heap_policy.h"
#include "run/internal_error.h"
#include "run/interruption.h"
#include "run/options.h"
#include "run/standard_streams.h"

namespace {

struct OptionsFree {
    void operator()(nlpda_options *options) const { nlpda_options_free(options); }
};
struct FrontEndFree {
    void operator()(nlpda_front_end *front_end) const { nlpda_free(front_end); }
};

// Where the library's output goes: each delivery of whole utterances is
// written and flushed at once. A failed write stops the run, and is kept to
// be reported.
struct Output {
    std::ostream &out;
    std::exception_ptr failure;

    static int Write(void *user, const char *bytes, size_t length) {
        auto *self = static_cast<Output *>(user);
        try {
            self->out.write(bytes, static_cast<std::streamsize>(length));
            self->out.flush();
            nlpda_tool::ThrowIfUnwritten(self->out);
        } catch (...) {
            self->failure = std::current_exception();
            return 1;
        }
        return 0;
    }
};

int WriteMessage(void *, const char *bytes, size_t length) {
    std::cerr.write(bytes, static_cast<std::streamsize>(length));
    return 0;
}

// What the library says went wrong, as the host's own failures, so that
// they end the run with the same status and words.
std::exception_ptr FailureOf(nlpda_status status) {
    const std::string message = nlpda_last_error()->message;
    switch (status) {
        case NLPDA_OK:
            return nullptr;
        case NLPDA_ERROR_INPUT:
            return std::make_exception_ptr(nlpda_tool::InputError(message));
        case NLPDA_ERROR_MEMORY:
            return std::make_exception_ptr(std::bad_alloc());
        case NLPDA_INTERRUPTED:
            return std::make_exception_ptr(nlpda_tool::Interrupted(nlpda_interrupt_signal()));
        default:
            return std::make_exception_ptr(nlpda_tool::InternalError(message));
    }
}

// Whether the library does all the options ask for.
bool LibraryRuns(const nlpda_tool::Options &options) {
    return options.ipa.syllables && options.ipa.stress && options.oov_file.empty() && options.wav_file.empty() &&
           options.wav_dir.empty() && !options.phones && options.print && options.encoding.empty() &&
           !options.keep_going;
}

nlpda_format LibraryFormat(nlpda_tool::OutputFormat format) {
    switch (format) {
        case nlpda_tool::OutputFormat::kIpa:
            return NLPDA_FORMAT_IPA;
        case nlpda_tool::OutputFormat::kJson:
            return NLPDA_FORMAT_JSON;
        case nlpda_tool::OutputFormat::kTable:
            break;
    }
    return NLPDA_FORMAT_TABLE;
}

// The library's options for the command line's; NLPDA_OK or the first failure.
nlpda_status Translate(const nlpda_tool::Options &from, nlpda_options *to) {
    nlpda_status status = NLPDA_OK;
    auto apply = [&](nlpda_status next) {
        if (status == NLPDA_OK) status = next;
    };
    for (const std::string &path : from.lexicons) apply(nlpda_options_add_lexicon_file(to, path.c_str()));
    for (const std::string &path : from.rules_files) apply(nlpda_options_add_rules_file(to, path.c_str()));
    apply(nlpda_options_set_fallback(to, from.g2p));
    apply(nlpda_options_set_normalise(to, from.normalise));
    apply(nlpda_options_set_ssml(to, from.ssml));
    apply(nlpda_options_set_format(to, LibraryFormat(from.format)));
    apply(nlpda_options_set_phone_separator(to, from.ipa.phone_separator.c_str()));
    apply(nlpda_options_set_word_separator(to, from.ipa.word_separator.c_str()));
    apply(nlpda_options_set_jobs(to, static_cast<unsigned>(from.jobs)));
    apply(nlpda_options_set_messages(to, WriteMessage, nullptr, from.verbose));
    apply(nlpda_options_set_progress(to, 1));
    return status;
}

nlpda_status RunInput(const nlpda_tool::Options &options, nlpda_front_end *front_end, Output *output) {
    const nlpda_input cut = options.lines ? NLPDA_INPUT_LINES : NLPDA_INPUT_TEXT;
    switch (options.source) {
        case nlpda_tool::InputSource::kArguments: {
            std::string text;
            for (const std::string &piece : options.texts) {
                if (!text.empty()) text += ' ';
                text += piece;
            }
            return nlpda_run(front_end, text.data(), text.size(), cut, Output::Write, output);
        }
        case nlpda_tool::InputSource::kFile:
            return nlpda_run_file(front_end, options.input_file.c_str(), cut, Output::Write, output);
        case nlpda_tool::InputSource::kStdin:
            break;
    }
    return nlpda_run_file(front_end, nullptr, cut, Output::Write, output);
}

// The run through the library: the failure that ended it, or none.
std::exception_ptr RunThroughLibrary(const nlpda_tool::Options &options, std::ostream &out) {
    std::unique_ptr<nlpda_options, OptionsFree> library_options(nlpda_options_new());
    if (!library_options) return std::make_exception_ptr(std::bad_alloc());
    if (const nlpda_status status = Translate(options, library_options.get()); status != NLPDA_OK)
        return FailureOf(status);
    std::unique_ptr<nlpda_front_end, FrontEndFree> front_end(nlpda_create(library_options.get()));
    if (!front_end) return FailureOf(nlpda_last_error()->status);
    Output output{out, nullptr};
    const nlpda_status status = RunInput(options, front_end.get(), &output);
    return output.failure ? output.failure : FailureOf(status);
}

int RunCommandLine(int argc, const char *const *argv, std::ostream &out) {
    nlpda_tool::Options options;
    try {
        options = nlpda_tool::ParseOptions(argc, argv);
    } catch (...) {
        return nlpda_tool::ReportFailure(std::current_exception(), std::cerr);
    }
    // The signals are caught by whichever copy of the front end runs: the
    // library holds one of its own.
    if (options.help || options.version || !LibraryRuns(options)) {
        nlpda_tool::CatchInterrupts();
        return nlpda_tool::RunFrontEnd(argc, argv, out, std::cerr);
    }
    nlpda_catch_interrupts();
    std::exception_ptr failure = RunThroughLibrary(options, out);
    if (!failure) {
        try {
            out.flush();
            nlpda_tool::ThrowIfUnwritten(out);
            return nlpda_tool::kExitDone;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    const int status = nlpda_tool::ReportFailure(failure, std::cerr);
    nlpda_tool::FlushAfterFailure(out, std::cerr);
    return status;
}

}  // namespace

int main(int argc, char **argv) {
    nlpda_tool::GuardClosedStandardDescriptors();
    nlpda_tool::ReportBrokenPipesAsErrors();
    nlpda_tool::KeepFreedTreeMemory();
    std::ios::sync_with_stdio(false);  // both commands read their input themselves and write only through out
    nlpda_tool::CheckedOutput out(STDOUT_FILENO);
    if (argc >= 2 && std::strcmp(argv[1], "jsonl") == 0) {
        nlpda_tool::CatchInterrupts();
        nlpda_tool::FileSource in = nlpda_tool::FileSource::Stdin();
        return nlpda_tool::RunJsonl(in, out, std::cerr);
    }
    return RunCommandLine(argc, argv, out);
}
