/*
 * Splits a lower-cased address into scheme, host, domain, subdomain, path and query by plain text
 * searches and recomputes each on every call. path and search strip the host that hostName finds
 * from the text after the first "://".
 */
#include "analytics/utils/URL.h"

#include <vector>

#include "runtime/es/Text.h"

namespace wa::utils {

namespace {

constexpr std::string_view kScheme = "://";

std::string before(const std::string& text, char c) {
  return text.substr(0, text.find(c));
}

std::string withoutPrefix(const std::string& text, const std::string& prefix) {
  if (text.compare(0, prefix.size(), prefix) == 0) return text.substr(prefix.size());
  return text;
}

}  // namespace

URL::URL(std::string_view url) : url_(rt::es::toLowerCase(url)) {}

const Protocols& URL::protocol() const {
  // This is the text before the first "://", or the whole address when it has none.
  std::string scheme = rt::es::split(url_, kScheme).front();
  if (scheme == "file") return Protocols::file;
  if (scheme == "http") return Protocols::HTTP;
  if (scheme == "https") return Protocols::HTTPS;
  return Protocols::none;
}

std::string URL::afterScheme() const {
  std::size_t at = url_.find(kScheme);
  if (at == std::string::npos) return url_;
  return url_.substr(at + kScheme.size());
}

std::string URL::hostName() const {
  std::string host = url_;
  // Takes the piece between the first "://" and any second one, then cuts it at "/" and at "?".
  if (host.find(kScheme) != std::string::npos) host = rt::es::split(host, kScheme)[1];
  host = before(host, '/');
  host = before(host, '?');
  const Protocols& scheme = protocol();
  if (&scheme == &Protocols::file || &scheme == &Protocols::none) return std::string();
  return host;
}

std::string URL::domain() const {
  std::string host = hostName();
  if (host.find('.') == std::string::npos) return std::string();
  std::vector<std::string> labels = rt::es::split(host, ".");
  switch (labels.size()) {
    case 2:
      return host;
    case 3:
      if (labels[1] == "co") return host;
      return labels[1] + "." + labels[2];
    case 4:
      return labels[1] + "." + labels[2] + "." + labels[3];
    default:
      return std::string();
  }
}

std::string URL::subDomain() const {
  std::string host = hostName();
  std::string dom = domain();
  if (dom.empty() || dom == host) return std::string();
  std::string marker = "." + dom;
  std::string out;
  for (std::size_t i = 0; i < host.size();) {
    if (host.compare(i, marker.size(), marker) == 0) {
      i += marker.size();
    } else {
      out += host[i++];
    }
  }
  return out;
}

std::string URL::path() const {
  std::string p = withoutPrefix(afterScheme(), hostName());
  p = before(p, '?');
  if (p.empty() || p.front() != '/') p = "/" + p;
  return p;
}

std::string URL::search() const {
  std::string s = withoutPrefix(afterScheme(), hostName());
  std::size_t mark = s.find('?');
  if (mark == std::string::npos) return std::string();
  return before(s.substr(mark + 1), '?');
}

}  // namespace wa::utils
