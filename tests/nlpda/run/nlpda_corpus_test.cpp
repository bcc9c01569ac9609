// SPDX-License-Identifier: GPL-3.0-or-later
// What a corpus run needs of the command line: output line N for input line
// N (--lines), the words no lexicon held (--oov) as a lexicon that loads
// back, IPA with the separators and marks a pipeline tokenises, and the phone
// inventory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "nlpda/run/front_end_fixture.h"

namespace nlpda_tool {
namespace {

std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a lexicon file that are no comment.
std::vector<std::string> Entries(const std::string &lexicon) {
    std::vector<std::string> entries;
    std::istringstream lines(lexicon);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() != '#') entries.push_back(line);
    return entries;
}

// The lines of a text, each without its line feed.
std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

constexpr std::size_t kCorpusLines = 10000;
constexpr std::size_t kLongLine = 5000;  // the index of the line of 5,000 words
constexpr std::size_t kLongLineWords = 5000;
constexpr std::size_t kWordsPerRound = 10;  // the long line goes round its words this often

// A corpus of kCorpusLines lines: empty ones, white space, punctuation
// only, several sentences on a line, a carriage return before the line feed,
// lines that end in a word and one of kLongLineWords words (which is longer
// than an utterance may be).
std::string CorpusLines() {
    const std::vector<std::string> words = {"Kom", "du", "3.", "maj", "hund", "Tre", "ørn", "½", "kl.", "10"};
    static_assert(kWordsPerRound == 10);
    std::string text;
    for (std::size_t n = 0; n < kCorpusLines; ++n) {
        if (n == kLongLine) {
            static_assert(kLongLineWords % kWordsPerRound == 0);
            for (std::size_t w = 0; w < kLongLineWords; ++w) text += words[(w * 7) % kWordsPerRound] + ' ';
        } else {
            switch (n % 8) {
                case 0:
                    break;
                case 1:
                    text += "!!! ... ?";
                    break;
                case 2:
                    text += "Kom du. Tre maj! Hund?";
                    break;
                case 3:
                    text += " \t ";
                    break;
                case 4:
                    text += "Kom du 3. maj\r";
                    break;
                default:
                    text += "du";
                    for (std::size_t w = 0; w < n % 13; ++w) text += ' ' + words[(n + w) % words.size()];
            }
        }
        text += '\n';
    }
    return text;
}

class LinesTest : public JobsTest {
  protected:
    // The run with the input on stdin instead of -f: fd 0 is the file for as
    // long as the run takes (each test is a process of its own).
    std::string RunOnStdin(std::vector<const char *> args, const char *jobs, const std::string &input) {
        const int saved = dup(STDIN_FILENO);
        const int file = open(input.c_str(), O_RDONLY);
        dup2(file, STDIN_FILENO);
        close(file);
        std::string result = RunWith(std::move(args), jobs);
        dup2(saved, STDIN_FILENO);
        close(saved);
        return result;
    }
};

// Output line N is input line N in every format, read from a file or from
// stdin, by one job or by eight, byte for byte the same.
TEST_F(LinesTest, EveryInputLineIsOneOutputLine) {
    const std::string input = WriteInput("corpus.txt", CorpusLines());
    for (const char *format : {"ipa", "json", "table"}) {
        const std::vector<const char *> common = {"--no-g2p", "--lexicon", lexicon_.c_str(),
                                                  "--lines",  "--format",  format};
        std::vector<const char *> from_file = common;
        from_file.insert(from_file.end(), {"-f", input.c_str()});
        const std::string one = RunWith(from_file, "1");
        ASSERT_EQ(one.rfind("exit 0\n--- stdout\n", 0), 0u) << one.substr(0, 500);
        const std::string output = out_.str();
        EXPECT_EQ(RunWith(from_file, "8"), one) << format;
        EXPECT_EQ(RunOnStdin(common, "8", input), one) << format;
        EXPECT_EQ(RunOnStdin(common, "1", input), one) << format;

        const std::vector<std::string> lines = Lines(output);
        if (std::string(format) == "ipa") {
            ASSERT_EQ(lines.size(), kCorpusLines);
            EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), static_cast<long>(kCorpusLines));
            for (std::size_t n = 0; n < kCorpusLines; ++n) {
                if (n == kLongLine) continue;
                const bool spoken = n % 8 == 2 || n % 8 == 4 || n % 8 >= 5;
                EXPECT_EQ(lines[n].empty(), !spoken) << "line " << n + 1 << ": " << lines[n];
            }
            EXPECT_EQ(lines[2], "ˈkʰʌm̚ˀ ˈd̥u ‖ ˈʦʁeːˀ ˈmɑjˀ ‖ ⟨Hund⟩ ‖");
            std::size_t kom = 0;
            for (std::size_t at = lines[kLongLine].find("kʰʌm̚ˀ"); at != std::string::npos;
                 at = lines[kLongLine].find("kʰʌm̚ˀ", at + 1))
                ++kom;
            EXPECT_EQ(kom, kLongLineWords / kWordsPerRound) << "every «Kom» of the long line, on its one line";
        } else if (std::string(format) == "json") {
            ASSERT_EQ(lines.size(), kCorpusLines);
            for (std::size_t n = 0; n < kCorpusLines; ++n) {
                const nlohmann::json line = nlohmann::json::parse(lines[n]);
                ASSERT_EQ(line["line"], n + 1);
                const std::size_t pieces = line["utterances"].size();
                if (n == kLongLine)
                    EXPECT_GT(pieces, 1u);
                else
                    EXPECT_EQ(pieces, n % 8 == 0 || n % 8 == 3 ? 0u : 1u) << "line " << n + 1;
            }
        } else {
            std::size_t headings = 0;
            for (const std::string &line : lines)
                if (line.rfind("# ", 0) == 0) {
                    ++headings;
                    ASSERT_EQ(line.rfind("# " + std::to_string(headings) + ":", 0), 0u) << line.substr(0, 80);
                }
            EXPECT_EQ(headings, kCorpusLines);
        }
    }
}

