#pragma once

#include <optional>
#include <string>

namespace rt {

// Read-only resource files shipped with the game (the text table), below one root directory.
// The root defaults to the source tree's data directory; the front ends may set another.
void setResourceRoot(const std::string& path);
const std::string& resourceRoot();

// The path a relative resource path stands for, for messages.
std::string resourcePath(const std::string& relativePath);

// The whole content of a resource file, or nothing (logged as a warning) when the file cannot be
// read or the path is absolute or leaves the root.
std::optional<std::string> readResource(const std::string& relativePath);

}  // namespace rt
