// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/exit_status.h"

#include <signal.h>

#include <new>
#include <stdexcept>

#include "input/input_error.h"
#include "output/checked_output.h"
#include "run/interruption.h"

namespace nlpda_tool {
namespace {

constexpr char kPrefix[] = "nlpda: ";

}  // namespace

// Rethrows the failure to sort it by type, so it must hold an exception: a null pointer is
// undefined behaviour here.
int ReportFailure(const std::exception_ptr &failure, std::ostream &err) {
    try {
        std::rethrow_exception(failure);
    } catch (const InputError &error) {
        err << kPrefix << error.what() << '\n';
        return kExitInput;
    } catch (const OutputError &error) {
        if (error.reader_gone()) return kExitSignalBase + SIGPIPE;
        err << kPrefix << error.what() << '\n';
        return kExitOutput;
    } catch (const Interrupted &interrupted) {
        return kExitSignalBase + interrupted.signal();
    } catch (const std::bad_alloc &) {
        // Has to be caught ahead of std::exception, its base class, which would otherwise take it
        // and call it an internal error.
        err << kPrefix << "out of memory\n";
        return kExitInternal;
    } catch (const std::exception &error) {
        err << kPrefix << "internal error: " << error.what() << '\n';
        return kExitInternal;
    } catch (...) {
        err << kPrefix << "internal error\n";
        return kExitInternal;
    }
}

void FlushAfterFailure(std::ostream &out, std::ostream &err) {
    // A stream already in a failed state is skipped, so one output failure does not give a second
    // message.
    if (!out.good()) return;
    try {
        out.flush();
    } catch (...) {
        // The status returned here is dropped, so the run still ends with the status of its first
        // failure.
        ReportFailure(std::current_exception(), err);
    }
}

}  // namespace nlpda_tool
