// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/front_end.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "audio/speech_plan.h"
#include "audio/wav_output.h"
#include "input/byte_source.h"
#include "input/decoded_input.h"
#include "input/input_error.h"
#include "input/line_framer.h"
#include "input/plain_text_framer.h"
#include "input/replacement_log.h"
#include "input/ssml_document.h"
#include "input/ssml_reader.h"
#include "input/ssml_unread_markup.h"
#include "input/text_framer.h"
#include "lexicon/espeak_g2p.h"
#include "lexicon/fallback_cache.h"
#include "lexicon/lexicon_file.h"
#include "output/checked_output.h"
#include "output/phone_inventory.h"
#include "output/verbose_report.h"
#include "run/exit_status.h"
#include "run/internal_error.h"
#include "run/interruption.h"
#include "run/options.h"
#include "run/ordered_run.h"
#include "run/progress_bar.h"
#include "run/stop_signal.h"
#include "run/utterance_worker.h"
#include "run/version.h"
#include "text/rules_file.h"

namespace nlpda_tool {
namespace {

constexpr char kArgumentsName[] = "<text>";
constexpr char kRenderingFailed[] = "an utterance could not be rendered";
// What errors call the lexicon lines given in memory.
constexpr char kLexiconLinesName[] = "<lexicon entries>";
// Batches in flight per job: enough that a slow batch, or a thread that is
// slow to wake, does not hold up the others; few enough that memory stays
// small (each batch holds at most kBatchBytes and one utterance of input).
constexpr std::size_t kWindowPerJob = 8;
// The rendered output that waits for the writer, beside the batch it writes
// next: past it, a thread with more waits until the writer has caught up.
constexpr std::size_t kMaxHeldOutputBytes = std::size_t{16} << 20;

// Utterances handed to a worker together, so that the threads meet once
// per batch rather than once per utterance: at most kBatchUtterances of
// them or, past the first, kBatchBytes of text (plain, or of SSML).
constexpr std::size_t kBatchUtterances = 64;
constexpr std::size_t kBatchBytes = 1 << 14;

// Utterances on their way to a worker: framed plain text, which the worker
// builds, or SSML trees the reader built. The bytes of the framed utterances
// lie one after another in one buffer: memory one thread allocates and
// another frees takes a lock of the first one's heap, and this way that
// happens once a batch rather than once an utterance.
struct WorkBatch {
    std::vector<FramedUtterance> framed;  // without their bytes
    std::vector<LinePiece> pieces;        // where each framed one stands in its line
    std::string framed_bytes;
    std::vector<std::size_t> framed_ends;  // where each one's bytes end in framed_bytes
    std::vector<Utterance> built;
    std::size_t built_bytes = 0;   // of the built utterances' text
    std::uint64_t bytes_read = 0;  // of the input when the last utterance was cut
};

// A batch ready for the writer: what its utterances print, in order, up to
// the first that failed, and that failure. The output is kept in one string
// for the batch, made by a worker and freed by the writer, for the reason
// WorkBatch keeps its bytes in one.
struct RenderedBatch {
    std::string output;
    std::vector<std::size_t> output_ends;  // where each utterance's output ends
    std::vector<std::uint64_t> text_ends;  // where each one's text ends in the input (TextEnd)
    std::vector<std::string> reports;      // each one's --verbose lines, when asked for
    std::vector<SpeechPlan> plans;         // each one's speech, for -w or --wav-dir
    std::vector<LinePiece> pieces;         // where each one stands in its input line
    std::exception_ptr error;
    std::optional<std::uint64_t> bytes_read;  // for the progress bar
    ReadCount read;                           // the lines and words of the batch, when progress is shown
};

// Adds the framed utterance to the batch, its bytes to the batch's buffer.
void AddFramed(FramedUtterance &framed, LinePiece piece, WorkBatch *batch) {
    batch->pieces.push_back(piece);
    batch->framed_bytes += framed.raw.bytes;
    batch->framed_ends.push_back(batch->framed_bytes.size());
    // The description is copied without the bytes, which stay with framed
    // (its buffer goes back to the framer for the next utterance).
    std::string bytes;
    bytes.swap(framed.raw.bytes);
    batch->framed.push_back(framed);
    bytes.swap(framed.raw.bytes);
}

// Room for a full batch up front: the worker whose turn it is to read is
// the one the others wait on, and growing the lists an utterance at a time
// moved each description again and again while it read.
void ReserveFullBatch(WorkBatch *batch) {
    batch->framed.reserve(kBatchUtterances);
    batch->pieces.reserve(kBatchUtterances);
    batch->framed_ends.reserve(kBatchUtterances);
    batch->framed_bytes.reserve(kBatchBytes);
}

// The input character after the utterance's text.
std::uint64_t TextEnd(const Utterance &utterance) { return utterance.span.offset + utterance.span.length; }

// Ends the SSML reader's walk when the run has stopped.
struct ReadingStopped {};

}  // namespace

class FrontEnd {
  public:
    FrontEnd(const Options &options, std::ostream &out, std::ostream &err) : options_(options), out_(out), err_(err) {}

