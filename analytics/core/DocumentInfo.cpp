/*
 * Builds the document part of a hit: title, hit id, referrer and page, each read from the
 * environment when asked. The hit id is shared through the page globals, so DocumentInfo objects
 * given the same globals reuse the id one of them stored.
 */
#include "analytics/core/DocumentInfo.h"

#include <utility>

#include "analytics/core/Utils.h"
#include "runtime/es/Text.h"

namespace wa::core {

DocumentInfo::DocumentInfo(std::shared_ptr<v4::Configuration> config,
                           std::shared_ptr<utils::Environment> info, std::string formatedReferrer,
                           std::optional<std::string> pageURL,
                           std::shared_ptr<external::PageAdGlobals> adGlobals)
    : pageURL_(std::move(pageURL)),
      utmr_(std::move(formatedReferrer)),
      config_(std::move(config)),
      adGlobals_(std::move(adGlobals)),
      info_(std::move(info)) {}

std::string DocumentInfo::utmdt() const {
  return info_->documentTitle();
}

// A non-empty page id is parsed as a number. Otherwise a new 32-bit random number is made and
// stored back when globals exist. Without globals, each utmhid() call gives a different number.
double DocumentInfo::generateHitId() const {
  std::optional<std::string> pageHit = adGlobals_ ? adGlobals_->hid() : std::nullopt;
  if (pageHit && !pageHit->empty()) return rt::es::toNumber(*pageHit);
  double hit = Utils::generate32bitRandom();
  if (adGlobals_) adGlobals_->hid(rt::es::numberToString(hit));
  return hit;
}

std::string DocumentInfo::utmhid() const {
  return rt::es::numberToString(generateHitId());
}

std::string DocumentInfo::utmr() const {
  return utmr_.empty() ? "-" : utmr_;
}

// Without a page, the path plus the unescaped query stand in. For example, path "/a" and search
// "?q=%20" give "/a?q= ".
std::string DocumentInfo::renderPageURL(const std::optional<std::string>& page) const {
  if (!page || page->empty()) {
    return info_->locationPath() + rt::es::unescape(info_->locationSearch());
  }
  return *page;
}

std::string DocumentInfo::utmp() const {
  return renderPageURL(pageURL_);
}

utils::Variables DocumentInfo::toVariables() const {
  utils::Variables variables;
  variables.URIencode = true;
  // The title is optional. utmhid, utmr and utmp are set on every call.
  if (config_->detectTitle) {
    std::string title = utmdt();
    if (!title.empty()) variables.set("utmdt", rt::Value(title));
  }
  variables.set("utmhid", rt::Value(utmhid()));
  variables.set("utmr", rt::Value(utmr()));
  variables.set("utmp", rt::Value(utmp()));
  return variables;
}

}  // namespace wa::core
