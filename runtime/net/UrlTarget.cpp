#include "runtime/net/UrlTarget.h"

#include <curl/curl.h>

#include "runtime/es/Text.h"

namespace rt::net {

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
  CURLU* parsed = curl_url();
  if (!parsed) return "out of memory";
  std::string problem;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    problem = "not a valid absolute URL";
  } else {
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(parsed, CURLUPART_HOST, &host, 0);
    std::string s = scheme ? es::toLowerAscii(scheme) : "";
    if (s != "http" && s != "https") {
      problem = "only http and https are allowed, not " + (s.empty() ? "(none)" : s);
    } else if (!host || !*host) {
      problem = "no host";
    }
    curl_free(scheme);
    curl_free(host);
  }
  curl_url_cleanup(parsed);
  return problem;
}

}  // namespace rt::net
