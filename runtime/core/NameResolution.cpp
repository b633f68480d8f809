/*
 * Follows a name through symbolic links one lstat and read_symlink at a time, stopping before any
 * entry whose folder is a procfs mount, and uses that walk to tell whether a name denotes one of
 * this process's descriptors. resolveName does the walk; descriptorNamed then reads the final
 * entry's number and checks with canonical paths that its folder is the fd folder of /proc/self or
 * of one of its tasks.
 */
#include "runtime/core/NameResolution.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace rt {

namespace {

namespace fs = std::filesystem;

bool onProc(const fs::path& folder) {
  struct statfs s {};
  return ::statfs(folder.c_str(), &s) == 0 && s.f_type == PROC_SUPER_MAGIC;
}

// The number a name of /proc spells (a descriptor's, a task's), -1 for any other name.
int numberIn(const fs::path& name) {
  const std::string text = name.string();
  // At most nine digits keeps stoi within int, and rejecting leading zeros stops "01" from
  // matching descriptor 1.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0') ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(text);
}

}  // namespace

fs::path folderOf(const fs::path& name) {
  return name.has_parent_path() ? name.parent_path() : fs::path(".");
}

int resolveName(const fs::path& name, ResolvedName& out) {
  fs::path p = name;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat st {};
    const bool found = ::lstat(p.c_str(), &st) == 0;
    if (!found && errno != ENOENT) return errno;
    const fs::path folder = folderOf(p);
    // Checked before any link is read, so a /proc/self/fd/N entry is never followed.
    if (onProc(folder)) {
      out = {p, true, false, {}};
      return 0;
    }
    if (found && S_ISLNK(st.st_mode)) {
      std::error_code ec;
      const fs::path to = fs::read_symlink(p, ec);
      if (ec) return ec.value();
      p = to.is_absolute() ? to : folder / to;
      continue;
    }
    out = {p, false, found, st};
    return 0;
  }
  // The loop follows up to kMaxLinks links; meeting one more link returns ELOOP.
  return ELOOP;
}

int descriptorNamed(const fs::path& name) {
  ResolvedName resolved;
  if (resolveName(name, resolved) != 0 || !resolved.onProc) return -1;
  const int fd = numberIn(resolved.path.filename());
  if (fd < 0) return -1;
  std::error_code ec;
  const fs::path self = fs::canonical("/proc/self", ec);
  if (ec) return -1;
  const fs::path folder = fs::canonical(folderOf(resolved.path), ec);
  if (ec || folder.filename() != "fd") return -1;
  const fs::path owner = folder.parent_path();  // the process's folder, or one of its tasks'
  const bool ours =
      owner == self || (owner.parent_path() == self / "task" && numberIn(owner.filename()) >= 0);
  return ours ? fd : -1;
}

}  // namespace rt
