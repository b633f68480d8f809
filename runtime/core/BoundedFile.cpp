#include "runtime/core/BoundedFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rt {

namespace {

// Why a file of this kind is not read.
const char* notRegular(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
  if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
  if (S_ISSOCK(mode)) return "a socket, not a regular file";
  return "not a plain file, not a regular file";
}

BoundedRead refused(std::string problem) {
  return {BoundedRead::Status::refused, "", std::move(problem)};
}

// Why the path cannot be followed to a file, for the errors of stat and open.
BoundedRead notReached(const std::filesystem::path& file, int error) {
  struct stat link {};
  bool isLink = ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  if (error == ELOOP) return refused("a link that loops");
  if (error == ENOENT || error == ENOTDIR)
    return isLink ? refused("a link to nothing") : BoundedRead{};
  return {BoundedRead::Status::failed, "", std::strerror(error)};
}

BoundedRead checked(const struct stat& st, std::uintmax_t maxBytes) {
  if (!S_ISREG(st.st_mode)) return refused(notRegular(st.st_mode));
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    return refused("larger than " + std::to_string(maxBytes) + " bytes");
  return {BoundedRead::Status::ok, "", ""};
}

}  // namespace

BoundedRead readBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  // Devices and FIFOs are refused before they are opened (opening one may block or act).
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return notReached(file, errno);
  if (BoundedRead before = checked(st, maxBytes); before.status != BoundedRead::Status::ok)
    return before;
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return notReached(file, errno);
  BoundedRead out;
  // The file may have been replaced since the first look.
  if (::fstat(fd, &st) != 0) {
    out = {BoundedRead::Status::failed, "", std::strerror(errno)};
  } else {
    out = checked(st, maxBytes);
  }
  if (out.status == BoundedRead::Status::ok) {
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
      ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        out = {BoundedRead::Status::failed, "", std::strerror(errno)};
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
      // Grown past what fstat said: read on, at most to the limit and one byte.
      if (got == text.size() && text.size() <= maxBytes)
        text.resize(std::min<std::uintmax_t>(maxBytes + 1, text.size() * 2 + 4096));
    }
    if (out.status == BoundedRead::Status::ok) {
      if (got > maxBytes) {
        out = refused("larger than " + std::to_string(maxBytes) + " bytes");
      } else {
        text.resize(got);
        out.text = std::move(text);
      }
    }
  }
  ::close(fd);
  return out;
}

namespace {

std::string inSeconds(std::chrono::milliseconds wait) {
  auto ms = wait.count();
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// Reads an open pipe or FIFO (opened without blocking) until its writers have gone.
BoundedRead readStream(int fd, std::uintmax_t maxBytes, std::chrono::milliseconds wait,
                       const std::function<bool()>& stop) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + wait;
  std::string text;
  char buffer[65536];
  // A FIFO opened before any writer reads as ended; only once poll has seen a writer (data or
  // a hang-up) does an empty read mean the end.
  bool writerSeen = false;
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      writerSeen = true;
      text.append(buffer, static_cast<std::size_t>(n));
      if (text.size() > maxBytes)
        return refused("larger than " + std::to_string(maxBytes) + " bytes");
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return {BoundedRead::Status::failed, "", std::strerror(errno)};
    if (n == 0 && writerSeen) return {BoundedRead::Status::ok, std::move(text), ""};
    if (stop && stop()) return {BoundedRead::Status::failed, "", "stopped"};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      return {BoundedRead::Status::failed, "",
              text.empty() && !writerSeen
                  ? "nothing was written to it within " + inSeconds(wait)
                  : "its writer did not close it within " + inSeconds(wait)};
    }
    pollfd waiting{fd, POLLIN, 0};
    int ready = ::poll(&waiting, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
    if (ready < 0 && errno != EINTR) return {BoundedRead::Status::failed, "", std::strerror(errno)};
    if (ready > 0) writerSeen = true;
  }
}

}  // namespace

BoundedRead readBoundedInput(const std::filesystem::path& file, std::uintmax_t maxBytes,
                             std::chrono::milliseconds wait, const std::function<bool()>& stop) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return notReached(file, errno);
  if (!S_ISFIFO(st.st_mode)) return readBoundedFile(file, maxBytes);
  // Opened without blocking: a FIFO's open would wait for a writer, with no end.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return notReached(file, errno);
  BoundedRead out;
  if (::fstat(fd, &st) != 0) {
    out = {BoundedRead::Status::failed, "", std::strerror(errno)};
  } else if (!S_ISFIFO(st.st_mode)) {
    out = refused("replaced while it was opened");
  } else {
    out = readStream(fd, maxBytes, wait, stop);
  }
  ::close(fd);
  return out;
}

}  // namespace rt