    void Run() {
        Prepare();
        Process(*OpenInput());
    }

    // Reads the source through, decoded (see DecodedInput), and writes each
    // utterance to out. Whether every line is an utterance is read off the
    // options at each run.
    void Process(ByteSource &raw) {
        settings_.lines = options_.lines;
        replacements_.emplace();
        DecodedInput decoded(raw, options_.encoding, options_.keep_going ? &*replacements_ : nullptr);
        ByteSource &source = decoded.source();
        std::string head;
        // Lines are plain text: a line that begins with <speak is text too.
        const bool ssml = !options_.lines && (options_.ssml || StartsWithSsml(source, &head));
        PrefixedSource input(std::move(head), source);
        const bool show_progress =
            options_.source != InputSource::kArguments && ProgressWanted(options_.source == InputSource::kStdin);
        progress_.emplace(err_, input.Size().value_or(0), show_progress);
        if (options_.jobs > 1)
            RunParallel(input, ssml);
        else
            RunSerial(input, ssml);
        progress_.reset();
        if (wav_) wav_->Finish();
        WriteOov();
        EndReplacements(input.name());
    }

    // What each thread's worker is made from, once Prepare has run.
    const WorkerSettings &settings() const { return settings_; }

    // Reads the lexicons and rules and starts the fallback, once for every
    // input Process reads. Lexicon lines given in memory come after the
    // files, so they win.
    void Prepare() {
        for (const std::string &path : options_.lexicons) LoadLexiconFile(path, &lexicon_);
        if (!options_.lexicon_lines.empty()) {
            std::istringstream lines(options_.lexicon_lines);
            LoadLexicon(lines, kLexiconLinesName, &lexicon_);
        }
        if (!options_.rules_files.empty()) rules_ = LoadRulesFiles(options_.rules_files);
        if (options_.verbose && !options_.lexicons.empty())
            err_ << "nlpda: " << lexicon_.size() << " words from " << options_.lexicons.size() << " lexicon file(s)\n";
        if (options_.g2p) {
            std::string error;
            g2p_ = EspeakG2p::Create(&error);
            if (!g2p_)
                err_ << "nlpda: warning: no espeak-ng fallback: " << error << '\n';
            else
                fallback_.emplace(g2p_.get());
        }
        settings_.lexicon = &lexicon_;
        settings_.fallback = fallback_ ? &*fallback_ : nullptr;
        settings_.rules = rules_ ? rules_->text.c_str() : nullptr;
        settings_.format = options_.format;
        settings_.ipa = options_.ipa;
        settings_.lines = options_.lines;
        settings_.normalise = options_.normalise;
        settings_.count_oov = !options_.oov_file.empty();
        // Opened now, so that a file that cannot be written stops the run before it starts.
        if (settings_.count_oov) {
            oov_out_.open(options_.oov_file, std::ios::binary | std::ios::trunc);
            if (!oov_out_) throw InputError(options_.oov_file + ": cannot be written");
        }
        if (!options_.wav_file.empty() || !options_.wav_dir.empty())
            wav_.emplace(WavTarget{options_.wav_file, options_.wav_dir}, options_.voice);
    }

