#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// How a file replaced whole reaches the disk.
enum class Sync {
  toDisk,    // the temporary is synced before the rename and the folder after it: the file holds
             // the old text or the new one even after a system crash
  bySystem,  // neither is synced: the new text is whole in the file system at once (any reader,
             // the next run, sees it) and reaches the disk when the system writes it back. After
             // a system crash before that, the file may hold the old text or, on some file
             // systems, nothing. For a program's end, which need not wait for the disk.
};

// Writes `text` to `file` whole. The name is resolved first, link by link, as rt::resolveName
// resolves it (runtime/core/NameResolution.h):
// - A regular file, a link (or chain of links) to one, or nothing yet (a name that does not exist,
//   a link to nothing: its target) is replaced whole. The text goes to a temporary file of this
//   write's own, made with exclusive creation in the folder of the file actually written (a
//   link's target's folder) and named `<name>.zindrel-<pid>-<n>.tmp`: made 0600 where a file
//   stands, given its owner and group, written, given its mode and ACL (below; a new file gets
//   the usual 0666 less the umask, or what its folder's default ACL gives), synced, renamed over
//   the file, and the folder is synced (both syncs as `sync` says). A link stays a link. A reader
//   sees the old text or the whole new one, never a part. Writers of one file each rename their
//   own temporary (the last rename holds), and "" is answered only once this write's text was
//   renamed into place. A write that fails leaves the file as it was and removes its temporary.
//   A file that stands is written only when an open for writing would be allowed it (the process's
//   effective user and groups, as faccessat(AT_EACCESS) judges: root may write a 0400 file, no
//   one a file on a read-only mount); else the write is refused with the system's reason
//   ("Permission denied", "Read-only file system") and nothing in the folder changes. Its folder
//   must be writable too: a writable file in a folder the user may not write cannot be replaced and
//   is refused the same way.
//   A file replaced keeps who may read and write it: its mode (the setuid, setgid and sticky bits
//   too: set after the text, as a write by a user other than root clears them) and its access
//   ACL, or none where it had none (a default ACL of the folder is not taken on); its owner and
//   group when the writer is root, else the writer becomes its owner and it keeps its group where
//   the writer is a member of it. The mode and the ACL are read from the file in one state: read
//   again while it changes between the reads (a file that keeps changing, or is no regular file
//   any more, is refused: "Resource temporarily unavailable"; one removed is written new). Access
//   is never widened; the write is refused where
//   - the file's ACL cannot be read or carried (the system's reason);
//   - its group cannot be kept ("Operation not permitted"), unless it has no ACL and its group may
//     do just what everyone may (its group bits equal its other bits): else its group's access
//     would pass to the writer's group and the group's members would get the other bits, which
//     may grant more (a 0646 file);
//   - its owner, other than the writer, is not kept and its group's or its other bits (its ACL's
//     mask where it has one) grant what its owner's bits do not ("Operation not permitted"): the
//     owner would be judged by them (daemon's 0466 file written by nobody).
//   A file system without ACLs has none to carry. Other extended attributes are not carried.
// - Anything else (a device, a pipe, a terminal, or a name resolved through /proc: /dev/stdout,
//   /dev/fd/N, /proc/self/fd/N, even when it leads to a regular file) is opened without blocking
//   (a FIFO with no reader, a socket, a folder are errors, never a wait), truncated and written
//   through.
// Besides the file, nothing in the folder but this write's own temporary is created, moved or
// removed, except the temporaries of this file that a killed write left: those older than
// kStaleTemporaryAgeSeconds whose process is gone, or that bear this process's own number and
// are none of the temporaries it is writing (a killed game that had the same number, as process
// 1 in a container has), are removed. The folder must exist.
// Returns "" or one error that names `file` as given ("cannot write FILE: reason").
std::string writeFileAtomically(const std::filesystem::path& file, std::string_view text,
                                Sync sync = Sync::toDisk);

// How old a dead process's temporary must be before a write removes it: a process of another
// PID namespace sharing the folder may still be writing it.
inline constexpr int kStaleTemporaryAgeSeconds = 600;

}  // namespace rt
