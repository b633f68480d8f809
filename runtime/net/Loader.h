#pragma once

#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/image/DecodedImage.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/URLRequest.h"

namespace rt {

class Loader;

// Options of a picture load; the policy-file and domain settings have no effect here.
struct LoaderContext {
  explicit LoaderContext(bool checkPolicyFile = false) : checkPolicyFile(checkPolicyFile) {}
  bool checkPolicyFile;
};

// What a Loader reports on: ProgressEvent.PROGRESS while bytes arrive, then Event.COMPLETE
// (the picture is decoded and in content) or one IOErrorEvent.IO_ERROR (load failed or the
// bytes are no PNG, JPEG or GIF picture). Delivered between ticks, never inside load().
class LoaderInfo : public EventDispatcher {
 public:
  // The loader this reports for; null once that loader is gone.
  Loader* loader() const { return loader_; }
  const std::string& url() const { return url_; }
  double bytesLoaded() const { return bytesLoaded_; }
  double bytesTotal() const { return bytesTotal_; }
  const std::shared_ptr<DecodedImage>& content() const { return content_; }

 private:
  friend class Loader;
  Loader* loader_ = nullptr;
  std::string url_;
  double bytesLoaded_ = 0;
  double bytesTotal_ = 0;
  std::shared_ptr<DecodedImage> content_;
};

// Loads a picture over HTTP. A loader held by a shared_ptr stays alive until its load ends.
class Loader : public EventDispatcher {
 public:
  Loader();
  ~Loader() override;

  // Starts loading; a load in progress is dropped first.
  void load(const URLRequest& request, const LoaderContext* context = nullptr);
  void close();
  // Drops the loaded picture.
  void unload();

  const std::shared_ptr<LoaderInfo>& contentLoaderInfo() const { return info_; }
  // The decoded picture once loaded, null before.
  const std::shared_ptr<DecodedImage>& content() const { return info_->content_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

 private:
  std::shared_ptr<LoaderInfo> info_ = std::make_shared<LoaderInfo>();
  std::string name_;
  net::HttpClient::Handle client_;
  net::HttpClient::Id transfer_ = 0;
  unsigned generation_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
