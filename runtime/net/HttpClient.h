#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/TaskQueue.h"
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
//
// Host names are looked up by the client itself, each on a thread of its own that nobody ever
// waits for, and handed to curl as resolved addresses: a lookup that never answers costs its
// transfer the connect time-out, and neither a cancel nor the client's end (the program's exit)
// waits for it. (Hosts reached through a redirect are looked up by curl, told not to wait for
// its lookup thread either.)
class HttpClient {
 public:
  using Id = std::uint64_t;
  struct Callbacks {
    std::function<void(double loaded, double total)> progress;  // may be empty
    std::function<void(HttpResult)> done;                       // exactly once, unless cancelled
  };

  // A name lookup: the numeric addresses of `host` (IPv4 or IPv6 text), or none with the
  // reason in `error`. It may block as long as it likes; it runs off the script thread.
  using Lookup =
      std::function<std::vector<std::string>(const std::string& host, std::string& error)>;
  // The system's lookup (getaddrinfo).
  static std::vector<std::string> systemLookup(const std::string& host, std::string& error);

  // The client of the current runtime (made, with its poller, on first use).
  static HttpClient& current();

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a transfer of an address already normalised and checked (see UrlTarget.h). Bodies
  // past `maxBody` bytes fail it.
  Id start(const std::string& url, const URLRequest& request, Callbacks callbacks,
           std::size_t maxBody);
  // Stops a transfer; its callbacks are dropped (also those already posted).
  void cancel(Id id);

  // A reference that goes empty when the client is destroyed (loaders keep it to cancel).
  using Handle = std::weak_ptr<HttpClient*>;
  Handle handle() const { return self_; }
  static void cancel(const Handle& client, Id id) {
    if (auto c = client.lock()) (*c)->cancel(id);
  }
  std::size_t inFlight() const { return transfers_.size(); }
  // Drives the transfers in flight until none is left or `budget` has passed (the front end's
  // exit: a page view of the last frames gets a moment to reach its server). Never longer; what
  // is left then fails ("no answer within ..."). No tick follows, so the progress and results of
  // these transfers are delivered here as a tick would deliver them (a loader's failure logs its
  // line); transfers they start are settled within the same budget, or dropped once it is spent.
  // Nothing else of the between-tick queue runs.
  void settle(std::chrono::milliseconds budget);
  // Replaces the name lookup (tests: one that never answers). Empty: the system's.
  void setLookup(Lookup lookup) { lookup_ = lookup ? std::move(lookup) : Lookup(systemLookup); }
  // Transfers started since the client was made.
  std::uint64_t startedCount() const { return nextId_ - 1; }

  void poll();

  struct Transfer;
  struct PendingLookup;

 private:
  void finish(Transfer& t, int curlCode);
  void fail(Transfer& t, std::string error);
  void complete(Transfer& t, HttpResult result);
  void release(Transfer& t);
  void pollLookups();
  void post(std::function<void()> task);

  Runtime* runtime_;  // the runtime whose poller drives this client and gets its results
  std::shared_ptr<HttpClient*> self_ = std::make_shared<HttpClient*>(this);
  void* multi_ = nullptr;
  Id nextId_ = 1;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  Lookup lookup_ = systemLookup;
  // While settling: what the transfers post, delivered by settle() itself.
  bool settling_ = false;
  TaskQueue settled_;
  // Ids cancelled or finished; posted callbacks check it is still the live set.
  std::shared_ptr<std::map<Id, bool>> live_ = std::make_shared<std::map<Id, bool>>();
};

}  // namespace rt::net
