// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <thread>

#include "input/byte_source.h"
#include "input/input_error.h"
#include "input/text_decoder.h"
#include "output/output_format.h"
#include "text/language_tag.h"

namespace nlpda_tool {
namespace {

// Turns the command line into one Options value or throws InputError with a message for the user.
// ParseOptions runs an ArgumentReader, whose Read walks the arguments once: Split parts an option
// from an attached value, ReadOption stores it, and a value not attached is fetched from the next
// argument through the shared index next_. Settle runs after the last argument, since the rules
// between options and the derived fields (jobs, print, source) depend on all of them. Nothing is
// opened or read here; a path equal to this name only means stdin.
constexpr std::string_view kStdinName = kStandardInputPath;

// A raw string, so quotes and backslashes stand as printed; the text must not contain a closing
// parenthesis directly followed by a double quote, which would end it early. Ranges and defaults
// are typed in by hand, so a changed limit or default needs its sentence here changed too.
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
  --stdin              read stdin (as without TEXT or -f)
  -m, --ssml           the input is SSML (input that begins with <speak is
                       taken as SSML anyway)
                         nlpda --ssml '<speak>Ring <say-as interpret-as="digits">112</say-as></speak>'
  --lines              every input line is one utterance, never cut at a
                       sentence end nor joined: output line N is input line
                       N (an empty line gives an empty line; json: one
                       object {"line": N, "utterances": [...]} per line;
                       table: one block "# N: ..." per line). A line longer
                       than 16 KiB is read in pieces and still printed as
                       one. The input is plain text, never SSML
                         nlpda --lines --ipa -f korpus.txt > korpus.ipa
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
  -v VOICE, --voice VOICE
                       the voice: da (or da-DK, in any case), the only one;
                       any other is refused
                         nlpda -v da "Hej med dig."
  --lexicon FILE       a lexicon of "word<TAB>pronunciation" lines in the
                       module's phone alphabet; repeatable, later files win;
                       '#' starts a comment line
                         nlpda --lexicon mine.tsv "hund"   (mine.tsv: hund<TAB>h u1 n !)
  --no-g2p             no espeak-ng fallback for words no lexicon holds
                         nlpda --no-g2p --lexicon mine.tsv "hund"
  --oov FILE           write the words no lexicon held to FILE when the run
                       ends, as a lexicon: "word<TAB>pronunciation<TAB># N",
                       the fallback's pronunciation and how often the word
                       was asked for, sorted; correct it and load it with
                       --lexicon
                         nlpda --lexicon mine.tsv --oov nye.tsv -f bog.txt
  --rules FILE         replacer rules "from<TAB>to" applied to the text before
                       it is cut into tokens; a "from" that ends in "." is an
                       abbreviation after which no utterance ends; repeatable,
                       all files apply, a later rule wins over an earlier one
                       with the same "from"
                         nlpda --rules forkortelser.tsv "Vi ses kl. 10."
  --no-normalise       no normalisation: numbers, dates, abbreviations,
                       units and symbols are left to the module's reading
                       alone (digits spelled one by one)
                         nlpda --no-normalise "den 31. december kl. 18.00"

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
  --format ipa, --ipa  one line per utterance: words by blanks, syllables by
                       ".", "|" for a short and "‖" for a long phrase break
                         nlpda --ipa "Hej med dig. Hvordan går det?"
  --format json        one JSON object per utterance: the utterance tree (each
                       word with its "ipa"), the source span of every token
                       and the passed-over text
                         nlpda --format json "Kom du 3. maj?"
  --phone-separator S  for ipa (and the "ipa" of JSON): S between the phones
                       of a word and the marks among them; default none
                         nlpda --ipa --phone-separator ' ' "Kom du 3. maj?"
  --sep[=C]            espeak-ng's name for it: C, a blank without one, and
                       "z" for a zero-width joiner
  --word-separator S   for ipa: S between words and before a break mark;
                       default a blank
                         nlpda --ipa --phone-separator ' ' --word-separator ' / ' "Hej med dig"
  --syllables, --no-syllables
                       for ipa and JSON: "." between syllables (the default),
                       or not
  --no-stress          for ipa and JSON: no ˈ and ˌ before stressed syllables
                         nlpda --ipa --no-syllables --no-stress "Kom du 3. maj?"
  --phones             print the phone inventory: each symbol of the module's
                       phone alphabet, its IPA and its class, and the marks
  --verbose            report passed-over text and notes on stderr (-v is
                       the voice, as in espeak-ng)
                         nlpda --verbose "Æble ½ kg"
  -q, --quiet          play no sound: accepted, and nothing to do, as nlpda
                       plays none (speech goes to -w and --wav-dir files)
  --help               this text
  --version            the version

