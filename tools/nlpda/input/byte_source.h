// SPDX-License-Identifier: GPL-3.0-or-later
// Where input bytes come from, a block at a time, so that a file or stdin is
// never read whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <utility>

#include "run/stop_signal.h"

namespace nlpda_tool {

// The path that names standard input wherever a file is read, and what
// messages call it.
inline constexpr char kStandardInputPath[] = "-";
inline constexpr char kStandardInputName[] = "<stdin>";

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Up to capacity bytes into buffer, as soon as any are there; 0 at the end.
    // A read error throws InputError; SIGINT or SIGTERM, once caught
    // (run/interruption.h), throws Interrupted, also while the read waits.
    virtual std::size_t Read(char *buffer, std::size_t capacity) = 0;
    // The whole size when known in advance (a regular file).
    virtual std::optional<std::uint64_t> Size() const { return std::nullopt; }
    // What error messages call the input.
    virtual const std::string &name() const = 0;
    // From now on a Read that waits for input gives up, returning 0, once the
    // signal (borrowed; null: none) is raised. Sources that never wait ignore it.
    virtual void StopOn(const StopSignal *) {}
};

// A file descriptor: stdin, or a file the source opens and closes.
class FileSource : public ByteSource {
  public:
    // Opens path for reading ("-" is stdin); a failure throws InputError
    // naming the reason.
    static FileSource Open(const std::string &path);
    static FileSource Stdin();
    FileSource(FileSource &&other) noexcept;
    FileSource &operator=(FileSource &&) = delete;
    ~FileSource() override;

    std::size_t Read(char *buffer, std::size_t capacity) override;
    std::optional<std::uint64_t> Size() const override { return size_; }
    const std::string &name() const override { return name_; }
    void StopOn(const StopSignal *signal) override { stop_ = signal; }

  private:
    FileSource(int fd, bool owned, std::string name);
    // Waits until the descriptor has input (or its end), the stop signal is
    // raised (false) or an interrupt arrives (throws Interrupted).
    bool WaitForInput() const;

    int fd_;
    bool owned_;
    std::string name_;
    std::optional<std::uint64_t> size_;
    const StopSignal *stop_ = nullptr;
};

// Text held in memory (the TEXT arguments).
class StringSource : public ByteSource {
  public:
    StringSource(std::string text, std::string name) : text_(std::move(text)), name_(std::move(name)) {}
    std::size_t Read(char *buffer, std::size_t capacity) override;
    std::optional<std::uint64_t> Size() const override { return text_.size(); }
    const std::string &name() const override { return name_; }

  private:
    std::string text_;
    std::string name_;
    std::size_t at_ = 0;
};

// Bytes already taken from a source, served before the rest of it.
class PrefixedSource : public ByteSource {
  public:
    PrefixedSource(std::string prefix, ByteSource &rest) : prefix_(std::move(prefix)), rest_(rest) {}
    std::size_t Read(char *buffer, std::size_t capacity) override;
    std::optional<std::uint64_t> Size() const override { return rest_.Size(); }
    const std::string &name() const override { return rest_.name(); }
    void StopOn(const StopSignal *signal) override { rest_.StopOn(signal); }

  private:
    std::string prefix_;
    ByteSource &rest_;
    std::size_t at_ = 0;
};

// The bytes of an istream (a string stream, in tests and fuzzing), under the
// given name; a stream that goes bad throws InputError.
class StreamSource : public ByteSource {
  public:
    StreamSource(std::istream &in, std::string name) : in_(in), name_(std::move(name)) {}
    std::size_t Read(char *buffer, std::size_t capacity) override;
    const std::string &name() const override { return name_; }

  private:
    std::istream &in_;
    std::string name_;
};

// Reads the source onto *head, a block at a time, until decide(*head,
// &undecided) leaves undecided false or the input ends: as little as tells
// what the input is, for the caller to serve again before the rest
// (PrefixedSource).
void ReadUntilDecided(ByteSource &source, std::string *head,
                      const std::function<void(const std::string &head, bool *undecided)> &decide);

// Reads the whole source, refusing more than max_bytes.
std::string ReadAll(ByteSource &source, std::size_t max_bytes);

}  // namespace nlpda_tool
