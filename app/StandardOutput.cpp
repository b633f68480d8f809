#include "app/StandardOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {

namespace {

// Whether descriptor 1 was closed at the start and is held on /dev/null.
bool g_outputHeld = false;

// Whether `file`, followed link by link, names descriptor 1 in this process's descriptor folder
// (/dev/stdout, /dev/fd/1, /proc/self/fd/1), not what that descriptor leads to.
bool namesDescriptorOne(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path own = fs::canonical("/proc/self/fd", ec);
  if (ec) return false;
  fs::path p = file;
  for (int links = 0; links <= 40; ++links) {
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    if (p.filename() == "1" && fs::canonical(folder, ec) == own && !ec) return true;
    if (!fs::is_symlink(p, ec)) return false;
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) return false;
    p = to.is_absolute() ? to : folder / to;
  }
  return false;
}

}  // namespace

void StandardOutput::write(std::string_view text) {
  if (ended_) return;
  const int error = writeWhole(STDOUT_FILENO, text);
  if (error == 0) return;
  ended_ = true;
  if (error != EPIPE) error_ = error;
}

std::string StandardOutput::failure() const {
  if (error_ == 0) return "";
  return std::string("cannot write the standard output: ") + std::strerror(error_);
}

bool holdStandardDescriptors() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor, so this one: those below it are open or held already.
    const int held = ::open("/dev/null", O_RDONLY);
    if (held < 0) return false;
    if (fd == STDOUT_FILENO) g_outputHeld = true;
    if (held != fd) {
      const bool moved = ::dup2(held, fd) == fd;
      ::close(held);
      if (!moved) return false;
    }
  }
  return true;
}

int writeWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{fd, POLLOUT, 0};
      if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return errno;
      continue;
    }
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

bool isStandardOutput(const std::string& file) {
  // A closed output held on /dev/null is named only as the descriptor: /dev/null itself is not it.
  if (g_outputHeld) return namesDescriptorOne(file);
  struct stat out {
  }, named{};
  return ::fstat(STDOUT_FILENO, &out) == 0 && ::stat(file.c_str(), &named) == 0 &&
         out.st_dev == named.st_dev && out.st_ino == named.st_ino;
}

}  // namespace app
