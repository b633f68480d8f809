#pragma once

#include <string>
#include <string_view>

namespace rt::net {

// The address with every byte that may not stand in a URL (controls, space, non-ASCII, and
// " < > \ ^ ` { | }) percent-encoded; '%' and everything else are left as they are.
std::string normaliseUrl(std::string_view url);

// Checks a normalised address: "" when it is a well-formed http or https URL with a host,
// otherwise the reason.
std::string checkWebUrl(const std::string& url);

}  // namespace rt::net
