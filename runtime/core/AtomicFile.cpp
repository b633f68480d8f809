#include "runtime/core/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>

#include "runtime/core/NameResolution.h"

namespace rt {

namespace {

namespace fs = std::filesystem;

// Room for ".zindrel-<pid>-<n>.tmp" within a name of 255 bytes.
constexpr std::size_t kMaxStemBytes = 200;
constexpr const char* kMark = ".zindrel-";

std::atomic<unsigned long> g_temporaries{0};

// The numbers n of the temporaries <name>.zindrel-<this pid>-<n>.tmp this process is writing:
// entered before the file is made, left once it is renamed or removed. A temporary named with
// this process's number but not among them was left by another (a killed game that had the same
// number, as process 1 in a container does every run).
class TemporariesInHand {
 public:
  static TemporariesInHand& instance() {
    static TemporariesInHand* held = [] {
      g_held = new TemporariesInHand;  // never freed: writers may run to the process's end
      // A child made by fork() has a number of its own and none in hand; the lock is held
      // across the fork so the child never starts with it taken.
      pthread_atfork([] { g_held->mutex_.lock(); }, [] { g_held->mutex_.unlock(); },
                     [] {
                       g_held->numbers_.clear();
                       g_held->mutex_.unlock();
                     });
      return g_held;
    }();
    return *held;
  }
  void enter(unsigned long n) {
    std::lock_guard lock(mutex_);
    numbers_.insert(n);
  }
  void leave(unsigned long n) {
    std::lock_guard lock(mutex_);
    numbers_.erase(n);
  }
  bool holds(unsigned long n) {
    std::lock_guard lock(mutex_);
    return numbers_.count(n) > 0;
  }

