#pragma once

#include <string>
#include <string_view>

namespace rt {

// Text as it may stand in one console line: control characters (U+0000..U+001F, U+007F and
// U+0080..U+009F) become escapes (\n, \r, \t, \u001b, \u0085) and bytes that are no valid UTF-8
// become \xNN; everything else is kept as it is.
std::string printable(std::string_view text);
// Whether printable() would keep the text as it is.
bool isPrintable(std::string_view text);

}  // namespace rt