    // The words no lexicon held, of every worker, once the run has ended well.
    void WriteOov() {
        if (!settings_.count_oov) return;
        oov_.Write(oov_out_);
        oov_out_.close();
        if (!oov_out_) throw InputError(options_.oov_file + ": cannot be written");
        if (options_.verbose)
            err_ << "nlpda: " << oov_.size() << " words no lexicon held, in " << options_.oov_file << '\n';
    }

    // The utterance's speech for -w or --wav-dir; what it cannot speak goes
    // to its notes.
    std::optional<SpeechPlan> PlanFor(const UtteranceWorker &worker, Utterance &utterance) const {
        if (!wav_) return std::nullopt;
        return PlanSpeech(utterance, worker.module_language(), &utterance.notes);
    }

  private:
    std::unique_ptr<ByteSource> OpenInput() const {
        switch (options_.source) {
            case InputSource::kArguments: {
                std::string text;
                for (const std::string &piece : options_.texts) {
                    if (!text.empty()) text += ' ';
                    text += piece;
                }
                return std::make_unique<StringSource>(std::move(text), kArgumentsName);
            }
            case InputSource::kFile:
                return std::make_unique<FileSource>(FileSource::Open(options_.input_file));
            case InputSource::kStdin:
                break;
        }
        return std::make_unique<FileSource>(FileSource::Stdin());
    }

    // Reads just enough of the input to tell whether it begins like SSML;
    // what was read is left in *head.
    static bool StartsWithSsml(ByteSource &source, std::string *head) {
        bool ssml = false;
        ReadUntilDecided(source, head,
                         [&ssml](const std::string &read, bool *undecided) { ssml = LooksLikeSsml(read, undecided); });
        return ssml;
    }

    // --keep-going: the replacements in the input before character `before`
    // (all, when not given) that are not written yet, a line each.
    void WriteReplacements(std::uint64_t before = UINT64_MAX) {
        const std::vector<std::string> listed = replacements_->TakeListed(before);
        if (listed.empty()) return;
        progress_->Clear();
        err_ << ReportLines(listed);
    }

    // A run that replaced anything ends with exit code 2 and says how much.
    void EndReplacements(const std::string &name) {
        WriteReplacements();
        if (replacements_->count() > 0) throw InputError(ReplacementSummary(name, replacements_->count()));
    }

    std::vector<std::string> Abbreviations() const {
        return rules_ ? rules_->abbreviations : std::vector<std::string>();
    }

    PeriodRules SentenceEnds() const { return options_.normalise ? PeriodRules::kNormaliser : PeriodRules::kRulesOnly; }

    // Sentences, or lines with --lines.
    std::unique_ptr<TextFramer> MakeFramer(ByteSource &input) const {
        if (options_.lines) return std::make_unique<LineFramer>(input);
        return std::make_unique<SentenceFramer>(input, Abbreviations(), SentenceEnds());
    }

    // The document, checked; --verbose names the markup it does not act on.
    std::unique_ptr<SsmlDocument> ParseSsml(ByteSource &input) const {
        std::unique_ptr<SsmlDocument> document = SsmlDocument::Parse(ReadAll(input, kMaxSsmlBytes), input.name());
        if (options_.verbose) err_ << ReportLines(UnreadMarkupNotes(*document));
        return document;
    }

