#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/AtomicFile.h"
#include "runtime/es/Value.h"

namespace rt::storage {

// The file of the shared object (name, path) under `dataDir`: sharedobjects/<path
// parts>/<name>.json. Every part is escaped (only letters, digits, '_', '-' and inner dots stay;
// everything else,
// '%' included, becomes %XX), so no name or path reaches outside the folder and different
// names never share a file. "/" and "" are the same path.
std::filesystem::path fileFor(const std::filesystem::path& dataDir, std::string_view name,
                              std::string_view path);
std::string escapePart(std::string_view part);

// The file format: {"format": "zindrel-shared-object", "version": 1, "data": {...}}. Objects
// keep their key order; values JSON cannot hold are single-key objects: {"$number": "NaN" |
// "Infinity" | "-Infinity"}, {"$date": ms}, {"$undefined": true}; a key of the data that
// starts with '$' is written with one more '$'. A reference cycle is cut (written as null).
std::string encodeFile(const Object& data, std::string* warning = nullptr);

struct DecodeResult {
  std::shared_ptr<Object> data;  // null when the text is not a valid file
  std::string error;             // why, when data is null
};
// Reads the text of a file; never throws.
DecodeResult decodeFile(std::string_view text);

// Creates the file's folder if need be and writes it through rt::writeFileAtomically
// (runtime/core/AtomicFile.h): it always holds the old or the new text. Returns an error text or
// "".
std::string writeSaveFile(const std::filesystem::path& file, std::string_view text,
                          Sync sync = Sync::toDisk);

}  // namespace rt::storage
