// The syllable writer given syllable ends directly: ends past the list, ends
// that repeat or go back, and fewer ends than phones.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nuv_utils.h>

#include "pron/coda_marking.h"
#include "pron/field_scan.h"
#include "pron/syllable_output.h"
#include "pron_fixture.h"

namespace {

using nlpda_test::AddWord;
using nlpda_test::Layout;
using nlpda_test::Tones;
using nlpda_test::Utterance;

struct EndsCase {
    std::vector<uint8_t> ends;
    const char *layout;
    const char *tones;
};

TEST(WriteSyllables, TakesPhonesUpToEachEndAndTonesOnlyTheSyllablesThatReachIt) {
    // Three phones: æ with tone 1, s, i with tone 2.
    const EndsCase kCases[] = {
        {{0, 2}, "æ | s i", "1 2"},
        {{0, 0, 2}, "æ | s i", "1 <none>"},
        {{5}, "æ s i", "<none>"},
        {{1}, "æ s", "1"},
        {{2, 1}, "æ s i", "2"},
        {{1, 1, 2}, "æ s | i", "1 <none>"},
        {{0, 1, 2, 2}, "æ | s | i", "1 0 2"},
        {{}, "", ""},
    };
    for (const nlpda::CodaMarking marking : {nlpda::CodaMarking::kAfterAllWords, nlpda::CodaMarking::kWhileBuilding}) {
        for (const EndsCase &c : kCases) {
            SCOPED_TRACE(std::string("layout ") + c.layout);
            Utterance utt;
            Item word = AddWord(utt.root(), "ord");
            nlpda::PhoneList list;
            nlpda::PhoneClasses classes;
            nlpda::ScanPronunciation("a1 s i2", list, classes);
            ASSERT_EQ(list.count, 3u);
            nlpda::WriteSyllables(word, list, c.ends.data(), c.ends.size(), marking);
            EXPECT_EQ(Layout(word), c.layout);
            EXPECT_EQ(Tones(word), c.tones);
        }
    }
}

}  // namespace
