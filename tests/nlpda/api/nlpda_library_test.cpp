// SPDX-License-Identifier: GPL-3.0-or-later
// libnlpda through its C header alone: options, runs whole and a line at a
// time, the callback and the kept output, errors with their place, threads.
#include <gtest/gtest.h>
#include <nlpda.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Drives the C interface the way a client would: fill in options, create a front end from them,
// run it on text, then read the output or the error. Options, Make and Kept do these steps for the
// tests, with deleters that hand each object back to the library's own free function. Output comes
// either through a callback, which Deliveries records call by call, or is kept in the front end
// and read with nlpda_output. Failures show as a status, with details in nlpda_last_error, which
// belongs to the calling thread.
struct OptionsFree {
    void operator()(nlpda_options *options) const { nlpda_options_free(options); }
};
struct FrontEndFree {
    void operator()(nlpda_front_end *front_end) const { nlpda_free(front_end); }
};
using OptionsPtr = std::unique_ptr<nlpda_options, OptionsFree>;
using FrontEndPtr = std::unique_ptr<nlpda_front_end, FrontEndFree>;

// A lexicon that knows the words of the tests, so that no fallback is asked.
constexpr const char *kEntries[][2] = {
    {"kom", "k C1 m !"}, {"du", "d u1"},      {"tre", "t r e:1 !"}, {"maj", "m A1 j !"},
    {"hej", "h A1 j !"}, {"med", "m E1 D !"}, {"dig", "d A1 j !"},
};

// Options that make a run depend on kEntries alone: fallback and normalising are off, and the
// entries are added in order, which gives them the line numbers 1 to 7 in error messages. The
// checks are EXPECT, since ASSERT cannot be used in a function that returns a value.
OptionsPtr Options(nlpda_format format, unsigned jobs = 1) {
    OptionsPtr options(nlpda_options_new());
    EXPECT_NE(options, nullptr);
    EXPECT_EQ(nlpda_options_set_format(options.get(), format), NLPDA_OK);
    EXPECT_EQ(nlpda_options_set_fallback(options.get(), 0), NLPDA_OK);
    EXPECT_EQ(nlpda_options_set_normalise(options.get(), 0), NLPDA_OK);  // the module's reading of the lexicon's words
    EXPECT_EQ(nlpda_options_set_jobs(options.get(), jobs), NLPDA_OK);
    for (const auto &entry : kEntries)
        EXPECT_EQ(nlpda_options_add_lexicon_entry(options.get(), entry[0], entry[1]), NLPDA_OK);
    return options;
}

// The options are only borrowed here, so a test can make several front ends from one set and
// change it in between. A null result prints the library's message.
FrontEndPtr Make(const OptionsPtr &options) {
    FrontEndPtr front_end(nlpda_create(options.get()));
    EXPECT_NE(front_end, nullptr) << nlpda_last_error()->message;
    return front_end;
}

// What a callback was handed, one string a call.
struct Deliveries {
    std::vector<std::string> calls;
    // The call count from which Take asks for a stop; the default is out of reach, so such a run
    // goes to its end.
    std::size_t stop_after = SIZE_MAX;

    // Static, so that it can be passed as a C callback, with the Deliveries object coming back
    // through the user pointer. The bytes are copied by their length, with no need of a
    // terminator. The call is recorded before the count is compared: with stop_after 1 the first
    // call is stored and then answered with 1, which means stop.
    static int Take(void *user, const char *bytes, size_t length) {
        auto *self = static_cast<Deliveries *>(user);
        self->calls.emplace_back(bytes, length);
        return self->calls.size() >= self->stop_after ? 1 : 0;
    }
    // Joined with nothing in between, so the result can be compared byte for byte with the kept
    // output of the same run.
    std::string All() const {
        std::string all;
        for (const std::string &call : calls) all += call;
        return all;
    }
};

// A null callback makes the front end keep its output. The string is copied out before returning,
// so a caller may pass a temporary front end that is freed at the end of the expression.
std::string Kept(nlpda_front_end *front_end, const std::string &text, nlpda_input input) {
    EXPECT_EQ(nlpda_run(front_end, text.data(), text.size(), input, nullptr, nullptr), NLPDA_OK)
        << nlpda_last_error()->message;
    size_t length = 0;
    const char *output = nlpda_output(front_end, &length);
    // The terminator lies just past the reported length and is not counted in it.
    EXPECT_EQ(output[length], '\0');
    return std::string(output, length);
}

