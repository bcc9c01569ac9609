// SPDX-License-Identifier: GPL-3.0-or-later
// The command line end to end, in process: options, exit codes, messages and
// the three output formats.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "input/input_error.h"
#include "nlpda/run/front_end_fixture.h"
#include "output/checked_output.h"
#include "run/front_end.h"
#include "run/options.h"

namespace nlpda_tool {
namespace {

// Puts a program name in front, since ParseOptions takes the arguments as main does, with the
// first option at index 1. The vector ends at the last argument with no null pointer after it, so
// the parser has to go by the count.
Options Parse(std::vector<const char *> args) {
    args.insert(args.begin(), "nlpda");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}

// Turns a refusal into text that can be searched. An empty result means the options were accepted,
// so a test that looks for a message fails on it, and a test of accepted options compares with "".
// Only InputError is caught: another exception leaves the helper and fails the test.
std::string ParseError(std::vector<const char *> args) {
    try {
        Parse(std::move(args));
    } catch (const InputError &error) {
        return error.what();
    }
    return "";
}

TEST(Options, ReadsEveryOption) {
    // Both ways to give a value are mixed on purpose: --lexicon takes the next argument once and
    // the part after "=" once, and the two files must come out in the order given.
    const Options options = Parse({"--format", "ipa", "--lexicon", "a.tsv", "--lexicon=b.tsv", "--no-g2p", "--rules",
                                   "r.tsv", "--ssml", "--verbose", "--no-normalise", "Kom", "du"});
    EXPECT_EQ(options.format, OutputFormat::kIpa);
    EXPECT_FALSE(options.normalise);
    EXPECT_TRUE(Parse({}).normalise);
    EXPECT_EQ(options.lexicons, (std::vector<std::string>{"a.tsv", "b.tsv"}));
    EXPECT_FALSE(options.g2p);
    EXPECT_EQ(options.rules_files, (std::vector<std::string>{"r.tsv"}));
    EXPECT_TRUE(options.ssml);
    EXPECT_TRUE(options.verbose);
    EXPECT_EQ(options.texts, (std::vector<std::string>{"Kom", "du"}));
    EXPECT_EQ(options.source, InputSource::kArguments);
}

TEST(Options, ChoosesTheInput) {
    // With neither text nor -f the input falls back to stdin, which also matters to the check that
    // stdin is read only once.
    EXPECT_EQ(Parse({}).source, InputSource::kStdin);
    EXPECT_EQ(Parse({"-f", "-"}).source, InputSource::kStdin);
    EXPECT_EQ(Parse({"-"}).source, InputSource::kStdin);  // a lone "-" is stdin, not the text "-"
    EXPECT_TRUE(Parse({"-"}).texts.empty());
    EXPECT_EQ(Parse({"--", "-"}).texts, (std::vector<std::string>{"-"}));  // after "--", text
    const Options file = Parse({"--format=json", "-f", "bog.txt"});
    EXPECT_EQ(file.source, InputSource::kFile);
    EXPECT_EQ(file.input_file, "bog.txt");
    EXPECT_EQ(file.format, OutputFormat::kJson);
    // After "--" even the name of a real option is text, which is how a text that begins with a
    // dash can be given at all.
    EXPECT_EQ(Parse({"--", "-5", "--ssml"}).texts, (std::vector<std::string>{"-5", "--ssml"}));
}

TEST(Options, ReadsTheNumberOfJobs) {
    EXPECT_EQ(Parse({}).jobs, 1u);
    EXPECT_EQ(Parse({"--jobs", "3"}).jobs, 3u);
    EXPECT_EQ(Parse({"-j", "1"}).jobs, 1u);
    EXPECT_EQ(Parse({"--jobs=256"}).jobs, 256u);
    // The number depends on the machine, so only the lower bound can be checked: 0 must never come
    // through as no threads.
    EXPECT_GE(Parse({"--jobs", "0"}).jobs, 1u);  // one per core
    // 257 is one above the range, and the long number fits no integer type. The C number functions
    // would take " 2" and "+2" and read "2x" as 2, so the whole value has to be digits.
    for (const char *bad : {"-1", "x", "", "2x", "257", "99999999999999999999999", " 2", "+2"})
        EXPECT_NE(ParseError({"--jobs", bad}).find("--jobs needs a number of threads from 0 to 256"), std::string::npos)
            << '"' << bad << '"';
}

TEST(Options, UsageErrors) {
    EXPECT_NE(ParseError({"--colour"}).find("unknown option --colour"), std::string::npos);
    EXPECT_NE(ParseError({"--format", "xml"}).find("unknown --format"), std::string::npos);
    EXPECT_NE(ParseError({"--lexicon"}).find("needs a value"), std::string::npos);
    EXPECT_NE(ParseError({"-f", "a", "tekst"}).find("not both"), std::string::npos);
    EXPECT_NE(ParseError({"--ssml=yes"}).find("takes no value"), std::string::npos);
    EXPECT_NE(ParseError({"-", "tekst"}).find("not both"), std::string::npos);
    EXPECT_NE(ParseError({"-", "-f", "a"}).find("the input is given twice"), std::string::npos);
    // Each case has two readers of stdin. In the first no text is given, so the input is stdin as
    // well as the lexicon. In the second the first "-" is the value of --rules and the other is
    // the input. In the third the text is an argument, but lexicon and rules both ask for stdin.
    for (std::vector<const char *> twice : std::vector<std::vector<const char *>>{
             {"--lexicon", "-"}, {"--rules", "-", "-"}, {"--lexicon", "-", "--rules", "-", "tekst"}})
        EXPECT_NE(ParseError(twice).find("standard input (-) can be read only once"), std::string::npos);
}

TEST(Options, EveryRulesFileIsKeptInOrder) {
    // A file given twice stays in the list twice. The order counts because a later file overrides
    // an earlier one for the same key, as EveryRulesFileApplies shows.
    EXPECT_EQ(Parse({"--rules", "a.tsv", "--rules=b.tsv", "--rules", "a.tsv", "x"}).rules_files,
              (std::vector<std::string>{"a.tsv", "b.tsv", "a.tsv"}));
}

// What espeak-ng users type means the same here, or is refused saying what
// it meant there: -v is the voice, never --verbose.
TEST(Options, EspeakHabitsMeanWhatTheyMeanThere) {
    // The case of the letters makes no difference, but the tag must match as a whole: "dan" and
    // "da_DK" are among the refused ones below.
    for (const char *voice : {"da", "da-DK", "DA-dk", "Da"}) {
        EXPECT_EQ(ParseError({"-v", voice, "hej"}), "") << voice;
        EXPECT_EQ(ParseError({"--voice", voice}), "") << voice;
        // The temporary string lives until the whole call has ended, so the pointer into it is
        // good for as long as ParseError runs.
        EXPECT_EQ(ParseError({("--voice=" + std::string(voice)).c_str()}), "") << voice;
    }
    // Short options take their value without a blank: -fbog.txt is -f with bog.txt, and nothing of
    // it is left over as text.
    const Options attached = Parse({"-vda", "-j3", "-fbog.txt"});
    EXPECT_EQ(attached.jobs, 3u);
    EXPECT_EQ(attached.input_file, "bog.txt");
    EXPECT_TRUE(attached.texts.empty());
    EXPECT_FALSE(attached.verbose);

    // The voice takes "da" as its value. Were -v a plain switch, "da" would become the first word
    // to be spoken.
    const Options voiced = Parse({"-v", "da", "Hej", "med", "dig."});
    EXPECT_FALSE(voiced.verbose);
    EXPECT_EQ(voiced.texts, (std::vector<std::string>{"Hej", "med", "dig."}));
    EXPECT_EQ(Parse({"--ipa"}).format, OutputFormat::kIpa);
    EXPECT_TRUE(Parse({"-m"}).ssml);
    EXPECT_EQ(Parse({"-q", "--quiet", "--stdin"}).source, InputSource::kStdin);

    // Each message is a part of the full one, so a case pins down only the words given here. -qm
    // shows that short switches cannot be run together, though -q and -m are both accepted alone.
    const struct {
        std::vector<const char *> args;
        const char *message;
    } refused[] = {
        {{"-v", "en"}, "no voice \"en\": nlpda speaks Danish only"},
        {{"-v", "dan"}, "no voice \"dan\""},
        {{"--voice=da_DK"}, "no voice \"da_DK\""},
        {{"-v"}, "option -v needs a value"},
        {{"-x", "hej"}, "option -x is not supported (in espeak-ng it writes phoneme mnemonics): --ipa writes IPA"},
        {{"-X"}, "option -X is not supported"},
        {{"-a", "50"}, "option -a is not supported (in espeak-ng it sets the amplitude)"},
        {{"-z"}, "option -z is not supported"},
        {{"-qm"}, "unknown option -qm"},
        {{"--ipa=yes"}, "takes no value"},
        {{"-q=1"}, "unknown option -q=1"},
    };
    for (const auto &c : refused)
        EXPECT_NE(ParseError(c.args).find(c.message), std::string::npos)
            << c.args.front() << ": " << ParseError(c.args);
}

TEST(Options, HelpNamesEveryOptionWithAnExample) {
    const std::string help = HelpText();
    for (const char *option : {"-f FILE", "--ssml", "--lexicon FILE", "--no-g2p", "--rules FILE", "--no-normalise",
                               "--format table", "--format ipa", "--format json", "--verbose", "--jobs N", "--help",
                               "--version", "-v VOICE", "--voice VOICE", "--ipa", "-q, --quiet", "-m, --ssml"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_NE(help.find("nlpda --format json \"Kom du 3. maj?\""), std::string::npos);
    // The line break and the blanks are part of what is looked for, so wrapping or indenting this
    // help text differently fails the test.
    EXPECT_NE(help.find("as far\n                       as the lexicons cover"), std::string::npos);
}

// The module's own reading of the sentence: «3.» spelled as a digit with the
// «.» a long break after it.
TEST_F(FrontEndTest, TableOfTheRoadOfOneSentence) {
    ASSERT_EQ(Run({"--no-g2p", "--no-normalise", "--lexicon", lexicon_.c_str(), "Kom du 3. maj?"}), 0) << err_.str();
    // The blanks count too: a column is as wide as its widest cell or heading plus two, so
    // "question" with its 8 letters puts "delay" 10 places after "flag". The number in brackets is
    // the stress digit of the syllable, and "?" marks every word of the sentence, not just the
    // last.
    EXPECT_EQ(out_.str(),
              "# 1: Kom du 3. maj?\n"
              "word  flag      delay  break  syllables\n"
              "Kom   question  -      1      kʰʌm̚ˀ(1)\n"
              "du    question  -      1      d̥u(1)\n"
              "tre   question  long   1      ʦʁeːˀ(1)\n"
              "maj   question  long   1      mɑjˀ(1)\n"
              "\n");
    EXPECT_EQ(err_.str(), "");
}

// Normalised, as by default: «3.» before a month is the ordinal, its dot no pause.
TEST_F(FrontEndTest, TableOfTheNormalisedSentence) {
    ASSERT_EQ(Run({"--no-g2p", "--lexicon", lexicon_.c_str(), "Kom du 3. maj?"}), 0) << err_.str();
    // "tredje" has the lexicon entry "t r A1 D j @": the 1 on A gives (1), and the second
    // syllable, with no digit, gives (0). Being 6 letters long, it also widens the first column to
    // 8.
    EXPECT_EQ(out_.str(),
              "# 1: Kom du 3. maj?\n"
              "word    flag      delay  break  syllables\n"
              "Kom     question  -      1      kʰʌm̚ˀ(1)\n"
              "du      question  -      1      d̥u(1)\n"
              "tredje  question  -      1      ʦʁɑð(1).jə(0)\n"
              "maj     question  long   1      mɑjˀ(1)\n"
              "\n");
    EXPECT_EQ(err_.str(), "");
}

// A normalised token carries the kind of its reading and the text it was
// read from, beside its span.
TEST_F(FrontEndTest, JsonShowsWhatATokenWasReadFrom) {
    ASSERT_EQ(Run({"--no-g2p", "--format", "json", "Kom kl. 18.00"}), 0);
    const nlohmann::json line = nlohmann::json::parse(out_.str());
    const nlohmann::json &tokens = line["tree"]["daughters"];
    ASSERT_EQ(tokens.size(), 3u);
    // "Kom" is read as it stands, so the feature is absent rather than empty.
    EXPECT_EQ(tokens[0]["features"].count("reading"), 0u);
    EXPECT_EQ(tokens[1]["daughters"][0]["features"]["text"], "klokken");
    EXPECT_EQ(tokens[1]["features"]["reading"], "abbreviation");
    EXPECT_EQ(tokens[1]["features"]["original"], "kl.");
    EXPECT_EQ(tokens[2]["daughters"][0]["features"]["text"], "atten");
    EXPECT_EQ(tokens[2]["features"]["reading"], "time");
    EXPECT_EQ(tokens[2]["features"]["original"], "18.00");
    // "Kom kl. " is 8 characters long, so 18.00 starts at 8 and has length 5. The span is that of
    // the written text, not of "atten". Features of the tree are strings, hence the quotes.
    EXPECT_EQ(tokens[2]["features"]["offset"], "8");
    EXPECT_EQ(tokens[2]["features"]["length"], "5");
}

TEST_F(FrontEndTest, TableCellsWiderThanTheLimitAreCutWithAMark) {
    // The letter æ is two bytes in UTF-8 but one column, so this word shows which of the two is
    // counted. A cut after 39 bytes would keep just two of them, where 39 columns keep four.
    const std::string long_word = std::string(35, 'x') + "ææææææææææ";  // 45 columns
    ASSERT_EQ(Run({"--no-g2p", "--lexicon", lexicon_.c_str(), ("du " + long_word + " kom").c_str()}), 0);
    const std::string cut = std::string(35, 'x') + "ææææ…";  // 39 columns and the mark
    // The heading keeps the sentence whole: only the cell is cut. The first column is then 40 wide
    // plus the gap of two, which sets the blanks in the other rows.
    EXPECT_EQ(out_.str(), "# 1: du " + long_word +
                              " kom\n"
                              "word                                      flag  delay  break  syllables\n"
                              "du                                        -     -      1      d̥u(1)\n" +
                              cut +
                              "  -     -      1      (no pronunciation)\n"
                              "kom                                       -     long   1      kʰʌm̚ˀ(1)\n"
                              "\n");
}

TEST_F(FrontEndTest, IpaMarksBreaksAndUnknownWords) {
    ASSERT_EQ(Run({"--no-g2p", "--lexicon", lexicon_.c_str(), "--format", "ipa", "Kom du, hund? Tre."}), 0);
    // Each utterance has its own line. The comma gives the same break mark as the end of the
    // sentence but does not end the line.
    EXPECT_EQ(out_.str(), "ˈkʰʌm̚ˀ ˈd̥u ‖ ⟨hund⟩ ‖\nˈʦʁeːˀ ‖\n");
}

TEST_F(FrontEndTest, JsonCarriesTreeSpansAndPassedOverText) {
    ASSERT_EQ(Run({"--no-g2p", "--format", "json", "Hej ✓ du. Ja"}), 0);
    // The output is one JSON document for each utterance, each on one line, so it is split at line
    // feeds before it is parsed.
    std::istringstream lines(out_.str());
    std::string line;
    std::vector<nlohmann::json> utterances;
    while (std::getline(lines, line)) utterances.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(utterances.size(), 2u);
    EXPECT_EQ(utterances[0]["utterance"], 1);
    EXPECT_EQ(utterances[0]["text"], "Hej ✓ du.");
    // Offsets count characters, not bytes. The tick is one character but three bytes, so "Ja"
    // starts at 10 below, where bytes would give 12.
    EXPECT_EQ(utterances[0]["passed_over"], nlohmann::json::parse(R"([{"offset": 4, "length": 1, "text": "✓"}])"));
    const nlohmann::json &first_token = utterances[0]["tree"]["daughters"][0];
    EXPECT_EQ(first_token["features"]["tag"], "token");
    EXPECT_EQ(first_token["features"]["offset"], "0");
    EXPECT_EQ(first_token["features"]["length"], "3");
    // The offset runs from the start of the whole input, not of the utterance. It is a number here
    // and a string in the features of the tree.
    EXPECT_EQ(utterances[1]["offset"], 10);
    EXPECT_EQ(utterances[1]["tree"]["daughters"][0]["features"]["offset"], "10");
}

TEST_F(FrontEndTest, VerboseReportsWhatWasPassedOver) {
    ASSERT_EQ(Run({"--no-g2p", "--verbose", "Hej ✓"}), 0);
    // The second number is the position after the last character: the tick stands at 4 and is one
    // long.
    EXPECT_NE(err_.str().find("passed over «✓» (characters 4 to 5)"), std::string::npos) << err_.str();
    // What the normaliser reads is not passed over; without it, the module passes it over.
    ASSERT_EQ(Run({"--no-g2p", "--verbose", "Hej ½"}), 0);
    // Run empties err_ before it starts, so the report of the run above cannot be found here.
    EXPECT_EQ(err_.str().find("passed over"), std::string::npos) << err_.str();
    ASSERT_EQ(Run({"--no-g2p", "--no-normalise", "--verbose", "Hej ½"}), 0);
    EXPECT_NE(err_.str().find("passed over «½» (characters 4 to 5)"), std::string::npos) << err_.str();
}

TEST_F(FrontEndTest, InputErrorsExitWithTwoAndSayWhere) {
    const std::string bad_lexicon = TempPath("bad.tsv");
    // Listed before it is written, so that TearDown removes it even when an assertion ends the
    // test early.
    written_.push_back(bad_lexicon);
    std::ofstream(bad_lexicon) << "# ok\nkom\tk C1 m !\nkat\tk a1 t Z\n";
    const struct {
        std::vector<const char *> args;
        std::string error;
    } cases[] = {
        {{"--lexicon", bad_lexicon.c_str(), "hej"}, "nlpda: " + bad_lexicon + ":3: bad pronunciation"},
        {{"--no-g2p", "Hej D\xC3("}, "nlpda: <text>:1:6: invalid UTF-8 at byte offset 5"},
        {{"--no-g2p", "<speak>\n<s>hej</p></speak>"}, "nlpda: <text>:2:9: malformed SSML"},
        {{"--no-g2p", "<speak>Hej. <s>du</s> &x;</speak>"}, "nlpda: <text>:1:23: malformed SSML"},
        {{"--no-g2p", "--ssml", "hej"}, "nlpda: <text>:1:4: malformed SSML"},
        {{"--no-g2p", "-f", "/nonexistent/input.txt"}, "nlpda: /nonexistent/input.txt: cannot be opened"},
        {{"--lexicon", "/nonexistent/lexicon.tsv", "hej"}, "nlpda: /nonexistent/lexicon.tsv: cannot be opened"},
        {{"--bogus"}, "nlpda: unknown option --bogus"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Run(c.args), 2) << c.error;
        // Only the start of the message is compared, as more detail may follow it.
        EXPECT_EQ(err_.str().rfind(c.error, 0), 0u) << "got: " << err_.str();
        // This holds even for the SSML case whose first sentence, "Hej.", is complete before the
        // error. Plain text differs: see EarlierUtterancesArePrintedBeforeALaterError.
        EXPECT_EQ(out_.str(), "") << c.error;  // nothing half-done
    }
}

TEST_F(FrontEndTest, OutputThatCannotBeWrittenEndsTheRunWithTheReason) {
    for (std::vector<const char *> args :
         std::vector<std::vector<const char *>>{{"--help"},
                                                {"--version"},
                                                {"--no-g2p", "Hej med dig."},
                                                {"--no-g2p", "--format", "json", "Hej."},
                                                {"--no-g2p", "--jobs", "3", "--format", "ipa", "Hej. Du. Maj."}}) {
        args.insert(args.begin(), "nlpda");
        // On Linux every write to /dev/full fails with ENOSPC, a full disk at no cost. Run is no
        // use here, because its string stream takes whatever is written.
        const int full = open("/dev/full", O_WRONLY);
        ASSERT_GE(full, 0);
        CheckedOutput out(full);
        std::ostringstream err;
        EXPECT_EQ(RunFrontEnd(static_cast<int>(args.size()), args.data(), out, err), 3) << args[1];
        EXPECT_EQ(err.str(), "nlpda: cannot write output: No space left on device\n") << args[1];
        close(full);
    }
}

TEST_F(FrontEndTest, EveryRulesFileApplies) {
    const std::string first = TempPath("first.tsv");
    const std::string second = TempPath("second.tsv");
    written_.push_back(first);
    written_.push_back(second);
    // Both files have "kl." and only the first has "ca.". The output must show "klokka" from the
    // later file and still "cirka" from the earlier one, so files are merged key by key and do not
    // replace each other.
    std::ofstream(first) << "kl.\tklokken\nca.\tcirka\n";
    std::ofstream(second) << "kl.\tklokka\n";
    ASSERT_EQ(
        Run({"--no-g2p", "--format", "ipa", "--rules", first.c_str(), "--rules", second.c_str(), "Kom kl. 3, ca. nu."}),
        0)
        << err_.str();
    EXPECT_EQ(out_.str(), "⟨Kom⟩ ⟨klokka⟩ ⟨tre⟩ ‖ ⟨cirka⟩ ⟨nu⟩ ‖\n");
}

TEST_F(FrontEndTest, HelpAndVersionExitWithZero) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out_.str().find("Usage: nlpda"), std::string::npos);
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out_.str().rfind("nlpda ", 0), 0u);
}

TEST_F(FrontEndTest, EarlierUtterancesArePrintedBeforeALaterError) {
    // FF occurs nowhere in valid UTF-8. It is at offset 4, after "du. ", so the first utterance is
    // complete and has to be on stdout although the run ends with 2.
    EXPECT_EQ(Run({"--no-g2p", "--format", "ipa", "du. \xFF"}), 2);
    EXPECT_EQ(out_.str(), "⟨du⟩ ‖\n");
    EXPECT_NE(err_.str().find("byte offset 4"), std::string::npos);
}

// Many utterances of every kind: known and unknown words, numbers, passed-over
// text, questions, blank lines and long lines.
std::string ManyUtterances(std::size_t count) {
    std::string text;
    // The text depends on n alone, so each run of a test reads the same input. For n = 30 the case
    // is 0 and the day is 30 % 28 + 1 = 3, giving "Kom du 3. maj?". Line feeds come only from
    // cases 2 and 3, so a line holds several utterances.
    for (std::size_t n = 0; n < count; ++n) {
        switch (n % 6) {
            case 0:
                text += "Kom du " + std::to_string(n % 28 + 1) + ". maj? ";
                break;
            case 1:
                text += "Hund og kat ½ kg, du. ";
                break;
            case 2:
                text += "Tre du maj!\n\n";
                break;
            case 3:
                // The number grows with n, from 23757 at n = 3 to seven digits in a text of 700,
                // so number words of many lengths are read.
                text += "Du " + std::to_string(n * 7919) + " kom.\n";
                break;
            case 4:
                for (int word = 0; word < 40; ++word) text += "du kom ";
                text += "maj. ";
                break;
            default:
                text += "(ö) «Kom» du… tre? ";
                break;
        }
    }
    return text;
}

TEST_F(JobsTest, ManyJobsPrintWhatOneDoesInTheSameOrder) {
    const std::string input = WriteInput("nlpda_jobs_input.txt", ManyUtterances(700));
    for (const char *format : {"table", "ipa", "json"}) {
        const std::vector<const char *> args = {"--no-g2p", "--verbose", "--lexicon", lexicon_.c_str(),
                                                "--format", format,      "-f",        input.c_str()};
        // The run with one job is the yardstick. RunWith joins exit code, stdout and stderr into
        // one string, so the --verbose reports have to come in the same order too.
        const std::string one = RunWith(args, "1");
        ASSERT_EQ(one.rfind("exit 0\n", 0), 0u) << one.substr(0, 500);
        for (const char *jobs : {"2", "4", "7"})
            EXPECT_EQ(RunWith(args, jobs), one) << format << ", " << jobs << " jobs";
    }
}

TEST_F(JobsTest, ManyJobsStopAtTheSameInputError) {
    // The bad bytes are in the middle: the 300 utterances after them may already be with other
    // threads when the error is found, and none of them may show in the output. The escape \xC3
    // ends at "(", which is no hexadecimal digit.
    const std::string input =
        WriteInput("nlpda_jobs_bad.txt", ManyUtterances(300) + "Tr\xC3(e. " + ManyUtterances(300));
    const std::vector<const char *> args = {"--no-g2p", "--format", "ipa", "-f", input.c_str()};
    const std::string one = RunWith(args, "1");
    ASSERT_EQ(one.rfind("exit 2\n", 0), 0u) << one.substr(0, 500);
    // Makes sure that the run failed for the reason meant here, since exit code 2 also stands for
    // other input errors.
    ASSERT_NE(one.find("invalid UTF-8 at byte offset"), std::string::npos);
    EXPECT_EQ(RunWith(args, "4"), one);
}

TEST_F(JobsTest, ManyJobsReadSsmlAsOneDoes) {
    std::string ssml = "<speak>";
    // The days go from 1 to 31 and round again. Every tenth sentence is followed by a paragraph
    // marked as English and by text that stands in no element of its own but <speak>, so the jobs
    // get more than one kind of piece.
    for (int n = 0; n < 300; ++n) {
        ssml += "<s>Kom <say-as interpret-as=\"ordinal\">" + std::to_string(n % 31 + 1) +
                "</say-as> maj<break time=\"300ms\"/> <sub alias=\"hund\">vovse</sub>?</s>";
        if (n % 10 == 0) ssml += "<p xml:lang=\"en-GB\">dog</p>tre du.";
    }
    ssml += "</speak>";
    const std::string input = WriteInput("nlpda_jobs_input.ssml", ssml);
    for (const char *format : {"table", "json"}) {
        const std::vector<const char *> args = {"--no-g2p", "--verbose", "--lexicon", lexicon_.c_str(),
                                                "--format", format,      "-f",        input.c_str()};
        const std::string one = RunWith(args, "1");
        ASSERT_EQ(one.rfind("exit 0\n", 0), 0u) << one.substr(0, 500);
        EXPECT_EQ(RunWith(args, "3"), one) << format;
    }
}

TEST_F(JobsTest, ManyJobsShareTheFallback) {
    const std::string input = WriteInput("nlpda_jobs_g2p.txt", ManyUtterances(120) + " Solen skinner på huset.");
    // Unlike the other job tests here, this one leaves out --no-g2p, so the threads use the
    // fallback at the same time. The text repeats its words many times, and each must get the same
    // answer whichever thread asks.
    const std::vector<const char *> args = {"--format", "ipa", "-f", input.c_str()};
    const std::string one = RunWith(args, "1");
    ASSERT_EQ(one.rfind("exit 0\n", 0), 0u) << one.substr(0, 500);
    EXPECT_EQ(RunWith(args, "4"), one);
}

}  // namespace
}  // namespace nlpda_tool
