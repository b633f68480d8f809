#include "runtime/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "runtime/core/Runtime.h"
#include "runtime/net/NetSettings.h"

namespace rt::net {

struct HttpClient::Transfer {
  Id id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string url;
  std::string postBody;
  std::string body;
  std::size_t maxBody = 0;
  bool tooLarge = false;
  std::size_t reported = 0;
  Callbacks callbacks;
  char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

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

}  // namespace

HttpClient& HttpClient::current() {
  return Runtime::current().service<HttpClient>();
}

HttpClient::HttpClient() : runtime_(&Runtime::current()) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  runtime_->addPoller([this] { poll(); });
}

HttpClient::~HttpClient() {
  self_.reset();
  for (auto& [id, t] : transfers_) {
    curl_multi_remove_handle(multi_, t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
  }
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

HttpClient::Id HttpClient::start(const std::string& url, const URLRequest& request,
                                 Callbacks callbacks) {
  const NetSettings& settings = netSettings();
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->url = url;
  t->maxBody = settings.maxBodyBytes;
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
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (post) {
    t->postBody = request.data;
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->postBody.size()));
    t->headers = curl_slist_append(t->headers, ("Content-Type: " + request.contentType).c_str());
    t->headers = curl_slist_append(t->headers, "Expect:");  // no 1 s wait for "100 Continue"
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  }
  curl_multi_add_handle(multi_, e);
  Id id = t->id;
  (*live_)[id] = true;
  transfers_.emplace(id, std::move(t));
  return id;
}

void HttpClient::cancel(Id id) {
  live_->erase(id);
  auto found = transfers_.find(id);
  if (found == transfers_.end()) return;
  Transfer& t = *found->second;
  curl_multi_remove_handle(multi_, t.easy);
  curl_easy_cleanup(t.easy);
  curl_slist_free_all(t.headers);
  transfers_.erase(found);
}

void HttpClient::poll() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);

  // Progress of the transfers still running: one report per tick when bytes arrived.
  for (auto& [id, t] : transfers_) {
    if (!t->callbacks.progress || t->body.size() == t->reported) continue;
    t->reported = t->body.size();
    curl_off_t total = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    double loaded = static_cast<double>(t->reported);
    double whole = total > 0 ? static_cast<double>(total) : 0.0;
    auto live = live_;
    auto progress = t->callbacks.progress;
    Id tid = id;
    runtime_->tasks().post([live, progress, tid, loaded, whole] {
      if (live->count(tid)) progress(loaded, whole);
    });
  }

  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    if (t) finish(*t, msg->data.result);
  }
}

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
  result.body = std::move(t.body);

  Id id = t.id;
  auto done = std::move(t.callbacks.done);
  curl_multi_remove_handle(multi_, t.easy);
  curl_easy_cleanup(t.easy);
  curl_slist_free_all(t.headers);
  transfers_.erase(id);

  auto live = live_;
  runtime_->tasks().post([live, id, done = std::move(done), result = std::move(result)] {
    if (!live->erase(id)) return;  // cancelled meanwhile
    if (done) done(result);
  });
}

}  // namespace rt::net
