// SPDX-License-Identifier: GPL-3.0-or-later
// Where the sentence cutter may end an utterance at a "." followed by white
// space, as the normaliser answers it.
#include <gtest/gtest.h>

#include <ostream>

#include "normalise/sentence_ends.h"

namespace nlpda_tool::normalise {
namespace {

struct PeriodCase {
    const char *before;  // the text up to the "."
    const char *next;    // the text after the white space
    bool may_end;
};

void PrintTo(const PeriodCase &c, std::ostream *os) { *os << "«" << c.before << ". " << c.next << "»"; }

class PeriodTest : public testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodTest, Answers) { EXPECT_EQ(PeriodMayEndSentence(GetParam().before, GetParam().next), GetParam().may_end); }

INSTANTIATE_TEST_SUITE_P(Periods, PeriodTest,
                         testing::Values(
                             // Abbreviations and initials end no sentence, whatever follows.
                             PeriodCase{"Kom kl", "10", false}, PeriodCase{"betalte, f.eks", "Jürgen fra", false},
                             PeriodCase{"(f.eks", "Hans)", false}, PeriodCase{"H.C", "Andersen", false},
                             PeriodCase{"Tak til P", "Hansen", false}, PeriodCase{"Vi har bl.a", "æbler", false},
                             // «osv.» and the like may end one before a capital.
                             PeriodCase{"æbler osv", "Derefter", true}, PeriodCase{"æbler osv", "og", false},
                             PeriodCase{"Det koster 5 kr", "Vi", true},
                             // «s.» only before a number.
                             PeriodCase{"se s", "12", false}, PeriodCase{"5 kr. pr. stk", "og", false},
                             PeriodCase{"Det var hans", "Nu", true},
                             // An ordinal's dot: before a small letter, a digit or a month, in any case.
                             PeriodCase{"Kom du 3", "maj?", false}, PeriodCase{"den 3", "Maj", false},
                             PeriodCase{"den 2", "verdenskrig", false}, PeriodCase{"Vi ses kl. 10", "Hej.", true},
                             PeriodCase{"Han fik 3", "", true}, PeriodCase{"Han fik 3", "Æbler", true},
                             // Other words end a sentence.
                             PeriodCase{"Hej med dig", "Hvordan", true}, PeriodCase{"", "Hej", true}));

}  // namespace
}  // namespace nlpda_tool::normalise
