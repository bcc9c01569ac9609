// Plain text a line at a time, every line one utterance: never cut at a
// sentence end, never joined with the next, so that output line N belongs to
// input line N. A line longer than the utterance limit is run in pieces cut
// at white space, and its pieces' output still makes one line in the IPA
// format. The lines are worked on by the threads of the front end's jobs and
// delivered in input order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "api/output_sink.h"
#include "input/byte_source.h"
#include "run/utterance_worker.h"

namespace nlpda_api {

// Where a line of the input is, without its bytes.
struct InputLine {
    std::uint64_t number = 0;       // 1-based
    std::uint64_t byte_offset = 0;  // of its first byte in the input
    std::uint64_t first_char = 0;   // characters of the input before it
    std::size_t mark_bytes = 0;     // of a byte order mark at the start of the input, which is no text
};

// Cuts a source into lines as it is read. A line is held whole.
class LineReader {
  public:
    explicit LineReader(nlpda_tool::ByteSource &source) : source_(source) {}
    // The next line, its bytes (without the line feed) appended to *bytes;
    // false at the end. The end of the input ends a last line that has no
    // line feed; after a final line feed there is no line.
    bool Next(std::string *bytes, InputLine *line);
    std::uint64_t bytes_read() const { return bytes_read_; }

  private:
    bool Fill();

    nlpda_tool::ByteSource &source_;
    std::string buffer_;  // read, from start_ on not handed out
    std::size_t start_ = 0;
    std::size_t scan_ = 0;  // buffer_[start_, scan_) holds no line feed
    bool end_of_input_ = false;
    std::uint64_t bytes_read_ = 0;
    std::uint64_t next_number_ = 1;
    std::uint64_t next_byte_offset_ = 0;
    std::uint64_t next_first_char_ = 0;
};

class LineRunner {
  public:
    // settings are borrowed and must outlive the runner; jobs >= 1.
    LineRunner(const nlpda_tool::WorkerSettings &settings, std::size_t jobs, bool verbose);
    ~LineRunner();
    LineRunner(const LineRunner &) = delete;
    LineRunner &operator=(const LineRunner &) = delete;

    // Runs every line of input, handing each line's output (ending in "\n")
    // to out as one delivery and, when verbose, each utterance's report to
    // messages first. Ends early when out asks to stop. An input error
    // throws InputError once the lines before it are delivered.
    void Run(nlpda_tool::ByteSource &input, OutputSink &out, std::ostream &messages);

  private:
    struct Rendered;
    nlpda_tool::UtteranceWorker &Worker(std::size_t index);
    void RenderLine(nlpda_tool::UtteranceWorker &worker, const InputLine &line, std::string_view bytes,
                    const std::string &name, std::ostream &stream, nlpda_tool::Utterance *scratch,
                    Rendered *rendered) const;
    void RunSerial(LineReader &reader, const std::string &name, OutputSink &out, std::ostream &messages);
    void RunParallel(LineReader &reader, const std::string &name, OutputSink &out, std::ostream &messages);
    static bool Hand(const Rendered &rendered, OutputSink &out, std::ostream &messages);

    const nlpda_tool::WorkerSettings &settings_;
    std::size_t jobs_;
    bool verbose_;
    // One per thread, made at first use and kept for the next run: making
    // the module is dearer than a short run.
    std::vector<std::unique_ptr<nlpda_tool::UtteranceWorker>> workers_;
};

}  // namespace nlpda_api
