#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wa::campaign {

// One campaign description and its text form, the value kept in the campaign cookie:
// utmcsr=(direct)|utmccn=(direct)|utmcmd=(none).
class CampaignTracker {
 public:
  static constexpr const char* trackingDelimiter = "|";

  explicit CampaignTracker(std::string id = "", std::string source = "", std::string clickId = "",
                           std::string name = "", std::string medium = "", std::string term = "",
                           std::string content = "");

  std::string content;
  std::string source;
  std::string clickId;
  std::string name;
  std::string term;
  std::string medium;
  std::string id;

  // A number, a source or a click identifier is set.
  bool isValid() const;
  // The set fields as key=value joined with "|"; "+" and spaces written as "%20".
  std::string toTrackerString() const;
  // Sets the fields whose keys the text holds; values are URI-decoded.
  void fromTrackerString(std::string_view text);

 private:
  static void addIfNotEmpty(std::vector<std::string>& pieces, const char* key,
                            const std::string& value);
};

}  // namespace wa::campaign
