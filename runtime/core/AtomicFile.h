#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// Writes `text` to `file` through a temporary file beside it (`file` + ".tmp", which replaces
// whatever stood there), fsync and rename, then syncs the folder: the file holds its old text or
// the new one, never a part, and a write that fails (a full disk, a file-size limit) leaves no
// temporary file. The folder must exist. Returns "" or the error ("cannot write F: reason").
std::string writeFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace rt
