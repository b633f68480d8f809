#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

// Read-only resource files shipped with the game (the text table), below one root directory.
// The root defaults to the source tree's data directory; the front ends may set another.
void setResourceRoot(const std::string& path);
const std::string& resourceRoot();

// The path a relative resource path stands for, for messages.
std::string resourcePath(const std::string& relativePath);

// A resource file is read only up to this size.
constexpr std::uintmax_t kMaxResourceBytes = 16 * 1024 * 1024;

// The whole content of a resource file, or nothing (logged as a warning) when the file cannot be
// read, is no regular file of at most kMaxResourceBytes, or the path is absolute or leaves the
// root.
std::optional<std::string> readResource(const std::string& relativePath);

}  // namespace rt