  nlpda jsonl          the machine interface: one JSON request a line on stdin

While a file or stdin is read and stderr is a terminal the output does not go
to, stderr shows the lines and words read and how many a second (with a bar
for a file).

espeak-ng's -a, -b, -d, -g, -k, -l, -x, -X and -z are refused with what they
mean there; -x's phoneme mnemonics have --ipa in their place.

Exit codes: 0 done; 1 internal failure or out of memory; 2 usage or input
error, input that cannot be read included (the message names the file, line
and column where there is one); 3 the output cannot be written (the message
says why); 130, 143 stopped by SIGINT, SIGTERM after the utterance being
written; 141 the reader of the output went away.
)";

// The table entry says that cells wider than 40 columns are cut to 39 and an ellipsis; the build
// stops when the constant moves, so that both numbers in the text get adjusted.
static_assert(kMaxTableCellColumns == 40, "--help names the widest table cell");

// The whole text as a decimal number from min to max; otherwise a usage
// error: need, the range and the text.
std::size_t ParseNumber(std::string_view text, std::size_t min, std::size_t max, const char *need) {
    // Being unsigned, it makes from_chars refuse a minus sign, so "-5" is an error and not a huge
    // number; blanks and a plus sign in front are refused as well.
    std::size_t number = 0;
    const char *end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that is no digit, so stop != end catches "12x",
    // where it would otherwise return 12. A number too large for size_t is reported through
    // failure, and the range test includes both ends.
    if (text.empty() || failure != std::errc() || stop != end || number < min || number > max)
        throw InputError(std::string(need) + " from " + std::to_string(min) + " to " + std::to_string(max) +
                         ", not \"" + std::string(text) + "\"");
    return number;
}

// min and max must not be negative, as the casts would turn them into huge bounds. The cast back
// to int loses nothing, because the number is at most max.
int ParseVoiceNumber(std::string_view text, int min, int max, const char *need) {
    return static_cast<int>(ParseNumber(text, static_cast<std::size_t>(min), static_cast<std::size_t>(max), need));
}

// The match is exact and case matters: "JSON" is refused. A new format needs its line here, its
// name in the message and its entry in the help text.
OutputFormat ParseFormat(std::string_view name) {
    if (name == "table") return OutputFormat::kTable;
    if (name == "ipa") return OutputFormat::kIpa;
    if (name == "json") return OutputFormat::kJson;
    throw InputError("unknown --format \"" + std::string(name) + "\" (table, ipa or json)");
}

// espeak-ng's short options that nlpda has no counterpart for: refused with
// what they mean there, so that none is taken for something else.
struct ForeignOption {
    // Compared with the whole option name, dash included, so "-x" and "-X" are separate entries.
    std::string_view name;
    std::string_view meaning;  // what it does in espeak-ng
    // When empty, the message ends after the meaning; otherwise this text follows a colon.
    std::string_view instead;  // what nlpda offers in its place, or empty
};
// Looked up only after every option ReadOption knows has failed to match, so a letter that nlpda
// starts to use must be removed from here or its entry goes dead.
constexpr std::array kEspeakOnlyOptions = {
    ForeignOption{"-a", "sets the amplitude", ""},
    ForeignOption{"-b", "sets the input encoding", "nlpda reads UTF-8"},
    ForeignOption{"-d", "chooses the audio device", ""},
    ForeignOption{"-g", "sets the gap between words", ""},
    ForeignOption{"-k", "marks capitals", ""},
    ForeignOption{"-l", "sets the line length", ""},
    ForeignOption{"-z", "drops the final pause", ""},
    ForeignOption{"-x", "writes phoneme mnemonics", "--ipa writes IPA, --format table the module's phones"},
    ForeignOption{"-X", "writes phoneme mnemonics and a trace", "--ipa writes IPA, --verbose the notes"},
};

// The short options whose value may be written right after them, as
// espeak-ng users do ("-vda", "-s140", "-j8").
constexpr std::array<std::string_view, 6> kShortOptionsWithValue = {"-f", "-v", "-w", "-s", "-p", "-j"};

// espeak-ng's --sep without a value, and its "z" for a zero-width joiner.
constexpr std::string_view kEspeakSeparatorOption = "--sep";
// Used only when --sep has no "=". The next argument is not taken as its value: in "--sep z" the z
// becomes TEXT, while "--sep=z" asks for the joiner.
constexpr std::string_view kEspeakDefaultSeparator = " ";
// Special for --sep alone; --phone-separator z puts a plain z between the phones.
constexpr std::string_view kEspeakJoinerName = "z";
constexpr std::string_view kZeroWidthJoiner = "\u200D";

// -v/--voice: the Danish voice is the only one.
void CheckVoice(std::string_view voice) {
    // The voice is only checked and not stored, as there is nothing to choose between.
    if (!IsDanishTag(voice))
        throw InputError("no voice \"" + std::string(voice) + "\": nlpda speaks Danish only (-v da or -v da-DK)");
}

// Reads the options one by one; an option's value may follow it or come
// after "=" (--format=json), and a short option's right after it (-vda).
class ArgumentReader {
  public:
    // Keeps the pointer and copies no argument, so argv must stay valid until Read has returned.
    ArgumentReader(int argc, const char *const *argv) : argc_(argc), argv_(argv) {}

