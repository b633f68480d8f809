#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/v4/WebAnalyticsAPI.h"
#include "runtime/es/Value.h"

namespace wa::core {

// An operation that is not possible in the current state.
class IllegalOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Stands in for the receiver while a facade is not built: calls without a result are recorded
// (name and arguments, defaults applied) and replayed in order by flush; calls with a result
// answer a placeholder at once (or throw IllegalOperationError when CACHE_THROW_ERROR is set).
class TrackerCache : public v4::WebAnalyticsAPI {
 public:
  struct Call {
    std::string name;
    std::vector<rt::Value> args;
  };

  static inline bool CACHE_THROW_ERROR = false;

  // The receiver of replayed calls; must outlive the replay.
  v4::WebAnalyticsAPI* tracker = nullptr;

  explicit TrackerCache(v4::WebAnalyticsAPI* tracker = nullptr) : tracker(tracker) {}

  // Records a call; false (nothing recorded) without a name.
  bool enqueue(const std::optional<std::string>& name, std::vector<rt::Value> args = {});
  // Replays every recorded call, oldest first, on `tracker` (nothing without one). A call whose
  // name is no operation is dropped; a receiver that throws leaves the rest recorded.
  void flush();
  std::size_t size() const { return calls_.size(); }
  bool isEmpty() const { return calls_.empty(); }
  std::optional<Call> element() const;
  void clear() { calls_.clear(); }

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
  std::shared_ptr<EventTracker> createEventTracker(const std::string& objectName) override;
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
  const ServerOperationMode* getServiceMode() override;
  void setLocalGifPath(const std::string& path) override;
  void setLocalRemoteServerMode() override;
  void setLocalServerMode() override;
  void setRemoteServerMode() override;

 private:
  // Throws when CACHE_THROW_ERROR is set.
  static void notReady(const char* operation);
  // Calls the receiver's operation of that name; false when there is none.
  bool replay(const Call& call);

  std::deque<Call> calls_;
};

}  // namespace wa::core
