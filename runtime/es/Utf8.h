#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt::es::detail {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `pos` and advances past it. A byte that does not start a valid,
// shortest-form sequence (or a surrogate, or a value past U+10FFFF) gives U+FFFD and advances
// one byte.
char32_t decodeUtf8(std::string_view s, std::size_t& pos);
void appendUtf8(std::string& out, char32_t cp);
// Drops leading white space and line terminators.
std::string_view trimStart(std::string_view s);

}  // namespace rt::es::detail
