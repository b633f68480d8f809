/*
 * Keeps the listed search engines and the ignored keywords and referrers, each as an
 * insertion-ordered vector paired with a map from key to vector position. For engines,
 * sourcesCache_ maps the "engine?keyword" key to a position to reject duplicates, and
 * sourcesEngine_ maps an engine name to the positions of every entry with that name. A duplicate
 * is skipped, or raises std::runtime_error when throwErrors is set. The clear methods empty each
 * vector together with its maps, because stored positions index into those vectors. Lookups read
 * only the maps.
 */
#include "analytics/core/Organic.h"

#include <stdexcept>

#include "analytics/utils/Variables.h"
#include "runtime/es/Text.h"

namespace wa::core {

namespace {

// Appends item to list and its position to cache unless the cache has it.
void addIgnored(std::string_view item, std::vector<std::string>& list,
                std::map<std::string, int, std::less<>>& cache) {
  // The check is exact and case-sensitive: adding "foo" twice keeps one entry, but "Foo" is stored
  // separately.
  if (cache.find(item) == cache.end()) {
    list.emplace_back(item);
    cache.emplace(std::string(item), static_cast<int>(list.size()) - 1);
  } else if (Organic::throwErrors) {
    throw std::runtime_error("\"" + std::string(item) + "\" already exists, we don't add it.");
  }
}

}  // namespace

void Organic::addSource(std::string_view engine, std::string_view keyword) {
  // The OrganicReferrer constructor lower-cases both parts. So addSource("Google", "Q") gives the
  // key "google?q", and a later ("google", "q") counts as a duplicate.
  OrganicReferrer referrer{std::string(engine), std::string(keyword)};
  std::string key = referrer.toString();
  if (sourcesCache_.find(key) != sourcesCache_.end()) {
    if (throwErrors) throw std::runtime_error(key + " already exists, we don't add it.");
    return;
  }
  sources_.push_back(referrer);
  int position = static_cast<int>(sources_.size()) - 1;
  sourcesCache_.emplace(key, position);
  // One engine can have several keyword keys. Adding "google?q" and then "google?as_q" leaves
  // sourcesEngine_["google"] holding {0, 1}.
  sourcesEngine_[referrer.engine()].push_back(position);
}

void Organic::addIgnoredKeyword(std::string_view keyword) {
  addIgnored(keyword, ignoredKeywords_, ignoredKeywordsCache_);
}

void Organic::addIgnoredReferral(std::string_view referrer) {
  addIgnored(referrer, ignoredReferrals_, ignoredReferralsCache_);
}

bool Organic::match(std::string_view name) const {
  if (name.empty()) return false;
  // Only the given name is lower-cased here; the stored names already are. So "Google" matches an
  // entry added as "google".
  return sourcesEngine_.find(rt::es::toLowerCase(name)) != sourcesEngine_.end();
}

std::optional<OrganicReferrer> Organic::getReferrerByName(std::string_view name) const {
  if (!match(name)) return std::nullopt;
  // This second lookup uses the name unchanged. "Google" passes match but is not found here, so
  // the result is empty.
  auto it = sourcesEngine_.find(name);
  if (it == sourcesEngine_.end()) return std::nullopt;
  // Each vector in sourcesEngine_ gets a position when it is created, so front() exists. With
  // "google?q" and "google?as_q", the result is "google?q".
  return sources_[static_cast<std::size_t>(it->second.front())];
}

std::optional<std::string> Organic::getKeywordValue(const OrganicReferrer& referrer,
                                                    std::string_view query) const {
  return getKeywordValueFromPath(referrer.keyword(), query);
}

std::optional<std::string> Organic::getKeywordValueFromPath(std::string_view keyword,
                                                            std::string_view query) {
  std::string marker = std::string(keyword) + "=";
  // This is a case-sensitive substring test. For keyword "q" it also accepts "aq=1";
  // utils::Variables then decides whether a real "q" entry exists.
  if (query.find(marker) == std::string_view::npos) return std::nullopt;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::string text;
  for (char c : query) {
    // Every '+' becomes "%20" before parsing, so "?q=red+shoes" reaches utils::Variables as
    // "q=red%20shoes".
    if (c == '+') {
      text += "%20";
    } else {
      text += c;
    }
  }
  utils::Variables variables(text);
  if (!variables.has(keyword)) return std::nullopt;
  return variables.get(keyword).toString();
}

bool Organic::isIgnoredKeyword(std::string_view keyword) const {
  // Only the position maps are consulted, so the match is exact, including letter case.
  return ignoredKeywordsCache_.find(keyword) != ignoredKeywordsCache_.end();
}

bool Organic::isIgnoredReferral(std::string_view referrer) const {
  return ignoredReferralsCache_.find(referrer) != ignoredReferralsCache_.end();
}

// The three lists are independent, so the order of these calls does not matter.
void Organic::clear() {
  clearEngines();
  clearIgnoredReferrals();
  clearIgnoredKeywords();
}

void Organic::clearEngines() {
  sources_.clear();
  sourcesCache_.clear();
  sourcesEngine_.clear();
}

void Organic::clearIgnoredKeywords() {
  ignoredKeywords_.clear();
  ignoredKeywordsCache_.clear();
}

void Organic::clearIgnoredReferrals() {
  ignoredReferrals_.clear();
  ignoredReferralsCache_.clear();
}

}  // namespace wa::core
