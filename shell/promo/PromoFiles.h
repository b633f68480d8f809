#pragma once

#include <string>

#include "runtime/es/Value.h"

namespace shell::promo {

// The promotion folder on the configured promotion server, ending in "/".
std::string folderUrl();

// "Feature" when the promoted game's id is 15 as a number, otherwise empty.
std::string stemFor(const rt::Value& gameId);

// "desktop", "android" or "ios" from the hub's `mobile` and `android`; empty for other values.
std::string linkTargetFor(double mobile, double android);

// The text without leading and trailing blanks and line ends.
std::string trimmed(const std::string& text);

// True for an http or https address (scheme in any case).
bool isWebAddress(const std::string& address);

}  // namespace shell::promo
