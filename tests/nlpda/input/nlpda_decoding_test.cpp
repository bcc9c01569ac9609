// SPDX-License-Identifier: GPL-3.0-or-later
// Input encodings: what each decodes to, read whole or a byte at a time (so
// that every sequence is cut between reads), where an invalid sequence is
// named, and what --keep-going makes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "input/byte_source.h"
#include "input/decoded_input.h"
#include "input/decoding_source.h"
#include "input/input_error.h"
#include "input/replacement_log.h"

namespace {

using nlpda_tool::ByteSource;
using nlpda_tool::DecodedInput;
using nlpda_tool::DecodingSource;
using nlpda_tool::InputError;
using nlpda_tool::ReplacementLog;
using nlpda_tool::StringSource;

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Hands out its text a byte at a time, as a slow pipe may.
class TrickleSource : public ByteSource {
  public:
    explicit TrickleSource(std::string text) : text_(std::move(text)) {}
    std::size_t Read(char *buffer, std::size_t capacity) override {
        if (at_ == text_.size() || capacity == 0) return 0;
        buffer[0] = text_[at_++];
        return 1;
    }
    const std::string &name() const override { return name_; }

  private:
    std::string text_;
    std::string name_ = "in.txt";
    std::size_t at_ = 0;
};

// Reads the source to its end, or to the error that stops it: what was
// handed out before, and the error's message.
struct Outcome {
    std::string text;
    std::string error;
};

Outcome ReadThrough(ByteSource &source) {
    Outcome outcome;
    char block[7];  // small, so that reads end inside sequences too
    try {
        while (const std::size_t got = source.Read(block, sizeof block)) outcome.text.append(block, got);
    } catch (const InputError &error) {
        outcome.error = error.what();
    }
    return outcome;
}

// The input decoded as the front end takes it (encoding "" goes by the byte
// order mark), from a string source and from a trickle; both must agree.
// decode: through a DecodingSource even where the front end would hand
// UTF-8 on as it is.
Outcome Decode(const std::string &bytes, const std::string &encoding, ReplacementLog *log = nullptr,
               bool decode = false) {
    auto read = [&](ByteSource &raw, ReplacementLog *with_log) {
        if (decode) {
            DecodingSource decoding(raw, encoding, with_log);
            return ReadThrough(decoding);
        }
        DecodedInput input(raw, encoding, with_log);
        return ReadThrough(input.source());
    };
    StringSource whole(bytes, "in.txt");
    const Outcome outcome = read(whole, log);
    if (log == nullptr) {
        TrickleSource trickle(bytes);
        const Outcome trickled = read(trickle, nullptr);
        EXPECT_EQ(trickled.text, outcome.text) << encoding;
        EXPECT_EQ(trickled.error, outcome.error) << encoding;
    }
    return outcome;
}

TEST(DecodedInput, EachEncodingBecomesUtf8) {
    const struct {
        const char *encoding;
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"latin1",
         "\xE6"
         "bler, \xF8l og \xE5"
         "en\n",
         "æbler, øl og åen\n"},
        {"ISO-8859-1", "\xC6\xD8\xC5", "ÆØÅ"},
        {"windows-1252", "\x80 \x93hej\x94", "€ “hej”"},
        {"CP1252", "\x96", "–"},
        {"UTF-16LE", std::string("h\0\xE6\0j\0", 6), "hæj"},
        {"utf8", "h\xC3\xA6j", "hæj"},
        // a byte order mark names the encoding and becomes UTF-8's, which the readers pass over
        {"", std::string("\xFF\xFEh\0\xE6\0j\0=\xD8\x00\xDE", 12), "\xEF\xBB\xBFhæj\xF0\x9F\x98\x80"},
        {"", std::string("\xFE\xFF\0h\0\xE6", 6), "\xEF\xBB\xBFhæ"},
        {"", std::string("\xFF\xFE\0\0h\0\0\0", 8), "\xEF\xBB\xBFh"},
        {"", std::string("\0\0\xFE\xFF\0\0\0h", 8), "\xEF\xBB\xBFh"},
        {"", std::string("\xFF\xFE", 2), "\xEF\xBB\xBF"},  // an empty UTF-16 file
        {"", "\xEF\xBB\xBFh\xC3\xA6j", "\xEF\xBB\xBFh\xC3\xA6j"},
        {"", "", ""},
        // --encoding wins over what the start looks like
        {"latin1", "\xFF\xFEh", "ÿþh"},
    };
    for (const auto &c : cases) {
        const Outcome outcome = Decode(c.bytes, c.encoding);
        EXPECT_EQ(outcome.error, "") << c.encoding;
        EXPECT_EQ(outcome.text, c.utf8) << c.encoding << " " << testing::PrintToString(c.bytes);
    }
}

