// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting plain text into utterances: where sentences end and where they do
// not, read whole or a byte at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/byte_source.h"
#include "input/plain_text_framer.h"
#include "input/sentence_splitter.h"
#include "nlpda/input/trickle_source.h"
#include "text/spanned_text.h"

namespace nlpda_tool {
namespace {

std::vector<RawUtterance> Split(ByteSource &source, std::vector<std::string> abbreviations = {},
                                PeriodRules period_rules = PeriodRules::kRulesOnly) {
    SentenceSplitter splitter(source, std::move(abbreviations), period_rules);
    std::vector<RawUtterance> utterances;
    RawUtterance raw;
    while (splitter.Next(&raw)) utterances.push_back(raw);
    return utterances;
}

std::vector<std::string> Texts(const std::vector<RawUtterance> &utterances) {
    std::vector<std::string> texts;
    for (const RawUtterance &raw : utterances) texts.push_back(raw.bytes);
    return texts;
}

struct SplitCase {
    const char *text;
    std::vector<std::string> utterances;
};

void PrintTo(const SplitCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class SplitterTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitterTest, CutsAtSentenceEnds) {
    const std::vector<std::string> abbreviations = {"kl.", "f.eks."};
    for (const std::size_t step : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1} << 20}) {
        TrickleSource source(GetParam().text, step);
        EXPECT_EQ(Texts(Split(source, abbreviations)), GetParam().utterances) << "reading " << step << " at a time";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitterTest,
    testing::Values(SplitCase{"Kom du 3. maj?", {"Kom du 3. maj?"}},
                    SplitCase{"Han kom. Hun gik! Hvorfor? Ja", {"Han kom.", " Hun gik!", " Hvorfor?", " Ja"}},
                    // an ordinal: a small letter or digit follows; a capital or the end cuts
                    SplitCase{"Den 3. maj og 4. 5. juni", {"Den 3. maj og 4. 5. juni"}},
                    SplitCase{"Jeg er 30. Du er 20.", {"Jeg er 30.", " Du er 20."}},
                    SplitCase{"Den 1. æble", {"Den 1. æble"}}, SplitCase{"Den 1. Æble", {"Den 1.", " Æble"}},
                    // the Latin-1 small letters are ß to ÿ; ÷ among them is a sign, Þ a capital
                    SplitCase{"Den 1. ßx og 2. ÿ", {"Den 1. ßx og 2. ÿ"}},
                    SplitCase{"Den 1. ÷ 2. Þ", {"Den 1.", " ÷ 2.", " Þ"}},
                    SplitCase{"Den 1. \xC3", {"Den 1.", " \xC3"}},
                    // known abbreviations, as whole words only
                    SplitCase{"Vi ses kl. 10. Hej", {"Vi ses kl. 10.", " Hej"}},
                    SplitCase{"Vi ses kl. Ti", {"Vi ses kl. Ti"}}, SplitCase{"Spikl. Nu", {"Spikl.", " Nu"}},
                    SplitCase{"Fx f.eks. Ole", {"Fx f.eks. Ole"}},
                    // no white space after the mark: no end
                    SplitCase{"3.5 er et tal. Også 1,5.", {"3.5 er et tal.", " Også 1,5."}},
                    SplitCase{"www.dr.dk er godt", {"www.dr.dk er godt"}},
                    // runs of marks and closing quotes stay with their sentence
                    SplitCase{"Hvad?! Nej... Jo.", {"Hvad?!", " Nej...", " Jo."}},
                    SplitCase{"Han sagde »nej.« Så gik han.", {"Han sagde »nej.«", " Så gik han."}},
                    SplitCase{"\"Kom!\" sagde hun (og gik.) Ja", {"\"Kom!\"", " sagde hun (og gik.)", " Ja"}},
                    SplitCase{"Hun sagde ”ja.” Godt", {"Hun sagde ”ja.”", " Godt"}},
                    // a blank line ends an utterance, a single line feed does not
                    SplitCase{"en linje\nen til\n\nnyt afsnit", {"en linje\nen til\n", "\nnyt afsnit"}},
                    SplitCase{"a\r\n \r\nb", {"a\r\n", " \r\nb"}}, SplitCase{"", {}}, SplitCase{"   ", {"   "}}));

// With the normaliser answering for a lone ".": its abbreviations and
// initials end no sentence, an ordinal's dot none either, read a byte or a
// block at a time.
class NormaliserCutTest : public testing::TestWithParam<SplitCase> {};

TEST_P(NormaliserCutTest, CutsWhereTheNormaliserSays) {
    for (const std::size_t step : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{1} << 20}) {
        TrickleSource source(GetParam().text, step);
        EXPECT_EQ(Texts(Split(source, {}, PeriodRules::kNormaliser)), GetParam().utterances)
            << "reading " << step << " at a time";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NormaliserCutTest,
    testing::Values(
        SplitCase{"Vi ses kl. 10. Hej.", {"Vi ses kl. 10.", " Hej."}}, SplitCase{"Vi ses kl. 10.", {"Vi ses kl. 10."}},
        SplitCase{"Det var H.C. Andersen. Ja", {"Det var H.C. Andersen.", " Ja"}},
        SplitCase{"Betalt af bl.a. Jens og f.eks. Jürgen. Ja", {"Betalt af bl.a. Jens og f.eks. Jürgen.", " Ja"}},
        SplitCase{"Kom den 3. Maj? Ja", {"Kom den 3. Maj?", " Ja"}},
        SplitCase{"Den 2. verdenskrig. Nej", {"Den 2. verdenskrig.", " Nej"}},
        SplitCase{"Han fik 3. Hun fik 4.", {"Han fik 3.", " Hun fik 4."}},
        SplitCase{"Æbler osv. Derefter pærer osv. og blommer.", {"Æbler osv.", " Derefter pærer osv. og blommer."}},
        SplitCase{"Det koster 100 kr. Vi betaler.", {"Det koster 100 kr.", " Vi betaler."}},
        SplitCase{"Læs s. 12. Og s. Nu", {"Læs s. 12.", " Og s.", " Nu"}}));

TEST(Splitter, UtterancesCoverTheInputWithoutGaps) {
    const std::string text = "Et. To? Tre! 4. maj.\n\nFem";
    StringSource source(text, "text");
    std::uint64_t expected_offset = 0;
    std::string joined;
    for (const RawUtterance &raw : Split(source)) {
        EXPECT_EQ(raw.byte_offset, expected_offset);
        expected_offset += raw.bytes.size();
        joined += raw.bytes;
    }
    EXPECT_EQ(joined, text);
}

TEST(Splitter, TextWithoutEndIsCutAtWhiteSpaceBeforeTheLimit) {
    std::string text;
    while (text.size() < 3 * kMaxUtteranceBytes) text += "ord ";
    StringSource source(text, "text");
    const std::vector<RawUtterance> utterances = Split(source);
    ASSERT_GE(utterances.size(), 3u);
    for (const RawUtterance &raw : utterances) {
        EXPECT_LE(raw.bytes.size(), kMaxUtteranceBytes);
        EXPECT_EQ(raw.bytes.back(), ' ');  // never inside a word
    }
}

TEST(Splitter, RunWithoutWhiteSpaceIsCutAtACharacterBoundary) {
    std::string text;
    while (text.size() < 2 * kMaxUtteranceBytes) text += "æ";  // two bytes each
    text = "x" + text;                                         // the limit now falls inside a character
    StringSource source(text, "text");
    const std::vector<RawUtterance> utterances = Split(source);
    ASSERT_GE(utterances.size(), 2u);
    std::string joined;
    for (const RawUtterance &raw : utterances) {
        EXPECT_LE(raw.bytes.size(), kMaxUtteranceBytes);
        const auto first = static_cast<unsigned char>(raw.bytes.front());
        EXPECT_FALSE(first >= 0x80 && first < 0xC0) << "cut inside a character";
        joined += raw.bytes;
    }
    EXPECT_EQ(joined, text);
}

TEST(Splitter, ReadsOnlyWhatTheNextUtteranceNeeds) {
    std::string text = "Først. ";
    while (text.size() < 8 * kMaxUtteranceBytes) text += "Mere tekst her. ";
    TrickleSource source(text, 1);
    SentenceSplitter splitter(source, {});
    RawUtterance raw;
    ASSERT_TRUE(splitter.Next(&raw));
    EXPECT_EQ(raw.bytes, "Først.");
    EXPECT_LT(splitter.bytes_read(), 16u);
}

TEST(Splitter, ManyShortSentencesOverManyReadBlocks) {
    std::string text;
    std::vector<std::string> expected;
    for (int n = 0; text.size() < 5 * kMaxUtteranceBytes * 4; ++n) {
        std::string sentence = (n == 0 ? "" : " ") + std::string("Linje ") + std::to_string(n) + " den " +
                               std::to_string(n % 28 + 1) + ". maj" + (n % 3 == 0 ? "?" : ".");
        text += sentence;
        expected.push_back(std::move(sentence));
    }
    for (const std::size_t step : {std::size_t{7}, std::size_t{4096}, std::size_t{1} << 20}) {
        TrickleSource source(text, step);
        const std::vector<RawUtterance> utterances = Split(source);
        EXPECT_EQ(Texts(utterances), expected) << "reading " << step << " at a time";
        std::uint64_t offset = 0;
        for (const RawUtterance &raw : utterances) {
            ASSERT_EQ(raw.byte_offset, offset);
            offset += raw.bytes.size();
        }
    }
}

// After a cut forced by the length limit, the next utterance starts afresh:
// what stood before the cut neither makes a number of a period's left
// neighbour nor a word of an abbreviation's.
TEST(Splitter, AForcedCutStartsTheNextUtteranceAfresh) {
    const std::string run(kMaxUtteranceBytes - 1, 'x');
    {
        StringSource source(run + "3. maj", "text");
        EXPECT_EQ(Texts(Split(source)), (std::vector<std::string>{run + "3", ".", " maj"}));
    }
    {
        // the first read ends at "kl.", so the limit cuts before the period is judged
        TrickleSource source(run + "xkl. Ti", run.size() + 4);
        EXPECT_EQ(Texts(Split(source, {"kl."})), (std::vector<std::string>{run + "x", "kl. Ti"}));
    }
}

TEST(Splitter, TellsWhetherTheNextUtteranceIsReadAlready) {
    StringSource source("Hej. Du. Ja", "text");  // read whole at the first read; its end takes another
    SentenceSplitter splitter(source, {});
    EXPECT_FALSE(splitter.AnswersWithoutReading());  // nothing read yet
    RawUtterance raw;
    ASSERT_TRUE(splitter.Next(&raw));
    EXPECT_EQ(raw.bytes, "Hej.");
    EXPECT_TRUE(splitter.AnswersWithoutReading());
    ASSERT_TRUE(splitter.Next(&raw));
    EXPECT_EQ(raw.bytes, " Du.");
    EXPECT_FALSE(splitter.AnswersWithoutReading());  // " Ja" may go on
    ASSERT_TRUE(splitter.Next(&raw));
    EXPECT_EQ(raw.bytes, " Ja");
    EXPECT_TRUE(splitter.AnswersWithoutReading());  // the end is known
    EXPECT_FALSE(splitter.Next(&raw));
}

TEST(Framer, NumbersUtterancesThatHoldTextAndPassesOverWhiteSpace) {
    StringSource source("\xEF\xBB\xBFHej.\n\n  \n\nEn to.\nTre", "text");
    PlainTextFramer framer(source, {});
    FramedUtterance framed;
    std::vector<std::string> seen;
    while (framer.Next(&framed)) {
        seen.push_back(std::to_string(framed.number) + "@" + std::to_string(framed.line) + ":" +
                       std::to_string(framed.column) + "+" + std::to_string(framed.first_char) + " " +
                       framed.raw.bytes.substr(framed.mark_bytes));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1@1:1+1 Hej.", "2@4:1+10 \nEn to.", "3@5:7+17 \nTre"}));
}

TEST(Framer, LooksAheadPastWhiteSpaceWithoutLosingIt) {
    StringSource source("Et.\n\n   \n\nTo. Tre", "text");
    PlainTextFramer framer(source, {});
    FramedUtterance framed;
    ASSERT_TRUE(framer.Next(&framed));
    EXPECT_EQ(framed.raw.bytes, "Et.");
    EXPECT_TRUE(framer.AnswersWithoutReading());  // the blank stretch is passed over, "To." is there
    ASSERT_TRUE(framer.Next(&framed));
    EXPECT_EQ(framed.number, 2u);
    EXPECT_EQ(framed.line, 4u);
    EXPECT_EQ(framed.raw.bytes, "\nTo.");
    EXPECT_FALSE(framer.AnswersWithoutReading());
    ASSERT_TRUE(framer.Next(&framed));
    EXPECT_EQ(framed.raw.bytes, " Tre");
    EXPECT_FALSE(framer.Next(&framed));
}

// The framer counts each utterance's characters (past the byte order mark)
// for the reader, which takes the span of the utterance's text from them.
TEST(Framer, CountsTheCharactersOfEachUtterance) {
    StringSource source(
        "\xEF\xBB\xBF\xC3\x86"
        "ble. \xF0\x9F\x98\x80 to.\r\nTre",
        "text");
    PlainTextFramer framer(source, {});
    FramedUtterance framed;
    std::vector<std::uint64_t> counts;
    while (framer.Next(&framed)) {
        counts.push_back(framed.characters);
        EXPECT_EQ(framed.characters, CountCharacters(std::string_view(framed.raw.bytes).substr(framed.mark_bytes)));
    }
    EXPECT_EQ(counts, (std::vector<std::uint64_t>{5, 6, 5}));
}

// The census counts in stretches of bytes: utterances shorter and longer than
// a stretch, with line feeds and multi-byte characters on either side of a
// stretch's end, are counted as the characters are, and the line and column
// of each next utterance follow from all the bytes before it.
TEST(Framer, CountsLongUtterancesAcrossTheCensusStretches) {
    for (const bool ascii_only : {false, true})
        for (const std::size_t length : {1, 200, 254, 255, 256, 300, 509, 510, 511, 800}) {
            std::string first;
            for (std::size_t i = 0; first.size() < length; ++i)
                first += ascii_only     ? "a"
                         : i % 37 == 36 ? "\n"
                         : i % 5 == 4   ? "\xC3\xB8"
                         : i % 11 == 10 ? "\xE2\x82\xAC"
                                        : "a";
            const std::string text = first + ". Og " + first + ". Slut.";
            StringSource source(text, "text");
            PlainTextFramer framer(source, {});
            FramedUtterance framed;
            std::string before;  // the bytes of the utterances framed so far
            while (framer.Next(&framed)) {
                const std::size_t last_feed = before.rfind('\n');
                const auto feeds = static_cast<std::uint64_t>(std::count(before.begin(), before.end(), '\n'));
                EXPECT_EQ(framed.characters, CountCharacters(framed.raw.bytes)) << length;
                EXPECT_EQ(framed.first_char, CountCharacters(before)) << length;  // counted from 0
                EXPECT_EQ(framed.line, feeds + 1) << length;
                EXPECT_EQ(framed.column,
                          CountCharacters(last_feed == std::string::npos ? before : before.substr(last_feed + 1)) + 1)
                    << length;
                before += framed.raw.bytes;
            }
            EXPECT_EQ(before, text);
        }
}

// CountCharacters counts in stretches of bytes too: ASCII and multi-byte text
// of lengths around the stretch ends counts one per character.
// The block scan against a byte-by-byte search, with the candidate (or none)
// at every place around the block bounds, non-ASCII bytes about it.
TEST(FindCutCandidate, FindsWhatAByteByByteSearchFinds) {
    const auto byte_by_byte = [](std::string_view bytes, std::size_t from) {
        for (std::size_t at = from; at < bytes.size(); ++at)
            if (bytes[at] == '.' || bytes[at] == '!' || bytes[at] == '?' || bytes[at] == '\n') return at;
        return bytes.size();
    };
    const std::string fillers[] = {"abcdefgh", "\xC3\xA6\xC3\xB8\xC3\xA5 \t\r", "\xE2\x80\x9D\xFF\x80,;-"};
    const char candidates[] = {'.', '!', '?', '\n', ','};  // ',' stands for none
    for (const std::string &filler : fillers) {
        for (const char candidate : candidates) {
            for (std::size_t place = 0; place < 40; ++place) {
                std::string bytes;
                while (bytes.size() < 48) bytes += filler;
                bytes.resize(48);
                bytes[place] = candidate;
                for (const std::size_t length : {place, place + 1, std::size_t{17}, std::size_t{33}, bytes.size()}) {
                    const std::string_view view = std::string_view(bytes).substr(0, length);
                    for (const std::size_t from : {std::size_t{0}, std::size_t{1}, place, place + 1, std::size_t{16}})
                        EXPECT_EQ(FindCutCandidate(view, from), byte_by_byte(view, std::min(from, view.size())))
                            << "place " << place << ", length " << length << ", from " << from;
                }
            }
        }
    }
}

TEST(CountCharacters, CountsEveryCharacterAcrossTheStretches) {
    const std::string_view characters[] = {"a", "\xC3\xB8", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\n"};
    for (const std::string_view character : characters) {
        for (const std::size_t repeats : {0, 1, 63, 64, 85, 127, 128, 254, 255, 256, 510, 511, 1000}) {
            std::string text;
            for (std::size_t i = 0; i < repeats; ++i) text += character;
            EXPECT_EQ(CountCharacters(text), repeats) << character << " x " << repeats;
            EXPECT_EQ(CountCharacters(text + "z"), repeats + 1) << character << " x " << repeats;
        }
    }
}

// Counted back from the end a block at a time, against a count after the
// last feed found by rfind: the feed (or none) at every place around the
// block bounds, characters of every length about it.
TEST(CountCharactersAfterLastFeed, CountsWhatFollowsTheLastFeed) {
    const std::string_view characters[] = {"a", "\xC3\xB8", "\xC2\xBF", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", " "};
    for (const std::string_view character : characters) {
        for (const std::size_t repeats : {0, 1, 7, 15, 16, 17, 40}) {
            std::string filler;
            for (std::size_t i = 0; i < repeats; ++i) filler += character;
            for (std::size_t place = 0; place <= filler.size(); ++place) {
                for (const std::string_view feeds : {"", "\n", "\n\n"}) {
                    std::string text = filler;
                    text.insert(place, feeds);
                    const std::size_t last = text.rfind('\n');
                    const std::uint64_t expected =
                        CountCharacters(last == std::string::npos ? text : text.substr(last + 1));
                    EXPECT_EQ(CountCharactersAfterLastFeed(text), expected)
                        << character << " x " << repeats << ", feeds at " << place;
                }
            }
        }
    }
}

}  // namespace
}  // namespace nlpda_tool
