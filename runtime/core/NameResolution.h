#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace rt {

// How many links a name may pass through, as the kernel follows them.
inline constexpr int kMaxLinks = 40;

// The folder that holds the file `name`: its parent, "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& name);

// Where a file name leads, followed link by link (a relative link from the folder that holds it).
// The walk ends at the first name that is
// - in a folder of /proc (/proc/self/fd/1, /dev/fd/1): a descriptor's link leads to whatever the
//   descriptor holds, a pipe, a terminal or a file that is not the name's, so it is not followed;
// - missing (a new file's name; its folder may be missing too);
// - anything but a link: a regular file, a folder, a device, a FIFO, a socket.
struct ResolvedName {
  std::filesystem::path path;  // the name the walk ended at
  bool onProc = false;         // in a folder of /proc
  bool exists = false;         // not on /proc and something stands there: `status` is its lstat
  struct stat status {};
};

// Resolves `name` into `out`. 0 or the errno: ELOOP past kMaxLinks links, or what an lstat (other
// than ENOENT) or a readlink answered.
int resolveName(const std::filesystem::path& name, ResolvedName& out);

// The descriptor of this process that `name` names, resolved as resolveName resolves it: N when the
// walk ends at entry N of this process's descriptor folder, as the process or any of its threads
// sees it (/dev/stdout, /dev/fd/N, /proc/self/fd/N, /proc/<pid>/fd/N, /proc/thread-self/fd/N,
// /proc/<pid>/task/<tid>/fd/N, or a link to any); -1 for any other name. It answers the name, not
// what the descriptor leads to: /dev/null is no descriptor, whichever descriptors hold it.
int descriptorNamed(const std::filesystem::path& name);

}  // namespace rt
