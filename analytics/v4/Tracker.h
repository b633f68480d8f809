/*
 * Declares the engine that callers of the API reach. Page views pass doTracking, setVar passes
 * isNotProviderSearch and events pass no check; each then calls initData for the fixed data and
 * takeSample, and ends in gifRequest_->send with variables joined from the document, browser,
 * campaign and X10 groups. Settings and search sources are written straight into the shared
 * Configuration, so a setting made before a hit applies to it. An event's data is staged in
 * eventTracker_ under the EVENT_TRACKER_* slot numbers before sendXEvent builds its hit.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/campaign/CampaignInfo.h"
#include "analytics/campaign/CampaignManager.h"
#include "analytics/core/BrowserInfo.h"
#include "analytics/core/Buffer.h"
#include "analytics/core/GIFRequest.h"
#include "analytics/data/X10.h"
#include "analytics/debug/DebugConfiguration.h"
#include "analytics/external/PageAdGlobals.h"
#include "analytics/utils/Environment.h"
#include "analytics/utils/Variables.h"
#include "analytics/v4/Configuration.h"
#include "analytics/v4/WebAnalyticsAPI.h"

namespace wa::v4 {

// The tracking engine: checks the account, keeps visitor and session on the cookie records,
// samples, and builds page views, events and custom-variable hits for the hit sender. The fixed
// data of the hits (time stamp, domain hash, referrer, browser and campaign) is taken at the
// first set-up; visitor and session are handled again before every hit.
class Tracker : public WebAnalyticsAPI {
 public:
  // Project slot in eventTracker_ that trackEvent clears and refills for each event; the numbers
  // below pick its slots: category in key 1, action in key 2, label in key 3, and the number in
  // value 1. Example: trackEvent("video", "play", "intro", 3) sets keys 1, 2 and 3 of project 5 to
  // the three texts and value 1 to 3.
  static constexpr int EVENT_TRACKER_PROJECT_ID = 5;
  static constexpr int EVENT_TRACKER_OBJECT_NAME_KEY_NUM = 1;
  static constexpr int EVENT_TRACKER_TYPE_KEY_NUM = 2;
  static constexpr int EVENT_TRACKER_LABEL_KEY_NUM = 3;
  static constexpr int EVENT_TRACKER_VALUE_VALUE_NUM = 1;

  // Throws std::invalid_argument ("Account "x" is not valid.") for an account that is not of
  // the form UA-digits-digits, after a warning with the same text.
  Tracker(std::string account, std::shared_ptr<Configuration> config,
          std::shared_ptr<debug::DebugConfiguration> debug,
          std::shared_ptr<utils::Environment> info, std::shared_ptr<core::Buffer> buffer,
          std::shared_ptr<core::GIFRequest> gifRequest,
          std::shared_ptr<external::PageAdGlobals> adGlobals);

  std::string getAccount() override;
  std::string getVersion() override;
  void resetSession() override;
  void setSampleRate(double rate) override;
  void setSessionTimeout(int seconds) override;
  void setVar(const std::string& value) override;
  void trackPageview(const std::string& page = "") override;
  void setAllowAnchor(bool flag) override;
  void setCampContentKey(const std::string& key) override;
  void setCampMediumKey(const std::string& key) override;
  void setCampNameKey(const std::string& key) override;
  void setCampNOKey(const std::string& key) override;
  void setCampSourceKey(const std::string& key) override;
  void setCampTermKey(const std::string& key) override;
  void setCampaignTrack(bool flag) override;
  void setCookieTimeout(int seconds) override;
  void cookiePathCopy(const std::string& path) override;
  void link(const std::string& address, bool flag = false) override;
  void linkByPost(const rt::Value& form, bool flag = false) override;
  void setAllowHash(bool flag) override;
  void setAllowLinker(bool flag) override;
  void setCookiePath(const std::string& path) override;
  void setDomainName(const std::string& name) override;
  void addItem(const std::string& item, const std::string& sku, const std::string& name,
               const std::string& category, double price, int quantity) override;
  std::shared_ptr<rt::Object> addTrans(const std::string& orderId, const std::string& affiliation,
                                       double total, double tax, double shipping,
                                       const std::string& city, const std::string& state,
                                       const std::string& country) override;
  void trackTrans() override;
  std::shared_ptr<core::EventTracker> createEventTracker(const std::string& objectName) override;
  bool trackEvent(const std::string& category, const std::string& action,
                  const std::optional<std::string>& label = std::nullopt,
                  double value = NaN) override;
  void addIgnoredOrganic(const std::string& keyword) override;
  void addIgnoredRef(const std::string& referrer) override;
  void addOrganic(const std::string& engine, const std::string& keyword) override;
  void clearIgnoredOrganic() override;
  void clearIgnoredRef() override;
  void clearOrganic() override;
  bool getClientInfo() override;
  bool getDetectFlash() override;
  bool getDetectTitle() override;
  void setClientInfo(bool flag) override;
  void setDetectFlash(bool flag) override;
  void setDetectTitle(bool flag) override;
  std::string getLocalGifPath() override;
  const core::ServerOperationMode* getServiceMode() override;
  void setLocalGifPath(const std::string& path) override;
  void setLocalRemoteServerMode() override;
  void setLocalServerMode() override;
  void setRemoteServerMode() override;

 private:
  // Set-up, visitor and session.
  void initData();
  // When this is false, trackPageview sends nothing and only logs a warning.
  bool doTracking();
  // When this is false, setVar ignores its value with a warning.
  bool isNotProviderSearch() const;
  // Called by setDomainName after it changes the domain's mode or name; the name left in
  // config_->domainName is what that call then logs.
  void updateDomainName();
  double getDomainHash();
  double getUniqueSessionId();
  double generateUserDataHash() const;
  void handleCookie();
  double visitCode();
  // Gates every hit: trackMetrics, sendXEvent and setVar send nothing, and log no warning, when it
  // is false.
  bool takeSample();
  std::string formatReferrer();

  // Hits.
  void trackMetrics(const std::string& page);
  utils::Variables renderMetricsSearchVariables(const std::string& page);
  void sendXEvent(const std::shared_ptr<data::X10>& x10);

  // Gates the building of debug text that costs work, such as the document's URL string and the
  // utmv record's text.
  bool verbose() const { return debug_->verbose(); }
  void info(const std::string& message, const debug::VisualDebugMode* mode = nullptr);
  void warning(const std::string& message, const debug::VisualDebugMode* mode = nullptr);
  // "name( value )" after a setting was written.
  void setting(const std::string& operation, const std::string& value);
  // Writes key into member, a field of config_->campaignKey, and logs the call; in the geek debug
  // mode the line ends with code in brackets.
  void campaignKey(const std::string& operation, std::string& member, const std::string& key,
                   const char* code);

  std::string account_;
  std::shared_ptr<Configuration> config_;
  std::shared_ptr<debug::DebugConfiguration> debug_;
  std::shared_ptr<utils::Environment> info_;
  std::shared_ptr<core::Buffer> buffer_;
  std::shared_ptr<core::GIFRequest> gifRequest_;
  std::shared_ptr<external::PageAdGlobals> adGlobals_;
  bool hasInitData_ = false;
  double timeStamp_ = NaN;
  // Written into the utmv record by setVar after initData has run.
  double domainHash_ = NaN;
  bool isNewVisitor_ = false;
  // Cleared after each page view, whether or not sampling let the hit go out.
  bool noSessionInformation_ = false;
  // Referrer text handed to DocumentInfo for the document variables of each hit.
  std::string formatedReferrer_;
  // Null leaves the browser group out of every hit.
  std::shared_ptr<core::BrowserInfo> browserInfo_;
  std::shared_ptr<campaign::CampaignManager> campaign_;
  // Sent only while config_->campaignTracking is true; when it is empty, the campaign group is
  // left out.
  std::optional<campaign::CampaignInfo> campaignInfo_;
  // When it holds data, that data is joined ahead of a page view's variables; it is also passed as
  // the module to every event hit.
  std::shared_ptr<data::X10> x10Module_;
  // Reused for every event: trackEvent clears project 5 and writes the new call's keys and value
  // before sending.
  std::shared_ptr<data::X10> eventTracker_;
};

}  // namespace wa::v4
