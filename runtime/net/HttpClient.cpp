/*
 * Runs HTTP transfers for the runtime over one curl multi handle, driven by poll() from the
 * runtime's poller each tick. start() builds a Transfer owned by transfers_; a numeric or
 * unparsable host goes straight to curl, while a name host is first looked up on a detached thread
 * through a shared PendingLookup. pollLookups() hands found addresses to curl as a resolve entry,
 * and poll() reports progress and hands finished handles to finish(). Every ending goes through
 * complete(), which releases the Transfer and posts the done callback, guarded by the shared live_
 * set that cancel() clears.
 */
#include "runtime/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "runtime/core/Runtime.h"
#include "runtime/net/NetSettings.h"

namespace rt::net {

// A name lookup running on its own thread; the thread and the client share it, so whichever
// lets go last frees it.
struct HttpClient::PendingLookup {
  // Guards the three fields below, which the lookup thread writes and pollLookups() reads.
  std::mutex mutex;
  // Set last by the lookup thread, so once it is true, addresses and error are final.
  bool done = false;
  std::vector<std::string> addresses;
  std::string error;
};

// Owned through a unique_ptr in transfers_, so its address stays fixed while curl holds it as
// write data and private pointer.
struct HttpClient::Transfer {
  Id id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  curl_slist* resolved = nullptr;  // "host:port:addresses" handed to curl
  bool inMulti = false;
  // While the host is being looked up: the lookup, the name, the port and the time limit.
  std::shared_ptr<PendingLookup> lookup;
  std::string host;
  long port = 0;
  std::chrono::steady_clock::time_point lookupDeadline;
  std::string url;
  std::string postBody;
  std::string body;
  std::size_t maxBody = 0;
  bool tooLarge = false;
  // Body size at the last progress report; poll() reports only when the body has grown past it.
  std::size_t reported = 0;
  Callbacks callbacks;
  // Filled by curl on failure; finish() prefers it to the generic text for the code.
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// Appends each chunk to the body unless it would pass maxBody. Example: maxBody 100, body 90, a
// chunk of 20 gives 110 > 100, so tooLarge is set; a body of exactly maxBody is accepted.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<HttpClient::Transfer*>(user);
  std::size_t n = size * count;
  if (t->body.size() + n > t->maxBody) {
    t->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  t->body.append(data, n);
  return n;
}

// The host and port of an address, through curl's own parser (so both read it alike). False
// when curl cannot read it; the transfer then goes to curl as it is and fails there.
bool hostAndPort(const std::string& url, std::string& host, long& port) {
  CURLU* parsed = curl_url();
  if (!parsed) return false;
  char* h = nullptr;
  char* p = nullptr;
  bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &h, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_PORT, &p, CURLU_DEFAULT_PORT) == CURLUE_OK;
  if (ok) {
    host = h;
    port = std::strtol(p, nullptr, 10);
  }
  curl_free(h);
  curl_free(p);
  curl_url_cleanup(parsed);
  return ok && !host.empty();
}

// An address needs no lookup: IPv4 text or a bracketed IPv6 one.
bool isNumericHost(const std::string& host) {
  // Large enough for either family's binary form.
  unsigned char buf[sizeof(in6_addr)];
  if (inet_pton(AF_INET, host.c_str(), buf) == 1) return true;
  if (host.size() < 2 || host.front() != '[' || host.back() != ']') return false;
  std::string inner = host.substr(1, host.size() - 2);
  // Any text from '%' on is cut off before parsing.
  return inet_pton(AF_INET6, inner.substr(0, inner.find('%')).c_str(), buf) == 1;
}

}  // namespace

// Answers each distinct usable address in the order getaddrinfo gives them; IPv6 ones are
// bracketed so they read like the numeric hosts isNumericHost accepts.
std::vector<std::string> HttpClient::systemLookup(const std::string& host, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // Only families configured on this machine are returned.
  hints.ai_flags = AI_ADDRCONFIG;
  addrinfo* found = nullptr;
  int code = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (code != 0) {
    error = gai_strerror(code);
    return {};
  }
  std::vector<std::string> addresses;
  for (addrinfo* a = found; a; a = a->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = nullptr;
    if (a->ai_family == AF_INET) raw = &reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr;
    if (a->ai_family == AF_INET6) raw = &reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr;
    if (!raw || !inet_ntop(a->ai_family, raw, text, sizeof text)) continue;
    std::string address = a->ai_family == AF_INET6 ? "[" + std::string(text) + "]" : text;
    // Duplicates are kept out while first-seen order is preserved.
    if (std::find(addresses.begin(), addresses.end(), address) == addresses.end())
      addresses.push_back(address);
  }
  freeaddrinfo(found);
  // A lookup that succeeds but yields no IPv4 or IPv6 address still counts as failed.
  if (addresses.empty()) error = "no address";
  return addresses;
}

HttpClient& HttpClient::current() {
  return Runtime::current().service<HttpClient>();
}