// Only text closed by a line feed counts as a line: "a\n\nb" gives "a" and "", and the unclosed
// "b" is left out. A missing final line feed in the output therefore shows up as one line too few.
std::vector<std::string> LinesOf(const std::string &text) {
    std::vector<std::string> lines;
    for (std::size_t begin = 0, end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin));
    return lines;
}

TEST(Library, VersionIsTheHeadersAndOneString) {
    EXPECT_STREQ(nlpda_version(), NLPDA_VERSION);
    // The three numbers and the string are separate macros in the header, so they have to be kept
    // in step by hand when the version changes.
    EXPECT_EQ(std::to_string(NLPDA_VERSION_MAJOR) + "." + std::to_string(NLPDA_VERSION_MINOR) + "." +
                  std::to_string(NLPDA_VERSION_PATCH),
              NLPDA_VERSION);
}

TEST(Library, TheRoadSentenceInEveryFormat) {
    // One text that touches several stages: "3." is read as the lexicon's "tre", and its full stop
    // puts a break in the middle of the question.
    const std::string text = "Kom du 3. maj?";
    EXPECT_EQ(Kept(Make(Options(NLPDA_FORMAT_IPA)).get(), text, NLPDA_INPUT_TEXT), "ˈkʰʌm̚ˀ ˈd̥u ˈʦʁeːˀ ‖ ˈmɑjˀ ‖\n");
    const std::string table = Kept(Make(Options(NLPDA_FORMAT_TABLE)).get(), text, NLPDA_INPUT_TEXT);
    EXPECT_EQ(table.substr(0, table.find('\n')), "# 1: Kom du 3. maj?");
    const std::string json = Kept(Make(Options(NLPDA_FORMAT_JSON)).get(), text, NLPDA_INPUT_TEXT);
    // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
    // rest of the record open.
    EXPECT_EQ(json.rfind("{\"schema\":1,\"utterance\":1,\"text\":\"Kom du 3. maj?\"", 0), 0u) << json;
}

TEST(Library, TheCallbackGetsWholeUtterancesAndTheKeptOutputIsTheSame) {
    // Four utterances, the last one without a line feed in the input; each still gets its own line
    // in the output.
    const std::string text = "Hej med dig. Kom du? Hej!\n\nDu kom.";
    for (const unsigned jobs : {1u, 3u}) {
        FrontEndPtr front_end = Make(Options(NLPDA_FORMAT_IPA, jobs));
        Deliveries got;
        ASSERT_EQ(nlpda_run(front_end.get(), text.data(), text.size(), NLPDA_INPUT_TEXT, Deliveries::Take, &got),
                  NLPDA_OK);
        // A call may hold several utterances, but it has to end where one ends.
        for (const std::string &call : got.calls) EXPECT_EQ(call.back(), '\n') << jobs;
        EXPECT_EQ(LinesOf(got.All()).size(), 4u);
        // The second run uses the same front end, so it also shows that a finished run leaves
        // nothing behind in the next one's output.
        EXPECT_EQ(Kept(front_end.get(), text, NLPDA_INPUT_TEXT), got.All());
    }
}

