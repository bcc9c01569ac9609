// SPDX-License-Identifier: Apache-2.0
// Separate modules on separate threads are independent: eight threads, each
// with its own host and its own Lang, cut the same Danish text into token
// trees, run the three steps and the number readers over them, and must
// each get exactly what one thread alone gets. Run under ThreadSanitizer,
// any shared state the module or the utility library wrote would show as a
// race as well as a difference.
#include <gtest/gtest.h>
#include <nuv_utils.h>

#include <cstdint>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "lang/lang.h"
#include "lang/nlp_da.h"
#include "reliability_fixture.h"
#include "tree_fixture.h"

namespace {

using reliability::FakeHost;

constexpr int kThreads = 8;
constexpr int kRoundsPerThread = 40;

struct NumberRequest {
    const char *reader;  // a named reader, or null for the say-as reader
    const char *type;
    const char *text;
};

constexpr NumberRequest kNumberRequests[] = {
    {"xn", nullptr, "1.234.567"},    {"xord", nullptr, "2500000"},   {"xnd", nullptr, "2024"},
    {"xmonth", nullptr, "12"},       {nullptr, "cardinal", "-12,5"}, {nullptr, "ordinal", "75"},
    {nullptr, "characters", "A1 b"},
};

// Everything one module life gives for the shared text, as text.
struct Reading {
    std::string trees;
    std::string numbers;
    int lookups = 0;

    bool operator==(const Reading &) const = default;
};

std::string ReadNumbers(HConverter converter) {
    std::string numbers;
    for (const NumberRequest &request : kNumberRequests) {
        CStr out = CStrCreate(16);
        const int result = request.reader != nullptr
                               ? HConverter_read(converter, request.reader, request.text, out)
                               : HConverter_sayAs(converter, request.type, request.text, nullptr, nullptr, out);
        numbers += std::to_string(result) + ":" + CStrStr(out) + "\n";
        CStrDestroy(out);
    }
    return numbers;
}

// One utterance per sentence, cut by the module's own segmentation, then
// the three steps; the images of the finished trees in order.
std::string ReadSentences(LangInterface *iface) {
    std::string trees;
    for (const std::u16string &sentence : reliability::DanishSentences()) {
        nlpda_test::Utterance utterance;
        reliability::AddTokens(iface, utterance.root(), sentence);
        iface->Token2Word(iface, utterance.root());
        iface->Word2Phrase(iface, utterance.root());
        iface->Word2Phone(iface, utterance.root());
        trees += reliability::TreeImage(utterance.root());
    }
    // The utterance of every kind of item, built and read the same way.
    nlpda_test::Utterance utterance;
    reliability::BuildUtterance(iface, utterance.root());
    iface->Token2Word(iface, utterance.root());
    iface->Word2Phrase(iface, utterance.root());
    iface->Word2Phone(iface, utterance.root());
    trees += reliability::TreeImage(utterance.root());
    return trees;
}

// A whole module life with a host of its own: create, read, destroy.
Reading LiveOnce() {
    FakeHost host;
    Reading reading;
    Lang *lang = LangCreate(host.context(), nullptr, "kbh\tKøbenhavn\n");
    if (lang == nullptr || lang->interface_count != 1) {
        reading.trees = "no module";
        if (lang != nullptr) lang->Destroy(lang);
        return reading;
    }
    LangInterface *iface = lang->interfaces[0];
    reading.trees = ReadSentences(iface);
    reading.numbers = ReadNumbers(iface->converter);
    lang->Destroy(lang);
    reading.lookups = host.lookup_calls();
    return reading;
}

TEST(SeparateModulesTest, OneThreadReadsTheTextFully) {
    const Reading alone = LiveOnce();
    ASSERT_NE(alone.trees, "no module");
    EXPECT_NE(alone.trees.find("name=kʰ"), std::string::npos) << "no phones were made";
    EXPECT_NE(alone.trees.find("flag=question"), std::string::npos);
    EXPECT_NE(alone.trees.find("delay=short"), std::string::npos);
    EXPECT_NE(alone.numbers.find("0:en milion to hundrede"), std::string::npos);
    EXPECT_GT(alone.lookups, 0);
    EXPECT_EQ(LiveOnce(), alone);
}

// Every thread lives its modules one after another while the others do the
// same; the latch lets them all start together.
TEST(SeparateModulesTest, EightThreadsEachWithItsOwnModuleReadAsOneThreadAlone) {
    const long live_before = nuv_live_blocks();
    const Reading alone = LiveOnce();
    ASSERT_NE(alone.trees, "no module");

    std::vector<std::vector<Reading>> readings(kThreads, std::vector<Reading>(kRoundsPerThread));
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&readings, &start, t] {
            start.arrive_and_wait();
            for (Reading &reading : readings[t]) reading = LiveOnce();
        });
    }
    for (std::thread &thread : threads) thread.join();

    for (int t = 0; t < kThreads; ++t) {
        for (int round = 0; round < kRoundsPerThread; ++round) {
            const Reading &reading = readings[t][round];
            EXPECT_EQ(reading.trees, alone.trees) << "thread " << t << ", round " << round;
            EXPECT_EQ(reading.numbers, alone.numbers) << "thread " << t << ", round " << round;
            EXPECT_EQ(reading.lookups, alone.lookups) << "thread " << t << ", round " << round;
        }
    }
    EXPECT_EQ(nuv_live_blocks(), live_before);
}

// Modules made on one thread may live on another: each thread takes over a
// Lang made for it on the main thread, reads with it and destroys it there.
TEST(SeparateModulesTest, ModulesMadeHereServeOtherThreads) {
    const Reading alone = LiveOnce();
    std::vector<FakeHost> hosts(kThreads);
    std::vector<Lang *> langs;
    for (FakeHost &host : hosts) langs.push_back(LangCreate(host.context(), nullptr, nullptr));
    for (Lang *lang : langs) ASSERT_TRUE(lang != nullptr && lang->interface_count == 1);

    std::vector<std::string> trees(kThreads);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&trees, &langs, &start, t] {
            start.arrive_and_wait();
            trees[t] = ReadSentences(langs[t]->interfaces[0]);
            langs[t]->Destroy(langs[t]);
        });
    }
    for (std::thread &thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(trees[t], alone.trees) << "thread " << t;
}

}  // namespace