    // Good for one call per reader: next_ is left at the end and the two given flags keep what
    // they saw.
    Options Read() {
        Options options;
        bool only_texts = false;
        while (next_ < argc_) {
            // The index moves on before the option is handled, so that a value fetched by
            // ReadOption is the argument after it and is skipped by this loop.
            const std::string_view argument = argv_[next_++];
            // The empty test must come before front(), which is undefined on an empty view. An
            // empty argument counts as TEXT, so nlpda "" has an argument as its input and does not
            // wait for stdin.
            if (only_texts || argument.empty() || argument.front() != '-') {
                options.texts.emplace_back(argument);
            } else if (argument == kStdinName) {
                // Has to be caught before ReadOption, which expects at least one character after
                // the dash. After "--" a "-" is TEXT instead.
                SetInputFile(argument, &options);
            } else if (argument == "--") {
                // The "--" itself is not kept; everything after it is TEXT, even "-f" or a second
                // "--".
                only_texts = true;
            } else {
                ReadOption(argument, &options);
            }
        }
        // Waits for the last argument so that the order of options does not matter: "-s 140 -w
        // kom.wav" is as good as the reverse.
        Settle(&options);
        return options;
    }

  private:
    // An option with its value, as the argument gave them.
    struct Written {
        // Both views point into the argument and own nothing.
        std::string_view name;
        std::string_view value;
        // Tells "--format=" (an empty value) from "--format" (none yet, so the next argument is
        // used).
        bool has_value = false;
    };

    // Examples: "--format=json" gives "--format" and "json"; "-vda" gives "-v" and "da"; "-v"
    // alone has no value yet. Since "=" is special only after two dashes, "-s=140" has the value
    // "=140", which ParseNumber refuses.
    static Written Split(std::string_view argument) {
        if (argument.starts_with("--")) {
            // Only the first "=" divides, so a value may contain others: "--word-separator==" sets
            // the separator to "=".
            const std::size_t equals = argument.find('=');
            if (equals == std::string_view::npos) return {argument, {}, false};
            return {argument.substr(0, equals), argument.substr(equals + 1), true};
        }
        const std::string_view name = argument.substr(0, 2);
        const bool attached =
            argument.size() > 2 && std::find(kShortOptionsWithValue.begin(), kShortOptionsWithValue.end(), name) !=
                                       kShortOptionsWithValue.end();
        // Any other short option stays whole, so flags cannot be bundled: "-mq" is looked up under
        // that name and refused.
        if (!attached) return {argument, {}, false};
        return {name, argument.substr(2), true};
    }

