#include "runtime/core/AtomicFile.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "tests/helpers/WriteFileRepeatedly.h"
#include "tests/support/AccessLists.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void makeFile(const fs::path& p, const std::string& text, mode_t mode = 0644) {
  std::ofstream(p, std::ios::binary) << text;
  fs::permissions(p, static_cast<fs::perms>(mode));
}

mode_t modeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

mode_t usualMode() {
  mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

// The names in a folder and its sub-folders (links not followed).
std::set<std::string> namesIn(const fs::path& dir, const fs::path& under = {}) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const fs::path name = under / e.path().filename();
    names.insert(name.string());
    if (e.symlink_status().type() == fs::file_type::directory) names.merge(namesIn(e.path(), name));
  }
  return names;
}

class AtomicFile : public ::testing::Test {
 protected:
  ~AtomicFile() override { fs::remove_all(dir_); }
  fs::path dir_ = zt::makeTempDir();
};

// A regular file, through however many links, is replaced whole in its own folder, keeping its
// mode, and the links stay; whatever else the name leads to is written through. Nothing is left
// beside any of them. So whether the write waits for the disk or not.
TEST_F(AtomicFile, TheNameIsResolvedBeforeItIsWritten) {
  int held = -1;  // a descriptor the case holds open
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path&)> make;  // makes what the name leads to; the name
    const char* holder;                             // what holds the text afterwards
    mode_t mode;                                    // its mode then, 0 to skip
    std::vector<const char*> links;                 // names that must still be links
  };
  const Case cases[] = {
      {"a private file",
       [](const fs::path& d) {
         makeFile(d / "record.json", "old", 0600);
         return d / "record.json";
       },
       "record.json",
       0600,
       {}},
      {"a link to a file",
       [](const fs::path& d) {
         makeFile(d / "target.png", "old", 0640);
         fs::create_symlink("target.png", d / "link.png");
         return d / "link.png";
       },
       "target.png",
       0640,
       {"link.png"}},
      {"links to a file in another folder",
       [](const fs::path& d) {
         fs::create_directory(d / "sub");
         makeFile(d / "sub" / "t", "old", 0604);
         fs::create_symlink("b", d / "a");
         fs::create_symlink("sub/t", d / "b");
         return d / "a";
       },
       "sub/t",
       0604,
       {"a", "b"}},
      {"a link to nothing",
       [](const fs::path& d) {
         fs::create_symlink("fresh.png", d / "link.png");
         return d / "link.png";
       },
       "fresh.png",
       usualMode(),
       {"link.png"}},
      {"nothing", [](const fs::path& d) { return d / "new.png"; }, "new.png", usualMode(), {}},
      // What /dev/stdout is: a link to the descriptor, which holds a regular file.
      {"a link to a descriptor of a file",
       [&held](const fs::path& d) {
         held = ::open((d / "out.png").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
         fs::create_symlink("/proc/self/fd/" + std::to_string(held), d / "stdout");
         return d / "stdout";
       },
       "out.png",
       0,
       {"stdout"}},
      {"/dev/fd/N of a file",
       [&held](const fs::path& d) {
         held = ::open((d / "out.png").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
         return fs::path("/dev/fd/" + std::to_string(held));
       },
       "out.png",
       0,
       {}},
      // A reader that waits: the text goes into the FIFO.
      {"a FIFO with a reader",
       [&held](const fs::path& d) {
         EXPECT_EQ(0, ::mkfifo((d / "fifo").c_str(), 0600));
         held = ::open((d / "fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         return d / "fifo";
       },
       nullptr,
       0,
       {}},
  };
  int n = 0;
  for (rt::Sync sync : {rt::Sync::toDisk, rt::Sync::bySystem})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (sync == rt::Sync::toDisk ? ", synced" : ", not synced"));
      const fs::path dir = dir_ / std::to_string(++n);
      fs::create_directories(dir);
      const fs::path name = c.make(dir);
      const std::set<std::string> before = namesIn(dir);

      EXPECT_EQ(rt::writeFileAtomically(name, "new text", sync), "");

      if (c.holder) {
        EXPECT_EQ(contentOf(dir / c.holder), "new text");
        if (c.mode) {
          EXPECT_EQ(modeOf(dir / c.holder), c.mode);
        }
      } else {
        char got[32] = {};
        EXPECT_EQ(::read(held, got, sizeof got), 8);
        EXPECT_EQ(std::string(got), "new text");
        EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
      }
      for (const char* link : c.links) EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
      std::set<std::string> after = namesIn(dir), expected = before;
      if (c.holder) {
        after.erase(c.holder);
        expected.erase(c.holder);
      }
      EXPECT_EQ(after, expected);
      if (held >= 0) ::close(held);
      held = -1;
    }
}

// A write that fails is one error naming the file as given, at once (a FIFO nobody reads is not
// waited for), and leaves the folder as it was.
TEST_F(AtomicFile, AFailedWriteNamesTheFileGiven) {
  ASSERT_EQ(0, ::mkfifo((dir_ / "fifo").c_str(), 0600));
  fs::create_directory(dir_ / "folder");
  fs::create_symlink("loop", dir_ / "loop");
  // The device behind a link of the test's own: a write that replaced what it was given would
  // replace the link, never the device.
  fs::create_symlink("/dev/full", dir_ / "full");
  makeFile(dir_ / "kept.png", "kept");
  const std::pair<fs::path, std::string> cases[] = {
      {dir_ / "missing" / "x.png", "No such file or directory"},
      {dir_ / "kept.png" / "x.png", "Not a directory"},
      {dir_ / "full", "No space left on device"},
      {dir_ / "fifo", "No such device or address"},
      {dir_ / "folder", "Is a directory"},
      {dir_ / "loop", "Too many levels of symbolic links"},
  };
  const std::set<std::string> before = namesIn(dir_);
  for (const auto& [file, reason] : cases) {
    SCOPED_TRACE(file);
    EXPECT_EQ(rt::writeFileAtomically(file, "text"),
              "cannot write " + file.string() + ": " + reason);
  }
  EXPECT_EQ(namesIn(dir_), before);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir_ / "fifo")));
  EXPECT_TRUE(fs::is_symlink(dir_ / "full"));
  EXPECT_EQ(contentOf(dir_ / "kept.png"), "kept");
}

