// Feeds arbitrary bytes to the link checker, as a link (a promotion's store link, an address the
// game composed) and as a setting (an address, a host name). It never crashes, and:
// - a normalised link holds no byte a URL may not hold, and normalising it again changes nothing;
// - a link that passes the check starts with "http:" or "https:" (in any case), so the one
//   argument the opener gets is never taken for an option of its own;
// - an address or host name taken as a setting gives links that pass the check once the game
//   appends its paths and queries to them, so a setting taken at start is never refused later.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/MaxLength.h"
#include "runtime/es/Text.h"
#include "runtime/net/UrlTarget.h"

namespace {

constexpr std::size_t kMaxInputBytes = 1024;

bool legalInUrl(char c) {
  auto b = static_cast<unsigned char>(c);
  return b > 0x20 && b < 0x7F && std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

// The link as navigateToURL and the loaders take it: normalised, then checked. Answers whether
// it passes.
bool checkLink(std::string_view given) {
  std::string link = rt::net::normaliseUrl(given);
  for (char c : link)
    if (!legalInUrl(c)) std::abort();
  if (rt::net::normaliseUrl(link) != link) std::abort();
  if (!rt::net::checkWebUrl(link).empty()) return false;
  std::string scheme = rt::es::toLowerAscii(link.substr(0, 6));
  if (scheme.rfind("http:", 0) != 0 && scheme != "https:") std::abort();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  defaultMaxLength(argc, argv, kMaxInputBytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string given(reinterpret_cast<const char*>(data), size);
  checkLink(given);

  // An address setting (--studio-url, --share-pictures, ...) and what the game makes of it.
  rt::net::WebAddress address = rt::net::readWebAddress(given);
  if (address.problem.empty()) {
    if (address.url.rfind("http://", 0) != 0 && address.url.rfind("https://", 0) != 0) std::abort();
    for (const char* appended : {"", "/prod/redirection/social_facebook.html", "?utmwv=5.3&x=%20"})
      if (!checkLink(address.url + appended)) std::abort();
  } else if (!address.url.empty()) {
    std::abort();
  }

  // The feed dialog's host (--share-host).
  if (rt::net::isHostName(given) &&
      !checkLink("https://" + given + "/dialog/feed?app_id=0&display=popup"))
    std::abort();
  return 0;
}
