// Cutting plain text into utterances: where sentences end and where they do
// not, read whole or a byte at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "byte_source.h"
#include "sentence_splitter.h"

namespace nlpda_tool {
namespace {

// Hands out its text a few bytes per read, as a pipe may.
class TrickleSource : public ByteSource {
  public:
    TrickleSource(std::string text, std::size_t step) : text_(std::move(text)), step_(step) {}
    std::size_t Read(char *buffer, std::size_t capacity) override {
        const std::size_t count = std::min({capacity, step_, text_.size() - at_});
        text_.copy(buffer, count, at_);
        at_ += count;
        return count;
    }
    const std::string &name() const override { return name_; }

  private:
    std::string text_;
    std::size_t step_;
    std::size_t at_ = 0;
    std::string name_ = "trickle";
};

std::vector<RawUtterance> Split(ByteSource &source, std::vector<std::string> abbreviations = {}) {
    SentenceSplitter splitter(source, std::move(abbreviations));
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
    testing::Values(
        SplitCase{"Kom du 3. maj?", {"Kom du 3. maj?"}},
        SplitCase{"Han kom. Hun gik! Hvorfor? Ja", {"Han kom.", " Hun gik!", " Hvorfor?", " Ja"}},
        // an ordinal: a small letter or digit follows; a capital or the end cuts
        SplitCase{"Den 3. maj og 4. 5. juni", {"Den 3. maj og 4. 5. juni"}},
        SplitCase{"Jeg er 30. Du er 20.", {"Jeg er 30.", " Du er 20."}},
        SplitCase{"Den 1. æble", {"Den 1. æble"}},
        SplitCase{"Den 1. Æble", {"Den 1.", " Æble"}},
        // known abbreviations, as whole words only
        SplitCase{"Vi ses kl. 10. Hej", {"Vi ses kl. 10.", " Hej"}},
        SplitCase{"Vi ses kl. Ti", {"Vi ses kl. Ti"}},
        SplitCase{"Spikl. Nu", {"Spikl.", " Nu"}},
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
        SplitCase{"a\r\n \r\nb", {"a\r\n", " \r\nb"}},
        SplitCase{"", {}}, SplitCase{"   ", {"   "}}));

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
    text = "x" + text;  // the limit now falls inside a character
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

}  // namespace
}  // namespace nlpda_tool