// A line cut into pieces says so in the table's heading, and its rows follow
// on under that one heading; spans go on across the pieces.
TEST_F(LinesTest, ALongLineIsReadInPiecesAndPrintedAsOne) {
    std::string line;
    for (int w = 0; w < 4000; ++w) line += "du kom ";
    const std::string input = WriteInput("long.txt", "Tre.\n" + line + "\nmaj");
    ASSERT_EQ(Run({"--no-g2p", "--lexicon", lexicon_.c_str(), "--lines", "--format", "json", "-f", input.c_str()}), 0);
    const std::vector<std::string> lines = Lines(out_.str());
    ASSERT_EQ(lines.size(), 3u);
    const nlohmann::json pieces = nlohmann::json::parse(lines[1])["utterances"];
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]["offset"], 5);
    EXPECT_EQ(pieces[1]["offset"], 5 + pieces[0]["length"].get<int>() + 1);  // the blank the cut came after
    EXPECT_EQ(pieces[0]["text"].get<std::string>().size() + 1 + pieces[1]["text"].get<std::string>().size() + 1,
              line.size());

    ASSERT_EQ(Run({"--no-g2p", "--lexicon", lexicon_.c_str(), "--lines", "-f", input.c_str()}), 0);
    const std::string table = out_.str();
    EXPECT_EQ(std::count(table.begin(), table.end(), '#'), 3);
    EXPECT_NE(table.find(" …\nword"), std::string::npos);
    // three headings with their column headings, the rows and a blank line after each block
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3 * 2 + (1 + 8000 + 1) + 3);
}

TEST_F(LinesTest, LinesAreNoSsml) {
    EXPECT_EQ(Run({"--lines", "--ssml", "hej"}), 2);
    EXPECT_EQ(err_.str(), "nlpda: --lines reads plain text, not SSML\n");
    ASSERT_EQ(Run({"--no-g2p", "--lines", "--ipa", "<speak>hej</speak>"}), 0);
    EXPECT_EQ(out_.str(), "⟨speak⟩ | ⟨hej⟩ | ⟨speak⟩ ‖\n");  // its markup is text
}

class OovTest : public JobsTest {
  protected:
    std::string OovPath(const char *name) {
        const std::string path = TempPath(name);
        written_.push_back(path);
        return path;
    }
};

// Each word once, in code point order (Ø U+00D8 before å U+00E5), with the times it was asked for; a
// word with no pronunciation is a comment to be filled in.
TEST_F(OovTest, ListsTheWordsNoLexiconHeld) {
    const std::string oov = OovPath("oov.tsv");
    ASSERT_EQ(Run({"--no-g2p", "--lexicon", lexicon_.c_str(), "--oov", oov.c_str(), "--format", "ipa",
                   "Kom du, ørn? Hus hus å æble. Ørn kom 3. maj ørn"}),
              0)
        << err_.str();
    const std::string listed = ReadFile(oov);
    EXPECT_EQ(listed.substr(listed.find("\n# Hus")),
              "\n# Hus\t?\t# 1\n"
              "# hus\t?\t# 1\n"
              "# Ørn\t?\t# 1\n"
              "# å\t?\t# 1\n"
              "# æble\t?\t# 1\n"
              "# ørn\t?\t# 2\n");
    EXPECT_EQ(listed.rfind("# Words no lexicon held", 0), 0u) << listed;
}

