// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of `nlpda`: what to read, how to pronounce, what to print.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "audio/voice_settings.h"
#include "output/ipa_style.h"

namespace nlpda_tool {

// The most threads --jobs starts.
inline constexpr std::size_t kMaxJobs = 256;

enum class OutputFormat { kTable, kIpa, kJson };

// Where the input comes from.
enum class InputSource { kArguments, kFile, kStdin };

struct Options {
    OutputFormat format = OutputFormat::kTable;
    IpaStyle ipa;  // --phone-separator, --word-separator, --no-syllables, --no-stress
    InputSource source = InputSource::kStdin;
    std::string input_file;          // -f FILE or a lone "-" ("-" is stdin)
    std::vector<std::string> texts;  // TEXT..., joined by blanks
    bool ssml = false;               // --ssml; input that begins with <speak is SSML anyway
    bool lines = false;              // --lines: every input line is one utterance, plain text
    std::string encoding;            // --encoding NAME; "": UTF-8, or what a byte order mark names
    bool keep_going = false;         // --keep-going: invalid bytes become U+FFFD, reported, exit 2 at the end
    std::vector<std::string> lexicons;
    // Lexicon lines given in memory rather than in a file, read as a lexicon
    // file is and after the files.
    std::string lexicon_lines;
    std::vector<std::string> rules_files;  // all apply, in the order given
    bool g2p = true;
    bool normalise = true;  // --no-normalise: the module's reading alone
    std::string oov_file;   // --oov FILE: the words no lexicon held, as a lexicon
    bool verbose = false;   // --verbose (-v is the voice, as in espeak-ng)
    std::size_t jobs = 1;   // --jobs; 0 is settled to the number of cores
    std::string wav_file;   // -w FILE, --wav FILE: the whole input spoken into one WAV
    std::string wav_dir;    // --wav-dir DIR: a WAV per utterance
    VoiceSettings voice;    // -s, -p
    bool print = true;      // the format's output on stdout; with -w or --wav-dir only when --format is given
    bool help = false;
    bool version = false;
    bool phones = false;  // --phones: print the phone inventory
};

// One thread per core, as far as the system tells: what --jobs 0 settles to.
std::size_t CoreCount();

// Parses argv[1..argc). A usage error throws InputError.
Options ParseOptions(int argc, const char *const *argv);

// The --help text: every option with an example.
const char *HelpText();

}  // namespace nlpda_tool
