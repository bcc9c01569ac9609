// SPDX-License-Identifier: Apache-2.0
// The converter framework: dispatch by name, replacement, the say-as reader
// and cleanup; and the dictionary record.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <string>

namespace {

// Readers that show which one ran and what they were given.
int ReadFirst(const char *text, CStr out) {
    // The marker goes in ahead of the text, so the output alone shows which reader ran. The result
    // of the second append is handed back as the reader's own result.
    CStrAppend(out, "first:");
    return CStrAppend(out, text == nullptr ? "<null>" : text);
}

// Differs from ReadFirst in nothing but its marker, so a test that registers both can tell which
// of them a name led to.
int ReadSecond(const char *text, CStr out) {
    CStrAppend(out, "second:");
    return CStrAppend(out, text == nullptr ? "<null>" : text);
}

constexpr int kReaderError = -10;

// Writes nothing and reports through its result: 7 when text and out both arrive as null,
// kReaderError for any other pair.
int ReadOnlyNulls(const char *text, CStr out) { return text == nullptr && out == nullptr ? 7 : kReaderError; }

// Joins what it was given as type|text|sep1|sep2. The type comes first in the line although text
// is the first parameter, so swapped arguments show up in the output.
int ReadSayAs(const char *text, CStr out, const char *type, const char *sep1, const char *sep2) {
    // A std::string must not be built from a null pointer, so null is turned into a visible mark
    // before the parts are joined.
    const auto show = [](const char *s) { return s == nullptr ? std::string("<null>") : std::string(s); };
    const std::string line = show(type) + "|" + show(text) + "|" + show(sep1) + "|" + show(sep2);
    return CStrAppend(out, line.c_str());
}

// Gives each test a fresh converter and output buffer, and compares the live-block count from
// before their creation with the count after their release. A block that a test body leaves behind
// therefore fails that same test.
class ConverterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to be read before the two creations below; taken later, it would include their
        // blocks and the comparison in TearDown would not balance.
        live_before_ = nuv_live_blocks();
        converter_ = HConverter_create("da-DK");
        out_ = CStrCreate(256);
        ASSERT_NE(converter_, nullptr);
        ASSERT_NE(out_, nullptr);
    }
    void TearDown() override {
        // Turns the failure switch off even when an ASSERT left the test body early, so an armed
        // failure can't reach the next test.
        nuv_fail_allocation(0);
        HConverter_delete(converter_);
        CStrDestroy(out_);
        EXPECT_EQ(nuv_live_blocks(), live_before_);
    }
    std::string Out() const { return CStrStr(out_); }
    HConverter converter_ = nullptr;
    CStr out_ = nullptr;
    long live_before_ = 0;
};

TEST_F(ConverterTest, KeepsACopyOfItsTag) {
    // A writable array rather than a literal, because its first byte is changed after the
    // creation. A converter that kept the pointer would then answer "xa-DK".
    char tag[] = "da-DK";
    HConverter converter = HConverter_create(tag);
    ASSERT_NE(converter, nullptr);
    tag[0] = 'x';
    EXPECT_STREQ(HConverter_tag(converter), "da-DK");
    // The fixture releases only converter_, so this second converter must be deleted here or the
    // live-block check fails.
    HConverter_delete(converter);
    EXPECT_EQ(HConverter_create(nullptr), nullptr);
    EXPECT_EQ(HConverter_tag(nullptr), nullptr);
}

TEST_F(ConverterTest, DispatchesByName) {
    // "xn" is a prefix of "xnd" and is added first. A lookup that compared no further than the
    // registered name's length would run ReadFirst for "xnd" and give "first:12".
    ASSERT_EQ(HConverter_add(converter_, "xn", ReadFirst), 0);
    ASSERT_EQ(HConverter_add(converter_, "xnd", ReadSecond), 0);
    EXPECT_EQ(HConverter_read(converter_, "xnd", "12", out_), 0);
    EXPECT_EQ(Out(), "second:12");
    // The readers append, so without this cut the second read would leave "second:12first:3".
    CStrErase(out_, 0);
    EXPECT_EQ(HConverter_read(converter_, "xn", "3", out_), 0);
    EXPECT_EQ(Out(), "first:3");
}

TEST_F(ConverterTest, UnknownNameIsNotFound) {
    ASSERT_EQ(HConverter_add(converter_, "xn", ReadFirst), 0);
    // Near misses of "xn": one letter more, no letters, other case and a trailing space. The empty
    // output afterwards shows that no reader ran for them.
    for (const char *name : {"xnd", "", "XN", "xn "})
        EXPECT_EQ(HConverter_read(converter_, name, "1", out_), NUV_ERR_NOT_FOUND) << name;
    EXPECT_EQ(Out(), "");
}

TEST_F(ConverterTest, LaterEqualNameReplaces) {
    char name[] = "xord";
    ASSERT_EQ(HConverter_add(converter_, name, ReadFirst), 0);
    name[0] = 'y';  // the converter holds its own copy of the name
    ASSERT_EQ(HConverter_add(converter_, "xord", ReadSecond), 0);
    EXPECT_EQ(HConverter_read(converter_, "xord", "7", out_), 0);
    EXPECT_EQ(Out(), "second:7");
    // Had the converter kept the caller's pointer, its first entry would now be called "yord" and
    // this read would find it.
    EXPECT_EQ(HConverter_read(converter_, "yord", "7", out_), NUV_ERR_NOT_FOUND);
}

