// SPDX-License-Identifier: Apache-2.0
// The syllable writer given syllable ends directly: ends past the list, ends
// that repeat or go back, and fewer ends than phones; and the writer that
// finds the ends as it goes, against the one given them.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "pron/coda_marking.h"
#include "pron/field_scan.h"
#include "pron/syllable_ends.h"
#include "pron/syllable_output.h"
#include "pron_fixture.h"
#include "pron_reference_writer.h"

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
            nlpda_test::WriteSyllables(word, list, c.ends.data(), c.ends.size(), marking);
            EXPECT_EQ(Layout(word), c.layout);
            EXPECT_EQ(Tones(word), c.tones);
        }
    }
}

// Every item under word, depth first, with its features in order; the item
// last names the one the writer returned.
std::string Dump(Item word, Item last) {
    std::string out = last == word ? "[last] word\n" : "word\n";
    for (Item item = utt_walk_next(word, word, 1); item != nullptr; item = utt_walk_next(item, word, 1)) {
        out += item_parent(item) == word ? "  " : "    ";
        if (item == last) out += "[last] ";
        for (size_t i = 0; i < item_feat_count(item); ++i)
            out += std::string(item_feat_key(item, i)) + "=" + nlpda_test::U8(item_feat_value(item, i)) + " ";
        out += "\n";
    }
    return out;
}

// What the writers left in one utterance, and the allocations their writes
// made.
struct Written {
    std::string dump;
    unsigned long allocations = 0;
};

// The words of one utterance written from list, by the ends given or by the
// ends found, the tree failing its n-th allocation from the first write on
// (0: none fails); the dump of every word.
Written WriteWords(const nlpda::PhoneList &list, bool ends_given, nlpda::CodaMarking marking, size_t word_count,
                   unsigned long n) {
    nlpda::PhoneClasses classes;
    uint8_t ends[nlpda::kMaxWordPhones];
    const size_t syllables = nlpda_test::FindSyllableEnds(list, ends, classes);
    const nlpda::OutputTags tags = nlpda::AskOutputTags();
    Utterance utt;
    std::vector<Item> words;
    for (size_t i = 0; i < word_count; ++i) words.push_back(AddWord(utt.root(), "ord"));
    const unsigned long before = nuv_allocation_count();
    nuv_fail_allocation(n);
    Written written;
    for (Item word : words) {
        Item last = ends_given ? nlpda_test::WriteSyllables(word, list, ends, syllables, marking, tags)
                               : nlpda::WriteSyllablesOfList(word, list, classes, marking, tags);
        written.dump += Dump(word, last);
    }
    nuv_fail_allocation(0);
    written.allocations = nuv_allocation_count() - before;
    return written;
}

// Words each writer fills in one utterance: enough for the writes to make
// kWalkedAllocations allocations, so that a tree that allocates only now and
// then (in chunks) runs out inside the writers too and not only at the
// utterance's start; at most kMaxWords, which keeps the walk short over a
// tree that allocates for every item and feature.
constexpr unsigned long kWalkedAllocations = 64;
constexpr size_t kMaxWords = 24;

size_t WordsToWalk(const nlpda::PhoneList &list, nlpda::CodaMarking marking) {
    const unsigned long per_word = WriteWords(list, false, marking, 1, 0).allocations;
    if (per_word == 0) return kMaxWords;
    return std::min<size_t>(kMaxWords, (kWalkedAllocations + per_word - 1) / per_word);
}

TEST(WriteSyllablesOfList, WritesWhatTheFoundEndsWriteEvenWhenTheTreeFails) {
    std::string long_pron;
    for (int i = 0; i < 40; ++i) long_pron += "s t r a1 m ! p l n e: r N k s k r i2 ";
    const std::string kProns[] = {
        "",
        "a",
        "t",
        "t s k",
        "a1 s i2",
        "v E1 r ! k t C j C2 !",
        "h a:2 n ! -d @ n s t r a m p i",
        "a e i o u",
        "s t r a m p f l i",
        "a n l r m N e",
        "i1 ! l n ! a2 r m",
        "SIL a SIL",
        long_pron,
    };
    for (const nlpda::CodaMarking marking : {nlpda::CodaMarking::kAfterAllWords, nlpda::CodaMarking::kWhileBuilding}) {
        for (const std::string &pron : kProns) {
            SCOPED_TRACE("pron \"" + pron.substr(0, 40) + "\"");
            nlpda::PhoneList list;
            nlpda::PhoneClasses classes;
            nlpda::ScanPronunciation(pron.c_str(), list, classes);
            const size_t words = WordsToWalk(list, marking);
            const Written found = WriteWords(list, false, marking, words, 0);
            const Written given = WriteWords(list, true, marking, words, 0);
            EXPECT_EQ(found.dump, given.dump);
            EXPECT_EQ(found.allocations, given.allocations);
            // A failure at each allocation the writes make, and one past them.
            for (unsigned long n = 1; n <= found.allocations + 1; ++n) {
                SCOPED_TRACE(n);
                ASSERT_EQ(WriteWords(list, false, marking, words, n).dump,
                          WriteWords(list, true, marking, words, n).dump);
            }
        }
    }
}

}  // namespace
