// SPDX-License-Identifier: Apache-2.0
// Every allocation of a whole module life fails in turn: LangCreate, the
// number readers reached through the converter, the three tree steps and
// Destroy. A clean run counts the allocations and records what each part
// gave; run n then fails allocation n and must neither crash nor leak, must
// really have met the failure, and must give what that failure allows: the
// part that lost its memory degrades as documented, every other part gives
// exactly the clean answer.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "lang/lang.h"
#include "lang/nlp_da.h"
#include "reliability_fixture.h"
#include "tree_fixture.h"

namespace {

using reliability::FakeHost;
using reliability::ImageFilter;
using reliability::TreeImage;

constexpr char kRules[] = "kbh\tKøbenhavn\nkl.\tklokken\n";
constexpr int kNotCalled = 1;  // no reader or step answers this: the call was not made

// What a reader call allocates, and so what a failure there can hit. The
// outputs of the first two kinds are made roomy enough never to grow.
enum class Allocates {
    WorkStrings,  // the reader's own work strings
    Nothing,      // the reader needs no memory of its own
    Output,       // the output starts at one byte, and the reader's appends grow it
};

struct ReaderCall {
    const char *name;         // a named reader, or null for the say-as reader
    const char *say_as_type;  // the say-as type when name is null
    const char *text;
    const char *before;  // what the output holds before the call
    Allocates allocates;
};

constexpr size_t kRoomyCapacity = 4096;

constexpr ReaderCall kReaderCalls[] = {
    {"xn", nullptr, "1.234.567", "", Allocates::WorkStrings},
    {"xn", nullptr, "0001234567890123456", "abc ", Allocates::WorkStrings},
    {"xord", nullptr, "2500000", "den", Allocates::WorkStrings},
    {"xnd", nullptr, "2024", "", Allocates::Nothing},
    {"xmonth", nullptr, "03", "", Allocates::Nothing},
    {nullptr, "cardinal", "-1.234,05", "ca.", Allocates::WorkStrings},
    {nullptr, "cardinal", "12x", "", Allocates::WorkStrings},
    {nullptr, "ordinal", "101", "", Allocates::WorkStrings},
    {nullptr, "digits", "907", "", Allocates::Nothing},
    {nullptr, "characters", "A1 b", "xyz", Allocates::Output},
};
constexpr size_t kReaderCount = std::size(kReaderCalls);

enum Step { kToken2Word, kWord2Phrase, kWord2Phone, kStepCount };
constexpr const char *kStepNames[kStepCount] = {"Token2Word", "Word2Phrase", "Word2Phone"};
// Token2Word and Word2Phone add items, so their walks always reach the tree's
// allocations. Word2Phrase only sets features, whose short and common values
// the tree keeps without copying: it allocates only when an arena chunk
// happens to run out under it, which the per-step sweep covers.
constexpr bool kStepAlwaysAllocates[kStepCount] = {true, false, true};

// One module life, with the allocation count (from the start of LangCreate)
// at the end of each part.
struct Life {
    unsigned long made = 0;  // allocations made during the whole life
    long leaked = 0;         // blocks left once everything is released

    bool lang_made = false;
    int32_t interface_count = -1;
    int null_handles = 0;
    bool interface_copies_handles = true;
    int open_calls = 0;
    unsigned long created = 0;              // at the end of LangCreate
    unsigned long allocations_at_open = 0;  // when the host was asked to open its lexicon

    std::array<int, kReaderCount> reader_results{};
    std::array<std::string, kReaderCount> reader_outputs;
    std::array<unsigned long, kReaderCount> after_reader{};

    std::array<int, kStepCount> step_results{};
    std::array<unsigned long, kStepCount> after_step{};
    unsigned long destroyed = 0;

