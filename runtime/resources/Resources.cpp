#include "runtime/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

#ifndef ZINDREL_DATA_DIR
#define ZINDREL_DATA_DIR "data"
#endif

namespace rt {

namespace fs = std::filesystem;

namespace {

std::string& root() {
  static std::string value = ZINDREL_DATA_DIR;
  return value;
}

void warn(const std::string& line) {
  if (Runtime::exists()) warnLog(line);
}

// The path below the root, or nothing when it is empty, absolute or climbs out of the root.
std::optional<fs::path> insideRoot(const std::string& relativePath) {
  if (relativePath.empty()) return std::nullopt;
  fs::path rel(relativePath);
  if (rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  fs::path normal = rel.lexically_normal();
  if (normal.empty() || normal == ".") return std::nullopt;
  for (const auto& part : normal)
    if (part == "..") return std::nullopt;
  return fs::path(root()) / normal;
}

}  // namespace

void setResourceRoot(const std::string& path) {
  root() = path;
}

const std::string& resourceRoot() {
  return root();
}

std::string resourcePath(const std::string& relativePath) {
  return (fs::path(root()) / fs::path(relativePath).lexically_normal()).string();
}

std::optional<std::string> readResource(const std::string& relativePath) {
  auto path = insideRoot(relativePath);
  if (!path) {
    warn("resource path \"" + relativePath + "\" refused: it must stay inside " + root());
    return std::nullopt;
  }
  std::error_code ec;
  if (!fs::is_regular_file(*path, ec)) {
    warn("resource " + path->string() + " is missing or not a file");
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  std::string content;
  if (in.is_open()) content.assign(std::istreambuf_iterator<char>(in), {});
  if (!in.is_open() || in.bad()) {
    warn("resource " + path->string() + " cannot be read");
    return std::nullopt;
  }
  return content;
}

}  // namespace rt
