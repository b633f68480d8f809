#include "app/StandardOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/core/NameResolution.h"

namespace app {

namespace {

// The standard descriptors closed at the start and held on /dev/null: bit N for descriptor N.
unsigned g_held = 0;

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
    g_held |= 1u << fd;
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

int standardDescriptorOf(const std::string& file) {
  if (const int fd = rt::descriptorNamed(file); fd >= 0 && fd <= 2 && (g_held >> fd & 1u))
    return fd;
  // A closed output held on /dev/null is named only as the descriptor: /dev/null itself is not it.
  if (g_held >> STDOUT_FILENO & 1u) return -1;
  struct stat out {
  }, named{};
  const bool same = ::fstat(STDOUT_FILENO, &out) == 0 && ::stat(file.c_str(), &named) == 0 &&
                    out.st_dev == named.st_dev && out.st_ino == named.st_ino;
  return same ? STDOUT_FILENO : -1;
}

}  // namespace app
