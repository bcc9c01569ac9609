// SPDX-License-Identifier: GPL-3.0-or-later
#include "api/output_sink.h"

namespace nlpda_api {

// Without a callback, written bytes are kept at once; with one, they are passed on directly or
// gathered until a flush. A non-zero callback result sets stopped_, which blocks further calls
// until the next Target.
void OutputSink::Target(nlpda_output_fn fn, void *user) {
    fn_ = fn;
    user_ = user;
    pending_.clear();
    kept_.clear();
    stopped_ = false;
}

bool OutputSink::Deliver(std::string_view bytes) {
    if (fn_ == nullptr) {
        kept_ += bytes;
        return true;
    }
    // Tested before the empty case, so a flush with nothing pending still reports the stop.
    if (stopped_) return false;
    if (bytes.empty()) return true;
    stopped_ = fn_(user_, bytes.data(), bytes.size()) != 0;
    return !stopped_;
}

bool OutputSink::SendPending() {
    const bool delivered = Deliver(pending_);
    // Cleared even after a stop, so no bytes are offered twice.
    pending_.clear();
    return delivered;
}

OutputSink::int_type OutputSink::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize OutputSink::xsputn(const char *bytes, std::streamsize count) {
    const std::string_view written(bytes, static_cast<std::size_t>(count));
    if (fn_ == nullptr) {
        kept_ += written;
        return count;
    }
    if (stopped_) return 0;
    if (delivery_ == Delivery::kAtOnce) return Deliver(written) ? count : 0;
    pending_ += written;
    return count;
}

int OutputSink::sync() { return SendPending() ? 0 : -1; }

}  // namespace nlpda_api
