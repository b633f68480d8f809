#pragma once

#include <cstddef>
#include <string_view>

namespace rt {

// Whether JSON text nests arrays and objects deeper than `limit` levels (the outermost counting
// as one), found by one linear scan of the brackets outside strings, before any parser builds
// (or recurses into) the document. Malformed text is scanned the same way; its parser refuses it.
bool jsonNestsDeeperThan(std::string_view text, std::size_t limit);

}  // namespace rt