    std::string host_tree;  // the utterance as the host built it
    std::string tree;       // the utterance after the steps
    // The untagged items that hold something, as the host built them and
    // after the steps: the module makes no such item, not even when the tree
    // can make an item but not tag it (that one stays empty).
    std::string host_untagged;
    std::string untagged;
    // Without syllables and the empty items a failure may leave.
    std::string tree_without_syllables;
    std::string tree_without_phrase_marks;
    size_t tree_items = 0;
};

struct Config {
    const char *label;
    const char *rules;
    int copies;
};

void PrintTo(const Config &config, std::ostream *os) { *os << config.label; }

unsigned long Since(unsigned long start) { return nuv_allocation_count() - start; }

size_t CountItems(Item root) {
    size_t items = 0;
    for (Item item = root; item != nullptr; item = utt_walk_next(item, root, 1)) ++items;
    return items;
}

int CountNullHandles(const Lang *lang) {
    return (lang->dictionary == nullptr) + (lang->converter == nullptr) + (lang->replacer == nullptr);
}

bool InterfaceCopiesHandles(const Lang *lang) {
    if (lang->interface_count == 0) return true;
    const LangInterface *iface = lang->interfaces[0];
    return iface->dictionary == lang->dictionary && iface->converter == lang->converter &&
           iface->replacer == lang->replacer;
}

int CallReader(HConverter converter, const ReaderCall &call, CStr out) {
    if (call.name != nullptr) return HConverter_read(converter, call.name, call.text, out);
    return HConverter_sayAs(converter, call.say_as_type, call.text, nullptr, nullptr, out);
}

// The outputs of the reader calls, made and filled before the life starts.
struct Outputs {
    std::array<CStr, kReaderCount> strings{};
    Outputs() {
        for (size_t i = 0; i < kReaderCount; ++i) {
            const ReaderCall &call = kReaderCalls[i];
            strings[i] = CStrCreate(call.allocates == Allocates::Output ? 1 : kRoomyCapacity);
            CStrAppend(strings[i], call.before);
        }
    }
    ~Outputs() {
        for (CStr s : strings) CStrDestroy(s);
    }
    Outputs(const Outputs &) = delete;
    Outputs &operator=(const Outputs &) = delete;
};

void RunReaders(const Lang *lang, Outputs &outputs, unsigned long start, Life &life) {
    for (size_t i = 0; i < kReaderCount; ++i) {
        life.reader_results[i] = CallReader(lang->converter, kReaderCalls[i], outputs.strings[i]);
        life.after_reader[i] = Since(start);
    }
}

void RunSteps(LangInterface *iface, Item root, unsigned long start, Life &life) {
    life.step_results[kToken2Word] = iface->Token2Word(iface, root);
    life.after_step[kToken2Word] = Since(start);
    life.step_results[kWord2Phrase] = iface->Word2Phrase(iface, root);
    life.after_step[kWord2Phrase] = Since(start);
    life.step_results[kWord2Phone] = iface->Word2Phone(iface, root);
    life.after_step[kWord2Phone] = Since(start);
}

void RecordLang(const Lang *lang, Life &life) {
    life.lang_made = lang != nullptr;
    if (lang == nullptr) return;
    life.interface_count = lang->interface_count;
    life.null_handles = CountNullHandles(lang);
    life.interface_copies_handles = InterfaceCopiesHandles(lang);
}

constexpr ImageFilter kUntaggedWithContent{.empty_items = true, .tagged_items = true};

void RecordTree(Item root, Life &life) {
    life.tree = TreeImage(root);
    life.untagged = TreeImage(root, kUntaggedWithContent);
    life.tree_without_syllables = TreeImage(root, ImageFilter{.syllables = true, .empty_items = true});
    life.tree_without_phrase_marks = TreeImage(root, ImageFilter{.phrase_marks = true});
    life.tree_items = CountItems(root);
}

// Lives one module with allocation fail_at (counted from the start of
// LangCreate) failing; 0 fails none. The utterance and the outputs are the
// host's and are made before the count starts.
Life LiveOnce(const Config &config, unsigned long fail_at) {
    Life life;
    life.reader_results.fill(kNotCalled);
    life.step_results.fill(kNotCalled);
    const long live_before = nuv_live_blocks();
    {
        FakeHost host;
        nlpda_test::Utterance utterance;
        LangInterface builder = nlpda_test::TestInterface();
        reliability::BuildUtterance(&builder, utterance.root(), config.copies);
        life.host_tree = TreeImage(utterance.root());
        life.host_untagged = TreeImage(utterance.root(), kUntaggedWithContent);
        Outputs outputs;
        int dict_param = 0;

        const unsigned long start = nuv_allocation_count();
        nuv_fail_allocation(fail_at);
        Lang *lang = LangCreate(host.context(), &dict_param, config.rules);
        life.created = Since(start);
        RecordLang(lang, life);
        if (lang != nullptr) {
            RunReaders(lang, outputs, start, life);
            if (lang->interface_count > 0) RunSteps(lang->interfaces[0], utterance.root(), start, life);
            lang->Destroy(lang);
        }
        life.destroyed = Since(start);
        life.made = Since(start);
        nuv_fail_allocation(0);

        life.open_calls = host.open_calls();
        if (life.open_calls > 0) life.allocations_at_open = host.allocations_at_open() - start;
        for (size_t i = 0; i < kReaderCount; ++i) life.reader_outputs[i] = CStrStr(outputs.strings[i]);
        RecordTree(utterance.root(), life);
    }
    life.leaked = nuv_live_blocks() - live_before;
    return life;
}

// Where allocation n of the clean life falls.
enum class Part { Create, Reader, Step, Destroy };

struct Place {
    Part part;
    size_t index;  // the reader or the step
};

Place PlaceOf(const Life &clean, unsigned long n) {
    if (n <= clean.created) return {Part::Create, 0};
    for (size_t i = 0; i < kReaderCount; ++i)
        if (n <= clean.after_reader[i]) return {Part::Reader, i};
    for (size_t s = 0; s < kStepCount; ++s)
        if (n <= clean.after_step[s]) return {Part::Step, s};
    return {Part::Destroy, 0};
}

std::string Describe(Place place) {
    switch (place.part) {
        case Part::Create:
            return "LangCreate";
        case Part::Reader: {
            const ReaderCall &call = kReaderCalls[place.index];
            return std::string("reader ") + (call.name ? call.name : call.say_as_type) + " on \"" + call.text + "\"";
        }
        case Part::Step:
            return kStepNames[place.index];
        case Part::Destroy:
            return "Destroy";
    }
    return "?";
}

bool IsConverterRefusal(int result) { return result == NUV_ERR_FAIL || result == NUV_ERR_NOT_FOUND; }

void ExpectReaderAsClean(const Life &clean, const Life &failed, size_t i) {
    EXPECT_EQ(failed.reader_results[i], clean.reader_results[i]) << "reader call " << i;
    EXPECT_EQ(failed.reader_outputs[i], clean.reader_outputs[i]) << "reader call " << i;
}

void ExpectReadersAsClean(const Life &clean, const Life &failed) {
    for (size_t i = 0; i < kReaderCount; ++i) ExpectReaderAsClean(clean, failed, i);
}

void ExpectStepsAsClean(const Life &clean, const Life &failed) {
    EXPECT_EQ(failed.step_results, clean.step_results);
    EXPECT_EQ(failed.tree, clean.tree);
}

// A converter that lost a reader (or was not made) refuses the call and
// leaves the output alone; one that has the reader answers as in the clean life.
void ExpectReadersOfADamagedConverter(const Life &clean, const Life &failed) {
    for (size_t i = 0; i < kReaderCount; ++i) {
        if (failed.reader_results[i] == clean.reader_results[i]) {
            EXPECT_EQ(failed.reader_outputs[i], clean.reader_outputs[i]) << "reader call " << i;
            continue;
        }
        EXPECT_TRUE(IsConverterRefusal(failed.reader_results[i]))
            << "reader call " << i << " gave " << failed.reader_results[i];
        EXPECT_EQ(failed.reader_outputs[i], kReaderCalls[i].before) << "reader call " << i;
    }
}

void ExpectCreateFailure(const Life &clean, const Life &failed, unsigned long n) {
    if (n == 1) {
        // The Lang itself: nothing is made and the host is not asked.
        EXPECT_FALSE(failed.lang_made);
        EXPECT_EQ(failed.open_calls, 0);
        EXPECT_EQ(failed.made, 1u);
        EXPECT_EQ(failed.tree, failed.host_tree);
        for (size_t i = 0; i < kReaderCount; ++i) EXPECT_EQ(failed.reader_outputs[i], kReaderCalls[i].before);
        return;
    }
    ASSERT_TRUE(failed.lang_made);
    if (n == clean.allocations_at_open) {
        // The interface, the last allocation before the host opens its
        // lexicon: an empty Lang whose three handles live, and no host call.
        EXPECT_EQ(failed.interface_count, 0);
        EXPECT_EQ(failed.open_calls, 0);
        EXPECT_EQ(failed.null_handles, clean.null_handles);
        EXPECT_EQ(failed.tree, failed.host_tree);
        ExpectReadersAsClean(clean, failed);
        return;
    }
    // A handle's allocation: a complete Lang that lost at most that handle.
    EXPECT_EQ(failed.interface_count, 1);
    EXPECT_EQ(failed.open_calls, 1);
    EXPECT_LE(failed.null_handles, clean.null_handles + 1);
    EXPECT_TRUE(failed.interface_copies_handles);
    ExpectReadersOfADamagedConverter(clean, failed);
    ExpectStepsAsClean(clean, failed);
}

// A reader that cannot make a work string answers -9 and leaves its output
// as it was; one whose appends cannot grow the output stops at the first,
// answers with its result and keeps what it wrote before it.
void ExpectReaderFailure(const Life &clean, const Life &failed, size_t reader) {
    for (size_t i = 0; i < kReaderCount; ++i) {
        if (i != reader) {
            ExpectReaderAsClean(clean, failed, i);
            continue;
        }
        const ReaderCall &call = kReaderCalls[i];
        if (call.allocates == Allocates::Nothing) {
            ADD_FAILURE() << "reader call " << i << " allocated";
        } else if (call.allocates == Allocates::WorkStrings) {
            EXPECT_EQ(failed.reader_results[i], -9);
            EXPECT_EQ(failed.reader_outputs[i], call.before);
        } else {
            EXPECT_EQ(failed.reader_results[i], NUV_ERR_FAIL);
            const std::string &full = clean.reader_outputs[i];
            EXPECT_LT(failed.reader_outputs[i].size(), full.size());
            EXPECT_EQ(full.compare(0, failed.reader_outputs[i].size(), failed.reader_outputs[i]), 0)
                << "not a beginning of \"" << full << "\": \"" << failed.reader_outputs[i] << "\"";
        }
    }
    ExpectStepsAsClean(clean, failed);
}

// A step that loses memory still answers 0, and every later step runs on
// what it left. What a later step writes does not depend on what an earlier
// one lost, and a step never damages what the steps before it wrote.
void ExpectStepFailure(const Life &clean, const Life &failed, size_t step) {
    ExpectReadersAsClean(clean, failed);
    for (size_t s = 0; s < kStepCount; ++s) EXPECT_EQ(failed.step_results[s], 0) << kStepNames[s];
    EXPECT_LE(failed.tree_items, clean.tree_items);
    if (step == kWord2Phrase) {
        EXPECT_EQ(failed.tree_without_phrase_marks, clean.tree_without_phrase_marks);
    }
    if (step == kWord2Phone) {
        EXPECT_EQ(failed.tree_without_syllables, clean.tree_without_syllables);
    }
}

void ExpectFailureOutcome(const Life &clean, const Life &failed, unsigned long n) {
    EXPECT_EQ(failed.untagged, failed.host_untagged) << "an untagged item holds what the module wrote";
    const Place place = PlaceOf(clean, n);
    switch (place.part) {
        case Part::Create:
            ExpectCreateFailure(clean, failed, n);
            break;
        case Part::Reader:
            ExpectReaderFailure(clean, failed, place.index);
            break;
        case Part::Step:
            ExpectStepFailure(clean, failed, place.index);
            break;
        case Part::Destroy:
            ADD_FAILURE() << "Destroy allocated";
            break;
    }
}

const Config kConfigs[] = {
    {"with_rules", kRules, 1},
    {"without_rules", nullptr, 1},
    // Larger trees move the points where the utterance's arena grows into
    // the other steps.
    {"two_copies", kRules, 2},
    {"three_copies", kRules, 3},
};

class AllocationWalkTest : public ::testing::TestWithParam<Config> {};

TEST_P(AllocationWalkTest, CleanLifeIsRepeatable) {
    const Life clean = LiveOnce(GetParam(), 0);
    const Life again = LiveOnce(GetParam(), 0);
    EXPECT_EQ(clean.leaked, 0);
    ASSERT_TRUE(clean.lang_made);
    ASSERT_EQ(clean.interface_count, 1);
    EXPECT_EQ(clean.null_handles, GetParam().rules ? 0 : 1);
    EXPECT_EQ(again.made, clean.made);
    EXPECT_EQ(again.tree, clean.tree);
    EXPECT_EQ(again.reader_results, clean.reader_results);
    EXPECT_EQ(again.reader_outputs, clean.reader_outputs);
    for (size_t s = 0; s < kStepCount; ++s) EXPECT_EQ(clean.step_results[s], 0);
    EXPECT_NE(clean.tree, clean.host_tree);
    EXPECT_EQ(clean.untagged, clean.host_untagged);
    EXPECT_EQ(clean.destroyed, clean.after_step[kWord2Phone]) << "Destroy allocated";
}

TEST_P(AllocationWalkTest, EveryAllocationFailingInTurnIsSurvived) {
    const Life clean = LiveOnce(GetParam(), 0);
    ASSERT_TRUE(clean.lang_made);
    ASSERT_GT(clean.made, 0u);
    for (unsigned long n = 1; n <= clean.made; ++n) {
        const Place place = PlaceOf(clean, n);
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(clean.made) + ", in " +
                     Describe(place));
        const Life failed = LiveOnce(GetParam(), n);
        ASSERT_GE(failed.made, n) << "the failing allocation was never made";
        EXPECT_EQ(failed.leaked, 0);
        ExpectFailureOutcome(clean, failed, n);
    }
}

