#pragma once

#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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

// Shell lines with which a stand-in program notes how it was started, into `note` (written
// whole, through a rename): its blocked and ignored signals, its process group and id, and where
// its descriptors 0, 1 and 2 lead. Read before the script redirects anything of its own.
inline std::string noteHowStarted(const std::filesystem::path& note) {
  const std::string file = note.string();
  return "set -- $(cut -d' ' -f5 /proc/$$/stat) $$\n"
         "v=\"$(grep -E '^Sig(Blk|Ign):' /proc/$$/status)\n"
         "group $1 of $2\n"
         "in $(readlink /proc/$$/fd/0)\n"
         "out $(readlink /proc/$$/fd/1)\n"
         "err $(readlink /proc/$$/fd/2)\"\n"
         "printf '%s\\n' \"$v\" > '" +
         file + ".part' && mv '" + file + ".part' '" + file + "'\n";
}

// What a note of noteHowStarted says is wrong, "" when the program started clean: /dev/null on
// its descriptors 0, 1 and 2, no signal from 1 to 31 ignored, none blocked, a process group of
// its own. `pid` is set to the program's id.
inline std::string startFaults(const std::filesystem::path& note, pid_t* pid = nullptr) {
  std::map<std::string, std::string> seen;  // "SigBlk:", "SigIgn:", "group", "in", "out", "err"
  std::ifstream in(note);
  for (std::string key, value; in >> key && std::getline(in >> std::ws, value);) seen[key] = value;
  if (seen.size() != 6) return "no whole note in " + note.string();
  std::string faults;
  // Masks in hexadecimal, bit n-1 for signal n; the C library keeps two of its own signals
  // above 31 ignored.
  if (std::stoull(seen["SigBlk:"], nullptr, 16) != 0) faults += "blocked " + seen["SigBlk:"] + "; ";
  if ((std::stoull(seen["SigIgn:"], nullptr, 16) & 0x7FFFFFFFu) != 0)
    faults += "ignored " + seen["SigIgn:"] + "; ";
  std::istringstream group(seen["group"]);
  std::string leader, of, id;
  group >> leader >> of >> id;
  if (leader != id) faults += "in group " + leader + " not its own (" + id + "); ";
  for (const char* fd : {"in", "out", "err"})
    if (seen[fd] != "/dev/null") faults += std::string("std") + fd + " on " + seen[fd] + "; ";
  if (pid) *pid = static_cast<pid_t>(std::stol(id));
  return faults;
}

}  // namespace zt