    // One utterance at a time, each printed before the next is read.
    void RunSerial(ByteSource &input, bool ssml) {
        UtteranceWorker worker(settings_);
        if (ssml) {
            const std::unique_ptr<SsmlDocument> document = ParseSsml(input);
            SsmlReader reader(*document, worker.builder(), worker.replacer(), worker.converter(), worker.normaliser());
            reader.Read([&](Utterance &&utterance) { Finish(worker, utterance, LinePiece{}, input.name()); });
            oov_.Merge(worker.oov());
            return;
        }
        const std::unique_ptr<TextFramer> framer = MakeFramer(input);
        FramedUtterance framed;
        LinePiece piece;
        // One utterance for all: each is built into the buffers of the one before.
        Utterance utterance;
        while (framer->Next(&framed, &piece)) {
            worker.BuildPlainInto(framed, framed.raw.bytes, input.name(), &utterance);
            Finish(worker, utterance, piece, input.name());
            CountRead(framed.raw.bytes, piece, &read_);
            read_.bytes = framer->bytes_read();
            progress_->Update(read_);
        }
        oov_.Merge(worker.oov());
    }

    void Finish(const UtteranceWorker &worker, Utterance &utterance, LinePiece piece, const std::string &name) {
        WriteReplacements(TextEnd(utterance));
        worker.RunSteps(utterance);
        const std::optional<SpeechPlan> plan = PlanFor(worker, utterance);
        if (options_.verbose) {
            progress_->Clear();
            err_ << VerboseReport(utterance, name);
        }
        if (options_.print) {
            worker.Render(utterance, piece, out_);
            out_.flush();
            ThrowIfUnwritten(out_);
        }
        if (plan) wav_->Speak(*plan, piece.last);
        ThrowIfInterrupted();
    }

    // options_.jobs utterances at a time: this thread writes, each of the
    // others has a module of its own and builds, processes and renders
    // utterances, and frames plain text in turns; SSML is read (its trees
    // built) by a thread of its own.
    void RunParallel(ByteSource &input, bool ssml) {
        std::vector<std::unique_ptr<UtteranceWorker>> workers;
        for (std::size_t i = 0; i < options_.jobs; ++i) workers.push_back(std::make_unique<UtteranceWorker>(settings_));
        std::unique_ptr<SsmlDocument> document;
        std::unique_ptr<UtteranceWorker> ssml_builder;
        if (ssml) {
            document = ParseSsml(input);
            ssml_builder = std::make_unique<UtteranceWorker>(settings_);
        }
        const std::string &name = input.name();
        const StopSignal stop;
        std::unique_ptr<TextFramer> framer;
        FramedUtterance framed;           // its buffer and the framer's serve every utterance in turn
        std::exception_ptr read_failure;  // what ended the input after the utterances of a batch

        OrderedStages<WorkBatch, RenderedBatch> stages;
        if (ssml) {
            stages.produce = [&](const std::function<bool(WorkBatch &&)> &push) {
                ProduceSsml(*document, *ssml_builder, push);
            };
        } else {
            // The workers frame the text in turns: a reading thread of its
            // own made one thread more than there are jobs, and where the
            // jobs took every core it was starved and the workers with it.
            framer = MakeFramer(input);
            stages.read = [&](WorkBatch *batch) { return ReadPlainBatch(*framer, &framed, batch, &read_failure); };
        }
        stages.work = [&](std::size_t worker, WorkBatch &&batch) { return RenderBatch(*workers[worker], batch, name); };
        stages.consume = [&](RenderedBatch &&rendered, bool more_ready) { Write(rendered, more_ready); };
        stages.interrupt = [&] { stop.Raise(); };
        stages.bytes = [](const RenderedBatch &rendered) { return rendered.output.size(); };
        input.StopOn(&stop);
        try {
            RunOrdered(options_.jobs, kWindowPerJob * options_.jobs, stages, kMaxHeldOutputBytes);
        } catch (...) {
            input.StopOn(nullptr);
            throw;
        }
        input.StopOn(nullptr);
        out_.flush();
        ThrowIfUnwritten(out_);
        for (const std::unique_ptr<UtteranceWorker> &worker : workers) oov_.Merge(worker->oov());
    }

