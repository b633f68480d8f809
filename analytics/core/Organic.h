#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/core/OrganicReferrer.h"

namespace wa::core {

// The search engines that make a referrer organic, and the keywords and referrers to ignore.
class Organic {
 public:
  // When true, adding a duplicate raises std::runtime_error instead of skipping it silently.
  static inline bool throwErrors = false;

  // Adds engine e with keyword key k unless an entry "e?k" (lower-cased) exists.
  void addSource(std::string_view engine, std::string_view keyword);
  void addIgnoredKeyword(std::string_view keyword);
  void addIgnoredReferral(std::string_view referrer);

  // Whether an engine of that name (lower-cased) is listed; false for the empty name.
  bool match(std::string_view name) const;
  // The first entry added for that name, which must be lower case.
  std::optional<OrganicReferrer> getReferrerByName(std::string_view name) const;
  std::optional<std::string> getKeywordValue(const OrganicReferrer& referrer,
                                             std::string_view query) const;
  // The value of keyword in a query text ("?q=red+shoes"), none when "keyword=" does not occur
  // or no entry of that name is found.
  static std::optional<std::string> getKeywordValueFromPath(std::string_view keyword,
                                                            std::string_view query);

  // Exact comparison, letter case included.
  bool isIgnoredKeyword(std::string_view keyword) const;
  bool isIgnoredReferral(std::string_view referrer) const;

  void clear();
  void clearEngines();
  void clearIgnoredKeywords();
  void clearIgnoredReferrals();

  int count() const { return static_cast<int>(sources_.size()); }
  int ignoredKeywordsCount() const { return static_cast<int>(ignoredKeywords_.size()); }
  int ignoredReferralsCount() const { return static_cast<int>(ignoredReferrals_.size()); }
  const std::vector<OrganicReferrer>& sources() const { return sources_; }

 private:
  std::map<std::string, int, std::less<>> sourcesCache_;
  std::map<std::string, std::vector<int>, std::less<>> sourcesEngine_;
  std::vector<std::string> ignoredKeywords_;
  std::map<std::string, int, std::less<>> ignoredReferralsCache_;
  std::vector<std::string> ignoredReferrals_;
  std::map<std::string, int, std::less<>> ignoredKeywordsCache_;
  std::vector<OrganicReferrer> sources_;
};

}  // namespace wa::core
