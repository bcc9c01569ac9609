#include "run/options.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <thread>

#include "input/byte_source.h"
#include "input/input_error.h"
#include "input/text_decoder.h"
#include "output/output_format.h"

namespace nlpda_tool {
namespace {

constexpr std::string_view kStdinName = kStandardInputPath;

constexpr char kHelp[] = R"(Usage: nlpda [options] [TEXT...]
  or:  nlpda [options] -f FILE
  or:  nlpda [options] < FILE
  or:  nlpda jsonl

Reads Danish text (UTF-8 unless told otherwise) or SSML, runs the Danish
front end over it one utterance at a time and prints the words with their
flags, phrase breaks, syllables and IPA phones. Plain text is cut into
utterances at sentence ends; SSML at <p> and <s>.

Input:
  TEXT...              the text to read; several are joined by blanks
                         nlpda "Kom du 3. maj?"
  -f FILE, --file FILE
                       read FILE; "-" (here, alone or as any FILE below) is
                       stdin; without TEXT or -f, stdin
                         nlpda -f bog.txt
  --ssml               the input is SSML (input that begins with <speak is
                       taken as SSML anyway)
                         nlpda --ssml '<speak>Ring <say-as interpret-as="digits">112</say-as></speak>'
  --encoding NAME      the input's encoding, any name iconv knows (iconv -l):
                       latin1, windows-1252, UTF-16LE, ... Without it the
                       input is UTF-8, or UTF-16 or UTF-32 when it starts
                       with a byte order mark
                         nlpda --encoding latin1 -f gammel.txt
  --keep-going         an invalid byte sequence in the input becomes U+FFFD
                       and is reported (file, line, column) instead of
                       ending the run; the run goes on to the end and exits
                       with 2 if anything was replaced
                         nlpda --keep-going -f blandet.txt

Pronunciation:
  --lexicon FILE       a lexicon of "word<TAB>pronunciation" lines in the
                       module's phone alphabet; repeatable, later files win;
                       '#' starts a comment line
                         nlpda --lexicon mine.tsv "hund"   (mine.tsv: hund<TAB>h u1 n !)
  --no-g2p             no espeak-ng fallback for words no lexicon holds
                         nlpda --no-g2p --lexicon mine.tsv "hund"
  --rules FILE         replacer rules "from<TAB>to" applied to the text before
                       it is cut into tokens; a "from" that ends in "." is an
                       abbreviation after which no utterance ends; repeatable,
                       all files apply, a later rule wins over an earlier one
                       with the same "from"
                         nlpda --rules forkortelser.tsv "Vi ses kl. 10."

Speed:
  -j N, --jobs N       work on N utterances at a time, each thread with a
                       module of its own; the output is the same and in the
                       same order as with one. 0: one thread per core;
                       default 1. The threads speed the run up only as far
                       as the lexicons cover its words: the espeak-ng
                       fallback pronounces one word at a time for all of
                       them (each word once; its answer is kept)
                         nlpda --jobs 0 --lexicon ordbog.tsv -f bog.txt

Speech:
  -w FILE, --wav FILE  speak the front end's result (its phones, tones and
                       stød, phrase breaks and break times, not the text)
                       with espeak-ng's Danish voice into one WAV file
                       (16-bit mono); nothing is printed unless --format is
                       given
                         nlpda -w kom.wav "Kom du 3. maj?"
  --wav-dir DIR        the same, one WAV per utterance in DIR: 0001.wav,
                       0002.wav, ...
                         nlpda --wav-dir lyd -f bog.txt
  -s N                 speed in words per minute, 80 to 450 (default 175)
  -p N                 pitch, 0 to 99 (default 50)
                         nlpda -w kom.wav -s 140 -p 40 "Kom du 3. maj?"

Output:
  --format table       (default) one row per word: word, flag, delay (with
                       time), break and syllables with their tone; a cell
                       wider than 40 columns (but the last) is cut to 39
                       and ends in "…"
                         nlpda --format table "Hej med dig"
  --format ipa         one line per utterance: words by blanks, syllables by
                       ".", "|" for a short and "‖" for a long phrase break
                         nlpda --format ipa "Hej med dig. Hvordan går det?"
  --format json        one JSON object per utterance: the utterance tree, the
                       source span of every token and the passed-over text
                         nlpda --format json "Kom du 3. maj?"
  --verbose            report passed-over text and notes on stderr
                         nlpda --verbose "Æble ½ kg"
  --help               this text
  --version            the version

  nlpda jsonl          the machine interface: one JSON request a line on stdin

Exit codes: 0 done; 1 internal failure or out of memory; 2 usage or input
error, input that cannot be read included (the message names the file, line
and column where there is one); 3 the output cannot be written (the message
says why); 130, 143 stopped by SIGINT, SIGTERM after the utterance being
written; 141 the reader of the output went away.
)";

static_assert(kMaxTableCellColumns == 40, "--help names the widest table cell");

// The whole text as a decimal number from min to max; otherwise a usage
// error: need, the range and the text.
std::size_t ParseNumber(std::string_view text, std::size_t min, std::size_t max, const char *need) {
    std::size_t number = 0;
    const char *end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    if (text.empty() || failure != std::errc() || stop != end || number < min || number > max)
        throw InputError(std::string(need) + " from " + std::to_string(min) + " to " + std::to_string(max) +
                         ", not \"" + std::string(text) + "\"");
    return number;
}

int ParseVoiceNumber(std::string_view text, int min, int max, const char *need) {
    return static_cast<int>(ParseNumber(text, static_cast<std::size_t>(min), static_cast<std::size_t>(max), need));
}

// One thread per core, as far as the system tells.
std::size_t CoreCount() { return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxJobs); }