// A failure past the last allocation changes nothing.
TEST_P(AllocationWalkTest, AFailureAfterTheLifeChangesNothing) {
    const Life clean = LiveOnce(GetParam(), 0);
    const Life late = LiveOnce(GetParam(), clean.made + 1);
    EXPECT_EQ(late.made, clean.made);
    EXPECT_EQ(late.tree, clean.tree);
    EXPECT_EQ(late.reader_results, clean.reader_results);
    EXPECT_EQ(late.reader_outputs, clean.reader_outputs);
    EXPECT_EQ(late.leaked, 0);
}

INSTANTIATE_TEST_SUITE_P(Lives, AllocationWalkTest, ::testing::ValuesIn(kConfigs),
                         [](const ::testing::TestParamInfo<Config> &param) { return param.param.label; });

unsigned long AllocationsOfReader(const Life &life, size_t i) {
    return life.after_reader[i] - (i == 0 ? life.created : life.after_reader[i - 1]);
}

unsigned long AllocationsOfStep(const Life &life, size_t s) {
    return life.after_step[s] - (s == 0 ? life.after_reader[kReaderCount - 1] : life.after_step[s - 1]);
}

// Were a part to allocate nothing in any of the walked lives, the walks
// would prove nothing about it: together they must meet LangCreate's
// allocations before the interface, the readers' work strings, a growing
// output, and the tree growing in each of the three steps.
TEST(AllocationWalkCoverage, TheWalkedLivesReachEveryPart) {
    std::array<unsigned long, kReaderCount> reader_allocations{};
    std::array<unsigned long, kStepCount> step_allocations{};
    for (const Config &config : kConfigs) {
        const Life clean = LiveOnce(config, 0);
        ASSERT_EQ(clean.interface_count, 1) << config.label;
        EXPECT_GT(clean.allocations_at_open, 2u) << config.label;
        for (size_t i = 0; i < kReaderCount; ++i) reader_allocations[i] += AllocationsOfReader(clean, i);
        for (size_t s = 0; s < kStepCount; ++s) step_allocations[s] += AllocationsOfStep(clean, s);
    }
    for (size_t i = 0; i < kReaderCount; ++i) {
        if (kReaderCalls[i].allocates != Allocates::Nothing) {
            EXPECT_GT(reader_allocations[i], 0u) << "reader call " << i;
        }
    }
    for (size_t s = 0; s < kStepCount; ++s) {
        if (kStepAlwaysAllocates[s]) {
            EXPECT_GT(step_allocations[s], 0u) << kStepNames[s];
        }
    }
}

}  // namespace