TEST(Library, LinesGiveOneOutputLineEach) {
    // Each round adds 12 bytes, so the loop ends at 40008 bytes, after 3334 rounds: one very long
    // line among short ones.
    std::string long_line;
    while (long_line.size() <= 40000) long_line += "hej med dig ";
    // Lines of white space give empty IPA lines, and so do lines without a
    // word (punctuation, a byte order mark past the start).
    struct Case {
        std::string line;
        // True where the IPA line has to come out empty; the line itself must still be there, or
        // all later lines would shift.
        bool no_words;
    } const cases[] = {{"Kom du 3. maj? Hej med dig.", false},
                       {"", true},
                       {" \t ", true},
                       {"...!?", true},
                       {"du", false},
                       {long_line, false},
                       {"\xEF\xBB\xBF", true}};
    std::string text;
    // Every case is closed by a line feed, so input line i + 1 is case i.
    for (const Case &c : cases) text += c.line + "\n";
    for (const nlpda_format format : {NLPDA_FORMAT_IPA, NLPDA_FORMAT_JSON, NLPDA_FORMAT_TABLE}) {
        for (const unsigned jobs : {1u, 4u}) {
            FrontEndPtr front_end = Make(Options(format, jobs));
            Deliveries got;
            ASSERT_EQ(nlpda_run(front_end.get(), text.data(), text.size(), NLPDA_INPUT_LINES, Deliveries::Take, &got),
                      NLPDA_OK);
            const std::string kept = Kept(front_end.get(), text, NLPDA_INPUT_LINES);
            EXPECT_EQ(kept, got.All()) << format << " " << jobs;
            // Only IPA and JSON keep to one output line per input line, which the checks below
            // count on.
            if (format == NLPDA_FORMAT_TABLE) continue;  // a block of rows a line
            const std::vector<std::string> lines = LinesOf(kept);
            ASSERT_EQ(lines.size(), std::size(cases)) << format << " " << jobs;
            for (std::size_t i = 0; i < std::size(cases); ++i) {
                if (format == NLPDA_FORMAT_IPA) {
                    EXPECT_EQ(lines[i].empty(), cases[i].no_words) << i << ": " << lines[i].substr(0, 80);
                } else {
                    EXPECT_EQ(lines[i].rfind("{\"line\":" + std::to_string(i + 1) + ",", 0), 0u)
                        << lines[i].substr(0, 80);
                }
            }
            if (format == NLPDA_FORMAT_IPA) {
                // Both sentences of the input line stay on one output line, each closed by its own
                // break mark.
                EXPECT_EQ(lines[0], "ˈkʰʌm̚ˀ ˈd̥u ˈʦʁeːˀ ‖ ˈmɑjˀ ‖ ˈhɑjˀ ˈmɛðˀ ˈd̥ɑjˀ ‖");
            }
        }
    }
}

TEST(Library, TheSeparatorsGoToTheIpa) {
    OptionsPtr options = Options(NLPDA_FORMAT_IPA);
    ASSERT_EQ(nlpda_options_set_phone_separator(options.get(), " "), NLPDA_OK);
    ASSERT_EQ(nlpda_options_set_word_separator(options.get(), " | "), NLPDA_OK);
    const std::string ipa = Kept(Make(options).get(), "Kom du", NLPDA_INPUT_LINES);
    // The same text with the default separators has to read differently, and the word separator
    // must appear as it was given, spaces included.
    EXPECT_NE(ipa, Kept(Make(Options(NLPDA_FORMAT_IPA)).get(), "Kom du", NLPDA_INPUT_LINES));
    EXPECT_NE(ipa.find(" | "), std::string::npos) << ipa;
}

TEST(Library, ALastLineWithoutALineFeedIsALine) {
    FrontEndPtr front_end = Make(Options(NLPDA_FORMAT_IPA));
    // Two line feeds make three lines here: "du", an empty one, and the unclosed "du", which gets
    // a line feed in the output.
    EXPECT_EQ(LinesOf(Kept(front_end.get(), "du\n\ndu", NLPDA_INPUT_LINES)).size(), 3u);
    // Empty input has no lines at all, so not even an empty output line is written.
    EXPECT_EQ(Kept(front_end.get(), "", NLPDA_INPUT_LINES), "");
    // A null text is accepted as long as its length is 0; with a length of 2 it is an argument
    // error, as a later test checks.
    EXPECT_EQ(nlpda_run(front_end.get(), nullptr, 0, NLPDA_INPUT_TEXT, nullptr, nullptr), NLPDA_OK);
}

TEST(Library, InputErrorsNameTheirPlace) {
    FrontEndPtr front_end = Make(Options(NLPDA_FORMAT_IPA));
    struct Case {
        std::string text;
        nlpda_input input;
        // Both count from 1. In "du \xFF du" the bad byte is the fourth, hence column 4; in the
        // second text the cut-off sequence starts after 16 characters, hence 17. A column of 0
        // means that the column is not checked.
        std::uint64_t line, column;
        const char *says;
    } const cases[] = {
        {"du\ndu \xFF du\n", NLPDA_INPUT_LINES, 2, 4, "invalid UTF-8"},
        {"Hej med dig. Du \xC3", NLPDA_INPUT_TEXT, 1, 17, "invalid UTF-8"},
        {"<speak>\n  <s>Hej</p></speak>", NLPDA_INPUT_TEXT, 2, 0, ""},
    };
    for (const Case &c : cases) {
        Deliveries got;
        EXPECT_EQ(nlpda_run(front_end.get(), c.text.data(), c.text.size(), c.input, Deliveries::Take, &got),
                  NLPDA_ERROR_INPUT);
        const nlpda_error *error = nlpda_last_error();
        EXPECT_EQ(error->status, NLPDA_ERROR_INPUT);
        // Text handed over in memory has no file name, so the error carries this fixed one.
        EXPECT_STREQ(error->file, "<text>");
        EXPECT_EQ(error->line, c.line) << error->message;
        if (c.column > 0) {
            EXPECT_EQ(error->column, c.column) << error->message;
        }
        EXPECT_NE(std::string(error->message).find(c.says), std::string::npos) << error->message;
    }
    // The lines before the error were delivered; the front end goes on after it.
    Deliveries got;
    const std::string text = "du\ndu \xFF du\n";
    // The status was checked in the loop above; here only the deliveries made before the error
    // matter.
    nlpda_run(front_end.get(), text.data(), text.size(), NLPDA_INPUT_LINES, Deliveries::Take, &got);
    EXPECT_EQ(got.calls, std::vector<std::string>{"ˈd̥u ‖\n"});
    EXPECT_EQ(Kept(front_end.get(), "du", NLPDA_INPUT_TEXT), "ˈd̥u ‖\n");
    // The successful run has replaced the earlier error, so an old message does not linger.
    EXPECT_EQ(nlpda_last_error()->status, NLPDA_OK);
    EXPECT_STREQ(nlpda_last_error()->message, "");
}

