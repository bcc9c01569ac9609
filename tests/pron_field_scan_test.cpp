// SPDX-License-Identifier: Apache-2.0
// The field reader's fast way for one-byte symbols against the field-by-field
// way: the same phones, tones, stød marks, nuclei and truncation for every
// text.
#include <gtest/gtest.h>

#include <string>

#include "pron/field_scan.h"
#include "pron/phone_list.h"
#include "pron_reference_scan.h"

namespace {

using nlpda::PhoneList;

// Runs a table of pronunciation texts through ScanPronunciation and through ScanFieldByField and
// requires the two phone lists to agree entry by entry. The table gives no expected phones; the
// plain reader's result is the expectation, so a new text needs only a line in the table. Repeated
// builds the long texts that fill a list to its limit of 256 phones and beyond. A null text is
// checked by itself, against an empty list.
std::string Repeated(const std::string &piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// The two counts are asserted first because the loops index both lists by the fast one's count. A
// failed ASSERT leaves only this helper, so the caller still goes on to its next text.
void ExpectSameLists(const PhoneList &fast, const PhoneList &reference, const std::string &pron) {
    ASSERT_EQ(fast.count, reference.count) << pron;
    ASSERT_EQ(fast.nucleus_count, reference.nucleus_count) << pron;
    EXPECT_EQ(fast.truncated, reference.truncated) << pron;
    for (size_t i = 0; i < fast.count; ++i) {
        EXPECT_EQ(fast.phones[i].row, reference.phones[i].row) << pron << " phone " << i;
        EXPECT_EQ(fast.phones[i].tone, reference.phones[i].tone) << pron << " phone " << i;
        EXPECT_EQ(fast.phones[i].stod, reference.phones[i].stod) << pron << " phone " << i;
        EXPECT_EQ(fast.phones[i].vowel, reference.phones[i].vowel) << pron << " phone " << i;
    }
    for (size_t i = 0; i < fast.nucleus_count; ++i) EXPECT_EQ(fast.nuclei[i], reference.nuclei[i]) << pron;
}

TEST(FieldScan, ShortFieldsReadAsFieldByField) {
    // "a\x7F" and "1" are separate literals because a hex escape takes in every hex digit after
    // it; joined, they would no longer be the byte 7F and a tone digit. In the text of 255 "t-"
    // and "n ! e", n is the 256th phone, the stød still marks it, and e no longer fits.
    const std::string kProns[] = {
        "",
        "   ",
        "a",
        "a1",
        "a2",
        "a0",
        "a5",
        "a9",
        "a12",
        "1",
        "12",
        "i:",
        "i:1",
        "i:5",
        "a:",
        "a:2",
        "SIL",
        "SIL1",
        "S",
        "S1",
        "S2 I L",
        "!",
        "!!",
        "a !",
        "a!",
        "!a",
        "a1!",
        "a1 !",
        "! a",
        "z",
        "z1",
        "a z i",
        "aa",
        "a1b",
        "ab1",
        ":",
        "\xC3\xA6",
        "a\xC3\xA6",
        "-a-|b\t\nc\r",
        "v E1 r ! k t C j C2 !",
        "a2 ! p r o p o1 !",
        "e n",
        "t e1 l !",
        "|a||i|",
        "a-1",
        "a 1",
        "a\x01",
        "a\x7F"
        "1",
        "e:0",
        "O:2 !",
        "x:1!",
        "i::",
        "i:12",
        "u:3",
        "i:a",
        "s:",
        "s:1",
        "S:",
        "z:",
        "a:-e:|o:\tc:1",
        "i:"
        "\xC3",
        "i:!",
        "a:1-",
        ":1",
        "!:",
        "a::1",
        "i:1 a:2 e: !",
        "\xC3:",
        "\xC3:1",
        "1:",
        "SIL:",
        "S:1 !",
        // One-symbol fields with every kind of byte after them.
        "t",
        "t ",
        " t",
        "t\n",
        "t-!",
        "t !",
        "t!",
        "t1",
        "t:",
        "tt",
        "t\xC3",
        "b d g",
        "S I L",
        "N-D|w",
        Repeated("t-", 255) + "n ! e",
        Repeated("t-", 256) + "!",
        Repeated("t", 1) + Repeated(" n", 257),
        std::string(31, 'a'),
        std::string(32, 'a'),
        std::string(30, 'a') + "1",
        std::string(31, 'a') + "2",
        // Past 256 phones the list is full: no phone, tone or stød mark after it counts.
        Repeated("a ", 256) + "i1 ! e",
        Repeated("a1 ", 255) + "i: ! u2 !",
        Repeated("t ", 300),
        Repeated("a", 1) + " " + Repeated("i2 ! ", 260),
    };
    for (const std::string &pron : kProns) {
        // Both lists and both class memos are new for each text, so nothing is carried over from
        // the text before, and neither reader can use a class the other has already asked for.
        PhoneList fast;
        PhoneList reference;
        nlpda::PhoneClasses fast_classes;
        nlpda::PhoneClasses reference_classes;
        nlpda::ScanPronunciation(pron.c_str(), fast, fast_classes);
        nlpda_test::ScanFieldByField(pron.c_str(), reference, reference_classes);
        ExpectSameLists(fast, reference, pron);
    }
}

TEST(FieldScan, ANullTextReadsNothing) {
    PhoneList list;
    nlpda::PhoneClasses classes;
    nlpda::ScanPronunciation(nullptr, list, classes);
    EXPECT_EQ(list.count, 0u);
    EXPECT_FALSE(list.truncated);
}

}  // namespace