    void ReadOption(std::string_view argument, Options *options) {
        const Written written = Split(argument);
        const std::string_view name = written.name;
        // An attached value wins, even an empty one. Otherwise the next argument is taken whatever
        // it looks like, which lets "-f -" name stdin and "--phone-separator -" set a dash. Each
        // call may consume an argument, so a branch must call it exactly once.
        auto value = [&]() -> std::string {
            if (written.has_value) return std::string(written.value);
            if (next_ >= argc_) throw InputError("option " + std::string(name) + " needs a value");
            return argv_[next_++];
        };
        // Refuses a value, so "--lines=no" is an error and does not switch the option on. Of
        // opposite flags such as --syllables and --no-syllables the later one wins.
        auto flag = [&](bool *target, bool on = true) {
            if (written.has_value) throw InputError("option " + std::string(name) + " takes no value");
            *target = on;
        };
        // A target for options that set no field of their own but still have to refuse a value
        // through flag().
        bool ignored = false;
        if (name == "-f" || name == "--file") {
            const std::string file = value();
            // An empty input_file means "none given" to SetInputFile and Settle, so an empty name
            // would silently fall back to TEXT or stdin.
            if (file.empty()) throw InputError("-f needs a file name");
            SetInputFile(file, options);
        } else if (name == "--stdin") {
            flag(&ignored);  // stdin is read when there is no TEXT and no -f
        } else if (name == "--format") {
            options->format = ParseFormat(value());
            // Remembered even when the format named is the default, because with a WAV output it
            // decides whether anything is printed.
            format_given_ = true;
        } else if (name == "--ipa") {
            flag(&ignored);
            // The same as --format ipa; if both forms are given, the later one decides.
            options->format = OutputFormat::kIpa;
            format_given_ = true;
        } else if (name == "--phone-separator") {
            options->ipa.phone_separator = value();
        } else if (name == kEspeakSeparatorOption) {
            // "--sep=" has a value, the empty one, and so sets no separator, unlike "--sep", which
            // sets a blank.
            const std::string_view separator = written.has_value ? written.value : kEspeakDefaultSeparator;
            options->ipa.phone_separator = separator == kEspeakJoinerName ? kZeroWidthJoiner : separator;
        } else if (name == "--word-separator") {
            options->ipa.word_separator = value();
        } else if (name == "--syllables") {
            flag(&options->ipa.syllables);
        } else if (name == "--no-syllables") {
            flag(&options->ipa.syllables, false);
        } else if (name == "--no-stress") {
            flag(&options->ipa.stress, false);
        } else if (name == "--phones") {
            flag(&options->phones);
        } else if (name == "-w" || name == "--wav") {
            options->wav_file = value();
            // Settle takes an empty wav_file to mean that no WAV was asked for, so an empty name
            // must stop here.
            if (options->wav_file.empty()) throw InputError(std::string(name) + " needs a file name");
        } else if (name == "--wav-dir") {
            options->wav_dir = value();
            if (options->wav_dir.empty()) throw InputError("--wav-dir needs a folder name");
        } else if (name == "-s") {
            options->voice.words_per_minute = ParseVoiceNumber(value(), kMinWordsPerMinute, kMaxWordsPerMinute,
                                                               "-s needs a speed in words per minute");
            // Set even for the default speed, so "-s 175" without a WAV output is refused just as
            // "-s 140" is.
            voice_given_ = true;
        } else if (name == "-p") {
            options->voice.pitch = ParseVoiceNumber(value(), kMinPitch, kMaxPitch, "-p needs a pitch");
            voice_given_ = true;
        } else if (name == "--ssml" || name == "-m") {
            flag(&options->ssml);
        } else if (name == "--lines") {
            flag(&options->lines);
        } else if (name == "--encoding") {
            options->encoding = value();
            // Checked while parsing, so a bad name ends the run before any input is opened.
            RequireKnownEncoding(options->encoding);
        } else if (name == "--keep-going") {
            flag(&options->keep_going);
        } else if (name == "--lexicon") {
            // Appended in the order given, which must be kept because later lexicons win over
            // earlier ones.
            options->lexicons.push_back(value());
        } else if (name == "--rules") {
            options->rules_files.push_back(value());
        } else if (name == "--oov") {
            options->oov_file = value();
            if (options->oov_file.empty()) throw InputError("--oov needs a file name");
        } else if (name == "--no-g2p") {
            flag(&options->g2p, false);
        } else if (name == "--no-normalise") {
            flag(&options->normalise, false);
        } else if (name == "--jobs" || name == "-j") {
            // 0 passes as a request for one thread per core and is replaced in Settle; with
            // kMaxJobs at 256, "257" is refused.
            options->jobs = ParseNumber(value(), 0, kMaxJobs, "--jobs needs a number of threads");
        } else if (name == "--voice" || name == "-v") {
            CheckVoice(value());
        } else if (name == "-q" || name == "--quiet") {
            flag(&ignored);  // nothing is played anyway: speech goes to files only
        } else if (name == "--verbose") {
            flag(&options->verbose);
        } else if (name == "--help" || name == "-h") {
            // Parsing goes on after it, so a usage error elsewhere on the line is still thrown.
            flag(&options->help);
        } else if (name == "--version") {
            flag(&options->version);
        } else {
            // Gets the name without its value: "--foo=1" is reported as "--foo". It does not
            // return.
            RefuseUnknown(name);
        }
    }