TEST(Library, LexiconsAreCheckedWhenTheFrontEndIsMade) {
    OptionsPtr options = Options(NLPDA_FORMAT_IPA);
    // Adding takes the entry although its pronunciation is bad; that is found out only when
    // nlpda_create reads the lexicon.
    ASSERT_EQ(nlpda_options_add_lexicon_entry(options.get(), "to", "t o9"), NLPDA_OK);
    EXPECT_EQ(nlpda_create(options.get()), nullptr);
    const nlpda_error *error = nlpda_last_error();
    EXPECT_EQ(error->status, NLPDA_ERROR_INPUT);
    EXPECT_STREQ(error->file, "<lexicon entries>");
    EXPECT_EQ(error->line, std::size(kEntries) + 1);
    EXPECT_NE(std::string(error->message).find("bad pronunciation"), std::string::npos) << error->message;

    // A word that could not stand on a line of a lexicon file is refused at once: one with a line
    // feed in it, or one that starts with the comment sign.
    EXPECT_EQ(nlpda_options_add_lexicon_entry(options.get(), "to\nord", "t o1"), NLPDA_ERROR_INPUT);
    EXPECT_EQ(nlpda_options_add_lexicon_entry(options.get(), "#to", "t o1"), NLPDA_ERROR_INPUT);

    const std::string path = testing::TempDir() + "nlpda_library_lexicon.tsv";
    std::ofstream(path) << "# mine\nhej\th A1 j !\nmed\n";
    OptionsPtr from_file = Options(NLPDA_FORMAT_IPA);
    ASSERT_EQ(nlpda_options_add_lexicon_file(from_file.get(), path.c_str()), NLPDA_OK);
    EXPECT_EQ(nlpda_create(from_file.get()), nullptr);
    EXPECT_EQ(nlpda_last_error()->file, path);
    EXPECT_EQ(nlpda_last_error()->line, 3u);
    std::remove(path.c_str());
}

TEST(Library, EntriesWinOverFilesAndLaterEntriesOverEarlier) {
    const std::string path = testing::TempDir() + "nlpda_library_win.tsv";
    std::ofstream(path) << "du\td u2\n";
    OptionsPtr options = Options(NLPDA_FORMAT_IPA);  // its "du" is tone 1
    // The file is added after the entries and still loses to them: the result keeps the mark of
    // tone 1, not the file's tone 2.
    ASSERT_EQ(nlpda_options_add_lexicon_file(options.get(), path.c_str()), NLPDA_OK);
    EXPECT_EQ(Kept(Make(options).get(), "du", NLPDA_INPUT_TEXT), "ˈd̥u ‖\n");
    // The options stay open to change after a front end has been made from them; the next Make
    // sees the new entry, and the stress mark turns into that of tone 2.
    ASSERT_EQ(nlpda_options_add_lexicon_entry(options.get(), "du", "d u2"), NLPDA_OK);
    EXPECT_EQ(Kept(Make(options).get(), "du", NLPDA_INPUT_TEXT), "ˌd̥u ‖\n");
    std::remove(path.c_str());
}

// An int a C caller may pass as an enum, whatever its enumerators.
template <typename Enum>
Enum AsCEnum(int value) {
    Enum as_enum;
    // For an enum without a fixed underlying type, casting a value outside its range is undefined
    // behaviour, so the bytes are copied instead.
    std::memcpy(&as_enum, &value, sizeof as_enum);
    return as_enum;
}

