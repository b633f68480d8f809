#pragma once

#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/image/DecodedImage.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/URLRequest.h"

namespace rt {

class Loader;

// Options of a picture load; the policy-file and domain settings have no effect here. Ours: the
// pixel limit of the picture (refused from its header past it), and whether the answer is a
// picture to show at all: without, a load completes on the answer's status alone (its body is
// never decoded) and shows nothing.
struct LoaderContext {
  explicit LoaderContext(bool checkPolicyFile = false) : checkPolicyFile(checkPolicyFile) {}
  bool checkPolicyFile;
  long long maxPixels = kMaxPicturePixels;
  bool decodePicture = true;
};

// What a Loader reports on: ProgressEvent.PROGRESS while bytes arrive, then Event.COMPLETE
// (the picture is decoded and in content) or one IOErrorEvent.IO_ERROR (load failed or the
// bytes are no PNG, JPEG or GIF picture). Delivered between ticks, never inside load(); the
// picture is decoded off the game's thread (PictureDecoder), so its completion may come some
// ticks after the answer.
class LoaderInfo : public EventDispatcher {
 public:
  // The loader this reports for; null once that loader is gone.
  Loader* loader() const { return loader_; }
  const std::string& url() const { return url_; }
  double bytesLoaded() const { return bytesLoaded_; }
  double bytesTotal() const { return bytesTotal_; }
  // The loaded picture as a Bitmap, null before.
  const std::shared_ptr<Bitmap>& content() const { return content_; }

 private:
  friend class Loader;
  Loader* loader_ = nullptr;
  std::string url_;
  double bytesLoaded_ = 0;
  double bytesTotal_ = 0;
  std::shared_ptr<Bitmap> content_;
};

// Loads a picture over HTTP and shows it: once loaded, the Bitmap is its only child. A loader
// held by a shared_ptr stays alive until its load ends.
class Loader : public DisplayObjectContainer {
 public:
  Loader();
  ~Loader() override;

  // Starts loading; a load in progress is dropped first.
  void load(const URLRequest& request, const LoaderContext* context = nullptr);
  void close();
  // Drops the loaded picture.
  void unload();

  const std::shared_ptr<LoaderInfo>& contentLoaderInfo() const { return info_; }
  // The loaded picture (a Bitmap of its pixels, smoothing off), null before.
  const std::shared_ptr<Bitmap>& content() const { return info_->content_; }

  std::string kindName() const override { return "loader"; }

 private:
  std::shared_ptr<LoaderInfo> info_ = std::make_shared<LoaderInfo>();
  net::HttpClient::Handle client_;
  net::HttpClient::Id transfer_ = 0;
  unsigned generation_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
