#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace rt {

// What reading a file whole, up to a size limit, gave.
struct BoundedRead {
  enum class Status {
    ok,       // `text` holds the file
    missing,  // nothing at the path
    refused,  // something that is not a readable regular file of at most the limit: a folder,
              // device, FIFO or socket, a link to nothing or one that loops, a larger file
    failed    // the file is there but cannot be read (permissions, an I/O error, a pipe's writer
              // too late), or the read was stopped
  };
  Status status = Status::missing;
  std::string text;
  std::string problem;  // why, when refused or failed ("a FIFO, not a regular file")
};

// Reads a regular file (a link to one is followed) without ever blocking on it or reading more
// than `maxBytes` + 1 bytes: anything else is refused before it is read.
BoundedRead readBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Reads a regular file as readBoundedFile does, or a pipe or FIFO (`--input /dev/stdin`, a
// process substitution, mkfifo) to its end: at most `maxBytes` + 1 bytes, and only while the
// writer writes everything and closes within `wait` of the start. A FIFO that nobody opens for
// writing, or a writer that never closes, fails after `wait` with the reason; nothing blocks
// for longer. Devices, sockets and folders are refused unread. `stop`, when given, is asked while
// the read waits for the writer (at least every 0.1 s, and as a signal interrupts the wait): true
// gives the read up at once, failed ("stopped").
BoundedRead readBoundedInput(const std::filesystem::path& file, std::uintmax_t maxBytes,
                             std::chrono::milliseconds wait,
                             const std::function<bool()>& stop = {});

}  // namespace rt
