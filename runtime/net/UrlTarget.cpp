#include "runtime/net/UrlTarget.h"

#include <curl/curl.h>

#include <cctype>

#include "runtime/es/Text.h"

namespace rt::net {

namespace {

// What curl's parser makes of an address: its reason when it refuses it, otherwise the scheme
// (in lower case) and whether it names a host.
struct ParsedUrl {
  std::string refused;
  std::string scheme;
  bool hasHost = false;
};

ParsedUrl parseWithCurl(const std::string& url) {
  ParsedUrl out;
  // curl reads a C string: whatever follows a NUL byte would go unread.
  if (url.find('\0') != std::string::npos) return {"NUL byte in the URL", "", false};
  CURLU* parsed = curl_url();
  if (!parsed) return {"out of memory", "", false};
  if (CURLUcode code = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK) {
    out.refused = curl_url_strerror(code);
  } else {
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(parsed, CURLUPART_HOST, &host, 0);
    out.scheme = scheme ? es::toLowerAscii(scheme) : "";
    out.hasHost = host && *host;
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(parsed);
  return out;
}

bool isWebScheme(const std::string& scheme) {
  return scheme == "http" || scheme == "https";
}

}  // namespace

std::string normaliseUrl(std::string_view url) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(url.size());
  for (char c : url) {
    auto b = static_cast<unsigned char>(c);
    bool illegal = b <= 0x20 || b >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' ||
                   c == '^' || c == '`' || c == '{' || c == '|' || c == '}';
    if (illegal) {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::string checkWebUrl(const std::string& url) {
  ParsedUrl parsed = parseWithCurl(url);
  if (!parsed.refused.empty()) return "not a valid absolute URL";
  if (!isWebScheme(parsed.scheme))
    return "only http and https are allowed, not " +
           (parsed.scheme.empty() ? "(none)" : parsed.scheme);
  if (!parsed.hasHost) return "no host";
  return "";
}

WebAddress readWebAddress(std::string_view given) {
  std::string text(given);
  ParsedUrl parsed = parseWithCurl(text);
  if (!parsed.refused.empty()) {
    // curl's reason as a clause: "Bad hostname" reads "bad hostname".
    std::string reason = parsed.refused;
    if (reason.size() > 1 && std::islower(static_cast<unsigned char>(reason[1])))
      reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return {"", reason};
  }
  if (!isWebScheme(parsed.scheme))
    return {"", "the scheme " + parsed.scheme + " is not http or https"};
  if (!parsed.hasHost) return {"", "no host"};
  // curl also takes "http:/host"; the game appends paths to what was written.
  std::size_t colon = parsed.scheme.size();
  if (text.compare(colon, 3, "://") != 0)
    return {"", "\"//\" must follow \"" + parsed.scheme + ":\""};
  return {parsed.scheme + text.substr(colon), ""};
}

bool isHostName(std::string_view given, std::string* reason) {
  WebAddress address = readWebAddress("https://" + std::string(given) + "/");
  if (reason) *reason = address.problem;
  return given.find_first_of("/?#@\\") == std::string_view::npos && address.problem.empty();
}

}  // namespace rt::net
