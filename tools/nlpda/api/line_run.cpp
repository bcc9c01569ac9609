#include "api/line_run.h"

#include <exception>
#include <string_view>
#include <utility>

#include "input/ascii_space.h"
#include "input/plain_text_framer.h"
#include "input/sentence_splitter.h"
#include "output/verbose_report.h"
#include "run/ordered_run.h"
#include "text/spanned_text.h"

namespace nlpda_api {
namespace {

using nlpda_tool::FramedUtterance;
using nlpda_tool::Utterance;
using nlpda_tool::UtteranceWorker;

constexpr std::size_t kReadBlock = 1 << 16;
constexpr char kLineFeed = '\n';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What stands between the IPA of the pieces of a long line.
constexpr char kPieceJoint = ' ';
// Lines handed to a worker together: at most kBatchLines of them or, past
// the first, kBatchBytes of text; kWindowPerJob batches in flight per job.
constexpr std::size_t kBatchLines = 256;
constexpr std::size_t kBatchBytes = 1 << 14;
constexpr std::size_t kWindowPerJob = 8;

// Ends the ordered run when the output asks to stop.
struct OutputStopped {};

// A stream buffer that appends to a string the caller keeps.
class AppendBuffer : public std::streambuf {
  public:
    explicit AppendBuffer(std::string *target) : target_(target) {}

  protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) target_->push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char *bytes, std::streamsize count) override {
        target_->append(bytes, static_cast<std::size_t>(count));
        return count;
    }

  private:
    std::string *target_;
};

// Where the piece of a line that starts at `from` ends: the rest of the
// line when it fits the utterance limit; else after the last white space
// within the limit or, with none, at the last character boundary within it.
std::size_t PieceEnd(std::string_view line, std::size_t from) {
    if (line.size() - from <= nlpda_tool::kMaxUtteranceBytes) return line.size();
    const std::string_view head = line.substr(from, nlpda_tool::kMaxUtteranceBytes);
    for (std::size_t at = head.size(); at > 0; --at)
        if (nlpda_tool::IsAsciiWhiteSpace(head[at - 1])) return from + at;
    std::size_t cut = from + nlpda_tool::kMaxUtteranceBytes;
    while (cut > from && !nlpda_tool::StartsCharacter(static_cast<unsigned char>(line[cut]))) --cut;
    return cut == from ? from + nlpda_tool::kMaxUtteranceBytes : cut;
}

// The piece [begin, begin + piece.size()) of the line, chars_before
// characters into it, framed as the sentence framer frames an utterance.
FramedUtterance FramePiece(const InputLine &line, std::size_t begin, std::string_view piece,
                           std::uint64_t chars_before) {
    FramedUtterance framed;
    framed.mark_bytes = begin == 0 ? line.mark_bytes : 0;
    const std::uint64_t mark_chars = framed.mark_bytes > 0 ? 1 : 0;
    framed.first_char = line.first_char + chars_before + mark_chars;
    framed.characters = nlpda_tool::CountCharacters(piece.substr(framed.mark_bytes));
    framed.line = line.number;
    framed.column = 1 + chars_before;
    framed.number = line.number;
    framed.raw.byte_offset = line.byte_offset + begin;
    return framed;
}

bool HoldsOnlyWhiteSpace(std::string_view bytes) { return nlpda_tool::SkipAsciiWhiteSpace(bytes) == bytes.size(); }

}  // namespace

bool LineReader::Fill() {
    if (end_of_input_) return false;
    if (start_ > 0 && start_ >= buffer_.size() - start_) {
        buffer_.erase(0, start_);
        scan_ -= start_;
        start_ = 0;
    }
    const std::size_t old_size = buffer_.size();
    buffer_.resize(old_size + kReadBlock);
    const std::size_t got = source_.Read(buffer_.data() + old_size, kReadBlock);
    buffer_.resize(old_size + got);
    bytes_read_ += got;
    if (got == 0) end_of_input_ = true;
    return got > 0;
}

bool LineReader::Next(std::string *bytes, InputLine *line) {
    std::size_t feed = buffer_.find(kLineFeed, scan_);
    while (feed == std::string::npos) {
        scan_ = buffer_.size();
        if (!Fill()) break;
        feed = buffer_.find(kLineFeed, scan_);
    }
    const bool has_feed = feed != std::string::npos;
    const std::size_t end = has_feed ? feed : buffer_.size();
    if (!has_feed && end == start_) return false;
    const std::string_view text = std::string_view(buffer_).substr(start_, end - start_);
    bytes->append(text);
    line->number = next_number_++;
    line->byte_offset = next_byte_offset_;
    line->first_char = next_first_char_;
    line->mark_bytes = line->byte_offset == 0 && text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const std::size_t taken = end - start_ + (has_feed ? 1 : 0);
    next_byte_offset_ += taken;
    next_first_char_ += nlpda_tool::CountCharacters(text) + (has_feed ? 1 : 0);
    start_ += taken;
    scan_ = start_;
    return true;
}

// What a worker made of some lines: their output one after another, where
// each ends, each one's reports, and the failure that stopped it.
struct LineRunner::Rendered {
    std::string output;
    std::vector<std::size_t> output_ends;
    std::vector<std::string> reports;
    std::exception_ptr error;

    void Clear() {
        output.clear();
        output_ends.clear();
        reports.clear();
        error = nullptr;
    }
};

LineRunner::LineRunner(const nlpda_tool::WorkerSettings &settings, std::size_t jobs, bool verbose)
    : settings_(settings), jobs_(jobs), verbose_(verbose) {}

LineRunner::~LineRunner() = default;

UtteranceWorker &LineRunner::Worker(std::size_t index) {
    while (workers_.size() <= index) workers_.push_back(std::make_unique<UtteranceWorker>(settings_));
    return *workers_[index];
}

