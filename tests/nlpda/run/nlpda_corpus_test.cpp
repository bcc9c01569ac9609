// What a corpus run needs of the command line: the words no lexicon held
// (--oov) as a lexicon that loads back, IPA with the separators and marks a
// pipeline tokenises, and the phone inventory.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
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
    const std::string input = WriteInput("input.txt", "Solen skinner på huset ok. Windows og ElementTree, ok?\n"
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
        std::vector<const char *> args = {"--no-g2p", "--lexicon", lexicon_.c_str(), "--ipa"};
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
