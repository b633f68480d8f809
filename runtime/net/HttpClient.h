#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/net/URLRequest.h"

namespace rt {
class Runtime;
}

namespace rt::net {

struct HttpResult {
  bool ok = false;  // a complete body with a 2xx status
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // why it failed
};

// The runtime's HTTP transfers over one libcurl multi handle. Nothing blocks: the runtime's
// poller drives the transfers at the start of every tick and posts progress and completion to
// the between-tick queue, so callbacks never run inside start().
class HttpClient {
 public:
  using Id = std::uint64_t;
  struct Callbacks {
    std::function<void(double loaded, double total)> progress;  // may be empty
    std::function<void(HttpResult)> done;                       // exactly once, unless cancelled
  };

  // The client of the current runtime (made, with its poller, on first use).
  static HttpClient& current();

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a transfer of an address already normalised and checked (see UrlTarget.h).
  Id start(const std::string& url, const URLRequest& request, Callbacks callbacks);
  // Stops a transfer; its callbacks are dropped (also those already posted).
  void cancel(Id id);

  // A reference that goes empty when the client is destroyed (loaders keep it to cancel).
  using Handle = std::weak_ptr<HttpClient*>;
  Handle handle() const { return self_; }
  static void cancel(const Handle& client, Id id) {
    if (auto c = client.lock()) (*c)->cancel(id);
  }
  std::size_t inFlight() const { return transfers_.size(); }
  // Transfers started since the client was made.
  std::uint64_t startedCount() const { return nextId_ - 1; }

  void poll();

  struct Transfer;

 private:
  void finish(Transfer& t, int curlCode);

  Runtime* runtime_;  // the runtime whose poller drives this client and gets its results
  std::shared_ptr<HttpClient*> self_ = std::make_shared<HttpClient*>(this);
  void* multi_ = nullptr;
  Id nextId_ = 1;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  // Ids cancelled or finished; posted callbacks check it is still the live set.
  std::shared_ptr<std::map<Id, bool>> live_ = std::make_shared<std::map<Id, bool>>();
};

}  // namespace rt::net