TEST(DecodedInput, InvalidSequencesStopTheInputAfterTheTextBeforeThem) {
    const struct {
        const char *encoding;
        std::string bytes;
        const char *before;
        const char *error;
    } cases[] = {
        {"UTF-8", "Hej.\nGod m\xF8rgen.", "Hej.\nGod m", "in.txt:2:6: invalid UTF-8 at byte offset 10"},
        {"UTF-8",
         "\xEF\xBB\xBF"
         "ab\ncd\xE2\x82",
         "\xEF\xBB\xBF"
         "ab\ncd",
         "in.txt:2:3: invalid UTF-8 at byte offset 8"},
        {"windows-1252", "\xE6n\n\x81", "æn\n", "in.txt:2:1: invalid windows-1252 at byte offset 3"},
        {"", std::string("\xFF\xFEK\0\0\xD8m\0", 8), "\xEF\xBB\xBFK", "in.txt:1:2: invalid UTF-16LE at byte offset 4"},
        {"", std::string("\xFF\xFEK\0o", 5), "\xEF\xBB\xBFK", "in.txt:1:2: invalid UTF-16LE at byte offset 4"},
        {"UTF-16BE", std::string("\xDC\0\0k", 4), "", "in.txt:1:1: invalid UTF-16BE at byte offset 0"},
    };
    for (const auto &c : cases) {
        const Outcome outcome = Decode(c.bytes, c.encoding, nullptr, *c.encoding != '\0');
        EXPECT_EQ(outcome.text, c.before) << c.error;
        EXPECT_EQ(outcome.error, c.error);
    }
}

TEST(DecodedInput, PlainUtf8IsHandedOnAsReadForTheReadersToCheck) {
    // no --keep-going, no other encoding: the bytes go on as they are, and
    // the readers name the fault where the utterance that holds it is built
    EXPECT_EQ(Decode("a\xFF"
                     "b",
                     "")
                  .text,
              "a\xFF"
              "b");
}

TEST(DecodedInput, KeepGoingReplacesEachInvalidSequenceAndSaysWhere) {
    ReplacementLog log;
    const Outcome outcome = Decode("Kom \xFF\xFE du\n\xC0\xAF maj \xE2\x82", "", &log);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.text, std::string("Kom ") + kReplacement + kReplacement + " du\n" + kReplacement + kReplacement +
                                " maj " + kReplacement);
    EXPECT_EQ(log.count(), 5u);
    EXPECT_EQ(log.TakeListed(6), (std::vector<std::string>{
                                     "in.txt:1:5: invalid UTF-8 at byte offset 4, replaced by U+FFFD",
                                     "in.txt:1:6: invalid UTF-8 at byte offset 5, replaced by U+FFFD",
                                 }));
    EXPECT_EQ(log.TakeListed(), (std::vector<std::string>{
                                    "in.txt:2:1: invalid UTF-8 at byte offset 10, replaced by U+FFFD",
                                    "in.txt:2:2: invalid UTF-8 at byte offset 11, replaced by U+FFFD",
                                    "in.txt:2:8: invalid UTF-8 at byte offset 17, replaced by U+FFFD",
                                }));

    ReplacementLog utf16_log;
    const Outcome utf16 = Decode(std::string("\xFF\xFEK\0\0\xD8m\0", 8), "", &utf16_log);
    EXPECT_EQ(utf16.text, std::string("\xEF\xBB\xBFK") + kReplacement + "m");
    EXPECT_EQ(utf16_log.TakeListed(),
              (std::vector<std::string>{"in.txt:1:2: invalid UTF-16LE at byte offset 4, replaced by U+FFFD"}));
}

TEST(ReplacementLog, ListsTheFirstAndCountsThemAll) {
    ReplacementLog log;
    const std::size_t added = nlpda_tool::kMaxListedReplacements + 7;
    for (std::size_t i = 0; i < added; ++i) log.Add(i, "r" + std::to_string(i));
    EXPECT_EQ(log.TakeListed(3), (std::vector<std::string>{"r0", "r1", "r2"}));
    EXPECT_EQ(log.TakeListed().size(), nlpda_tool::kMaxListedReplacements - 3);
    EXPECT_TRUE(log.TakeListed().empty());
    EXPECT_EQ(log.count(), added);
    EXPECT_EQ(nlpda_tool::ReplacementSummary("in.txt", 1), "in.txt: 1 invalid byte sequence replaced by U+FFFD");
    EXPECT_EQ(nlpda_tool::ReplacementSummary("in.txt", added),
              "in.txt: 27 invalid byte sequences replaced by U+FFFD (the first 20 listed)");
}

TEST(DecodedInput, UnknownEncodingsAreRefused) {
    StringSource source("hej", "in.txt");
    try {
        DecodedInput input(source, "no-such-encoding", nullptr);
        FAIL() << "an unknown encoding was taken";
    } catch (const InputError &error) {
        EXPECT_STREQ(error.what(),
                     "--encoding \"no-such-encoding\" is not an encoding iconv knows (iconv -l lists them)");
    }
}

TEST(EncodingOfByteOrderMark, TellsTheMarkOrWaitsForMore) {
    const struct {
        std::string head;
        const char *encoding;
        bool undecided;
    } cases[] = {
        {"", "", true},
        {"\xFF", "", true},
        {"\xFF\xFE", "UTF-16LE", true},  // UTF-32LE's mark starts so too
        {std::string("\xFF\xFE\0", 3), "UTF-16LE", true},
        {std::string("\xFF\xFE\0\0", 4), "UTF-32LE", false},
        {std::string("\xFF\xFEK\0", 4), "UTF-16LE", false},
        {"\xFE\xFF", "UTF-16BE", false},
        {std::string("\0\0\xFE\xFF", 4), "UTF-32BE", false},
        {std::string("\0", 1), "", true},
        {"Hej", "", false},
        {"\xEF\xBB\xBFHej", "", false},
    };
    for (const auto &c : cases) {
        bool undecided = false;
        EXPECT_EQ(nlpda_tool::EncodingOfByteOrderMark(c.head, &undecided), c.encoding)
            << testing::PrintToString(c.head);
        EXPECT_EQ(undecided, c.undecided) << testing::PrintToString(c.head);
    }
}

}  // namespace
