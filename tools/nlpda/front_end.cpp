/*
 * Runs the whole program: it takes the options, sets up the pronunciation sources and the language
 * module, then turns the input into utterances and writes each one out as soon as the module has
 * processed it. Plain text and SSML have readers of their own, but both hand their utterances to
 * the same Process step. Setting up must come first, as the readers use the module's objects, and
 * the progress bar must exist before the first utterance. Failures travel as exceptions up to
 * RunFrontEnd, which turns them into a message and an exit code.
 */
#include "front_end.h"

#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "byte_source.h"
#include "espeak_g2p.h"
#include "input_error.h"
#include "lexicon_file.h"
#include "module_host.h"
#include "options.h"
#include "output_format.h"
#include "plain_text_reader.h"
#include "progress_bar.h"
#include "pron_lookup.h"
#include "rules_file.h"
#include "ssml_document.h"
#include "ssml_reader.h"
#include "version.h"

namespace nlpda_tool {
namespace {

constexpr char kArgumentsName[] = "<text>";
constexpr std::size_t kDetectionBlock = 4096;

// A failure of the front end itself rather than of its input.
class InternalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Holds what one run needs. Run is the way in; the other methods count on the members that Prepare
// and Run have filled by then.
class FrontEnd {
  public:
    FrontEnd(const Options &options, std::ostream &out, std::ostream &err)
        : options_(options), out_(out), err_(err) {}

    void Run() {
        Prepare();
        std::unique_ptr<ByteSource> source = OpenInput();
        std::string head;
        // With the SSML option set, nothing is read here and head stays empty. Otherwise head
        // holds the bytes used for the decision, and PrefixedSource gives them back ahead of the
        // rest, so that the reader sees the input from its start.
        const bool ssml = options_.ssml || StartsWithSsml(*source, &head);
        PrefixedSource input(std::move(head), *source);
        const bool show_progress = options_.source == InputSource::kFile && StderrIsTerminal();
        // A size that is not known is passed on as 0.
        progress_.emplace(err_, input.Size().value_or(0), show_progress);
        if (ssml) ReadSsml(input);
        else ReadPlainText(input);
        progress_.reset();
    }

  private:
    void Prepare() {
        for (const std::string &path : options_.lexicons) LoadLexiconFile(path, &lexicon_);
        if (!options_.rules_file.empty()) rules_ = LoadRulesFile(options_.rules_file);
        if (options_.verbose && !options_.lexicons.empty())
            err_ << "nlpda: " << lexicon_.size() << " words from " << options_.lexicons.size() << " lexicon file(s)\n";
        if (options_.g2p) {
            std::string error;
            g2p_ = EspeakG2p::Create(&error);
            // A missing fallback is a warning and the run goes on: g2p_ stays null, and the lookup
            // is given that null pointer.
            if (!g2p_) err_ << "nlpda: warning: no espeak-ng fallback: " << error << '\n';
        }
        lookup_ = std::make_unique<PronLookup>(&lexicon_, g2p_.get());
        std::string error;
        host_ = ModuleHost::Create(lookup_.get(), rules_ ? rules_->text.c_str() : nullptr, &error);
        // Without the module nothing can be processed, so this ends the run, with exit code 1.
        if (!host_) throw InternalError(error);
        builder_.emplace(host_->iface());
    }

    std::unique_ptr<ByteSource> OpenInput() const {
        switch (options_.source) {
            case InputSource::kArguments: {
                std::string text;
                for (const std::string &piece : options_.texts) {
                    // Pieces are joined by one space: "en" and "to" give "en to". Empty pieces at
                    // the front add none.
                    if (!text.empty()) text += ' ';
                    text += piece;
                }
                return std::make_unique<StringSource>(std::move(text), kArgumentsName);
            }
            case InputSource::kFile: return std::make_unique<FileSource>(FileSource::Open(options_.input_file));
            case InputSource::kStdin: break;
        }
        return std::make_unique<FileSource>(FileSource::Stdin());
    }

    // Reads just enough of the input to tell whether it begins like SSML;
    // what was read is left in *head.
    static bool StartsWithSsml(ByteSource &source, std::string *head) {
        // Starts true so that at least one block is read. Each round judges all that has been read
        // so far, not just the new block.
        bool undecided = true;
        bool ssml = false;
        std::string block(kDetectionBlock, '\0');
        while (undecided) {
            const std::size_t got = source.Read(block.data(), block.size());
            head->append(block, 0, got);
            ssml = LooksLikeSsml(*head, &undecided);
            // At the end of the input no more bytes can settle the question, so the last judgement
            // stands.
            if (got == 0) break;
        }
        return ssml;
    }