 private:
  inline static TemporariesInHand* g_held = nullptr;
  std::mutex mutex_;
  std::set<unsigned long> numbers_;
};

// What a name leads to.
struct Target {
  fs::path path;         // the file actually written (a link's target), or the name to open
  bool replace = false;  // a regular file or none yet: replaced whole; else written through
  bool exists = false;   // a regular file stands there
};

// Follows the name's links one by one. 0 or the errno.
int resolve(const fs::path& file, Target& out) {
  ResolvedName name;
  if (int error = resolveName(file, name)) return error;
  const bool regular = name.exists && S_ISREG(name.status.st_mode);
  out = {name.path, !name.onProc && (!name.exists || regular), regular};
  return 0;
}

int writeAll(int fd, std::string_view text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

int writeThrough(const fs::path& path, std::string_view text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  // Opened without waiting for a reader; the writes may wait for it.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  int error = writeAll(fd, text);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

std::string stemOf(const fs::path& path) {
  return path.filename().string().substr(0, kMaxStemBytes) + kMark;
}

// Who made a temporary named <stem><pid>-<n>.tmp: the process and its count.
struct Writer {
  pid_t pid = 0;  // 0 when the name is not a temporary's
  unsigned long n = 0;
};

Writer writerOf(std::string_view name, std::string_view stem) {
  if (name.substr(0, stem.size()) != stem || name.size() < stem.size() + 7 ||
      name.substr(name.size() - 4) != ".tmp")
    return {};
  std::string_view rest = name.substr(stem.size(), name.size() - stem.size() - 4);
  std::size_t dash = rest.find('-');
  if (dash == 0 || dash > 9 || dash == std::string_view::npos || dash + 1 == rest.size() ||
      rest.size() - dash - 1 > 19)
    return {};
  Writer writer;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (i == dash) continue;
    if (rest[i] < '0' || rest[i] > '9') return {};
    if (i < dash) {
      writer.pid = writer.pid * 10 + (rest[i] - '0');
    } else {
      writer.n = writer.n * 10 + static_cast<unsigned long>(rest[i] - '0');
    }
  }
  return writer;
}

// Whether the temporary's writer may still be writing it: this process, when the temporary is
// one it has in hand; another, while a process of its number runs.
bool mayBeWriting(const Writer& writer) {
  if (writer.pid == ::getpid()) return TemporariesInHand::instance().holds(writer.n);
  return ::kill(writer.pid, 0) == 0 || errno != ESRCH;  // running (maybe not the writer)
}

// Removes the temporaries of `stem` that a killed write left in the folder `dir`.
void removeStaleTemporaries(int dir, const std::string& stem) {
  int fd = ::dup(dir);
  if (fd < 0) return;
  DIR* listing = ::fdopendir(fd);
  if (!listing) {
    ::close(fd);
    return;
  }
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    Writer writer = writerOf(entry->d_name, stem);
    if (writer.pid <= 0 || mayBeWriting(writer)) continue;
    struct stat st {};
    if (::fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        now - st.st_mtime < kStaleTemporaryAgeSeconds)
      continue;
    ::unlinkat(dir, entry->d_name, 0);
  }
  ::closedir(listing);
}

// Whether this process may write the file `name` in the folder `dir`, as an open for writing
// would judge it (the effective user and its groups; root may write a 0400 file): 0 or the errno.
int mayWrite(int dir, const char* name) {
  if (::faccessat(dir, name, W_OK, AT_EACCESS) == 0) return 0;
  int error = errno;
  // A container's system-call filter older than faccessat2 refuses it (EPERM): ask the older
  // call, which judges by the real user, the same one unless the program were set-user-ID.
  if (error == EPERM || error == ENOSYS)
    error = ::syscall(SYS_faccessat, dir, name, W_OK) == 0 ? 0 : errno;
  return error;
}

// The attribute that holds a file's access ACL (beyond the mode's owner, group and other).
constexpr const char* kAccessAcl = "system.posix_acl_access";

// Whether the errno of a failed read or removal of kAccessAcl means the file has no ACL: no
// entries beyond its mode (ENODATA), or a file system that keeps no ACLs (ENOTSUP, which is
// EOPNOTSUPP on Linux).
static_assert(ENOTSUP == EOPNOTSUPP);
bool errorMeansNoAcl(int error) {
  return error == ENODATA || error == ENOTSUP;
}

// The access ACL of `file` (not followed, were it a link) as its attribute holds it, "" when it
// has none. 0 or the errno.
int readAccessAcl(const fs::path& file, std::string& acl) {
  acl.clear();
  for (int tries = 0; tries < 8; ++tries) {  // the ACL may grow between the two reads
    const ssize_t size = ::lgetxattr(file.c_str(), kAccessAcl, nullptr, 0);
    if (size < 0) return errorMeansNoAcl(errno) ? 0 : errno;
    acl.resize(static_cast<std::size_t>(size));
    const ssize_t read = ::lgetxattr(file.c_str(), kAccessAcl, acl.data(), acl.size());
    if (read >= 0) {
      acl.resize(static_cast<std::size_t>(read));
      return 0;
    }
    if (errno != ERANGE) {
      const int error = errno;
      acl.clear();
      return errorMeansNoAcl(error) ? 0 : error;
    }
  }
  return ERANGE;
}

// Who may read and write a file that stands: its status (mode, owner, group) and its access ACL.
struct Access {
  struct stat st {};
  std::string acl;  // "" for none
};

// Whether two statuses of a name are of one file in one state: a change of its mode, owner or ACL
// sets its change time.
bool unchanged(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode &&
         a.st_uid == b.st_uid && a.st_gid == b.st_gid && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
         a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Reads the access of the regular file `file` (not followed). The mode and the ACL are two reads,
// and a change between them (`setfacl -b` also sets the group bits) would pair one state's mode
// with another's ACL: they are read again until the file's status after them is the one before. 0,
// ENOENT when the file is gone, EAGAIN when it is no regular file now or kept changing, or the
// errno.
int readAccess(const fs::path& file, Access& out) {
  for (int tries = 0; tries < 8; ++tries) {
    struct stat before {
    }, after{};
    if (::lstat(file.c_str(), &before) != 0) return errno;
    if (!S_ISREG(before.st_mode)) return EAGAIN;
    if (int error = readAccessAcl(file, out.acl)) return error;
    if (::lstat(file.c_str(), &after) != 0) return errno;
    if (unchanged(before, after)) {
      out.st = after;
      return 0;
    }
  }
  return EAGAIN;
}

// Gives the temporary `fd` the owner and group of the file it replaces: both as root; else the
// writer stays its owner and it keeps the group where the writer is a member of it. Refused (the
// errno of the change, or EPERM) where that would widen who may write or read it:
// - a group the writer may not keep, unless the file has no ACL and its group may do just what
//   everyone may: else the group's access would pass to the writer's group, and its members would
//   fall to the other bits;
// - an owner other than the writer who, no longer judged by the owner's bits, would fall to the
//   group's (as a member) or the others' and gain by them (daemon's 0466 file written by nobody
//   would give daemon write).
// The old group's members keep their access: the group is kept, or its bits equal the others'.
// 0 or the errno.
int giveOwnerAndGroup(int fd, const Access& file) {
  struct stat own {};
  if (::fstat(fd, &own) != 0) return errno;
  const mode_t mode = file.st.st_mode;
  const mode_t ownerBits = (mode >> 6) & 07, groupBits = (mode >> 3) & 07, otherBits = mode & 07;
  if (own.st_uid == file.st.st_uid && own.st_gid == file.st.st_gid) return 0;
  if (::fchown(fd, file.st.st_uid, file.st.st_gid) == 0) return 0;
  if (own.st_gid != file.st.st_gid && ::fchown(fd, static_cast<uid_t>(-1), file.st.st_gid) != 0) {
    const int error = errno;
    if (!file.acl.empty() || groupBits != otherBits) return error;
  }
  if (own.st_uid != file.st.st_uid && ((groupBits | otherBits) & ~ownerBits) != 0) return EPERM;
  return 0;
}

// Gives the temporary `fd` the mode (its setuid, setgid and sticky bits too) and the access ACL of
// the file it replaces, or none where the file has none (a default ACL of the folder gave the
// temporary one). After its text is written, which clears the setuid and setgid bits of a writer
// other than root; the mode before the ACL, which then sets the group bits from its mask. 0 or
// the errno.
int giveModeAndAcl(int fd, const Access& file) {
  if (file.acl.empty() && ::fremovexattr(fd, kAccessAcl) != 0 && !errorMeansNoAcl(errno))
    return errno;
  if (::fchmod(fd, file.st.st_mode & 07777) != 0) return errno;
  if (!file.acl.empty() && ::fsetxattr(fd, kAccessAcl, file.acl.data(), file.acl.size(), 0) != 0)
    return errno;
  return 0;
}

// Writes `text` to a temporary of its own in the target's folder and renames it over the target.
int replaceWhole(const Target& target, std::string_view text, Sync sync) {
  int dir = ::open(folderOf(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return errno;
  const std::string name = target.path.filename().string();
  // The rename never asks the file's own permission: ask it as an open for writing would.
  if (int error = target.exists ? mayWrite(dir, name.c_str()) : 0; error && error != ENOENT) {
    ::close(dir);
    return error;
  }
  // Who may read and write it is carried to the temporary, or it is not written. A file gone
  // since is written new.
  Access access;
  bool exists = target.exists;
  if (int error = exists ? readAccess(target.path, access) : 0; error == ENOENT) {
    exists = false;
  } else if (error) {
    ::close(dir);
    return error;
  }
  const std::string stem = stemOf(target.path);
  removeStaleTemporaries(dir, stem);

  // A file that stands keeps its mode; its text is never readable by more than it was meant for.
  const mode_t mode = exists ? 0600 : 0666;
  TemporariesInHand& inHand = TemporariesInHand::instance();
  std::string temp;
  unsigned long n = 0;
  int fd = -1;
  for (int tries = 0;; ++tries) {
    n = g_temporaries++;
    temp = stem + std::to_string(::getpid()) + '-' + std::to_string(n) + ".tmp";
    inHand.enter(n);
    fd = ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) break;
    const int error = errno;
    inHand.leave(n);
    if (error != EEXIST || tries == 99) {
      ::close(dir);
      return error;
    }
  }
  int error = exists ? giveOwnerAndGroup(fd, access) : 0;
  if (!error) error = writeAll(fd, text);
  if (!error && exists) error = giveModeAndAcl(fd, access);
  if (!error && sync == Sync::toDisk && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error && errno != EINTR) error = errno;
  if (!error && ::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) error = errno;
  if (error) ::unlinkat(dir, temp.c_str(), 0);
  inHand.leave(n);
  if (!error && sync == Sync::toDisk) ::fsync(dir);  // makes the rename itself durable
  ::close(dir);
  return error;
}

}  // namespace

std::string writeFileAtomically(const fs::path& file, std::string_view text, Sync sync) {
  Target target;
  int error = resolve(file, target);
  if (!error)
    error = target.replace ? replaceWhole(target, text, sync) : writeThrough(target.path, text);
  if (!error) return "";
  return "cannot write " + file.string() + ": " + std::strerror(error);
}

}  // namespace rt