// The ordinary user the permission cases run as when the tests run as root: nobody.
constexpr uid_t kNobody = 65534;

// Runs `write` in a child process as an ordinary user (nobody when the tests run as root, which
// the child stops being, a member of `groups` besides its own; else the user running them) and
// answers what it answered; nullopt when the child could not become that user.
std::optional<std::string> asOrdinaryUser(const std::function<std::string()>& write,
                                          const std::vector<gid_t>& groups = {}) {
  int answer[2];
  if (::pipe(answer) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(answer[0]);
    if (::geteuid() == 0 && (::setgroups(groups.size(), groups.data()) != 0 ||
                             ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(1);
    const std::string text = write();
    const bool told = ::write(answer[1], text.data(), text.size()) == ssize_t(text.size());
    ::_exit(told ? 0 : 1);
  }
  ::close(answer[1]);
  std::string text;
  char part[256];
  for (ssize_t n; (n = ::read(answer[0], part, sizeof part)) > 0;) text.append(part, n);
  ::close(answer[0]);
  int status = -1;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return std::nullopt;
  return text;
}

// A file the writer may not write, as an open for writing would judge it, is refused in one error
// naming it and kept whole, through a link too, and nothing beside it changes; so is a writable
// file in a folder the writer may not write, which cannot be replaced. Judged as an ordinary user;
// root may write its own 0400 file.
TEST_F(AtomicFile, AFileTheWriterMayNotWriteIsRefusedAndKept) {
  const bool root = ::geteuid() == 0;
  if (root) {
    const fs::path own = dir_ / "root.json";
    makeFile(own, "old", 0400);
    EXPECT_EQ(rt::writeFileAtomically(own, "new"), "");
    EXPECT_EQ(contentOf(own), "new");
    EXPECT_EQ(modeOf(own), 0400u);
    fs::remove(own);
  }
  if (!asOrdinaryUser([] { return std::string(); }))
    GTEST_SKIP() << "no ordinary user can be taken on here";
  const uid_t user = root ? kNobody : ::geteuid();
  const gid_t group = root ? kNobody : ::getegid();
  struct Case {
    const char* name;
    mode_t mode;          // of the file, which holds "old"
    bool usersOwn;        // else root's, in the user's group (only when the tests run as root)
    mode_t folderMode;    // of its folder, the user's
    bool throughLink;     // written through a link of the user's to it
    const char* refusal;  // the reason given, or nullptr: written
  };
  const Case cases[] = {
      {"the user's read-only file", 0400, true, 0755, false, "Permission denied"},
      {"a link to the user's read-only file", 0444, true, 0755, true, "Permission denied"},
      {"root's file the user may read", 0644, false, 0755, false, "Permission denied"},
      {"root's file the user's group may write", 0664, false, 0755, false, nullptr},
      {"the user's file", 0600, true, 0755, false, nullptr},
      {"the user's file in a folder the user may not write", 0600, true, 0555, false,
       "Permission denied"},
  };
  // Hands what a case makes to the user, or to root in the user's group (links themselves).
  const auto handOver = [&](const fs::path& p, uid_t owner) {
    return !root || ::lchown(p.c_str(), owner, group) == 0;
  };
  ASSERT_TRUE(handOver(dir_, user));
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.usersOwn && !root) continue;
    const fs::path dir = dir_ / std::to_string(++n);
    fs::create_directory(dir);
    const fs::path file = dir / "record.json";
    makeFile(file, "old", c.mode);
    const fs::path name = c.throughLink ? dir / "link.json" : file;
    if (c.throughLink) fs::create_symlink("record.json", name);
    ASSERT_TRUE(handOver(dir, user) && handOver(name, user) &&
                handOver(file, c.usersOwn ? user : 0));
    fs::permissions(dir, static_cast<fs::perms>(c.folderMode));
    const std::set<std::string> before = namesIn(dir);

    const std::optional<std::string> error =
        asOrdinaryUser([&] { return rt::writeFileAtomically(name, "new"); });

    ASSERT_TRUE(error);
    EXPECT_EQ(*error, c.refusal ? "cannot write " + name.string() + ": " + c.refusal : "");
    EXPECT_EQ(contentOf(file), c.refusal ? "old" : "new");
    EXPECT_EQ(modeOf(file), c.mode);
    EXPECT_EQ(namesIn(dir), before);
    if (c.throughLink) {
      EXPECT_TRUE(fs::is_symlink(name));
    }
    fs::permissions(dir, fs::perms::owner_all);  // so the folder can go
  }
}

