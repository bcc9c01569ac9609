// SPDX-License-Identifier: GPL-3.0-or-later
// --lines framing: one utterance per input line, empty lines included, long
// lines in pieces, the same whether the input comes whole or a few bytes at a
// time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/line_framer.h"
#include "input/sentence_splitter.h"
#include "nlpda/input/trickle_source.h"

namespace nlpda_tool {
namespace {

struct Framed {
    std::string bytes;
    std::uint64_t offset, first_char, characters, line, column;
    std::size_t number, mark_bytes;
    bool first, last;

    bool operator==(const Framed &) const = default;
};

void PrintTo(const Framed &f, std::ostream *os) {
    *os << '"' << f.bytes.substr(0, 40) << "\" (" << f.bytes.size() << " bytes) at " << f.offset << ", char "
        << f.first_char << "+" << f.characters << ", " << f.line << ":" << f.column << " #" << f.number
        << (f.first ? " first" : "") << (f.last ? " last" : "");
}

std::vector<Framed> FrameAll(const std::string &text, std::size_t step) {
    TrickleSource source(text, step);
    LineFramer framer(source);
    std::vector<Framed> all;
    FramedUtterance framed;
    LinePiece piece;
    while (framer.Next(&framed, &piece)) {
        all.push_back({framed.raw.bytes, framed.raw.byte_offset, framed.first_char, framed.characters, framed.line,
                       framed.column, framed.number, framed.mark_bytes, piece.first, piece.last});
    }
    EXPECT_EQ(framer.bytes_read(), text.size());
    return all;
}

// The pieces, the same for every size of read.
std::vector<Framed> Frame(const std::string &text) {
    const std::vector<Framed> whole = FrameAll(text, text.size() + 1);
    for (const std::size_t step : {1, 3, 4096})
        EXPECT_EQ(FrameAll(text, step), whole) << "read " << step << " bytes at a time";
    return whole;
}

TEST(LineFramer, EveryLineIsOneUtteranceEmptyOnesToo) {
    const std::vector<Framed> expected = {
        {"Hej. Du?", 0, 0, 8, 1, 1, 1, 0, true, true}, {"", 9, 9, 0, 2, 1, 2, 0, true, true},
        {" \t", 10, 10, 2, 3, 1, 3, 0, true, true},    {"ø!\r", 13, 13, 3, 4, 1, 4, 0, true, true},
        {"slut", 18, 17, 4, 5, 1, 5, 0, true, true},
    };
    EXPECT_EQ(Frame("Hej. Du?\n\n \t\nø!\r\nslut"), expected);
    EXPECT_EQ(Frame("Hej. Du?\n\n \t\nø!\r\nslut\n"), expected);  // a last line feed ends the last line
    EXPECT_TRUE(Frame("").empty());
    EXPECT_EQ(Frame("\n").size(), 1u);
}

TEST(LineFramer, TheByteOrderMarkIsNoText) {
    const std::vector<Framed> framed = Frame("\xEF\xBB\xBFhej\nda");
    ASSERT_EQ(framed.size(), 2u);
    EXPECT_EQ(framed[0].mark_bytes, 3u);
    EXPECT_EQ(framed[0].first_char, 1u);
    EXPECT_EQ(framed[0].characters, 3u);
    EXPECT_EQ(framed[1].first_char, 5u);
    EXPECT_EQ(framed[1].mark_bytes, 0u);
}

// A line of the limit is whole; one byte more and it is cut after its last
// blank (or, with none, at a character boundary), the rest the same line.
TEST(LineFramer, ALongLineComesInPiecesOfTheLimit) {
    const std::string limit(kMaxUtteranceBytes, 'a');
    std::vector<Framed> framed = Frame(limit + "\nb");
    ASSERT_EQ(framed.size(), 2u);
    EXPECT_EQ(framed[0].bytes.size(), kMaxUtteranceBytes);
    EXPECT_TRUE(framed[0].first && framed[0].last);

    const std::string words = std::string(kMaxUtteranceBytes - 2, 'a') + " bb cc";
    framed = Frame(words + "\nd");
    ASSERT_EQ(framed.size(), 3u);
    EXPECT_EQ(framed[0].bytes, std::string(kMaxUtteranceBytes - 2, 'a') + " ");
    EXPECT_TRUE(framed[0].first && !framed[0].last);
    EXPECT_EQ(framed[1].bytes, "bb cc");
    EXPECT_TRUE(!framed[1].first && framed[1].last);
    EXPECT_EQ(framed[1].line, 1u);
    EXPECT_EQ(framed[1].column, kMaxUtteranceBytes);
    EXPECT_EQ(framed[1].first_char, kMaxUtteranceBytes - 1);
    EXPECT_EQ(framed[1].number, 1u);
    EXPECT_EQ(framed[2].line, 2u);
    EXPECT_EQ(framed[2].number, 2u);

    // «æ» is two bytes: no piece ends inside one
    std::string letters;
    while (letters.size() < 3 * kMaxUtteranceBytes) letters += "æ";
    framed = Frame("x" + letters);
    ASSERT_EQ(framed.size(), 4u);
    EXPECT_EQ(framed[0].bytes.size(), kMaxUtteranceBytes - 1);
    std::uint64_t characters = 0;
    for (const Framed &piece : framed) {
        EXPECT_LE(piece.bytes.size(), kMaxUtteranceBytes);
        EXPECT_EQ(piece.first_char, characters);
        characters += piece.characters;
    }
    EXPECT_EQ(characters, 1 + letters.size() / 2);
}

// A line is known once its line feed is read; the last one without a feed
// only once the end of the input is.
TEST(LineFramer, AnswersWithoutReadingOnlyWhatIsRead) {
    StringSource source("a\nb\nc", "text");
    LineFramer framer(source);
    EXPECT_FALSE(framer.AnswersWithoutReading());
    FramedUtterance framed;
    LinePiece piece;
    ASSERT_TRUE(framer.Next(&framed, &piece));
    EXPECT_TRUE(framer.AnswersWithoutReading());  // "b\n" is read already
    ASSERT_TRUE(framer.Next(&framed, &piece));
    EXPECT_FALSE(framer.AnswersWithoutReading());  // "c" may go on
    ASSERT_TRUE(framer.Next(&framed, &piece));
    EXPECT_EQ(framed.raw.bytes, "c");
    EXPECT_TRUE(framer.AnswersWithoutReading());
    EXPECT_FALSE(framer.Next(&framed, &piece));
}

}  // namespace
}  // namespace nlpda_tool
