/*
 * Sends hits as image requests. send() checks the session's hit limit and, when rate limited, its
 * token bucket. It then fills in the common variables and builds a local address, a remote one or
 * both, by the server mode. hand() routes each request to the visual debug layer or to
 * sendRequest. sendRequest numbers the request by the loader's name, records it and attaches
 * listeners tied to alive_. The completion handler reads that name back to find the record.
 */
#include "analytics/core/GIFRequest.h"

#include <cmath>
#include <exception>
#include <utility>

#include "analytics/core/Utils.h"
#include "analytics/v4/CollectionSettings.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "runtime/net/Loader.h"
#include "runtime/time/Clock.h"

namespace wa::core {

namespace {

using debug::VisualDebugMode;

// Given to each hit's variables as pre and post, to fix which names lead the query and which ends
// it.
const std::vector<std::string> kPre = {"utmwv", "utmn",  "utmhn",  "utmt",  "utme",
                                       "utmcs", "utmsr", "utmsc",  "utmul", "utmje",
                                       "utmfl", "utmdt", "utmhid", "utmr",  "utmp"};
const std::vector<std::string> kPost = {"utmcc"};
constexpr std::size_t kShortURL = 60;

// npos as the length takes the whole URL when there is no '?'.
std::string beforeQuery(const std::string& url) {
  return url.substr(0, url.find('?'));
}

// Math.min: NaN when either side is NaN.
double minimum(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return NAN;
  return a < b ? a : b;
}

}  // namespace

GIFRequest::GIFRequest(std::shared_ptr<v4::Configuration> config,
                       std::shared_ptr<debug::DebugConfiguration> debug,
                       std::shared_ptr<Buffer> buffer, std::shared_ptr<utils::Environment> info)
    : info_(std::move(info)),
      debug_(std::move(debug)),
      buffer_(std::move(buffer)),
      config_(std::move(config)) {}

GIFRequest::~GIFRequest() = default;

void GIFRequest::info(const std::string& message, const VisualDebugMode* mode) {
  if (debug_) debug_->info(message, mode);
}

// Only records that already exist are included, each in URL form followed by ';' and joined by
// '+'. For example, a visitor and a campaign record give "A;+Z;". The has checks come first so no
// empty record is created here.
std::string GIFRequest::utmcc() const {
  std::vector<std::string> cookies;
  if (buffer_->hasUTMA()) cookies.push_back(buffer_->utma()->toURLString() + ";");
  if (buffer_->hasUTMZ()) cookies.push_back(buffer_->utmz()->toURLString() + ";");
  if (buffer_->hasUTMV()) cookies.push_back(buffer_->utmv()->toURLString() + ";");
  std::string out;
  for (std::size_t i = 0; i < cookies.size(); ++i) {
    if (i > 0) out += '+';
    out += cookies[i];
  }
  return out;
}

std::string GIFRequest::utmn() const {
  return rt::es::numberToString(Utils::generate32bitRandom());
}

std::string GIFRequest::utmsp() const {
  // The sample rate as a percentage; for example, 0.1 gives "10".
  return rt::es::numberToString(config_->sampleRate() * 100);
}

// Tokens accrue at tokenRate per second since the session's last refill. For example, rate 0.2 and
// 12000 ms give delta 2.4, so a token count of 3 becomes min(capacity, floor(5.4)) = 5.
void GIFRequest::updateToken() {
  const auto& session = buffer_->utmb();
  const double now = rt::wallClockMs();
  const double delta = (now - session->lastTime()) * (config_->tokenRate / 1000);
  if (verbose()) info("tokenDelta: " + rt::es::numberToString(delta), &VisualDebugMode::geek);
  // Below one whole token, lastTime is not moved, so fractions build up over later calls. A NaN
  // delta also returns here.
  if (!(delta >= 1)) return;
  session->token(minimum(config_->bucketCapacity, std::floor(session->token() + delta)));
  session->lastTime(now);
  if (verbose()) info(session->toString(), &VisualDebugMode::geek);
}

void GIFRequest::send(const std::string& account, std::optional<utils::Variables> variables,
                      bool force, bool rateLimit) {
  utmac_ = account;
  utils::Variables vars = variables ? std::move(*variables) : utils::Variables();
  // The variables' own encoding is off; only utmcc is encoded, explicitly, below.
  vars.URIencode = false;
  vars.pre = kPre;
  vars.post = kPost;

  const auto& session = buffer_->utmb();
  const double limit = config_->trackingLimitPerSession();
  if (verbose()) {
    info("tracking: " + rt::es::numberToString(session->trackCount()) + "/" +
             rt::es::numberToString(limit),
         &VisualDebugMode::geek);
  }
  // Written as a negated comparison, so a NaN count or limit also stops the hit unless it is
  // forced.
  if (!(session->trackCount() < limit) && !force) return;
  // A forced, rate-limited hit still refills the bucket but spends no token.
  if (rateLimit) {
    updateToken();
    if (!force && !(session->token() >= 1)) return;
  }
  if (rateLimit && !force) session->token(session->token() - 1);
  // Every hit that gets this far is counted, forced ones included, even when both servers are
  // used.
  session->trackCount(session->trackCount() + 1);
  if (verbose()) info(session->toString(), &VisualDebugMode::geek);

  vars.set("utmwv", rt::Value(utmwv()));
  vars.set("utmn", rt::Value(static_cast<double>(Utils::generate32bitRandom())));
  if (std::string host = utmhn(); !host.empty()) vars.set("utmhn", rt::Value(host));
  // Sent only when sampling below 1; for example, 0.5 gives 50.
  if (config_->sampleRate() < 1) vars.set("utmsp", rt::Value(config_->sampleRate() * 100));

  const ServerOperationMode* mode = config_->serverMode;
  if (mode == &ServerOperationMode::local || mode == &ServerOperationMode::both) {
    std::string location = info_->locationSWFPath();
    const double slash = rt::es::lastIndexOf(location, "/");
    if (slash > 0) location = rt::es::substring(location, 0, slash);
    std::string address = rt::es::indexOf(config_->localGIFpath, "http") == 0
                              ? config_->localGIFpath
                              : location + config_->localGIFpath;
    hand(rt::URLRequest(address + "?" + vars.toString()));
  }
  // The account and cookies are added only after any local request is built, so only the remote
  // request carries them. The secure path is chosen by comparing the protocol's identity with
  // HTTPS.
  if (mode == &ServerOperationMode::remote || mode == &ServerOperationMode::both) {
    const std::string& address = &info_->protocol() == &utils::Protocols::HTTPS
                                     ? config_->secureRemoteGIFpath
                                     : config_->remoteGIFpath;
    vars.set("utmac", rt::Value(utmac_));
    vars.set("utmcc", rt::Value(rt::es::encodeURIComponent(utmcc())));
    hand(rt::URLRequest(address + "?" + vars.toString()));
  }
}

// Requests go through the debug layer only when it is active and showing GIF requests; otherwise
// they are issued at once.
void GIFRequest::hand(const rt::URLRequest& request) {
  if (debug_ && debug_->active() && debug_->GIFRequests) {
    debugSend(request);
  } else {
    sendRequest(request);
  }
}

// Detail rises with the mode: geek shows the full URL, advanced the shortened address without its
// query, and any other mode only the server mode. alertcount_ numbers alerts apart from count_.
void GIFRequest::debugSend(const rt::URLRequest& request) {
  std::string number = std::to_string(alertcount_);
  std::string message;
  if (&debug_->mode() == &VisualDebugMode::geek) {
    message = "Gif Request #" + number + ":\n" + request.url;
  } else if (&debug_->mode() == &VisualDebugMode::advanced) {
    message = "Send Gif Request #" + number + ":\n" + shortenURL(beforeQuery(request.url)) + " ?";
  } else {
    message =
        "Send " + std::string(config_->serverMode->toString()) + " Gif Request #" + number + " ?";
  }
  debug_->alertGifRequest(message, request, *this);
  ++alertcount_;
}

// The loader's name is count_ before it is incremented, which equals the index the request gets in
// requests_. onComplete parses that name back to find the record.
void GIFRequest::sendRequest(const rt::URLRequest& request) {
  auto loader = std::make_shared<rt::Loader>();
  loader->setName(std::to_string(count_));
  ++count_;
  rt::LoaderContext context(false);
  context.decodePicture = false;  // only the answer's status matters

  // Each listener holds a weak pointer to alive_, which expires when this object is destroyed.
  std::weak_ptr<bool> alive = alive_;
  auto guarded = [this, alive](auto handler) {
    rt::Listener l = rt::listener(this, handler);
    l.ownerAlive = std::weak_ptr<const void>(alive.lock());
    l.ownerTracked = true;
    return l;
  };
  const auto& loaderInfo = loader->contentLoaderInfo();
  loaderInfo->addEventListener(rt::IOErrorEvent::IO_ERROR, guarded(&GIFRequest::onIOError));
  loaderInfo->addEventListener(rt::Event::COMPLETE, guarded(&GIFRequest::onComplete));

  // The request is recorded before the collection check, so a hit that is not sent still gets a
  // number and appears in requests().
  lastRequest_ = request;
  requests_.emplace_back(request);
  if (!v4::collectionSettings().sendHits) {
    rt::debugLog("analytics: no collection address is set: Gif Request #" + loader->name() +
                 " not sent");
    return;
  }
  // A loader failure is only reported; the request stays recorded.
  try {
    loader->load(request, &context);
  } catch (const std::exception&) {
    if (debug_) debug_->failure("\"Loader.load()\" could not instanciate Gif Request");
  }
}

void GIFRequest::removeListeners(rt::EventDispatcher& loaderInfo) {
  loaderInfo.removeEventListener(rt::IOErrorEvent::IO_ERROR, this, &GIFRequest::onIOError);
  loaderInfo.removeEventListener(rt::Event::COMPLETE, this, &GIFRequest::onComplete);
}

// A name that is not a valid index leaves the URL empty but still reports the hit as sent.
void GIFRequest::onComplete(rt::Event& event) {
  auto* loaderInfo = dynamic_cast<rt::LoaderInfo*>(event.target());
  if (loaderInfo == nullptr) return;
  std::string id = loaderInfo->loader() ? loaderInfo->loader()->name() : std::string();
  std::string url;
  const double number = rt::es::toNumber(id);
  if (number >= 0 && number < static_cast<double>(requests_.size())) {
    RequestObject& record = requests_[static_cast<std::size_t>(number)];
    record.complete();
    url = record.request.url;
  }
  std::string message = "Gif Request #" + id + " sent";
  if (debug_ && debug_->GIFRequests) {
    // Without verbose output the URL is shortened and its query removed. Only modes above basic
    // show the URL at all.
    if (!verbose()) url = shortenURL(beforeQuery(url));
    if (debug_->mode().valueOf() > VisualDebugMode::basic.valueOf()) {
      message += " to \"" + url + "\"";
    }
    debug_->success(message);
  } else {
    info(message);
  }
  removeListeners(*loaderInfo);
}

void GIFRequest::onIOError(rt::IOErrorEvent& event) {
  // The id and URL reported are those of the last request issued.
  std::string id = rt::es::numberToString(static_cast<double>(requests_.size()) - 1);
  std::string url = lastRequest_ ? lastRequest_->url : std::string();
  std::string message = "Gif Request #" + id + " failed";
  if (debug_ && debug_->GIFRequests) {
    if (!verbose()) url = shortenURL(beforeQuery(url));
    if (debug_->mode().valueOf() > VisualDebugMode::basic.valueOf()) {
      message += " \"" + url + "\" does not exists or is unreachable";
    }
    debug_->failure(message);
  } else if (debug_) {
    debug_->warning(message);
  }
  if (event.target()) removeListeners(*event.target());
}

void GIFRequest::onSecurityError(const std::string& text) {
  if (debug_ && debug_->GIFRequests) debug_->failure(text);
}

// Splits on '/' and drops leading pieces one by one behind "../" until the text fits in 60
// characters. The first drop removes "http:", leaving "..//host/...". A last piece too long to fit
// leaves just "../".
std::string GIFRequest::shortenURL(const std::string& url) {
  if (url.size() <= kShortURL) return url;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = url.find('/', start);
    pieces.push_back(url.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::string text = url;
  std::size_t first = 0;
  while (text.size() > kShortURL && first < pieces.size()) {
    ++first;
    text = "../";
    for (std::size_t i = first; i < pieces.size(); ++i) {
      if (i > first) text += '/';
      text += pieces[i];
    }
  }
  return text;
}

}  // namespace wa::core
