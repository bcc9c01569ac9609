// SPDX-License-Identifier: GPL-3.0-or-later
// `nlpda jsonl` on arbitrary input: every line that is not blank gets one
// answer, and every answer is one line of JSON.
#include "module/jsonl.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "fuzz_check.h"

namespace {

bool IsBlank(const std::string &line) { return line.find_first_not_of(" \t\r\v\f") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    std::ostringstream out;
    const int code = nlpda_tool::RunJsonl(in, out);
    NLPDA_FUZZ_CHECK(code == 0);
    std::istringstream answers(out.str());
    for (std::string line; std::getline(answers, line);) {
        NLPDA_FUZZ_CHECK(!IsBlank(line));
        NLPDA_FUZZ_CHECK(nlohmann::json::accept(line));
    }
    return 0;
}