// The list is the same whatever the number of jobs, and loaded as a lexicon
// it gives what the fallback gave: a run with it asks the fallback nothing.
TEST_F(OovTest, LoadsBackAsTheLexiconOfTheFallbacksAnswers) {
    const std::string input = WriteInput("input.txt",
                                         "Solen skinner på huset ok. Windows og ElementTree, ok?\n"
                                         "Kom du 3. maj? Hunden løber efter katten.\n");
    const std::string one = OovPath("one.tsv");
    const std::string four = OovPath("four.tsv");
    const std::string again = OovPath("again.tsv");
    const std::vector<const char *> common = {"--lexicon", lexicon_.c_str(), "--format", "ipa", "-f", input.c_str()};
    auto with = [&](std::vector<const char *> args) {
        args.insert(args.end(), common.begin(), common.end());
        return args;
    };
    const std::string by_fallback = RunWith(with({"--oov", one.c_str()}), "1");
    ASSERT_EQ(by_fallback.rfind("exit 0\n", 0), 0u) << by_fallback;
    EXPECT_EQ(RunWith(with({"--oov", four.c_str()}), "4"), by_fallback);
    const std::string listed = ReadFile(one);
    EXPECT_EQ(ReadFile(four), listed);
    const std::vector<std::string> entries = Entries(listed);
    EXPECT_EQ(entries.size(), 12u) << listed;
    EXPECT_NE(std::find(entries.begin(), entries.end(), "ok\to2 w k E1 j\t# 2"), entries.end()) << listed;

    EXPECT_EQ(RunWith(with({"--no-g2p", "--lexicon", one.c_str(), "--oov", again.c_str()}), "1"), by_fallback);
    EXPECT_TRUE(Entries(ReadFile(again)).empty()) << ReadFile(again);
}

TEST_F(OovTest, AFileThatCannotBeWrittenStopsTheRunFirst) {
    EXPECT_EQ(Run({"--oov", "/nonexistent/folder/oov.tsv", "hej"}), 2);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "nlpda: /nonexistent/folder/oov.tsv: cannot be written\n");
}

TEST_F(FrontEndTest, IpaTakesTheSeparatorsAndMarksAsked) {
    const struct {
        std::vector<const char *> options;
        const char *ipa;
    } cases[] = {
        {{}, "ˈkʰʌm̚ˀ ˈd̥u ˈʦʁeːˀ ‖ ˈmɑjˀ ⟨hund⟩ ‖\n"},
        {{"--phone-separator", " "}, "ˈ kʰ ʌ m̚ˀ ˈ d̥ u ˈ ʦ ʁ eːˀ ‖ ˈ m ɑ jˀ ⟨hund⟩ ‖\n"},
        {{"--sep"}, "ˈ kʰ ʌ m̚ˀ ˈ d̥ u ˈ ʦ ʁ eːˀ ‖ ˈ m ɑ jˀ ⟨hund⟩ ‖\n"},
        {{"--sep=z", "--no-stress"}, "kʰ\u200Dʌ\u200Dm̚ˀ d̥\u200Du ʦ\u200Dʁ\u200Deːˀ ‖ m\u200Dɑ\u200Djˀ ⟨hund⟩ ‖\n"},
        {{"--phone-separator", "_", "--word-separator", " / ", "--no-stress"},
         "kʰ_ʌ_m̚ˀ / d̥_u / ʦ_ʁ_eːˀ / ‖ / m_ɑ_jˀ / ⟨hund⟩ / ‖\n"},
        {{"--no-syllables", "--syllables", "--no-stress", "--word-separator", ""}, "kʰʌm̚ˀd̥uʦʁeːˀ‖mɑjˀ⟨hund⟩‖\n"},
    };
    for (const auto &c : cases) {
        // The module's reading, whose «3.» ends a phrase: a break between words.
        std::vector<const char *> args = {"--no-g2p", "--no-normalise", "--lexicon", lexicon_.c_str(), "--ipa"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back("Kom du 3. maj hund");
        ASSERT_EQ(Run(args), 0) << err_.str();
        EXPECT_EQ(out_.str(), c.ipa) << (c.options.empty() ? "" : c.options.front());
    }
}

TEST_F(FrontEndTest, EveryJsonWordCarriesItsIpa) {
    ASSERT_EQ(Run({"--no-g2p", "--lexicon", lexicon_.c_str(), "--format", "json", "--phone-separator", " ",
                   "--no-syllables", "Kom hund"}),
              0);
    const nlohmann::ordered_json line = nlohmann::ordered_json::parse(out_.str());
    std::vector<std::string> ipa;
    std::vector<std::string> keys;
    for (const auto &token : line["tree"]["daughters"])
        for (const auto &word : token["daughters"])
            if (word["features"].value("tag", "") == "word") {
                ipa.push_back(word["ipa"]);
                keys.clear();
                for (const auto &[key, value] : word.items()) keys.push_back(key);
            }
    EXPECT_EQ(ipa, (std::vector<std::string>{"ˈ kʰ ʌ m̚ˀ", ""}));
    EXPECT_EQ(keys, (std::vector<std::string>{"features", "ipa", "daughters"}));
}

TEST_F(FrontEndTest, PhonesListsTheAlphabetWithItsIpa) {
    ASSERT_EQ(Run({"--phones"}), 0) << err_.str();
    const std::string inventory = out_.str();
    for (const char *row : {"symbol  ipa  class\n", "SIL     #    silence\n", "b       b̥    voiceless consonant\n",
                            "N       ŋ    nasal\n", "O:      ɒː   long vowel\n", "!       ˀ    stød"})
        EXPECT_NE(inventory.find(row), std::string::npos) << row << "\n" << inventory;
    EXPECT_EQ(std::count(inventory.begin(), inventory.end(), '\n'), 1 + 48 + 5);
}

}  // namespace
}  // namespace nlpda_tool