// curl's global setup runs once per process however many clients are made; the poller captures
// this, so the client must live as long as the runtime polls it.
HttpClient::HttpClient() : runtime_(&Runtime::current()) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  runtime_->addPoller([this] { poll(); });
}

HttpClient::~HttpClient() {
  // Reset first so every Handle expires and later static cancel() calls become no-ops.
  self_.reset();
  // Lookups still running are left to their threads; nothing here waits for them.
  while (!transfers_.empty()) release(*transfers_.begin()->second);
  curl_multi_cleanup(multi_);
}

// Takes the handle out of the multi before cleaning it up; erasing destroys the Transfer, so t
// must not be used after this returns.
void HttpClient::release(Transfer& t) {
  if (t.inMulti) curl_multi_remove_handle(multi_, t.easy);
  curl_easy_cleanup(t.easy);
  curl_slist_free_all(t.headers);
  curl_slist_free_all(t.resolved);
  transfers_.erase(t.id);
}

// Returns the new transfer's id; callbacks are never called from here, only from later polls.
HttpClient::Id HttpClient::start(const std::string& url, const URLRequest& request,
                                 Callbacks callbacks, std::size_t maxBody) {
  const NetSettings& settings = netSettings();
  auto t = std::make_unique<Transfer>();
  // Ids start at 1, so 0 never names a transfer.
  t->id = nextId_++;
  t->url = url;
  t->maxBody = maxBody;
  t->callbacks = std::move(callbacks);
  CURL* e = curl_easy_init();
  t->easy = e;
  bool post = request.method == URLRequestMethod::POST;
  if (!post && !request.data.empty())
    t->url += (t->url.find('?') == std::string::npos ? "?" : "&") + request.data;
  curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, settings.maxRedirects);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
  // Keeps curl from using signals for its timeouts.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
  // A lookup curl makes itself (a redirect's host) is not waited for at cleanup either.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
  // An empty string offers every encoding curl supports and decodes the answer.
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (post) {
    // Kept in the Transfer because curl reads POSTFIELDS from this buffer without copying it.
    t->postBody = request.data;
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->postBody.size()));
    t->headers = curl_slist_append(t->headers, ("Content-Type: " + request.contentType).c_str());
    t->headers = curl_slist_append(t->headers, "Expect:");  // no 1 s wait for "100 Continue"
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  }
  Id id = t->id;
  (*live_)[id] = true;
  Transfer& added = *transfers_.emplace(id, std::move(t)).first->second;
  // A host that is numeric, or that cannot be parsed, needs no lookup of ours, so curl gets the
  // handle at once.
  if (!hostAndPort(added.url, added.host, added.port) || isNumericHost(added.host)) {
    curl_multi_add_handle(multi_, e);
    added.inMulti = true;
    return id;
  }
  added.lookup = std::make_shared<PendingLookup>();
  // A lookup gets the connect time-out; pollLookups() fails the transfer once it passes.
  added.lookupDeadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(settings.connectTimeoutMs);
  try {
    // The thread gets its own copies of the lookup function and host and shares the PendingLookup,
    // so a released transfer or destroyed client leaves it nothing dangling.
    std::thread([pending = added.lookup, lookup = lookup_, host = added.host] {
      std::string error;
      std::vector<std::string> addresses = lookup(host, error);
      std::lock_guard<std::mutex> lock(pending->mutex);
      pending->addresses = std::move(addresses);
      pending->error = std::move(error);
      pending->done = true;
    }).detach();
  } catch (const std::system_error& e) {
    // When no thread can be made, the lookup is marked done with an error, so the next
    // pollLookups() fails the transfer.
    std::lock_guard<std::mutex> lock(added.lookup->mutex);
    added.lookup->error = std::string("no thread for the name lookup: ") + e.what();
    added.lookup->done = true;
  }
  return id;
}

// Erasing from live_ first drops callbacks already posted; an unknown or finished id changes
// nothing else.
void HttpClient::cancel(Id id) {
  live_->erase(id);
  auto found = transfers_.find(id);
  if (found != transfers_.end()) release(*found->second);
}

