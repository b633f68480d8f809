#pragma once

#include <string>
#include <string_view>

namespace app {

// The program's standard output (descriptor 1): the log's trace and debug lines and --help's
// text, each written whole as it comes. Writing stops at the first failure: a reader that went
// away (a closed pipe, `zindrel ... | head -1`) ends the output quietly; any other failure (a
// full disk) is kept for failure(), which the program tells as it ends. SIGPIPE must be ignored
// (the program does so as it starts), so a closed pipe is a failed write and not the program's
// end.
class StandardOutput {
 public:
  void write(std::string_view text);

  // "" or the one line saying why the output is incomplete ("cannot write the standard output:
  // No space left on device"); never for a reader that went away.
  std::string failure() const;

 private:
  bool ended_ = false;
  int error_ = 0;
};

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null, read-only, so that no file,
// socket or connection the program opens later takes it: input there reads nothing, and output
// fails with EBADF as it does on a closed descriptor. False when /dev/null cannot be opened.
// Called first thing, before any other descriptor is opened; standardDescriptorOf tells the
// descriptors it held.
bool holdStandardDescriptors();

// Writes `bytes` whole to descriptor `fd`, waiting for it when it is non-blocking. 0 or the errno
// (EPIPE: its reader went away).
int writeWhole(int fd, std::string_view bytes);

// The standard descriptor a screenshot named `file` goes through, -1 for none (written by name):
// - one the program was started without (held on /dev/null, where writing fails as on a closed
//   descriptor) when `file` names it: /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N,
//   /proc/self/fd/N, /proc/thread-self/fd/N, /proc/<pid>/task/<tid>/fd/N, through any links
//   (rt::descriptorNamed). /dev/null, by any name, is a file of its own.
// - 1 when `file` leads to the file standard output is open on: followed through links, the same
//   file (/dev/stdout, or the file standard output is redirected to, by any name).
// Nothing is opened.
int standardDescriptorOf(const std::string& file);

}  // namespace app