TEST_F(ConverterTest, PassesTextOutAndResultAsGiven) {
    ASSERT_EQ(HConverter_add(converter_, "nulls", ReadOnlyNulls), 0);
    ASSERT_EQ(HConverter_add(converter_, "first", ReadFirst), 0);
    // Null text and null out have to reach the reader untouched, and a result such as 7, neither 0
    // nor an error code of the library, has to come back unchanged.
    EXPECT_EQ(HConverter_read(converter_, "nulls", nullptr, nullptr), 7);
    EXPECT_EQ(HConverter_read(converter_, "nulls", "1", out_), kReaderError);
    EXPECT_EQ(HConverter_read(converter_, "first", nullptr, out_), 0);
    EXPECT_EQ(Out(), "first:<null>");
}

TEST_F(ConverterTest, RefusesNullArguments) {
    EXPECT_EQ(HConverter_add(nullptr, "xn", ReadFirst), NUV_ERR_FAIL);
    EXPECT_EQ(HConverter_add(converter_, nullptr, ReadFirst), NUV_ERR_FAIL);
    EXPECT_EQ(HConverter_add(converter_, "xn", nullptr), NUV_ERR_FAIL);
    // All arguments are valid here, so the not-found answer shows that none of the three refused
    // adds above registered "xn".
    EXPECT_EQ(HConverter_read(converter_, "xn", "1", out_), NUV_ERR_NOT_FOUND);
    EXPECT_EQ(HConverter_read(nullptr, "xn", "1", out_), NUV_ERR_FAIL);
    EXPECT_EQ(HConverter_read(converter_, nullptr, "1", out_), NUV_ERR_FAIL);
    EXPECT_EQ(HConverter_setSayAs(nullptr, ReadSayAs), NUV_ERR_FAIL);
    EXPECT_EQ(HConverter_sayAs(nullptr, "cardinal", "1", ",", ".", out_), NUV_ERR_FAIL);
    HConverter_delete(nullptr);
}

TEST_F(ConverterTest, SayAsRunsTheSayAsReader) {
    // With no say-as reader set, the answer is the same code as for an unknown name.
    EXPECT_EQ(HConverter_sayAs(converter_, "cardinal", "1", ",", ".", out_), NUV_ERR_NOT_FOUND);
    ASSERT_EQ(HConverter_setSayAs(converter_, ReadSayAs), 0);
    EXPECT_EQ(HConverter_sayAs(converter_, "cardinal", "-1,5", ",", nullptr, out_), 0);
    EXPECT_EQ(Out(), "cardinal|-1,5|,|<null>");
    // Null is accepted here, unlike in HConverter_add: it takes the reader away again, as the next
    // read shows.
    ASSERT_EQ(HConverter_setSayAs(converter_, nullptr), 0);
    EXPECT_EQ(HConverter_sayAs(converter_, "cardinal", "1", ",", ".", out_), NUV_ERR_NOT_FOUND);
}

TEST_F(ConverterTest, AddFailsCleanlyWithoutMemory) {
    nuv_fail_allocation(1);
    EXPECT_EQ(HConverter_add(converter_, "xn", ReadFirst), NUV_ERR_FAIL);
    nuv_fail_allocation(0);
    // The failed add must leave no half-made entry under the name; the add after it then succeeds
    // with the same arguments.
    EXPECT_EQ(HConverter_read(converter_, "xn", "1", out_), NUV_ERR_NOT_FOUND);
    EXPECT_EQ(HConverter_add(converter_, "xn", ReadFirst), 0);
    EXPECT_EQ(HConverter_read(converter_, "xn", "1", out_), 0);
}

TEST(ConverterCreate, FailsCleanlyWithoutMemory) {
    const long live_before = nuv_live_blocks();
    // With n = 1 the first allocation is refused; with n = 2 the first one has already succeeded
    // and must be given back, which the live-block count checks.
    for (unsigned long n = 1; n <= 2; ++n) {
        nuv_fail_allocation(n);
        EXPECT_EQ(HConverter_create("da-DK"), nullptr) << n;
        nuv_fail_allocation(0);
        EXPECT_EQ(nuv_live_blocks(), live_before) << n;
    }
}

TEST(ConverterDelete, FreesEveryReader) {
    const long live_before = nuv_live_blocks();
    HConverter converter = HConverter_create("da-DK");
    ASSERT_NE(converter, nullptr);
    // "xn" comes twice, so the final count also covers the replacement of an entry and not just
    // the release of distinct names.
    for (const char *name : {"xnd", "xn", "xord", "xmonth", "xn"})
        ASSERT_EQ(HConverter_add(converter, name, ReadFirst), 0);
    HConverter_setSayAs(converter, ReadSayAs);
    HConverter_delete(converter);
    EXPECT_EQ(nuv_live_blocks(), live_before);
}

TEST(Dictionary, KeepsItsParameter) {
    const long live_before = nuv_live_blocks();
    // Only the address matters: it is a known non-null pointer to compare with, and its value is
    // never read here.
    int parameter = 0;
    HNLPDIC dictionary = NLPDIC_Create(&parameter);
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(NLPDIC_Parameter(dictionary), &parameter);
    NLPDIC_Destroy(dictionary);
    HNLPDIC without = NLPDIC_Create(nullptr);
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(NLPDIC_Parameter(without), nullptr);
    NLPDIC_Destroy(without);
    NLPDIC_Destroy(nullptr);
    // A null dictionary and a dictionary made with a null parameter give the same answer, so a
    // null result does not tell the two apart.
    EXPECT_EQ(NLPDIC_Parameter(nullptr), nullptr);
    EXPECT_EQ(nuv_live_blocks(), live_before);
}

TEST(Dictionary, CreateFailsWithoutMemory) {
    const long live_before = nuv_live_blocks();
    nuv_fail_allocation(1);
    EXPECT_EQ(NLPDIC_Create(nullptr), nullptr);
    nuv_fail_allocation(0);
    EXPECT_EQ(nuv_live_blocks(), live_before);
}

}  // namespace
