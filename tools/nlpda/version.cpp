#include "version.h"
namespace nlpda_tool {
const char *Version() { return "0.1.0"; }
}  // namespace nlpda_tool