    void ReadPlainText(ByteSource &input) {
        // Without a rules file the reader gets an empty list of abbreviations.
        PlainTextReader reader(input, rules_ ? rules_->abbreviations : std::vector<std::string>(), *builder_,
                               host_->replacer());
        Utterance utterance;
        while (reader.Next(&utterance)) {
            Process(utterance, input.name());
            // Updated after the utterance has been written, so the bar does not run ahead of the
            // output.
            progress_->Update(reader.bytes_read());
        }
    }

    void ReadSsml(ByteSource &input) {
        // The document is parsed as a whole, so the input is read to its end first, with
        // kMaxSsmlBytes as the bound. It is declared before the reader, which refers to it, and so
        // outlives it.
        const std::unique_ptr<SsmlDocument> document = SsmlDocument::Parse(ReadAll(input, kMaxSsmlBytes), input.name());
        SsmlReader reader(*document, *builder_, host_->replacer(), host_->converter());
        reader.Read([&](Utterance &&utterance) { Process(utterance, input.name()); });
    }

    void Process(Utterance &utterance, const std::string &name) {
        LangInterface *iface = host_->iface();
        Item root = utterance.root.get();
        // The three calls work on the same tree, in this order, and have to be done before the
        // tree is reported or written.
        iface->Token2Word(iface, root);
        iface->Word2Phrase(iface, root);
        iface->Word2Phone(iface, root);
        if (options_.verbose) Report(utterance, name);
        switch (options_.format) {
            case OutputFormat::kTable: WriteTable(utterance, iface->lang_tag, out_); break;
            case OutputFormat::kIpa: WriteIpa(utterance, iface->lang_tag, out_); break;
            case OutputFormat::kJson: WriteJson(utterance, out_); break;
        }
        // Flushing after each utterance lets a reader of the output follow along, and brings a
        // write error to light here instead of at the end of the run.
        out_.flush();
        if (!out_) throw InternalError("the output cannot be written");
    }

    void Report(const Utterance &utterance, const std::string &name) {
        // The bar and the messages share err_, so the bar is cleared before any line is printed.
        progress_->Clear();
        const std::string where = "nlpda: " + name + ": utterance " + std::to_string(utterance.number) + ": ";
        for (const PassedOver &stretch : utterance.passed_over)
            err_ << where << "passed over «" << stretch.text << "» (characters " << stretch.span.offset << " to "
                 << stretch.span.offset + stretch.span.length << ")\n";
        for (const std::string &note : utterance.notes) err_ << where << note << '\n';
    }

    const Options &options_;
    std::ostream &out_;
    std::ostream &err_;
    // The order of these members matters: they are destroyed from the last to the first, so the
    // host goes before the lookup it was given, and the lookup before the lexicon and the fallback
    // it points to.
    Lexicon lexicon_;
    std::optional<RuleSet> rules_;
    std::unique_ptr<EspeakG2p> g2p_;
    std::unique_ptr<PronLookup> lookup_;
    std::unique_ptr<ModuleHost> host_;
    std::optional<TokenTreeBuilder> builder_;
    std::optional<ProgressBar> progress_;
};

}  // namespace

// Returns 0 on success, 2 for an InputError and 1 for any other standard exception. Help is looked
// at before version, so with both set the help text is printed.
int RunFrontEnd(int argc, const char *const *argv, std::ostream &out, std::ostream &err) {
    try {
        const Options options = ParseOptions(argc, argv);
        if (options.help) {
            out << HelpText();
            return 0;
        }
        if (options.version) {
            out << "nlpda " << Version() << '\n';
            return 0;
        }
        FrontEnd(options, out, err).Run();
        return 0;
    } catch (const InputError &error) {
        err << "nlpda: " << error.what() << '\n';
        // A code of its own lets a calling script tell bad input from a failure of the program.
        return 2;
    } catch (const std::bad_alloc &) {
        // Caught ahead of std::exception, its base class, which would otherwise take it and report
        // an internal error.
        err << "nlpda: out of memory\n";
        return 1;
    } catch (const std::exception &error) {
        err << "nlpda: internal error: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace nlpda_tool