// The daemon user and its group, whom the ACL cases name.
constexpr uid_t kDaemon = 1;

// Run once at the next read of an access ACL by name in this process, before the read: the test
// changes the file there as another program could between a write's reads of its mode and its ACL.
std::function<void()> g_atAclRead;

// Calls the C library's `read` (getxattr, lgetxattr) after g_atAclRead where the ACL is read.
ssize_t readAttribute(const char* read, const char* path, const char* name, void* value,
                      size_t size) {
  if (std::strcmp(name, "system.posix_acl_access") == 0)
    if (const std::function<void()> change = std::exchange(g_atAclRead, nullptr)) change();
  using Read = ssize_t (*)(const char*, const char*, void*, size_t);
  const auto real = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, read));
  return real(path, name, value, size);
}

}  // namespace

// The program's own reads of attributes by name (the writes' among them) pass g_atAclRead.
extern "C" ssize_t getxattr(const char* path, const char* name, void* value, size_t size) noexcept {
  return readAttribute("getxattr", path, name, value, size);
}
extern "C" ssize_t lgetxattr(const char* path, const char* name, void* value,
                             size_t size) noexcept {
  return readAttribute("lgetxattr", path, name, value, size);
}

namespace {

// A replaced file keeps who may read and write it: its access ACL (an entry granting or refusing),
// its mode (setuid and setgid bits too), its group where the writer is root or a member of it; a
// file without an ACL gains none from its folder's default one. A writer who may not keep the
// group (neither root nor a member) writes the file only when its group may do just what everyone
// may and it has no ACL; else the group's access would pass to the writer's group, and the file is
// refused and kept. So is a file whose owner, no longer its owner, would gain by its group's or
// others' bits. A change to the file while the write reads its access is written as it is after
// the change, its mode and ACL from one state.
TEST_F(AtomicFile, AReplacedFileKeepsWhoMayReadAndWriteIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "handing files to other users needs root";
  if (const std::string missing = zt::accessListsMissing(dir_); !missing.empty())
    GTEST_SKIP() << missing;
  if (!asOrdinaryUser([] { return std::string(); }))
    GTEST_SKIP() << "the user nobody cannot be taken on here";
  enum class Writer { root, nobody, nobodyInDaemon };
  struct Case {
    const char* name;
    uid_t owner;  // of the file, which holds "old"
    gid_t group;
    mode_t mode;
    const char* acl;        // setfacl's options for the file, "" for none
    const char* folderAcl;  // for its folder, nobody's
    Writer writer;
    const char* refusal;            // the reason given, or nullptr: written
    bool keepsGroup;                // when written
    bool throughLink = false;       // written by the name of a link to it
    const char* changed = nullptr;  // setfacl's options for the file as the write reads its ACL
  };
  const Case cases[] = {
      {"root's 0600 file granting daemon, written by root", 0, 0, 0600, "-m u:daemon:rw", "",
       Writer::root, nullptr, true},
      {"root's 0600 file granting daemon, written by root through a link", 0, 0, 0600,
       "-m u:daemon:rw", "", Writer::root, nullptr, true, true},
      {"nobody's 0600 file granting daemon, written by nobody", kNobody, kNobody, 0600,
       "-m u:daemon:rw", "", Writer::nobody, nullptr, true},
      {"root's 0666 file refusing nobody, written by root", 0, 0, 0666, "-m u:nobody:r", "",
       Writer::root, nullptr, true},
      {"a root:daemon 0660 file written by nobody in group daemon", 0, kDaemon, 0660, "", "",
       Writer::nobodyInDaemon, nullptr, true},
      {"a file without an ACL in a folder with a default one", kNobody, kNobody, 0644, "",
       "-d -m u:daemon:rw", Writer::nobody, nullptr, true},
      {"a file with an ACL in a folder with a default one", 0, 0, 0640, "-m u:nobody:r",
       "-d -m u:daemon:rw", Writer::root, nullptr, true},
      {"a root:daemon file granting nobody, written by nobody", 0, kDaemon, 0640, "-m u:nobody:rw",
       "", Writer::nobody, "Operation not permitted", false},
      {"a root:daemon 0646 file its group may only read, written by nobody", 0, kDaemon, 0646, "",
       "", Writer::nobody, "Operation not permitted", false},
      {"root's 0666 file written by nobody", 0, 0, 0666, "", "", Writer::nobody, nullptr, false},
      // As the last, but an ACL's entries cannot be judged alike for the writer's group.
      {"root's 0666 file granting nobody, written by nobody", 0, 0, 0666, "-m u:nobody:rw", "",
       Writer::nobody, "Operation not permitted", false},
      // A writer other than root loses these bits as it writes the text.
      {"nobody's setuid file written by nobody", kNobody, kNobody, 04755, "", "", Writer::nobody,
       nullptr, true},
      {"a root:daemon setgid file written by nobody in group daemon", 0, kDaemon, 02775, "", "",
       Writer::nobodyInDaemon, nullptr, true},
      // Owned by nobody, daemon would fall to the others' (or its group's) bits.
      {"daemon's 0466 file written by nobody", kDaemon, kDaemon, 0466, "", "", Writer::nobody,
       "Operation not permitted", false},
      {"a daemon:daemon 0460 file written by nobody in group daemon", kDaemon, kDaemon, 0460, "",
       "", Writer::nobodyInDaemon, "Operation not permitted", true},
      // The group bits were the mask's until the ACL went: 0600 after it.
      {"root's 0600 file granting daemon, its ACL removed as the write reads it", 0, 0, 0600,
       "-m u:daemon:rw", "", Writer::root, nullptr, true, false, "-b"},
  };
  ASSERT_EQ(0, ::chown(dir_.c_str(), kNobody, kNobody));
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = dir_ / std::to_string(++n);
    fs::create_directory(dir);
    const fs::path file = dir / "record.json";
    makeFile(file, "old");
    ASSERT_EQ(0, ::chown(dir.c_str(), kNobody, kNobody));
    ASSERT_EQ(0, ::chown(file.c_str(), c.owner, c.group));
    ASSERT_EQ(0, ::chmod(file.c_str(), c.mode));  // after chown, which clears setuid and setgid
    ASSERT_TRUE(!*c.acl || zt::setAccessList(c.acl, file));
    ASSERT_TRUE(!*c.folderAcl || zt::setAccessList(c.folderAcl, dir));
    const fs::path named = c.throughLink ? dir / "link" : file;
    if (c.throughLink) fs::create_symlink(file.filename(), named);
    std::optional<std::string> acl = zt::accessListOf(file);
    mode_t mode = modeOf(file);
    ASSERT_EQ(mode & 07000, c.mode & 07000);
    const std::set<std::string> before = namesIn(dir);
    if (c.changed) {
      g_atAclRead = [&] {
        ASSERT_TRUE(zt::setAccessList(c.changed, file));
        acl = zt::accessListOf(file);
        mode = modeOf(file);
      };
    }

    const auto write = [&] { return rt::writeFileAtomically(named, "new"); };
    const std::optional<std::string> error = c.writer == Writer::root ? write()
                                             : c.writer == Writer::nobody
                                                 ? asOrdinaryUser(write)
                                                 : asOrdinaryUser(write, {kDaemon});

    ASSERT_TRUE(error);
    EXPECT_FALSE(g_atAclRead) << "the write read no ACL";
    g_atAclRead = nullptr;
    EXPECT_EQ(*error, c.refusal ? "cannot write " + named.string() + ": " + c.refusal : "");
    EXPECT_EQ(contentOf(file), c.refusal ? "old" : "new");
    EXPECT_EQ(zt::accessListOf(file), acl);
    EXPECT_EQ(modeOf(file), mode);
    struct stat st {};
    ASSERT_EQ(0, ::stat(file.c_str(), &st));
    const bool root = c.writer == Writer::root;
    EXPECT_EQ(st.st_uid, c.refusal || root ? c.owner : kNobody);
    EXPECT_EQ(st.st_gid, c.refusal || c.keepsGroup ? c.group : kNobody);
    EXPECT_EQ(namesIn(dir), before);
    EXPECT_EQ(fs::is_symlink(named), c.throughLink);
  }
}

