// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of the whole command line, in process: runs of RunFrontEnd with
// their stdout, stderr and exit code, and files of the test's own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run/front_end.h"

namespace nlpda_tool {

// A file name of this test's own: ctest runs every test as a process of its
// own, several at once, and several builds share the temporary folder.
inline std::string TempPath(const std::string &name) {
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    return testing::TempDir() + "nlpda_" + test->test_suite_name() + "_" + test->name() + "_" +
           std::to_string(getpid()) + "_" + name;
}

class FrontEndTest : public testing::Test {
  protected:
    void SetUp() override {
        lexicon_ = TempPath("lexicon.tsv");
        std::ofstream(lexicon_) << "kom\tk C1 m !\ndu\td u1\ntre\tt r e:1 !\ntredje\tt r A1 D j @\nmaj\tm A1 j !\n";
        written_.push_back(lexicon_);
    }
    void TearDown() override {
        for (const std::string &path : written_) std::remove(path.c_str());
    }

    int Run(std::vector<const char *> args) {
        args.insert(args.begin(), "nlpda");
        out_.str("");
        err_.str("");
        return RunFrontEnd(static_cast<int>(args.size()), args.data(), out_, err_);
    }

    std::string lexicon_;
    std::vector<std::string> written_;  // files to remove after the test
    std::ostringstream out_;
    std::ostringstream err_;
};

class JobsTest : public FrontEndTest {
  protected:
    // stdout, stderr and the exit code of a run with the options and jobs.
    std::string RunWith(std::vector<const char *> args, const char *jobs) {
        args.insert(args.begin(), {"--jobs", jobs});
        const int code = Run(args);
        return "exit " + std::to_string(code) + "\n--- stdout\n" + out_.str() + "--- stderr\n" + err_.str();
    }

    std::string WriteInput(const std::string &name, const std::string &text) {
        const std::string path = TempPath(name);
        std::ofstream(path, std::ios::binary) << text;
        written_.push_back(path);
        return path;
    }
};

}  // namespace nlpda_tool
