#pragma once

#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/URLRequest.h"

namespace rt {

// Loads a text over HTTP. Ends with Event.COMPLETE (data holds the body) or one
// IOErrorEvent.IO_ERROR, delivered between ticks, never inside load(). ProgressEvent.PROGRESS
// reports bytes as they arrive. A loader held by a shared_ptr stays alive until its load ends.
class URLLoader : public EventDispatcher {
 public:
  URLLoader() = default;
  ~URLLoader() override;

  // Starts loading; a load in progress is dropped first.
  void load(const URLRequest& request);
  void close();

  const std::string& data() const { return data_; }
  double bytesLoaded() const { return bytesLoaded_; }
  double bytesTotal() const { return bytesTotal_; }

 private:
  std::string data_;
  double bytesLoaded_ = 0;
  double bytesTotal_ = 0;
  std::string requestUrl_;
  net::HttpClient::Handle client_;
  net::HttpClient::Id transfer_ = 0;
  unsigned generation_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