TEST(Library, CallsMadeWronglyAreArgumentErrors) {
    OptionsPtr options = Options(NLPDA_FORMAT_IPA);
    EXPECT_EQ(nlpda_options_set_jobs(options.get(), 257), NLPDA_ERROR_ARGUMENT);
    EXPECT_EQ(nlpda_options_set_format(options.get(), AsCEnum<nlpda_format>(7)), NLPDA_ERROR_ARGUMENT);
    EXPECT_EQ(nlpda_options_set_format(nullptr, NLPDA_FORMAT_IPA), NLPDA_ERROR_ARGUMENT);
    EXPECT_EQ(nlpda_options_add_lexicon_file(options.get(), nullptr), NLPDA_ERROR_ARGUMENT);
    EXPECT_EQ(nlpda_options_set_word_separator(options.get(), nullptr), NLPDA_ERROR_ARGUMENT);
    EXPECT_EQ(nlpda_create(nullptr), nullptr);
    EXPECT_EQ(nlpda_last_error()->status, NLPDA_ERROR_ARGUMENT);
    // The refused calls above leave the options usable, and a front end can still be made from
    // them.
    FrontEndPtr front_end = Make(options);
    EXPECT_EQ(nlpda_run(nullptr, "du", 2, NLPDA_INPUT_TEXT, nullptr, nullptr), NLPDA_ERROR_ARGUMENT);
    EXPECT_EQ(nlpda_run(front_end.get(), nullptr, 2, NLPDA_INPUT_TEXT, nullptr, nullptr), NLPDA_ERROR_ARGUMENT);
    EXPECT_EQ(nlpda_run(front_end.get(), "du", 2, AsCEnum<nlpda_input>(9), nullptr, nullptr), NLPDA_ERROR_ARGUMENT);
    // Starts at a value other than 0, to show that nlpda_output writes the length even when it has
    // no front end.
    size_t length = 1;
    EXPECT_STREQ(nlpda_output(nullptr, &length), "");
    EXPECT_EQ(length, 0u);
    // Freeing null does nothing, as with free(), so cleanup code needs no check.
    nlpda_free(nullptr);
    nlpda_options_free(nullptr);
}

TEST(Library, RulesFilesAllApplyAndAMissingFileIsAnInputError) {
    const std::string first = testing::TempDir() + "nlpda_library_rules_a.tsv";
    const std::string second = testing::TempDir() + "nlpda_library_rules_b.tsv";
    std::ofstream(first) << "hejsa\thej\n";
    std::ofstream(second) << "dus\tdu\n";
    OptionsPtr options = Options(NLPDA_FORMAT_IPA);
    ASSERT_EQ(nlpda_options_add_rules_file(options.get(), first.c_str()), NLPDA_OK);
    ASSERT_EQ(nlpda_options_add_rules_file(options.get(), second.c_str()), NLPDA_OK);
    // Neither "hejsa" nor "dus" is in the lexicon and the fallback is off, so the two outputs
    // agree only if both files were applied.
    EXPECT_EQ(Kept(Make(options).get(), "hejsa dus", NLPDA_INPUT_TEXT),
              Kept(Make(Options(NLPDA_FORMAT_IPA)).get(), "hej du", NLPDA_INPUT_TEXT));
    // Adding only takes the path; the missing file is noticed when the front end is made.
    ASSERT_EQ(nlpda_options_add_rules_file(options.get(), "/nonexistent/c.tsv"), NLPDA_OK);
    EXPECT_EQ(nlpda_create(options.get()), nullptr);
    EXPECT_EQ(nlpda_last_error()->status, NLPDA_ERROR_INPUT);
    std::remove(first.c_str());
    std::remove(second.c_str());
    // Made from fresh options, because the earlier ones still name the missing file.
    FrontEndPtr front_end = Make(Options(NLPDA_FORMAT_IPA));
    EXPECT_EQ(nlpda_run_file(front_end.get(), "/nonexistent/bog.txt", NLPDA_INPUT_TEXT, nullptr, nullptr),
              NLPDA_ERROR_INPUT);
    // A directory is an input error as well, not an empty input.
    EXPECT_EQ(nlpda_run_file(front_end.get(), "/", NLPDA_INPUT_LINES, nullptr, nullptr), NLPDA_ERROR_INPUT);
}

