#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/core/Buffer.h"
#include "analytics/core/RequestObject.h"
#include "analytics/debug/DebugConfiguration.h"
#include "analytics/utils/Environment.h"
#include "analytics/utils/Variables.h"
#include "analytics/v4/Configuration.h"
#include "runtime/events/Event.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/URLRequest.h"

namespace wa::core {

// The transport: applies the session's hit limit and, for events, its token bucket, completes a
// hit's query (version, random number, host, sample rate, account, cookies) in the fixed order
// and loads the collection image locally, remotely or both. Nothing is retried and no answer is
// read.
class GIFRequest {
 public:
  GIFRequest(std::shared_ptr<v4::Configuration> config,
             std::shared_ptr<debug::DebugConfiguration> debug, std::shared_ptr<Buffer> buffer,
             std::shared_ptr<utils::Environment> info);
  ~GIFRequest();
  GIFRequest(const GIFRequest&) = delete;
  GIFRequest& operator=(const GIFRequest&) = delete;

  // One hit. force passes both limits; rateLimit spends a token.
  void send(const std::string& account, std::optional<utils::Variables> variables = std::nullopt,
            bool force = false, bool rateLimit = false);
  // Issues a request (the visual debug layer calls it when the user confirms one).
  void sendRequest(const rt::URLRequest& request);
  // Refills the session's token bucket from the time passed since its last refill.
  void updateToken();

  std::string utmwv() const { return config_->version(); }
  const std::string& utmac() const { return utmac_; }
  std::string utmhn() const { return info_->domainName(); }
  // The cookie string: visitor, campaign and custom-variable records in URL form.
  std::string utmcc() const;
  // A new random number as text.
  std::string utmn() const;
  std::string utmsp() const;

  void onComplete(rt::Event& event);
  void onIOError(rt::IOErrorEvent& event);
  void onSecurityError(const std::string& text);

  // Every request issued, by number; never removed.
  const std::vector<RequestObject>& requests() const { return requests_; }
  int count() const { return count_; }
  int alertCount() const { return alertcount_; }

  // Long addresses keep their last path pieces behind "../", within 60 characters.
  static std::string shortenURL(const std::string& url);

 private:
  void hand(const rt::URLRequest& request);
  void debugSend(const rt::URLRequest& request);
  void removeListeners(rt::EventDispatcher& info);
  bool verbose() const { return debug_ && debug_->verbose(); }
  void info(const std::string& message, const debug::VisualDebugMode* mode = nullptr);

  std::shared_ptr<utils::Environment> info_;
  int count_ = 0;
  std::string utmac_;
  int alertcount_ = 0;
  std::shared_ptr<debug::DebugConfiguration> debug_;
  std::optional<rt::URLRequest> lastRequest_;
  std::shared_ptr<Buffer> buffer_;
  std::shared_ptr<v4::Configuration> config_;
  std::vector<RequestObject> requests_;
  // Load events arriving after this object is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace wa::core
