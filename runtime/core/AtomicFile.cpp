#include "runtime/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

namespace {

namespace fs = std::filesystem;

std::string errnoText(const std::string& what, const fs::path& p) {
  return what + " " + p.string() + ": " + std::strerror(errno);
}

}  // namespace

std::string writeFileAtomically(const fs::path& file, std::string_view text) {
  fs::path temp = file;
  temp += ".tmp";
  // A fresh file: whatever an earlier write left there (a link included) is not written through.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errnoText("cannot create", temp);
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::string err = errnoText("cannot write", temp);
      ::close(fd);
      ::unlink(temp.c_str());
      return err;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    std::string err = errnoText("cannot sync", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return err;
  }
  ::close(fd);
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    std::string err = errnoText("cannot replace", file);
    ::unlink(temp.c_str());
    return err;
  }
  // Make the rename itself durable.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return "";
}

}  // namespace rt