// Callbacks delivered in the loop may start new transfers; those count in inFlight() and share the
// same deadline.
void HttpClient::settle(std::chrono::milliseconds budget) {
  const auto deadline = std::chrono::steady_clock::now() + budget;
  settling_ = true;
  while (inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
    poll();
    settled_.deliver();
    // A short sleep keeps the loop from spinning while waiting on the network.
    if (inFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // What is still in flight is given up, and fails as a time-out would.
  std::vector<Id> left;
  // Ids are collected first because fail() erases entries from transfers_.
  for (const auto& entry : transfers_) left.push_back(entry.first);
  for (Id id : left) {
    auto found = transfers_.find(id);
    if (found != transfers_.end())
      fail(*found->second, "no answer within the " + std::to_string(budget.count()) +
                               " ms the program's end waits");
  }
  // Delivers the failures just posted; settling_ is cleared only afterwards, so these go to
  // settled_, not the runtime's queue.
  settled_.deliver();
  settling_ = false;
}

void HttpClient::post(std::function<void()> task) {
  (settling_ ? settled_ : runtime_->tasks()).post(std::move(task));
}

// Transfers whose lookup answered go to curl with the addresses found; a failed lookup or one
// past the connect time-out fails its transfer.
void HttpClient::pollLookups() {
  // Read once, so every waiting transfer is judged against the same time this tick.
  const auto now = std::chrono::steady_clock::now();
  // Ids are gathered first because fail() erases from transfers_.
  std::vector<Id> waiting;
  for (auto& [id, t] : transfers_)
    if (t->lookup) waiting.push_back(id);
  for (Id id : waiting) {
    Transfer& t = *transfers_.at(id);
    std::unique_lock<std::mutex> lock(t.lookup->mutex);
    if (!t.lookup->done) {
      lock.unlock();
      if (now >= t.lookupDeadline)
        fail(t, "Could not resolve host: " + t.host + " (no answer within " +
                    std::to_string(netSettings().connectTimeoutMs) + " ms)");
      continue;
    }
    // Results are moved out under the lock, then the lookup is dropped so the transfer no longer
    // counts as waiting.
    std::vector<std::string> addresses = std::move(t.lookup->addresses);
    std::string error = std::move(t.lookup->error);
    lock.unlock();
    t.lookup.reset();
    if (addresses.empty()) {
      fail(t, "Could not resolve host: " + t.host + (error.empty() ? "" : " (" + error + ")"));
      continue;
    }
    std::string entry = t.host + ":" + std::to_string(t.port) + ":";
    for (std::size_t i = 0; i < addresses.size(); ++i) entry += (i ? "," : "") + addresses[i];
    t.resolved = curl_slist_append(nullptr, entry.c_str());
    curl_easy_setopt(t.easy, CURLOPT_RESOLVE, t.resolved);
    curl_multi_add_handle(multi_, t.easy);
    t.inMulti = true;
  }
}

// A failure has status 0, an empty body and ok false.
void HttpClient::fail(Transfer& t, std::string error) {
  HttpResult result;
  result.error = std::move(error);
  complete(t, std::move(result));
}

// Ends the transfer and posts its result (dropped if it is cancelled before it is delivered).
void HttpClient::complete(Transfer& t, HttpResult result) {
  Id id = t.id;
  // Moved out before release() destroys the Transfer.
  auto done = std::move(t.callbacks.done);
  release(t);
  // The task holds the live set by shared_ptr, so it still works after the client is gone.
  auto live = live_;
  post([live, id, done = std::move(done), result = std::move(result)] {
    // erase answers 1 only while the id is live, so done runs at most once and never after
    // cancel(); erasing also makes later progress tasks skip.
    if (!live->erase(id)) return;  // cancelled meanwhile
    if (done) done(result);
  });
}

void HttpClient::poll() {
  // With no transfers there is nothing to drive or read.
  if (transfers_.empty()) return;
  // Lookups come first so handles added this tick start in the perform below.
  pollLookups();
  int running = 0;
  curl_multi_perform(multi_, &running);

  // Progress of the transfers still running: one report per tick when bytes arrived.
  for (auto& [id, t] : transfers_) {
    if (!t->inMulti || !t->callbacks.progress || t->body.size() == t->reported) continue;
    t->reported = t->body.size();
    curl_off_t total = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    double loaded = static_cast<double>(t->reported);
    // curl reports -1 for an unknown length, which becomes 0 as ProgressEvent expects.
    double whole = total > 0 ? static_cast<double>(total) : 0.0;
    auto live = live_;
    auto progress = t->callbacks.progress;
    Id tid = id;
    post([live, progress, tid, loaded, whole] {
      // Only checks the id, leaving it live for the done task.
      if (live->count(tid)) progress(loaded, whole);
    });
  }

  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    // The private pointer is the Transfer set in start().
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    if (t) finish(*t, msg->data.result);
  }
}

// Chooses the first matching reason: tooLarge first, since onBody's refusal also shows as a curl
// write error; then curl's error; then a status outside 200..299, e.g. 404 gives "HTTP status
// 404"; otherwise ok.
void HttpClient::finish(Transfer& t, int curlCode) {
  HttpResult result;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &result.status);
  auto code = static_cast<CURLcode>(curlCode);
  if (t.tooLarge) {
    result.error = "the answer is larger than " + std::to_string(t.maxBody) + " bytes";
  } else if (code != CURLE_OK) {
    result.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
  } else if (result.status < 200 || result.status > 299) {
    result.error = "HTTP status " + std::to_string(result.status);
  } else {
    result.ok = true;
  }
  // The body goes along even on failure.
  result.body = std::move(t.body);
  complete(t, std::move(result));
}

}  // namespace rt::net
