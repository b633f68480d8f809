#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace shell {

struct Utf8Position {
  std::size_t line;    // 1-based
  std::size_t column;  // 1-based byte within the line
};

// Where the first byte that is not well-formed UTF-8 lies (overlong forms, surrogates and code
// points past U+10FFFF included), or nothing when all of `text` is valid.
std::optional<Utf8Position> firstInvalidUtf8(std::string_view text);

}  // namespace shell