    // The next batch, false at the end. A batch grows only while the next
    // utterance is read already: where the input has to be waited for, what
    // there is goes to work. Input that turns out to be wrong after some
    // utterances of a batch (an invalid sequence of a decoded encoding) ends
    // the run after them: the batch goes to work, and the next read throws.
    static bool ReadPlainBatch(TextFramer &framer, FramedUtterance *framed, WorkBatch *batch,
                               std::exception_ptr *failure) {
        if (*failure) std::rethrow_exception(std::exchange(*failure, nullptr));
        ReserveFullBatch(batch);
        LinePiece piece;
        try {
            while (batch->framed.size() < kBatchUtterances && batch->framed_bytes.size() < kBatchBytes &&
                   (batch->framed.empty() || framer.AnswersWithoutReading()) && framer.Next(framed, &piece))
                AddFramed(*framed, piece, batch);
        } catch (const InputError &) {
            if (batch->framed.empty()) throw;
            *failure = std::current_exception();
        }
        if (batch->framed.empty()) return false;
        batch->bytes_read = framer.bytes_read();
        return true;
    }

    static void ProduceSsml(const SsmlDocument &document, const UtteranceWorker &builder,
                            const std::function<bool(WorkBatch &&)> &push) {
        SsmlReader reader(document, builder.builder(), builder.replacer(), builder.converter(), builder.normaliser());
        WorkBatch batch;
        try {
            reader.Read([&](Utterance &&utterance) {
                batch.built_bytes += utterance.text.size();
                batch.built.push_back(std::move(utterance));
                if (batch.built.size() < kBatchUtterances && batch.built_bytes < kBatchBytes) return;
                if (!push(std::exchange(batch, WorkBatch()))) throw ReadingStopped();
            });
        } catch (const ReadingStopped &) {
            return;
        }
        if (!batch.built.empty()) push(std::move(batch));
    }

    RenderedBatch RenderBatch(UtteranceWorker &worker, WorkBatch &batch, const std::string &name) const {
        RenderedBatch rendered;
        // One stream for the batch: a stream per utterance cost a locale
        // and a string of its own each.
        std::ostringstream output;
        try {
            std::size_t begin = 0;
            Utterance utterance;  // each of the batch is built into the buffers of the one before
            for (std::size_t i = 0; i < batch.framed.size(); ++i) {
                const std::size_t end = batch.framed_ends[i];
                const std::string_view bytes = std::string_view(batch.framed_bytes).substr(begin, end - begin);
                begin = end;
                worker.BuildPlainInto(batch.framed[i], bytes, name, &utterance);
                RenderUtterance(worker, utterance, batch.pieces[i], name, output, &rendered);
                CountRead(bytes, batch.pieces[i], &rendered.read);
            }
            utterance = Utterance();  // the last tree goes now, not with the batch
            for (Utterance &built : batch.built) {
                RenderUtterance(worker, built, LinePiece{}, name, output, &rendered);
                built = Utterance();  // its tree goes now, not with the batch
            }
        } catch (...) {
            rendered.error = std::current_exception();
        }
        rendered.output = std::move(output).str();
        // What an utterance that failed wrote before it failed is not shown.
        rendered.output.resize(rendered.output_ends.empty() ? 0 : rendered.output_ends.back());
        if (!batch.framed.empty()) rendered.bytes_read = batch.bytes_read;
        return rendered;
    }