OutputFormat ParseFormat(std::string_view name) {
    if (name == "table") return OutputFormat::kTable;
    if (name == "ipa") return OutputFormat::kIpa;
    if (name == "json") return OutputFormat::kJson;
    throw InputError("unknown --format \"" + std::string(name) + "\" (table, ipa or json)");
}

// Reads the options one by one; an option's value may follow it or come
// after "=" (--format=json).
class ArgumentReader {
  public:
    ArgumentReader(int argc, const char *const *argv) : argc_(argc), argv_(argv) {}

    Options Read() {
        Options options;
        bool only_texts = false;
        while (next_ < argc_) {
            const std::string_view argument = argv_[next_++];
            if (only_texts || argument.empty() || argument.front() != '-') {
                options.texts.emplace_back(argument);
            } else if (argument == kStdinName) {
                SetInputFile(argument, &options);
            } else if (argument == "--") {
                only_texts = true;
            } else {
                ReadOption(argument, &options);
            }
        }
        Settle(&options);
        return options;
    }

  private:
    void ReadOption(std::string_view argument, Options *options) {
        std::string_view name = argument;
        std::string_view inline_value;
        bool has_inline_value = false;
        if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            inline_value = argument.substr(equals + 1);
            has_inline_value = true;
        }
        auto value = [&]() -> std::string {
            if (has_inline_value) return std::string(inline_value);
            if (next_ >= argc_) throw InputError("option " + std::string(name) + " needs a value");
            return argv_[next_++];
        };
        auto flag = [&](bool *target) {
            if (has_inline_value) throw InputError("option " + std::string(name) + " takes no value");
            *target = true;
        };
        if (name == "-f" || name == "--file") {
            const std::string file = value();
            if (file.empty()) throw InputError("-f needs a file name");
            SetInputFile(file, options);
        } else if (name == "--format") {
            options->format = ParseFormat(value());
            format_given_ = true;
        } else if (name == "-w" || name == "--wav") {
            options->wav_file = value();
            if (options->wav_file.empty()) throw InputError(std::string(name) + " needs a file name");
        } else if (name == "--wav-dir") {
            options->wav_dir = value();
            if (options->wav_dir.empty()) throw InputError("--wav-dir needs a folder name");
        } else if (name == "-s") {
            options->voice.words_per_minute = ParseVoiceNumber(value(), kMinWordsPerMinute, kMaxWordsPerMinute,
                                                               "-s needs a speed in words per minute");
            voice_given_ = true;
        } else if (name == "-p") {
            options->voice.pitch = ParseVoiceNumber(value(), kMinPitch, kMaxPitch, "-p needs a pitch");
            voice_given_ = true;
        } else if (name == "--ssml") {
            flag(&options->ssml);
        } else if (name == "--encoding") {
            options->encoding = value();
            RequireKnownEncoding(options->encoding);
        } else if (name == "--keep-going") {
            flag(&options->keep_going);
        } else if (name == "--lexicon") {
            options->lexicons.push_back(value());
        } else if (name == "--rules") {
            options->rules_files.push_back(value());
        } else if (name == "--no-g2p") {
            bool off = false;
            flag(&off);
            options->g2p = false;
        } else if (name == "--jobs" || name == "-j") {
            options->jobs = ParseNumber(value(), 0, kMaxJobs, "--jobs needs a number of threads");
        } else if (name == "--verbose" || name == "-v") {
            flag(&options->verbose);
        } else if (name == "--help" || name == "-h") {
            flag(&options->help);
        } else if (name == "--version") {
            flag(&options->version);
        } else {
            throw InputError("unknown option " + std::string(name) + " (see nlpda --help)");
        }
    }

    // How many of the input, the lexicons and the rule files are stdin.
    static std::size_t StdinReaders(const Options &options) {
        const auto is_stdin = [](const std::string &path) { return path == kStdinName; };
        const bool input = options.input_file.empty() ? options.texts.empty() : is_stdin(options.input_file);
        return (input ? 1 : 0) +
               static_cast<std::size_t>(std::count_if(options.lexicons.begin(), options.lexicons.end(), is_stdin) +
                                        std::count_if(options.rules_files.begin(), options.rules_files.end(), is_stdin));
    }

    static void SetInputFile(std::string_view file, Options *options) {
        if (!options->input_file.empty()) throw InputError("the input is given twice (-f FILE or -)");
        options->input_file = file;
    }

    void Settle(Options *options) const {
        if (options->jobs == 0) options->jobs = CoreCount();
        if (StdinReaders(*options) > 1) throw InputError("standard input (-) can be read only once");
        const bool speaks = !options->wav_file.empty() || !options->wav_dir.empty();
        if (!options->wav_file.empty() && !options->wav_dir.empty())
            throw InputError("give either -w FILE or --wav-dir DIR, not both");
        if (voice_given_ && !speaks) throw InputError("-s and -p set the voice of -w FILE or --wav-dir DIR");
        options->print = !speaks || format_given_;
        if (!options->input_file.empty() && !options->texts.empty())
            throw InputError("give either TEXT or an input file (-f FILE or -), not both");
        if (!options->input_file.empty())
            options->source = options->input_file == kStdinName ? InputSource::kStdin : InputSource::kFile;
        else
            options->source = options->texts.empty() ? InputSource::kStdin : InputSource::kArguments;
    }

    int argc_;
    const char *const *argv_;
    int next_ = 1;
    bool format_given_ = false;
    bool voice_given_ = false;
};

}  // namespace

Options ParseOptions(int argc, const char *const *argv) { return ArgumentReader(argc, argv).Read(); }

const char *HelpText() { return kHelp; }

}  // namespace nlpda_tool
