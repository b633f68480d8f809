/*
 * Reads and writes form-encoded text for URLVariables: decode splits it into pairs stored in the
 * shared entries object, toString joins them back URI-encoded.
 */
#include "runtime/net/URLVariables.h"

#include "runtime/es/Text.h"

namespace rt {

namespace {

// '+' becomes a space before URI-decoding, so an escaped "%2B" still yields '+'; on a malformed
// escape the text returns with only that replacement.
std::string decodePart(std::string_view part) {
  std::string text(part);
  for (char& c : text)
    if (c == '+') c = ' ';
  try {
    return es::decodeURIComponent(text);
  } catch (const es::UriError&) {
    return text;
  }
}

}  // namespace

void URLVariables::decode(std::string_view source) {
  std::size_t start = 0;
  // "<=" reads the piece after the last '&'; "a=1&" gives "a=1", then an empty piece that is
  // skipped.
  while (start <= source.size()) {
    std::size_t amp = source.find('&', start);
    if (amp == std::string_view::npos) amp = source.size();
    std::string_view piece = source.substr(start, amp - start);
    if (!piece.empty()) {
      std::size_t eq = piece.find('=');
      std::string_view name = piece.substr(0, eq);
      std::string_view value = eq == std::string_view::npos ? "" : piece.substr(eq + 1);
      entries_->set(decodePart(name), Value(decodePart(value)));
    }
    start = amp + 1;
  }
}

std::string URLVariables::toString() const {
  std::string out;
  for (const auto& [name, value] : entries_->entries()) {
    if (!out.empty()) out += '&';
    out += es::encodeURIComponent(name) + "=" + es::encodeURIComponent(value.toString());
  }
  return out;
}

}  // namespace rt
