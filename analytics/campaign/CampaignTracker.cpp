/*
 * Converts a campaign between its fields and the pipe-joined key=value text kept in the cookie.
 * toTrackerString writes the fields in a fixed key order and skips empty ones. fromTrackerString
 * turns the pipes into ampersands, parses the result as query variables and fills only the keys it
 * finds.
 */
#include "analytics/campaign/CampaignTracker.h"

#include <utility>

#include "analytics/utils/Variables.h"

namespace wa::campaign {

namespace {

// Replaces every occurrence of one character with a string. Used both for value encoding and for
// the pipe-to-ampersand swap.
std::string replaceAll(std::string text, char from, std::string_view to) {
  std::string out;
  for (char c : text) {
    if (c == from) {
      out += to;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

CampaignTracker::CampaignTracker(std::string id, std::string source, std::string clickId,
                                 std::string name, std::string medium, std::string term,
                                 std::string content)
    : content(std::move(content)),
      source(std::move(source)),
      clickId(std::move(clickId)),
      name(std::move(name)),
      term(std::move(term)),
      medium(std::move(medium)),
      id(std::move(id)) {}

bool CampaignTracker::isValid() const {
  return !id.empty() || !source.empty() || !clickId.empty();
}

void CampaignTracker::addIfNotEmpty(std::vector<std::string>& pieces, const char* key,
                                    const std::string& value) {
  if (value.empty()) return;
  // Both "+" and space become "%20": "big sale+x" gives "utmccn=big%20sale%20x". Other characters
  // are written unchanged.
  pieces.push_back(std::string(key) + "=" + replaceAll(replaceAll(value, '+', "%20"), ' ', "%20"));
}

// The key order is fixed, so equal fields always give equal text, which the campaign comparison
// depends on.
std::string CampaignTracker::toTrackerString() const {
  std::vector<std::string> pieces;
  addIfNotEmpty(pieces, "utmcsr", source);
  addIfNotEmpty(pieces, "utmccn", name);
  addIfNotEmpty(pieces, "utmcmd", medium);
  addIfNotEmpty(pieces, "utmctr", term);
  addIfNotEmpty(pieces, "utmcct", content);
  addIfNotEmpty(pieces, "utmcid", id);
  addIfNotEmpty(pieces, "utmgclid", clickId);
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += trackingDelimiter;
    out += pieces[i];
  }
  return out;
}

void CampaignTracker::fromTrackerString(std::string_view text) {
  // "|" becomes "&" so the Variables parser splits the pairs.
  utils::Variables variables(replaceAll(std::string(text), trackingDelimiter[0], "&"));
  const std::pair<const char*, std::string*> keys[] = {
      {"utmcid", &id},   {"utmcsr", &source},  {"utmccn", &name},      {"utmcmd", &medium},
      {"utmctr", &term}, {"utmcct", &content}, {"utmgclid", &clickId},
  };
  for (const auto& [key, field] : keys) {
    // Keys absent from the text leave the field's current value.
    if (variables.has(key)) *field = variables.get(key).toString();
  }
}

}  // namespace wa::campaign
