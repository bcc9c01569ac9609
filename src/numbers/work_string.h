// A CStr that lives for one reader call: made with the readers' initial
// capacity and destroyed when the holder goes out of scope, on every path.
#pragma once

#include <cstddef>

#include <nuv_utils.h>

namespace nlpda {

inline constexpr std::size_t kWorkStringCapacity = 256;

class WorkString {
  public:
    WorkString() : string_(CStrCreate(kWorkStringCapacity)) {}
    ~WorkString() { CStrDestroy(string_); }
    WorkString(const WorkString &) = delete;
    WorkString &operator=(const WorkString &) = delete;

    // False when the string could not be made.
    bool made() const { return string_ != nullptr; }
    CStr get() const { return string_; }

  private:
    CStr string_;
};

}  // namespace nlpda
