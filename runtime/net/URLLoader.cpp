/*
 * Loads a text body over HTTP: load() resets the data, checks the normalised address, and starts a
 * transfer through HttpClient with the text byte limit. Progress updates the byte counts and
 * dispatches PROGRESS; success stores the body as data and dispatches COMPLETE, failure dispatches
 * one IO_ERROR with ID 2032. Callbacks from an earlier load or for a destroyed loader are dropped
 * by the generation and alive checks.
 */
#include "runtime/net/URLLoader.h"

#include "runtime/core/Runtime.h"
#include "runtime/core/TaskQueue.h"
#include "runtime/core/Trace.h"
#include "runtime/net/NetSettings.h"
#include "runtime/net/UrlTarget.h"

namespace rt {

URLLoader::~URLLoader() {
  // Does nothing when the client is gone or no transfer runs.
  net::HttpClient::cancel(client_, transfer_);
}

void URLLoader::close() {
  // Invalidates every callback of earlier loads, including a posted address failure.
  ++generation_;
  net::HttpClient::cancel(client_, transfer_);
  transfer_ = 0;
}

void URLLoader::load(const URLRequest& request) {
  close();
  data_.clear();
  bytesLoaded_ = bytesTotal_ = 0;
  unsigned generation = generation_;
  // Keeps a shared loader alive while the load runs; the alive flag covers one that is not.
  std::shared_ptr<EventDispatcher> keep = weak_from_this().lock();
  std::weak_ptr<bool> alive = alive_;
  auto current = [this, alive, generation] {
    return !alive.expired() && generation == generation_;
  };
  // Clears transfer_ so a later close() does not cancel a finished id.
  auto fail = [this, current, keep](const std::string& reason) {
    if (!current()) return;
    transfer_ = 0;
    std::string text = "Error #2032: Stream Error. URL: " + requestUrl_ + " (" + reason + ")";
    debugLog("URLLoader: " + text);
    IOErrorEvent event(IOErrorEvent::IO_ERROR, text, 2032);
    dispatchEvent(event);
  };

  requestUrl_ = net::normaliseUrl(request.url);
  std::string problem = net::checkWebUrl(requestUrl_);
  if (!problem.empty()) {
    // Posted so the failure arrives between ticks, never inside load().
    postBetweenTicks([fail, problem] { fail(problem); });
    return;
  }
  net::HttpClient::Callbacks callbacks;
  callbacks.progress = [this, current, keep](double loaded, double total) {
    if (!current()) return;
    bytesLoaded_ = loaded;
    bytesTotal_ = total;
    ProgressEvent event(ProgressEvent::PROGRESS, loaded, total);
    dispatchEvent(event);
  };
  callbacks.done = [this, current, fail, keep](net::HttpResult result) {
    if (!current()) return;
    if (!result.ok) {
      fail(result.error);
      return;
    }
    transfer_ = 0;
    data_ = std::move(result.body);
    // After success both counts equal the body size.
    bytesLoaded_ = bytesTotal_ = static_cast<double>(data_.size());
    Event event(Event::COMPLETE);
    dispatchEvent(event);
  };
  net::HttpClient& client = net::HttpClient::current();
  client_ = client.handle();
  transfer_ = client.start(requestUrl_, request, std::move(callbacks), netSettings().maxTextBytes);
}

}  // namespace rt
