/*
 * Answers questions about where the client runs from three sources: the runtime's facts, the
 * hosting page read through an optional DOM object, and the movie's address. Page getters go
 * through page, which yields nothing without a DOM, and then fall back to fixed texts or runtime
 * values. The protocol is worked out once and cached, so the address must be set before protocol
 * is first used, which referrer and domainName also do. The user agent is made lazily, and the
 * name and version setters keep it in step.
 */
#include "analytics/utils/Environment.h"

#include "runtime/es/Text.h"

namespace wa::utils {

namespace {

// The second piece of text split at separator, none when there is none.
std::optional<std::string> secondPiece(const std::string& text, std::string_view separator) {
  std::size_t first = text.find(separator);
  if (first == std::string::npos) return std::nullopt;
  std::size_t start = first + separator.size();
  // substr(start, npos) takes the rest, so "IOS 17,0,0,157" split at " " gives "17,0,0,157".
  std::size_t end = text.find(separator, start);
  return text.substr(start, end == std::string::npos ? end : end - start);
}

bool filled(const std::optional<std::string>& text) {
  return text && !text->empty();
}

}  // namespace

Environment::Environment(std::string url, std::string appName, std::string_view appVersion,
                         std::shared_ptr<debug::DebugConfiguration> debug,
                         std::shared_ptr<external::HTMLDOM> dom,
                         std::shared_ptr<const RuntimeFacts> facts)
    : facts_(std::move(facts)) {
  // This runs in the body because isAIR and flashVersion read facts_, and only the initialiser
  // list sets facts_ before the body runs.
  if (appName.empty()) appName = isAIR() ? "AIR" : "Flash";
  Version version = appVersion.empty() ? flashVersion() : Version::fromString(appVersion, ".");
  url_ = std::move(url);
  appName_ = std::move(appName);
  appVersion_ = version;
  debug_ = std::move(debug);
  dom_ = std::move(dom);
}

bool Environment::isAIR() const {
  return facts_->playerType == "Desktop" && facts_->sandboxType == "application";
}

std::optional<std::string> Environment::platform() const {
  return secondPiece(facts_->manufacturer, "Adobe ");
}

Version Environment::flashVersion() const {
  std::optional<std::string> numbers = secondPiece(facts_->version, " ");
  return Version::fromString(numbers.value_or(""), ",");
}

std::optional<std::string> Environment::page(
    std::optional<std::string> (external::HTMLDOM::*read)()) const {
  // Without a DOM every page query is none, so each caller's fall-back applies.
  if (!dom_) return std::nullopt;
  return ((*dom_).*read)();
}

std::string Environment::documentTitle() const {
  auto title = page(&external::HTMLDOM::title);
  return filled(title) ? *title : std::string();
}

std::string Environment::locationPath() const {
  auto path = page(&external::HTMLDOM::pathname);
  return filled(path) ? *path : std::string();
}

std::string Environment::locationSearch() const {
  auto search = page(&external::HTMLDOM::search);
  return filled(search) ? *search : std::string();
}

std::string Environment::referrer() const {
  auto referrer = page(&external::HTMLDOM::referrer);
  if (filled(referrer)) return *referrer;
  if (&protocol() == &Protocols::file) return "localhost";
  return std::string();
}

std::string Environment::language() const {
  const std::string& runtime = facts_->language;
  auto pageLanguage = page(&external::HTMLDOM::language);
  if (filled(pageLanguage)) {
    double length = static_cast<double>(rt::es::utf16Length(runtime));
    // The page language wins only if it is strictly longer in UTF-16 units and starts with the
    // runtime's: runtime "en" with page "en-US" gives "en-US", while page "fr-FR" gives "en".
    if (rt::es::utf16Length(*pageLanguage) > rt::es::utf16Length(runtime) &&
        rt::es::substring(*pageLanguage, 0, length) == runtime) {
      return *pageLanguage;
    }
  }
  return runtime;
}

std::string Environment::languageEncoding() const {
  if (!facts_->useCodePage) return "UTF-8";
  auto charset = page(&external::HTMLDOM::characterSet);
  return filled(charset) ? *charset : "-";
}

std::string Environment::screenColorDepth() const {
  // Any colour text other than "bw" or "gray" keeps 24, and a non-empty page value replaces the
  // result.
  std::string depth = "24";
  if (facts_->screenColor == "bw") {
    depth = "1";
  } else if (facts_->screenColor == "gray") {
    depth = "2";
  }
  auto pageDepth = page(&external::HTMLDOM::colorDepth);
  if (filled(pageDepth)) depth = *pageDepth;
  return depth;
}

const Protocols& Environment::protocol() const {
  // protocol_ is mutable so that this const getter can fill it on first use; it is never
  // recomputed afterwards.
  if (protocol_ == nullptr) findProtocol();
  return *protocol_;
}

void Environment::findProtocol() const {
  const Protocols* found = &Protocols::none;
  if (!url_.empty()) {
    std::string lower = rt::es::toLowerCase(url_);
    std::string head = lower.substr(0, 5);
    if (head == "file:") {
      found = &Protocols::file;
    } else if (head == "http:") {
      found = &Protocols::HTTP;
    } else if (head == "https" && lower.size() > 5 && lower[5] == ':') {
      found = &Protocols::HTTPS;
    }
  }
  auto pageProtocol = page(&external::HTMLDOM::protocol);
  // The lower-cased name plus a colon, such as "https:", matches the DOM's form; a mismatch only
  // warns, and only when a debug configuration was given.
  std::string own = rt::es::toLowerCase(found->toString()) + ":";
  if (filled(pageProtocol) && *pageProtocol != own && debug_) {
    debug_->warning("Protocol mismatch: SWF=" + own + ", DOM=" + *pageProtocol);
  }
  protocol_ = found;
}

std::string Environment::domainName() const {
  const Protocols& scheme = protocol();
  if (&scheme == &Protocols::HTTP || &scheme == &Protocols::HTTPS) {
    std::string lower = rt::es::toLowerCase(url_);
    std::string prefix = &scheme == &Protocols::HTTP ? "http://" : "https://";
    std::string rest;
    for (std::size_t i = 0; i < lower.size();) {
      if (lower.compare(i, prefix.size(), prefix) == 0) {
        i += prefix.size();
      } else {
        rest += lower[i++];
      }
    }
    return rest.substr(0, rest.find('/'));
  }
  if (&scheme == &Protocols::file) return "localhost";
  return std::string();
}

UserAgent& Environment::userAgent() const {
  if (!userAgent_)
    userAgent_ = std::make_shared<UserAgent>(*this, appName_, appVersion_.toString(4));
  return *userAgent_;
}

void Environment::appName(std::string value) {
  appName_ = std::move(value);
  // userAgent() creates the agent if needed, so the agent always receives the new name.
  userAgent().applicationProduct(appName_);
}

void Environment::appVersion(const Version& value) {
  appVersion_ = value;
  userAgent().applicationVersion(appVersion_.toString(4));
}

}  // namespace wa::utils
