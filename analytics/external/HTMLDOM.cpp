/*
 * Gives the hosting page's host, language, character set, colour depth, location and other facts
 * as optional strings: cacheProperties fetches them all in one page call, and each getter returns
 * its stored value when it has text or fetches the property again and stores the answer.
 */
#include "analytics/external/HTMLDOM.h"

namespace wa::external {

// Builds one object of page facts, falling back to the older property names for language and
// character set.
const char* const HTMLDOM::cache_properties_js =
    "function(){var o={};var l=document.location;o.host=l.host;"
    "o.language=navigator.language?navigator.language:navigator.browserLanguage;"
    "o.characterSet=document.characterSet?document.characterSet:document.charset;"
    "o.colorDepth=window.screen.colorDepth;o.location=l.toString();o.pathname=l.pathname;"
    "o.protocol=l.protocol;o.search=l.search;o.referrer=document.referrer;"
    "o.title=document.title;return o;}";

HTMLDOM::Field HTMLDOM::text(const rt::Value& value) {
  // Undefined or null give none; other values their string form.
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  return value.toString();
}

void HTMLDOM::cacheProperties() {
  if (!isAvailable()) return;
  rt::Value answer = call(cache_properties_js);
  // A non-object answer leaves every field as it was; otherwise each field is replaced, even by
  // none.
  if (!answer.isObject()) return;
  const rt::Object& o = *answer.asObject();
  host_ = text(o.get("host"));
  language_ = text(o.get("language"));
  characterSet_ = text(o.get("characterSet"));
  colorDepth_ = text(o.get("colorDepth"));
  location_ = text(o.get("location"));
  pathname_ = text(o.get("pathname"));
  protocol_ = text(o.get("protocol"));
  search_ = text(o.get("search"));
  referrer_ = text(o.get("referrer"));
  title_ = text(o.get("title"));
}

HTMLDOM::Field HTMLDOM::read(Field& field, const char* path, const char* fallbackPath) {
  if (field && !field->empty()) return field;
  if (!isAvailable()) return std::nullopt;
  Field fetched = text(getProperty(path));
  // The fallback is tried only when the first answer is none, not when it is empty text.
  if (!fetched && fallbackPath) fetched = text(getProperty(fallbackPath));
  field = fetched;
  return field;
}

std::optional<std::string> HTMLDOM::title() {
  return read(title_, "document.title");
}

std::optional<std::string> HTMLDOM::characterSet() {
  return read(characterSet_, "document.characterSet", "document.charset");
}

std::optional<std::string> HTMLDOM::host() {
  return read(host_, "document.location.host");
}

std::optional<std::string> HTMLDOM::protocol() {
  return read(protocol_, "document.location.protocol");
}

std::optional<std::string> HTMLDOM::referrer() {
  return read(referrer_, "document.referrer");
}

std::optional<std::string> HTMLDOM::colorDepth() {
  return read(colorDepth_, "window.screen.colorDepth");
}

std::optional<std::string> HTMLDOM::language() {
  return read(language_, "navigator.language", "navigator.browserLanguage");
}

std::optional<std::string> HTMLDOM::pathname() {
  return read(pathname_, "document.location.pathname");
}

std::optional<std::string> HTMLDOM::location() {
  if (location_ && !location_->empty()) return location_;
  if (!isAvailable()) return std::nullopt;
  // Location is read through toString, and a failed read gives empty text rather than none, so it
  // is asked again next time.
  location_ = getPropertyString("document.location");
  return location_;
}

std::optional<std::string> HTMLDOM::search() {
  return read(search_, "document.location.search");
}

}  // namespace wa::external