// A process that is gone now.
pid_t goneProcess() {
  pid_t pid = 0;
  char program[] = "/bin/true";
  char* argv[] = {program, nullptr};
  EXPECT_EQ(0, posix_spawn(&pid, program, nullptr, nullptr, argv, environ));
  waitpid(pid, nullptr, 0);
  return pid;
}

// A write removes only the temporaries of its file that a killed write left: a gone process's,
// or one named with the writer's own process number that it did not make (a killed game that
// ran as process 1 in a container, as the next one does), old enough that no process of another
// PID namespace can still be writing it. A live writer's, a recent one, another file's and the
// user's own `<file>.tmp` stay.
TEST_F(AtomicFile, OnlyTheTemporariesAKilledWriteLeftAreRemoved) {
  const fs::path file = dir_ / "record.json";
  makeFile(file, "old");
  const std::string gone = std::to_string(goneProcess());
  const std::string live = "1";
  const std::string self = std::to_string(::getpid());
  const auto old =
      fs::file_time_type::clock::now() - std::chrono::seconds(rt::kStaleTemporaryAgeSeconds + 60);
  struct Temporary {
    std::string name;
    bool aged;
    bool removed;
  };
  // Counts of this process's own that it never reaches.
  const unsigned long unused = std::numeric_limits<unsigned long>::max() / 2;
  const auto ownName = [&](unsigned long n) {
    return "record.json.zindrel-" + self + "-" + std::to_string(n) + ".tmp";
  };
  const Temporary temporaries[] = {
      {"record.json.zindrel-" + gone + "-3.tmp", true, true},
      {"record.json.zindrel-" + gone + "-4.tmp", true, true},
      {"record.json.zindrel-" + gone + "-5.tmp", false, false},  // recent
      {ownName(unused), true, true},
      {ownName(unused + 1), false, false},  // recent
      {"record.json.zindrel-" + live + "-6.tmp", true, false},
      {"other.json.zindrel-" + gone + "-7.tmp", true, false},
      {"record.json.tmp", true, false},
      {"record.json.zindrel-x" + gone + "-8.tmp", true, false},
  };
  for (const Temporary& t : temporaries) {
    makeFile(dir_ / t.name, "half");
    if (t.aged) fs::last_write_time(dir_ / t.name, old);
  }

  EXPECT_EQ(rt::writeFileAtomically(file, "new"), "");
  std::set<std::string> expected = {"record.json"};
  for (const Temporary& t : temporaries)
    if (!t.removed) expected.insert(t.name);
  EXPECT_EQ(namesIn(dir_), expected);
  EXPECT_EQ(contentOf(dir_ / "record.json.tmp"), "half");
  EXPECT_EQ(contentOf(file), "new");
}

