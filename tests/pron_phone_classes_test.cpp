// SPDX-License-Identifier: Apache-2.0
// The per-call memo of phone classes gives, for every table row and however
// often asked, what the library's class tests give for the row's name.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include "pron/phone_classes.h"
#include "pron/phone_table.h"
#include "pron/sonority.h"

namespace {

using nlpda::PhoneTable;

TEST(PhoneClasses, AgreeWithTheLibraryForEveryRowOnEveryAsking) {
    nlpda::PhoneClasses classes;
    for (int asking = 0; asking < 2; ++asking) {
        for (size_t row = 0; row < nlpda::kPhoneRowCount; ++row) {
            const char16_t *name = PhoneTable[row].ipa;
            EXPECT_EQ(classes.IsVowel(row), IsIPAVowel(name[0]) != 0) << "row " << row;
            EXPECT_EQ(classes.Sonority(row), nlpda::SonorityClass(name)) << "row " << row;
        }
    }
}

TEST(PhoneClasses, SonorityAskedFirstLeavesTheVowelAnswerUnchanged) {
    nlpda::PhoneClasses classes;
    for (size_t row = 0; row < nlpda::kPhoneRowCount; ++row) classes.Sonority(row);
    for (size_t row = 0; row < nlpda::kPhoneRowCount; ++row)
        EXPECT_EQ(classes.IsVowel(row), IsIPAVowel(PhoneTable[row].ipa[0]) != 0) << "row " << row;
}

}  // namespace
