// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output as the host writes it: every write is checked, and one that
// fails ends the run with the reason rather than being lost without a word.
//
// Owned by main(); only the thread that writes the output (the main thread)
// calls it.
#pragma once

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <vector>

namespace nlpda_tool {

// The output could not be written: "cannot write output: <reason>". When the
// reason is EPIPE the reader has gone and nothing more needs saying.
class OutputError : public std::runtime_error {
  public:
    explicit OutputError(int error_number);
    int error_number() const { return error_number_; }
    bool reader_gone() const;

  private:
    int error_number_;
};

// Buffered writes to a file descriptor. A write that fails throws
// OutputError out of the stream call that made it (the stream must have
// badbit in its exceptions(), as CheckedOutput has). An interrupted or
// partial write is carried on until all of it is written.
class DescriptorBuffer : public std::streambuf {
  public:
    explicit DescriptorBuffer(int fd);
    // Writes nothing: what is still buffered is the owner's to flush, where
    // a failure can be reported.
    ~DescriptorBuffer() override = default;

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *data, std::streamsize count) override;
    int sync() override;

  private:
    void WriteBuffered();
    void WriteAll(const char *data, std::size_t count) const;

    int fd_;
    std::vector<char> buffer_;
};

// An ostream over DescriptorBuffer whose failed writes throw OutputError.
class CheckedOutput : public std::ostream {
  public:
    explicit CheckedOutput(int fd);

  private:
    DescriptorBuffer buffer_;
};

// Throws OutputError when out has failed without saying why (a stream that
// does not throw, such as a string stream): EIO stands for the reason.
void ThrowIfUnwritten(const std::ostream &out);

}  // namespace nlpda_tool