// With several jobs, one delivery of whole utterances may hold them all.
TEST(Library, ACallbackThatSaysStopEndsTheRunAndTheFrontEndGoesOn) {
    std::string text;
    for (int i = 0; i < 500; ++i) text += "Hej med dig.\n";
    for (const nlpda_input input : {NLPDA_INPUT_TEXT, NLPDA_INPUT_LINES}) {
        for (const unsigned jobs : {1u, 4u}) {
            FrontEndPtr front_end = Make(Options(NLPDA_FORMAT_IPA, jobs));
            Deliveries got;
            // Take asks for a stop at the very first call, with nearly all of the 500 lines still
            // to come.
            got.stop_after = 1;
            EXPECT_EQ(nlpda_run(front_end.get(), text.data(), text.size(), input, Deliveries::Take, &got),
                      NLPDA_STOPPED);
            // No call may follow the one that asked for the stop, even when other jobs have more
            // output ready.
            EXPECT_EQ(got.calls.size(), 1u);
            if (jobs == 1) {
                EXPECT_EQ(got.calls[0], "ˈhɑjˀ ˈmɛðˀ ˈd̥ɑjˀ ‖\n");
            }
            // A stop asked for by the caller is recorded like an error, with a status of its own.
            EXPECT_EQ(nlpda_last_error()->status, NLPDA_STOPPED);
            EXPECT_EQ(Kept(front_end.get(), "du", input), "ˈd̥u ‖\n");
        }
    }
}

TEST(Library, MessagesGoToTheirCallback) {
    // Declared before the options and the front end, so it is destroyed after them and the pointer
    // given to the library stays valid for as long as they live.
    Deliveries messages;
    OptionsPtr options = Options(NLPDA_FORMAT_IPA);
    ASSERT_EQ(nlpda_options_set_messages(options.get(), Deliveries::Take, &messages, 1), NLPDA_OK);
    FrontEndPtr front_end = Make(options);
    for (const nlpda_input input : {NLPDA_INPUT_TEXT, NLPDA_INPUT_LINES}) {
        // Emptied for each way of input, so that the second run cannot pass on the first one's
        // message.
        messages.calls.clear();
        Kept(front_end.get(), "Hej ½ med dig.", input);
        EXPECT_NE(messages.All().find("½"), std::string::npos) << messages.All();
    }
}

TEST(Library, TheLastErrorIsTheCallingThreads) {
    FrontEndPtr front_end = Make(Options(NLPDA_FORMAT_IPA));
    EXPECT_EQ(nlpda_run(front_end.get(), "\xFF", 1, NLPDA_INPUT_TEXT, nullptr, nullptr), NLPDA_ERROR_INPUT);
    std::thread([] {
        // A new thread starts without an error, whatever has failed elsewhere.
        EXPECT_EQ(nlpda_last_error()->status, NLPDA_OK);
        EXPECT_EQ(nlpda_options_set_jobs(nullptr, 1), NLPDA_ERROR_ARGUMENT);
    }).join();
    // The thread has failed with an argument error and has been joined by now; this thread still
    // sees its own input error.
    EXPECT_EQ(nlpda_last_error()->status, NLPDA_ERROR_INPUT);
}

TEST(Library, FrontEndsInThreadsGiveWhatOneGives) {
    std::string text;
    // Every seventh line is empty, starting with the first: 43 empty lines among 300, whose
    // numbers in the JSON have to hold as well.
    for (int i = 0; i < 300; ++i) text += (i % 7 == 0 ? "\n" : "Kom du 3. maj? Hej med dig.\n");
    const std::string expected = Kept(Make(Options(NLPDA_FORMAT_JSON)).get(), text, NLPDA_INPUT_LINES);
    // Sized before the threads start, so the elements stay where they are and each thread writes
    // only its own.
    std::vector<std::string> got(6);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // The index is captured by value, since the loop changes it while the threads run.
        threads.emplace_back([&, i] {
            // The six threads run with 1, 2, 3, 1, 2 and 3 jobs, and all must match the output of
            // the single front end with one job.
            FrontEndPtr front_end = Make(Options(NLPDA_FORMAT_JSON, 1 + i % 3));
            for (int round = 0; round < 3; ++round) got[i] = Kept(front_end.get(), text, NLPDA_INPUT_LINES);
        });
    }
    for (std::thread &thread : threads) thread.join();
    for (const std::string &output : got) EXPECT_EQ(output, expected);
}

}  // namespace
