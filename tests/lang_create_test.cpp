// SPDX-License-Identifier: Apache-2.0
// The factory and the teardown: what LangCreate makes and asks of the host,
// what Destroy and Release give back, and every allocation failing in turn.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "lang/charsets.h"
#include "lang/nlp_da.h"
#include "lang/teardown.h"

namespace {

// Checks LangCreate, Destroy and Release against a fake host. The host callbacks find a HostRecord
// through user_data and log there what they were asked, and the tests then compare that log with
// the Lang they got. Leaks show as a difference between nuv_live_blocks and the value noted in
// SetUp. Failures are set up with nuv_fail_allocation, whose argument counts allocations from that
// call on, with 0 switching it off. A second fixture skips the factory and fills a Lang by hand,
// so that the release loop can meet tables the factory does not make.
constexpr char kRules[] = "kbh\tKøbenhavn\n";

// What the fake host saw. Its HostContext points back at it through user_data.
struct HostRecord {
    int open_calls = 0;
    void *open_user_data = nullptr;
    int32_t open_arg2 = 0;
    int32_t open_arg3 = 0;
    // The lexicon id handed back to the factory. The default is not negative, so a plain Create
    // gets its interface.
    int32_t open_answer = 7;
    // Allocation count at the moment OpenLexicon is entered; CountAllocations turns it into the
    // interface's serial.
    unsigned long allocations_at_open = 0;
    int lookup_calls = 0;
    // Interfaces released through RecordingRelease, in call order; when
    // shrink_to is set, the first release lowers lang->interface_count to it.
    std::vector<LangInterface *> released;
    // Set by DestroyTableTest::NewLang. While it is null, RecordingRelease leaves every count
    // alone, whatever shrink_to says.
    Lang *lang = nullptr;
    // Negative means no shrinking.
    int32_t shrink_to = -1;
};

HostRecord *RecordOf(void *user_data) { return static_cast<HostRecord *>(user_data); }

int32_t RecordOpenLexicon(void *user_data, int32_t arg2, int32_t arg3) {
    HostRecord *record = RecordOf(user_data);
    record->allocations_at_open = nuv_allocation_count();
    ++record->open_calls;
    record->open_user_data = user_data;
    record->open_arg2 = arg2;
    record->open_arg3 = arg3;
    return record->open_answer;
}

// Counts calls so that TearDown can require that there were none.
int32_t RecordLookupPron(void *user_data, uint16_t, const char16_t *, char *, int32_t, int32_t, int32_t) {
    ++RecordOf(user_data)->lookup_calls;
    return 0;
}

// A Release slot that logs the interface (through its host) before freeing it.
int32_t RecordingRelease(LangInterface *iface) {
    // The record is reached through the interface, so this must come before the interface is freed
    // below.
    HostRecord *record = RecordOf(iface->host->user_data);
    record->released.push_back(iface);
    // Works once: shrink_to goes back to -1, so later releases leave the count as it is.
    if (record->shrink_to >= 0 && record->lang != nullptr) {
        record->lang->interface_count = record->shrink_to;
        record->shrink_to = -1;
    }
    // The slot owns the interface it is given; without this free the live-block checks would fail.
    nuv_free(iface);
    return 0;
}

// A string cannot be built from a null pointer, so null becomes a visible marker and a failed
// comparison prints it instead of crashing.
std::u16string Wide(const char16_t *s) { return s ? std::u16string(s) : std::u16string(u"<null>"); }

// What the replacer makes of text; "<null>" when it gives nothing back.
std::u16string Replaced(HReplacer replacer, const char16_t *text) {
    // The replacer's result belongs to the caller: it is copied into a string first and then given
    // back, which keeps the live-block count level.
    char16_t *out = HReplacer_apply(replacer, text);
    const std::u16string replaced = Wide(out);
    nuv_free(out);
    return replaced;
}

class LangCreateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Tests reset the record by assigning a new HostRecord to record_. Its address stays the
        // same, so this pointer remains good.
        host_.user_data = &record_;
        host_.LookupPron = RecordLookupPron;
        host_.reserved = nullptr;
        host_.OpenLexicon = RecordOpenLexicon;
        // The baseline for the leak checks, taken before the test body makes anything.
        live_at_start_ = nuv_live_blocks();
    }

    void TearDown() override {
        // A failure that was set but not reached would otherwise hit an allocation of a later
        // test.
        nuv_fail_allocation(0);
        EXPECT_EQ(record_.lookup_calls, 0) << "LookupPron is not the factory's business";
    }

    Lang *Create(const char *rules = kRules) { return LangCreate(&host_, &dict_param_, rules); }

    // Allocations a complete LangCreate makes, and the serial (counted from
    // the start of the call) of the one just before OpenLexicon: the interface.
    struct Counts {
        unsigned long total;
        unsigned long interface_serial;
    };
    // Runs one undisturbed creation and measures it. The host is a copy pointing at a local probe,
    // so record_ sees nothing of this run. It needs host_.OpenLexicon to be set, since the
    // interface's serial is read inside that call.
    Counts CountAllocations(const char *rules) {
        HostRecord probe;
        HostContext host = host_;
        host.user_data = &probe;
        const unsigned long before = nuv_allocation_count();
        Lang *lang = LangCreate(&host, &dict_param_, rules);
        const unsigned long total = nuv_allocation_count() - before;
        EXPECT_NE(lang, nullptr);
        nlpda::Destroy(lang);
        // Both numbers are relative to the start of the call, as nuv_fail_allocation expects. With
        // 10 allocations before and 15 when the lexicon is opened, the interface is number 5.
        return {total, probe.allocations_at_open - before};
    }

    // The block comes zeroed, so slots not set here are null. The host must be set because
    // RecordingRelease finds its record through it.
    LangInterface *NewInterface() {
        auto *iface = static_cast<LangInterface *>(nuv_safe_calloc(sizeof(LangInterface)));
        iface->Release = RecordingRelease;
        iface->host = &host_;
        return iface;
    }

    HostRecord record_;
    HostContext host_{};
    int dict_param_ = 0;
    long live_at_start_ = 0;
};