// Appends the output of the line, whose bytes are `bytes`, to
// rendered->output, ending in one line feed, written through stream (which
// appends there); each piece is built into *scratch, in the buffers of the
// one before. A piece that fails leaves nothing of the line behind.
void LineRunner::RenderLine(UtteranceWorker &worker, const InputLine &line, std::string_view bytes,
                            const std::string &name, std::ostream &stream, Utterance *scratch,
                            Rendered *rendered) const {
    std::string &output = rendered->output;
    const std::size_t line_begin = output.size();
    std::string report;
    Utterance &utterance = *scratch;
    const bool one_line_each = settings_.format == nlpda_tool::OutputFormat::kIpa;
    try {
        std::uint64_t chars_before = 0;
        for (std::size_t begin = 0; begin < bytes.size();) {
            const std::size_t end = PieceEnd(bytes, begin);
            const std::string_view piece = bytes.substr(begin, end - begin);
            const FramedUtterance framed = FramePiece(line, begin, piece, chars_before);
            chars_before += nlpda_tool::CountCharacters(piece);
            begin = end;
            if (HoldsOnlyWhiteSpace(piece.substr(framed.mark_bytes))) continue;
            worker.BuildPlainInto(framed, piece, name, &utterance);
            worker.RunSteps(utterance);
            if (verbose_) report += nlpda_tool::VerboseReport(utterance, name);
            const std::size_t piece_begin = output.size();
            worker.Render(utterance, stream);
            if (!one_line_each || piece_begin == line_begin) continue;
            // The pieces of a long line make one IPA line: a piece without
            // words adds nothing, and the others are joined by a blank.
            if (output.size() - piece_begin == 1) output.resize(piece_begin);
            else if (piece_begin - line_begin == 1) output.erase(line_begin, 1);
            else output[piece_begin - 1] = kPieceJoint;
        }
    } catch (...) {
        output.resize(line_begin);
        throw;
    }
    if (output.size() == line_begin || output.back() != kLineFeed) output += kLineFeed;
    rendered->output_ends.push_back(output.size());
    rendered->reports.push_back(std::move(report));
}

bool LineRunner::Hand(const Rendered &rendered, OutputSink &out, std::ostream &messages) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < rendered.output_ends.size(); ++i) {
        if (!rendered.reports[i].empty()) messages << rendered.reports[i];
        const std::size_t end = rendered.output_ends[i];
        if (!out.Deliver(std::string_view(rendered.output).substr(begin, end - begin))) return false;
        begin = end;
    }
    return true;
}

void LineRunner::RunSerial(LineReader &reader, const std::string &name, OutputSink &out, std::ostream &messages) {
    UtteranceWorker &worker = Worker(0);
    Rendered rendered;
    AppendBuffer buffer(&rendered.output);
    std::ostream stream(&buffer);  // one for the run: a stream costs a locale of its own
    Utterance scratch;
    std::string bytes;
    InputLine line;
    while (reader.Next(&bytes, &line)) {
        rendered.Clear();
        RenderLine(worker, line, bytes, name, stream, &scratch, &rendered);
        bytes.clear();
        if (!Hand(rendered, out, messages)) return;
    }
}

void LineRunner::RunParallel(LineReader &reader, const std::string &name, OutputSink &out, std::ostream &messages) {
    Worker(jobs_ - 1);  // every thread's worker, made here before the threads start
    // The lines' bytes lie one after another in one buffer: memory one
    // thread allocates and another frees takes a lock of the first one's
    // heap, and this way that happens once a batch rather than once a line.
    struct LineBatch {
        std::string bytes;
        std::vector<InputLine> lines;
        std::vector<std::size_t> ends;  // where each line's bytes end in bytes
    };
    nlpda_tool::OrderedStages<LineBatch, Rendered> stages;
    stages.read = [&](LineBatch *batch) {
        batch->bytes.reserve(kBatchBytes);
        batch->lines.reserve(kBatchLines);
        batch->ends.reserve(kBatchLines);
        InputLine line;
        while (batch->lines.size() < kBatchLines && (batch->lines.empty() || batch->bytes.size() < kBatchBytes) &&
               reader.Next(&batch->bytes, &line)) {
            batch->lines.push_back(line);
            batch->ends.push_back(batch->bytes.size());
        }
        return !batch->lines.empty();
    };
    stages.work = [&](std::size_t worker, LineBatch &&batch) {
        Rendered rendered;
        AppendBuffer buffer(&rendered.output);
        std::ostream stream(&buffer);
        Utterance scratch;
        try {
            std::size_t begin = 0;
            for (std::size_t i = 0; i < batch.lines.size(); ++i) {
                const std::string_view bytes = std::string_view(batch.bytes).substr(begin, batch.ends[i] - begin);
                begin = batch.ends[i];
                RenderLine(*workers_[worker], batch.lines[i], bytes, name, stream, &scratch, &rendered);
            }
        } catch (...) {
            rendered.error = std::current_exception();
        }
        return rendered;
    };
    stages.consume = [&](Rendered &&rendered, bool) {
        if (!Hand(rendered, out, messages)) throw OutputStopped();
        if (rendered.error) std::rethrow_exception(rendered.error);
    };
    try {
        nlpda_tool::RunOrdered(jobs_, kWindowPerJob * jobs_, stages);
    } catch (const OutputStopped &) {
    }
}

void LineRunner::Run(nlpda_tool::ByteSource &input, OutputSink &out, std::ostream &messages) {
    LineReader reader(input);
    if (jobs_ > 1) RunParallel(reader, input.name(), out, messages);
    else RunSerial(reader, input.name(), out, messages);
}

}  // namespace nlpda_api
