#pragma once

#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace zt {

// A process as /proc shows it: its id and state ('Z' for a zombie nobody reaped yet).
struct ChildProcess {
  pid_t pid = 0;
  char state = '?';
};

// The processes whose parent is `parent`, running or zombie.
inline std::vector<ChildProcess> childrenOf(pid_t parent) {
  std::vector<ChildProcess> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(it->path() / "stat");
    const std::string stat(std::istreambuf_iterator<char>(in), {});
    // "pid (command) state ppid ...": the command may hold spaces and parentheses.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    char state = '?';
    long ppid = 0;
    if (rest >> state >> ppid && ppid == parent)
      found.push_back({static_cast<pid_t>(std::stol(name)), state});
  }
  return found;
}

}  // namespace zt
