#include "input/input_error.h"

namespace nlpda_tool {

std::string LocatedMessage(const std::string &file, std::uint64_t line, std::uint64_t column,
                           const std::string &message) {
    std::string where = file;
    if (line > 0) {
        where += ":" + std::to_string(line);
        if (column > 0) where += ":" + std::to_string(column);
    }
    return where + ": " + message;
}

}  // namespace nlpda_tool
