// SPDX-License-Identifier: GPL-3.0-or-later
#include "api/last_error.h"

#include <new>

#include "input/input_error.h"
#include "run/interruption.h"

namespace nlpda_api {
namespace {

// Turns the exception being handled into a status code plus a per-thread error record. Success and
// failure alike are written through Set, which copies the texts into strings the thread owns and
// then points the view at them. The pointer from LastError stays the same for the thread's life,
// but the next Set on that thread replaces what it shows.
constexpr char kOutOfMemory[] = "out of memory";
constexpr char kStopped[] = "the output callback stopped the run";
constexpr char kInterrupted[] = "interrupted";
constexpr char kUnknownFailure[] = "an unknown failure";

// The strings the nlpda_error points into, one set per thread.
struct ThreadError {
    std::string message;
    std::string file;
    nlpda_error view{NLPDA_OK, "", "", 0, 0};

    void Set(nlpda_status status, const char *what, const std::string &where, std::uint64_t line,
             std::uint64_t column) noexcept {
        try {
            message = what;
            file = where;
        } catch (...) {  // no room for the message: the status still tells
            // Clearing both strings keeps a half-finished copy from pairing a new message with an
            // old file name.
            message.clear();
            file.clear();
        }
        // Must follow the assignments, which may reallocate the strings and leave earlier c_str()
        // pointers dangling.
        view = {status, message.c_str(), file.c_str(), line, column};
    }
};

ThreadError &ThisThread() noexcept {
    thread_local ThreadError error;
    return error;
}

}  // namespace

void ClearLastError() { ThisThread().Set(NLPDA_OK, "", std::string(), 0, 0); }

nlpda_status StatusOfCurrentException() noexcept {
    ThreadError &error = ThisThread();
    static const std::string kNowhere;
    try {
        // Rethrows so the handlers can sort by type; called outside a catch block, this would
        // terminate the program.
        throw;
    } catch (const nlpda_tool::InputError &input) {
        error.Set(NLPDA_ERROR_INPUT, input.what(), input.file(), input.line(), input.column());
    } catch (const ArgumentError &argument) {
        // Has to precede the std::exception handler, which would also match ArgumentError and
        // report it as internal.
        error.Set(NLPDA_ERROR_ARGUMENT, argument.what(), kNowhere, 0, 0);
    } catch (const nlpda_tool::Interrupted &) {
        error.Set(NLPDA_INTERRUPTED, kInterrupted, kNowhere, 0, 0);
    } catch (const OutputStoppedError &) {
        error.Set(NLPDA_STOPPED, kStopped, kNowhere, 0, 0);
    } catch (const std::bad_alloc &) {
        error.Set(NLPDA_ERROR_MEMORY, kOutOfMemory, kNowhere, 0, 0);
    } catch (const std::exception &failure) {
        error.Set(NLPDA_ERROR_INTERNAL, failure.what(), kNowhere, 0, 0);
    } catch (...) {
        error.Set(NLPDA_ERROR_INTERNAL, kUnknownFailure, kNowhere, 0, 0);
    }
    return error.view.status;
}

const nlpda_error *LastError() noexcept { return &ThisThread().view; }

}  // namespace nlpda_api
