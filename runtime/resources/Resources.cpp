/*
 * Holds the directory that resources are read from and reads files below it. The root starts at a
 * build-time default and can be replaced at any time by setResourceRoot. readResource accepts only
 * relative paths that stay inside the root and reads them with a size bound. Each failure is
 * reported through the runtime's warning log when a runtime exists.
 */
#include "runtime/resources/Resources.h"

#include <filesystem>

#include "runtime/core/BoundedFile.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

#ifndef ZINDREL_DATA_DIR
#define ZINDREL_DATA_DIR "data"
#endif

namespace rt {

namespace fs = std::filesystem;

namespace {

// A function-local static is initialised on first use, so the root is set however early it is
// read.
std::string& root() {
  static std::string value = ZINDREL_DATA_DIR;
  return value;
}

void warn(const std::string& line) {
  // With no Runtime, warnings are dropped.
  if (Runtime::exists()) warnLog(line);
}

// The path below the root, or nothing when it is empty, absolute or climbs out of the root.
std::optional<fs::path> insideRoot(const std::string& relativePath) {
  if (relativePath.empty()) return std::nullopt;
  fs::path rel(relativePath);
  // Absolute paths and paths with a root name are refused before normalising.
  if (rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  fs::path normal = rel.lexically_normal();
  // Normalising can empty a path; for example, "a/.." becomes ".", which is refused.
  if (normal.empty() || normal == ".") return std::nullopt;
  // Any ".." left after normalising climbs out of the root, as in "../x" or "a/../../x".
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
  // Files larger than kMaxResourceBytes are not returned.
  BoundedRead read = readBoundedFile(*path, kMaxResourceBytes);
  switch (read.status) {
    case BoundedRead::Status::ok:
      return std::move(read.text);
    case BoundedRead::Status::missing:
      warn("resource " + path->string() + " is missing");
      break;
    // A refused read and a failed one share a message that carries the reader's own description of
    // the problem.
    case BoundedRead::Status::refused:
    case BoundedRead::Status::failed:
      warn("resource " + path->string() + " cannot be read (" + read.problem + ")");
      break;
  }
  return std::nullopt;
}

}  // namespace rt
