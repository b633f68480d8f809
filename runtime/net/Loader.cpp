/*
 * Loads a picture over HTTP for display: load() normalises and checks the address, starts a
 * transfer through HttpClient with the picture byte limit, and its callbacks update the LoaderInfo
 * and dispatch events on it. A successful answer is decoded by PictureDecoder, and the resulting
 * Bitmap is stored as content and added as the only child before COMPLETE. Every callback first
 * checks current(): close() bumps generation_ so callbacks of an earlier load are dropped, and the
 * weak alive flag drops those of a destroyed loader.
 */
#include "runtime/net/Loader.h"

#include "runtime/core/Runtime.h"
#include "runtime/core/TaskQueue.h"
#include "runtime/core/Trace.h"
#include "runtime/image/PictureDecoder.h"
#include "runtime/net/NetSettings.h"
#include "runtime/net/UrlTarget.h"

namespace rt {

Loader::Loader() {
  // The info may outlive the loader through other owners, so the back-pointer is kept in step.
  info_->loader_ = this;
}

Loader::~Loader() {
  info_->loader_ = nullptr;
  // Does nothing if the client is gone or no transfer runs.
  net::HttpClient::cancel(client_, transfer_);
}

void Loader::close() {
  // Bumping the generation also drops callbacks the client cannot cancel, such as a posted address
  // failure or a decode in progress.
  ++generation_;
  net::HttpClient::cancel(client_, transfer_);
  transfer_ = 0;
}

void Loader::unload() {
  close();
  // Removed only if it is still this loader's child.
  if (info_->content_ && info_->content_->parent() == this) removeChild(info_->content_.get());
  info_->content_.reset();
  info_->bytesLoaded_ = info_->bytesTotal_ = 0;
}

void Loader::load(const URLRequest& request, const LoaderContext* context) {
  unload();
  // Copied, since the callbacks outlive the caller's context.
  const LoaderContext options = context ? *context : LoaderContext();
  unsigned generation = generation_;
  // Keeps a shared loader alive while the load runs; the alive flag covers one that is not.
  std::shared_ptr<EventDispatcher> keep = weak_from_this().lock();
  std::weak_ptr<bool> alive = alive_;
  auto current = [this, alive, generation] {
    return !alive.expired() && generation == generation_;
  };
  // Clears transfer_ so a later close() does not cancel a finished id.
  auto fail = [this, current, keep](int id, const std::string& what, const std::string& reason) {
    if (!current()) return;
    transfer_ = 0;
    std::string text =
        "Error #" + std::to_string(id) + ": " + what + " URL: " + info_->url_ + " (" + reason + ")";
    debugLog("Loader: " + text);
    IOErrorEvent event(IOErrorEvent::IO_ERROR, text, id);
    info_->dispatchEvent(event);
  };

  info_->url_ = net::normaliseUrl(request.url);
  std::string problem = net::checkWebUrl(info_->url_);
  if (!problem.empty()) {
    // Posted, so even a refused address reports between ticks and never inside load().
    postBetweenTicks([fail, problem] { fail(2035, "URL Not Found.", problem); });
    return;
  }
  net::HttpClient::Callbacks callbacks;
  callbacks.progress = [this, current, keep](double loaded, double total) {
    if (!current()) return;
    info_->bytesLoaded_ = loaded;
    info_->bytesTotal_ = total;
    ProgressEvent event(ProgressEvent::PROGRESS, loaded, total);
    info_->dispatchEvent(event);
  };
  auto completed = [this](std::size_t bytes) {
    info_->bytesLoaded_ = info_->bytesTotal_ = static_cast<double>(bytes);
    Event event(Event::COMPLETE);
    info_->dispatchEvent(event);
  };
  callbacks.done = [this, current, fail, keep, completed, options](net::HttpResult result) {
    if (!current()) return;
    if (!result.ok) {
      fail(2035, "URL Not Found.", result.error);
      return;
    }
    transfer_ = 0;
    // Without decoding, the load completes on the status alone and shows nothing.
    if (!options.decodePicture) {
      completed(result.body.size());
      return;
    }
    // Taken before the body is moved into the decoder.
    std::size_t bytes = result.body.size();
    PictureDecoder::current().decode(
        std::move(result.body), options.maxPixels,
        [this, current, fail, keep, completed, bytes](std::shared_ptr<DecodedImage> image,
                                                      const std::string& error) {
          if (!current()) return;
          if (!image) {
            fail(2124, "Loaded file is an unknown type.", error);
            return;
          }
          auto pixels = std::make_shared<BitmapData>();
          pixels->width = image->width;
          pixels->height = image->height;
          pixels->rgba = std::move(image->rgba);
          info_->content_ = std::make_shared<Bitmap>(std::move(pixels));
          addChild(info_->content_);
          completed(bytes);
        });
  };
  net::HttpClient& client = net::HttpClient::current();
  client_ = client.handle();
  // start() never calls the callbacks, so transfer_ is set before any of them can clear it.
  transfer_ =
      client.start(info_->url_, request, std::move(callbacks), netSettings().maxPictureBytes);
}

}  // namespace rt