// Starts write_file_repeatedly; its output comes through `out`.
pid_t startWriter(const fs::path& file, char tag, int count, int* out) {
  int output[2];
  EXPECT_EQ(0, pipe(output));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::string program = ZINDREL_WRITE_FILE_REPEATEDLY, path = file.string(), t(1, tag),
              n = std::to_string(count);
  char* argv[] = {program.data(), path.data(), t.data(), n.data(), nullptr};
  pid_t pid = 0;
  EXPECT_EQ(0, posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ));
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  *out = output[0];
  return pid;
}

// Two processes write one file over and over while a third reads it: every read is a whole text,
// every write is told a success, the file ends with one of their last texts and nothing is left
// beside it.
TEST_F(AtomicFile, TwoWritersOfOneFileWhileAThirdReads) {
  constexpr int kWrites = 1000;
  const fs::path file = dir_ / "shared.json";
  makeFile(file, zt::textOfWrite('0', 0));
  int outA = -1, outB = -1;
  pid_t a = startWriter(file, 'A', kWrites, &outA);
  pid_t b = startWriter(file, 'B', kWrites, &outB);
  int reads = 0, broken = 0, running = 2;
  std::string firstBroken;
  while (running > 0) {
    std::string text = contentOf(file);
    ++reads;
    if (!zt::isWholeWrite(text) && broken++ == 0) firstBroken = text.substr(0, 40);
    for (pid_t* p : {&a, &b})
      if (*p > 0 && waitpid(*p, nullptr, WNOHANG) == *p) {
        *p = 0;
        --running;
      }
  }
  EXPECT_EQ(broken, 0) << "of " << reads << " reads; the first began \"" << firstBroken << "\"";
  auto report = [](int fd) {
    char buf[64] = {};
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    return std::string(buf, n > 0 ? n : 0);
  };
  const std::string all = "0 " + std::to_string(kWrites) + "\n";
  EXPECT_EQ(report(outA), all);
  EXPECT_EQ(report(outB), all);
  const std::string last = contentOf(file);
  EXPECT_TRUE(last == zt::textOfWrite('A', kWrites) || last == zt::textOfWrite('B', kWrites))
      << last.substr(0, 20);
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"shared.json"});
}

}  // namespace