    // How many of the input, the lexicons and the rule files are stdin.
    static std::size_t StdinReaders(const Options &options) {
        const auto is_stdin = [](const std::string &path) { return path == kStdinName; };
        // Without an input file, stdin is the input only if there is no TEXT. So "--lexicon -"
        // alone counts two readers, the input and the lexicon, and is refused, while "--lexicon -
        // hund" counts one.
        const bool input = options.input_file.empty() ? options.texts.empty() : is_stdin(options.input_file);
        return (input ? 1 : 0) + static_cast<std::size_t>(
                                     std::count_if(options.lexicons.begin(), options.lexicons.end(), is_stdin) +
                                     std::count_if(options.rules_files.begin(), options.rules_files.end(), is_stdin));
    }

    static void SetInputFile(std::string_view file, Options *options) {
        // Covers "-f" twice as well as "-f" with a lone "-". It relies on callers passing a name
        // that is not empty, since an empty one would leave no trace of the first.
        if (!options->input_file.empty()) throw InputError("the input is given twice (-f FILE or -)");
        options->input_file = file;
    }

    // Always throws, so ReadOption needs nothing after it.
    [[noreturn]] static void RefuseUnknown(std::string_view name) {
        for (const ForeignOption &option : kEspeakOnlyOptions) {
            if (option.name != name) continue;
            std::string message = "option " + std::string(name) + " is not supported (in espeak-ng it " +
                                  std::string(option.meaning) + ")";
            if (!option.instead.empty()) message += ": " + std::string(option.instead);
            throw InputError(message);
        }
        throw InputError("unknown option " + std::string(name) + " (see nlpda --help)");
    }

    // Checks the options against each other and fills in what follows from several of them. The
    // first rule broken is the one reported, so the order of the checks decides which message a
    // command line with two mistakes gets.
    void Settle(Options *options) const {
        // CoreCount is at least 1, so from here on jobs is never 0.
        if (options->jobs == 0) options->jobs = CoreCount();
        if (StdinReaders(*options) > 1) throw InputError("standard input (-) can be read only once");
        const bool speaks = !options->wav_file.empty() || !options->wav_dir.empty();
        if (!options->wav_file.empty() && !options->wav_dir.empty())
            throw InputError("give either -w FILE or --wav-dir DIR, not both");
        // Uses the recorded flag because the values alone cannot show whether -s or -p was
        // written.
        if (voice_given_ && !speaks) throw InputError("-s and -p set the voice of -w FILE or --wav-dir DIR");
        // Without speech the output is always printed. With -w alone it is not; with -w and
        // --format json both the WAV and the JSON are produced.
        options->print = !speaks || format_given_;
        if (!options->input_file.empty() && !options->texts.empty())
            throw InputError("give either TEXT or an input file (-f FILE or -), not both");
        // Sees only an explicit --ssml; input that merely begins with a speak tag is not known at
        // this point.
        if (options->lines && options->ssml) throw InputError("--lines reads plain text, not SSML");
        // The check above has ruled out a file together with TEXT, so these branches cannot hide
        // one of them.
        if (!options->input_file.empty())
            options->source = options->input_file == kStdinName ? InputSource::kStdin : InputSource::kFile;
        else
            options->source = options->texts.empty() ? InputSource::kStdin : InputSource::kArguments;
    }

    int argc_;
    const char *const *argv_;
    // Starts past the program name; with argc 0 or 1 the loop in Read does not run and the input
    // is stdin.
    int next_ = 1;
    // Kept beside Options, where the default table format looks the same as an explicit "--format
    // table".
    bool format_given_ = false;
    bool voice_given_ = false;
};

}  // namespace

// hardware_concurrency may return 0 when the count is unknown, which becomes 1; a machine
// reporting 512 gets kMaxJobs, 256. The result therefore obeys the same upper limit as a number
// given to --jobs.
std::size_t CoreCount() { return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxJobs); }

// The reader is a temporary, which is fine because Options holds its own copies of the strings.
Options ParseOptions(int argc, const char *const *argv) { return ArgumentReader(argc, argv).Read(); }

// Points to static storage: valid for the whole run and not to be freed.
const char *HelpText() { return kHelp; }

}  // namespace nlpda_tool
