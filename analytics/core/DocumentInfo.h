#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/external/PageAdGlobals.h"
#include "analytics/utils/Environment.h"
#include "analytics/utils/Variables.h"
#include "analytics/v4/Configuration.h"

namespace wa::core {

// The document variables of one hit: title, hit identifier, referrer and page.
class DocumentInfo {
 public:
  // pageURL none or empty: the page's own path and query stand for the page.
  DocumentInfo(std::shared_ptr<v4::Configuration> config, std::shared_ptr<utils::Environment> info,
               std::string formatedReferrer, std::optional<std::string> pageURL = std::nullopt,
               std::shared_ptr<external::PageAdGlobals> adGlobals = nullptr);

  std::string utmdt() const;
  // The page's hit identifier, else a new random one (handed to the page).
  std::string utmhid() const;
  std::string utmr() const;
  std::string utmp() const;

  // utmdt (when detected and not empty), utmhid, utmr, utmp; URI-encoded when written.
  utils::Variables toVariables() const;
  std::string toURLString() const { return toVariables().toString(); }

 private:
  double generateHitId() const;
  std::string renderPageURL(const std::optional<std::string>& page) const;

  std::optional<std::string> pageURL_;
  std::string utmr_;
  std::shared_ptr<v4::Configuration> config_;
  std::shared_ptr<external::PageAdGlobals> adGlobals_;
  std::shared_ptr<utils::Environment> info_;
};

}  // namespace wa::core
