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

// A web address given as a setting, read by curl's URL parser as written (nothing encoded):
// `url` is the address with its scheme in lower case ("HTTP://Host/x" gives "http://Host/x"),
// or `problem` says why it is refused: curl refuses it (its own reason), its scheme is not http
// or https, it names no host, or "//" does not follow the scheme.
struct WebAddress {
  std::string url;
  std::string problem;  // empty when the address is taken
};
WebAddress readWebAddress(std::string_view given);

// A host name given as a setting, with a port if need be: what may stand between "https://" and
// the first "/" (no '/', '?', '#', '@' or '\\'), as curl's parser reads it. When it is none,
// `reason` gets curl's reason if curl refused it, "" otherwise.
bool isHostName(std::string_view given, std::string* reason = nullptr);

}  // namespace rt::net