TEST_F(LangCreateTest, CompleteCreationFillsTheLang) {
    Lang *lang = Create();
    ASSERT_NE(lang, nullptr);
    EXPECT_NE(lang->Destroy, nullptr);
    EXPECT_EQ(Wide(lang->lang_code), u"da");
    EXPECT_EQ(lang->interface_count, 1);
    EXPECT_NE(lang->interfaces[0], nullptr);
    for (int i = 1; i < NLPDA_MAX_INTERFACES; ++i) EXPECT_EQ(lang->interfaces[i], nullptr) << "entry " << i;
    ASSERT_NE(lang->dictionary, nullptr);
    // The dictionary hands back the very pointer given to LangCreate, compared by address.
    EXPECT_EQ(NLPDIC_Parameter(lang->dictionary), &dict_param_);
    ASSERT_NE(lang->converter, nullptr);
    EXPECT_EQ(std::string(HConverter_tag(lang->converter)), "da-DK");
    EXPECT_NE(lang->replacer, nullptr);
    EXPECT_EQ(lang->Destroy(lang), 0);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

TEST_F(LangCreateTest, CompleteCreationFillsEveryInterfaceSlot) {
    // Differs from the record's default of 7, so the lexicon_id check below proves that the host's
    // answer was stored.
    record_.open_answer = 42;
    Lang *lang = Create();
    ASSERT_NE(lang, nullptr);
    ASSERT_EQ(lang->interface_count, 1);
    const LangInterface *iface = lang->interfaces[0];
    ASSERT_NE(iface, nullptr);
    EXPECT_NE(iface->Release, nullptr);
    EXPECT_EQ(iface->GetLegalLen, &DA_GetLegalLen);
    EXPECT_EQ(iface->GetToken, &DA_GetToken);
    EXPECT_EQ(iface->Token2Word, &DA_Token2Word);
    EXPECT_EQ(iface->Word2Phrase, &DA_Word2Phrase);
    EXPECT_EQ(iface->Word2Phone, &DA_Word2Phone);
    EXPECT_EQ(Wide(iface->punct_chars), nlpda::kPunctChars);
    EXPECT_EQ(Wide(iface->open_punct_chars), nlpda::kOpenPunctChars);
    EXPECT_EQ(Wide(iface->long_break_chars), nlpda::kLongBreakChars);
    EXPECT_EQ(Wide(iface->digit_chars), nlpda::kDigitChars);
    EXPECT_EQ(Wide(iface->space_chars), nlpda::kSpaceChars);
    EXPECT_EQ(Wide(iface->currency_chars), nlpda::kCurrencyChars);
    EXPECT_EQ(iface->host, &host_);
    EXPECT_EQ(iface->lexicon_id, 42);
    EXPECT_EQ(Wide(iface->lang_tag), u"da-DK");
    // The interface shares the Lang's three handles rather than having its own, so they must
    // outlive it.
    EXPECT_EQ(iface->dictionary, lang->dictionary);
    EXPECT_EQ(iface->replacer, lang->replacer);
    EXPECT_EQ(iface->converter, lang->converter);
    nlpda::Destroy(lang);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

TEST_F(LangCreateTest, OpensTheLexiconOnceWithUserDataEighteenAndEighteenOhOne) {
    Lang *lang = Create();
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(record_.open_calls, 1);
    EXPECT_EQ(record_.open_user_data, &record_);
    EXPECT_EQ(record_.open_arg2, 18);
    EXPECT_EQ(record_.open_arg3, 1801);
    nlpda::Destroy(lang);
    EXPECT_EQ(record_.open_calls, 1) << "Destroy does not call the host";
}

// Zero is the boundary: it counts as an opened lexicon, while the next test shows that -1 does
// not.
TEST_F(LangCreateTest, LexiconIdZeroIsValid) {
    record_.open_answer = 0;
    Lang *lang = Create();
    ASSERT_NE(lang, nullptr);
    ASSERT_EQ(lang->interface_count, 1);
    EXPECT_EQ(lang->interfaces[0]->lexicon_id, 0);
    EXPECT_EQ(lang->interfaces[0]->GetLegalLen, &DA_GetLegalLen);
    nlpda::Destroy(lang);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

// The interface is allocated before the host is asked, so a refusal has to free it again; the
// live-block check would show it if it stayed. The Lang itself and its three handles survive the
// refusal.
TEST_F(LangCreateTest, NegativeLexiconIdLeavesAnEmptyLang) {
    for (int32_t answer : {-1, -2, INT32_MIN}) {
        record_ = HostRecord{};
        record_.open_answer = answer;
        Lang *lang = Create();
        ASSERT_NE(lang, nullptr) << answer;
        EXPECT_EQ(record_.open_calls, 1) << answer;
        EXPECT_EQ(lang->interface_count, 0) << answer;
        for (int i = 0; i < NLPDA_MAX_INTERFACES; ++i) EXPECT_EQ(lang->interfaces[i], nullptr) << answer;
        EXPECT_NE(lang->dictionary, nullptr) << answer;
        EXPECT_NE(lang->converter, nullptr) << answer;
        EXPECT_NE(lang->replacer, nullptr) << answer;
        EXPECT_EQ(lang->Destroy(lang), 0);
        EXPECT_EQ(nuv_live_blocks(), live_at_start_) << answer;
    }
}

// A missing callback ends like a refused lexicon: a Lang with no interfaces, not a null one.
TEST_F(LangCreateTest, HostWithoutOpenLexiconLeavesAnEmptyLang) {
    host_.OpenLexicon = nullptr;
    Lang *lang = Create();
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(lang->interface_count, 0);
    EXPECT_EQ(lang->interfaces[0], nullptr);
    nlpda::Destroy(lang);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

TEST_F(LangCreateTest, RulesAreLoadedIntoTheReplacer) {
    Lang *lang = Create();
    ASSERT_NE(lang, nullptr);
    ASSERT_NE(lang->replacer, nullptr);
    // The rule is narrow UTF-8 and the text is 16-bit, so this also covers the conversion of a
    // non-ASCII letter. The words around the match stay as they were.
    EXPECT_EQ(Replaced(lang->replacer, u"til kbh i dag"), u"til K\u00F8benhavn i dag");
    nlpda::Destroy(lang);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

// The rule set is taken up to its terminator: a last rule without a line end counts.
TEST_F(LangCreateTest, TheWholeRuleSetIsLoaded) {
    Lang *lang = Create("a\tb\nkbh\tKBH");
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(Replaced(lang->replacer, u"a kbh"), u"b KBH");
    nlpda::Destroy(lang);
}

// Null means no replacer at all, and creation still completes; the empty string in the next test
// does make one.
TEST_F(LangCreateTest, NullRulesMakeNoReplacer) {
    Lang *lang = Create(nullptr);
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(lang->replacer, nullptr);
    ASSERT_EQ(lang->interface_count, 1);
    EXPECT_EQ(lang->interfaces[0]->replacer, nullptr);
    EXPECT_NE(lang->dictionary, nullptr);
    EXPECT_NE(lang->converter, nullptr);
    nlpda::Destroy(lang);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

TEST_F(LangCreateTest, EmptyRulesMakeAReplacerWithoutRules) {
    Lang *lang = Create("");
    ASSERT_NE(lang, nullptr);
    ASSERT_NE(lang->replacer, nullptr);
    EXPECT_EQ(lang->interfaces[0]->replacer, lang->replacer);
    // With no rules the text comes back unchanged, not as null.
    EXPECT_EQ(Replaced(lang->replacer, u"kbh"), u"kbh");
    nlpda::Destroy(lang);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

TEST_F(LangCreateTest, NullHostGivesNullWithoutAllocating) {
    const unsigned long before = nuv_allocation_count();
    EXPECT_EQ(LangCreate(nullptr, &dict_param_, kRules), nullptr);
    EXPECT_EQ(nuv_allocation_count(), before);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

// The Lang is the first allocation: when it fails nothing else is made.
TEST_F(LangCreateTest, LangAllocationFailureGivesNullAndCallsNoHost) {
    const unsigned long before = nuv_allocation_count();
    nuv_fail_allocation(1);
    EXPECT_EQ(Create(), nullptr);
    // A failed attempt is counted too, so a rise of exactly one shows that nothing was tried after
    // the Lang.
    EXPECT_EQ(nuv_allocation_count(), before + 1);
    EXPECT_EQ(record_.open_calls, 0);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

TEST_F(LangCreateTest, InterfaceAllocationFailureCallsNoHost) {
    // The cast gives the braced list one element type; a bare nullptr beside the two strings would
    // not let it be deduced.
    for (const char *rules : {static_cast<const char *>(nullptr), "", kRules}) {
        const Counts counts = CountAllocations(rules);
        ASSERT_GT(counts.interface_serial, 1u);
        // Failing this serial therefore touches the interface alone, and the handles checked below
        // must all be there.
        ASSERT_EQ(counts.interface_serial, counts.total) << "the interface is the last allocation";
        record_ = HostRecord{};
        nuv_fail_allocation(counts.interface_serial);
        Lang *lang = Create(rules);
        ASSERT_NE(lang, nullptr);
        EXPECT_EQ(record_.open_calls, 0);
        EXPECT_EQ(lang->interface_count, 0);
        EXPECT_EQ(lang->interfaces[0], nullptr);
        EXPECT_NE(lang->dictionary, nullptr);
        EXPECT_NE(lang->converter, nullptr);
        EXPECT_EQ(lang->replacer != nullptr, rules != nullptr);
        nlpda::Destroy(lang);
        EXPECT_EQ(nuv_live_blocks(), live_at_start_);
    }
}

// Where the first null lands when allocation n fails. Its order over n shows
// the order of creation: Lang, dictionary, converter, replacer, interface.
enum class Missing { kLang, kDictionary, kConverter, kReplacer, kInterface, kNothing };

// Tests the parts in creation order and stops at the first gap. The caller says whether rules were
// given, because a null replacer is normal without them.
Missing FirstMissing(const Lang *lang, bool with_rules) {
    if (lang == nullptr) return Missing::kLang;
    if (lang->dictionary == nullptr) return Missing::kDictionary;
    if (lang->converter == nullptr) return Missing::kConverter;
    if (with_rules && lang->replacer == nullptr) return Missing::kReplacer;
    if (lang->interface_count == 0) return Missing::kInterface;
    return Missing::kNothing;
}

TEST_F(LangCreateTest, EachAllocationFailingInTurn) {
    for (const char *rules : {static_cast<const char *>(nullptr), "", kRules}) {
        const bool with_rules = rules != nullptr;
        const Counts counts = CountAllocations(rules);
        std::vector<Missing> order;
        // One round more than there are allocations: with a total of 5, round 6 fails nothing
        // during creation and must give a complete Lang.
        for (unsigned long n = 1; n <= counts.total + 1; ++n) {
            SCOPED_TRACE("rules " + std::string(rules ? rules : "<null>") + ", allocation " + std::to_string(n));
            record_ = HostRecord{};
            nuv_fail_allocation(n);
            Lang *lang = Create(rules);
            // Switched off right after creation, so a failure not yet used up cannot strike in the
            // teardown.
            nuv_fail_allocation(0);
            const Missing missing = FirstMissing(lang, with_rules);
            // Rounds that lose no part are left out, so order holds failures alone.
            if (missing != Missing::kNothing) order.push_back(missing);
            if (lang != nullptr) {
                EXPECT_TRUE(lang->interface_count == 0 || lang->interface_count == 1);
                // A lost dictionary, converter or replacer does not stop creation: the host is
                // still asked once. Without an interface there is nothing to open a lexicon for.
                EXPECT_EQ(record_.open_calls, missing == Missing::kInterface ? 0 : 1);
                if (lang->interface_count == 1) {
                    const LangInterface *iface = lang->interfaces[0];
                    // Holds for a lost handle as well: the interface then carries the same null as
                    // the Lang.
                    EXPECT_EQ(iface->dictionary, lang->dictionary);
                    EXPECT_EQ(iface->replacer, lang->replacer);
                    EXPECT_EQ(iface->converter, lang->converter);
                }
            } else {
                EXPECT_EQ(record_.open_calls, 0);
            }
            // Takes whatever creation left, from a null Lang to a complete one.
            EXPECT_EQ(nlpda::Destroy(lang), 0);
            EXPECT_EQ(nuv_live_blocks(), live_at_start_);
        }
        SCOPED_TRACE("rules " + std::string(rules ? rules : "<null>"));
        // Stops here when nothing was recorded, since front and back need an element.
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order.front(), Missing::kLang);
        EXPECT_EQ(order.back(), Missing::kInterface);
        // The enumerators compare in the order they are declared. Neighbours may be equal, because
        // one part may make several allocations.
        for (size_t i = 1; i < order.size(); ++i) EXPECT_LE(order[i - 1], order[i]) << "at failure " << i;
        const auto seen = [&order](Missing m) { return std::find(order.begin(), order.end(), m) != order.end(); };
        EXPECT_TRUE(seen(Missing::kDictionary));
        EXPECT_TRUE(seen(Missing::kConverter));
        // An empty rule string counts as rules here, so its replacer must show up among the losses
        // too.
        EXPECT_EQ(seen(Missing::kReplacer), with_rules);
    }
}

TEST_F(LangCreateTest, DestroyNullDoesNothing) {
    const unsigned long before = nuv_allocation_count();
    EXPECT_EQ(nlpda::Destroy(nullptr), 0);
    EXPECT_EQ(nuv_allocation_count(), before);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

TEST_F(LangCreateTest, ReleaseFreesTheInterfaceAndNothingElse) {
    EXPECT_EQ(nlpda::Release(nullptr), 0);
    Lang *lang = Create();
    ASSERT_NE(lang, nullptr);
    LangInterface *iface = lang->interfaces[0];
    ASSERT_NE(iface, nullptr);
    const long live = nuv_live_blocks();
    EXPECT_EQ(iface->Release(nullptr), 0);
    EXPECT_EQ(nuv_live_blocks(), live);
    EXPECT_EQ(iface->Release(iface), 0);
    // Exactly one block is gone, and the converter and dictionary still answer below.
    EXPECT_EQ(nuv_live_blocks(), live - 1);
    EXPECT_EQ(std::string(HConverter_tag(lang->converter)), "da-DK");
    EXPECT_EQ(NLPDIC_Parameter(lang->dictionary), &dict_param_);
    // Release does not clear the Lang's table, so the entry and count are reset by hand; otherwise
    // Destroy would release the freed interface a second time.
    lang->interfaces[0] = nullptr;
    lang->interface_count = 0;
    nlpda::Destroy(lang);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

// Destroy goes through each interface's own Release slot.
TEST_F(LangCreateTest, DestroyReleasesThroughTheInterfaceSlot) {
    Lang *lang = Create();
    ASSERT_NE(lang, nullptr);
    LangInterface *iface = lang->interfaces[0];
    iface->Release = RecordingRelease;
    EXPECT_EQ(nlpda::Destroy(lang), 0);
    EXPECT_EQ(record_.released, std::vector<LangInterface *>{iface});
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

// A Lang put together by hand, without handles, to drive the release loop.
class DestroyTableTest : public LangCreateTest {
  protected:
    // Zeroed, so the handles and the Destroy slot are null, and the tests call nlpda::Destroy
    // directly. Destroy frees this block, so it must come from the nuv allocator.
    Lang *NewLang() {
        auto *lang = static_cast<Lang *>(nuv_safe_calloc(sizeof(Lang)));
        record_.lang = lang;
        return lang;
    }
};

TEST_F(DestroyTableTest, ReleasesEveryInterfaceInOrder) {
    Lang *lang = NewLang();
    std::vector<LangInterface *> made;
    // Each pointer goes into the table and the vector at once; the vector outlives the Lang and
    // gives the expected order.
    for (int i = 0; i < 3; ++i) made.push_back(lang->interfaces[i] = NewInterface());
    lang->interface_count = 3;
    EXPECT_EQ(nlpda::Destroy(lang), 0);
    EXPECT_EQ(record_.released, made);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

// The first release lowers the count from 3 to 1, so the loop must stop before entry 1. A loop
// that had saved the count at the start would release all three.
TEST_F(DestroyTableTest, ReadsTheCountAfterEveryRelease) {
    Lang *lang = NewLang();
    for (int i = 0; i < 3; ++i) lang->interfaces[i] = NewInterface();
    // Kept aside because the table is gone after Destroy, and the two interfaces it did not reach
    // are freed by the test.
    LangInterface *first = lang->interfaces[0];
    LangInterface *second = lang->interfaces[1];
    LangInterface *third = lang->interfaces[2];
    lang->interface_count = 3;
    record_.shrink_to = 1;
    EXPECT_EQ(nlpda::Destroy(lang), 0);
    EXPECT_EQ(record_.released, std::vector<LangInterface *>{first});
    nuv_free(second);
    nuv_free(third);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

TEST_F(DestroyTableTest, ACountBeyondTheTableStopsAtItsEnd) {
    Lang *lang = NewLang();
    for (auto &entry : lang->interfaces) entry = NewInterface();
    // The table is full, so a loop trusting this count would read four entries past its end.
    lang->interface_count = NLPDA_MAX_INTERFACES + 4;
    EXPECT_EQ(nlpda::Destroy(lang), 0);
    EXPECT_EQ(record_.released.size(), static_cast<size_t>(NLPDA_MAX_INTERFACES));
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

// A gap or an interface without a Release slot does not end the loop: entry 2 is still released
// after the null entry 1. Destroy does not free the slotless interface itself, so the test does.
TEST_F(DestroyTableTest, EmptyEntriesAndMissingSlotsArePassedOver) {
    Lang *lang = NewLang();
    lang->interfaces[0] = NewInterface();
    lang->interfaces[1] = nullptr;
    lang->interfaces[2] = NewInterface();
    LangInterface *slotless = lang->interfaces[3] = NewInterface();
    slotless->Release = nullptr;
    LangInterface *first = lang->interfaces[0];
    LangInterface *third = lang->interfaces[2];
    lang->interface_count = 4;
    EXPECT_EQ(nlpda::Destroy(lang), 0);
    EXPECT_EQ(record_.released, (std::vector<LangInterface *>{first, third}));
    nuv_free(slotless);
    EXPECT_EQ(nuv_live_blocks(), live_at_start_);
}

}  // namespace