    void RenderUtterance(const UtteranceWorker &worker, Utterance &utterance, LinePiece piece, const std::string &name,
                         std::ostringstream &output, RenderedBatch *rendered) const {
        worker.RunSteps(utterance);
        if (std::optional<SpeechPlan> plan = PlanFor(worker, utterance)) rendered->plans.push_back(std::move(*plan));
        if (options_.verbose) rendered->reports.push_back(VerboseReport(utterance, name));
        rendered->text_ends.push_back(TextEnd(utterance));
        if (options_.print) worker.Render(utterance, piece, output);
        rendered->pieces.push_back(piece);
        if (!output) throw InternalError(kRenderingFailed);
        rendered->output_ends.push_back(static_cast<std::size_t>(output.tellp()));
    }

    // Adds the lines and words of an utterance's bytes to *count, when they
    // are shown. With --lines, the line feed is no piece's: a line's last
    // piece ends it.
    void CountRead(std::string_view bytes, LinePiece piece, ReadCount *count) const {
        if (!progress_->enabled()) return;
        count->lines += static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        if (options_.lines && piece.last) ++count->lines;
        count->words += CountWords(bytes);
    }

    // Flushes only when the next batch is not ready yet, so that output
    // comes as soon as there is no more to add to it. An interrupt ends the
    // run after the utterance being written.
    void Write(const RenderedBatch &rendered, bool more_ready) {
        std::size_t begin = 0;
        for (std::size_t i = 0; i < rendered.output_ends.size(); ++i) {
            WriteReplacements(rendered.text_ends[i]);
            if (options_.verbose) {
                progress_->Clear();
                err_ << rendered.reports[i];
            }
            const std::size_t end = rendered.output_ends[i];
            out_.write(rendered.output.data() + begin, static_cast<std::streamsize>(end - begin));
            begin = end;
            ThrowIfUnwritten(out_);
            if (wav_) wav_->Speak(rendered.plans[i], rendered.pieces[i].last);
            ThrowIfInterrupted();
        }
        if (rendered.error) std::rethrow_exception(rendered.error);
        if (!more_ready) out_.flush();
        ThrowIfUnwritten(out_);
        if (rendered.bytes_read) {
            read_.bytes = *rendered.bytes_read;
            read_.lines += rendered.read.lines;
            read_.words += rendered.read.words;
            progress_->Update(read_);
        }
    }

    const Options &options_;
    std::ostream &out_;
    std::ostream &err_;
    Lexicon lexicon_;
    std::optional<RuleSet> rules_;
    std::unique_ptr<EspeakG2p> g2p_;
    std::optional<FallbackCache> fallback_;
    WorkerSettings settings_;
    std::optional<ProgressBar> progress_;
    ReadCount read_;  // for the progress bar
    OovList oov_;
    std::ofstream oov_out_;
    std::optional<WavOutput> wav_;                // -w or --wav-dir
    std::optional<ReplacementLog> replacements_;  // --keep-going, a new one for every input
};

PreparedFrontEnd::PreparedFrontEnd(const Options &options, std::ostream &out, std::ostream &err)
    : front_end_(std::make_unique<FrontEnd>(options, out, err)) {
    front_end_->Prepare();
}

PreparedFrontEnd::~PreparedFrontEnd() = default;

void PreparedFrontEnd::Run(ByteSource &input) { front_end_->Process(input); }

const WorkerSettings &PreparedFrontEnd::settings() const { return front_end_->settings(); }

int RunFrontEnd(int argc, const char *const *argv, std::ostream &out, std::ostream &err) {
    try {
        const Options options = ParseOptions(argc, argv);
        if (options.help) {
            out << HelpText();
        } else if (options.version) {
            out << "nlpda " << Version() << '\n';
        } else if (options.phones) {
            WritePhoneInventory(out);
        } else {
            FrontEnd(options, out, err).Run();
        }
        out.flush();
        ThrowIfUnwritten(out);
        return kExitDone;
    } catch (...) {
        const int status = ReportFailure(std::current_exception(), err);
        FlushAfterFailure(out, err);
        return status;
    }
}

}  // namespace nlpda_tool
