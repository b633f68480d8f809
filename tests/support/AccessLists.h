#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace zt {

// A file's access ACL as `getfacl -cn` writes it (numeric ids, no header: "user::rw-\n..."), or
// nullopt when it cannot be read.
inline std::optional<std::string> accessListOf(const std::filesystem::path& file) {
  FILE* pipe = popen(("getfacl -cn -- '" + file.string() + "' 2>/dev/null").c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string text;
  char part[512];
  while (std::size_t n = fread(part, 1, sizeof part, pipe)) text.append(part, n);
  if (pclose(pipe) != 0) return std::nullopt;
  return text;
}

// Runs `setfacl <options> <file>` ("-m u:daemon:rw", "-d -m u:daemon:rw"): whether it did.
inline bool setAccessList(const std::string& options, const std::filesystem::path& file) {
  return std::system(("setfacl " + options + " -- '" + file.string() + "' 2>/dev/null").c_str()) ==
         0;
}

// Why ACLs cannot be tried in `folder`, "" when they can: setfacl and getfacl are there and its
// file system keeps an entry given to a file.
inline std::string accessListsMissing(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / "acl-probe";
  std::ofstream{probe};
  const bool kept = setAccessList("-m u:1:r", probe) &&
                    accessListOf(probe).value_or("").find("user:1:r--") != std::string::npos;
  std::error_code ec;
  std::filesystem::remove(probe, ec);
  if (kept) return "";
  return std::system("command -v setfacl >/dev/null && command -v getfacl >/dev/null") != 0
             ? "setfacl and getfacl are not installed (Debian package acl)"
             : "the file system of " + folder.string() + " keeps no ACL";
}

}  // namespace zt
