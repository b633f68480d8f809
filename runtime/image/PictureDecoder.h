#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/image/DecodedImage.h"

namespace rt {

// Decodes pictures on a worker thread of the runtime (one, started on first use), so no frame
// waits for one: a 4096 x 4096 picture takes a tenth of a second and more. The result reaches
// the game's thread between ticks, as network completions do, never inside decode().
class PictureDecoder {
 public:
  // The picture, or null with the reason.
  using Done = std::function<void(std::shared_ptr<DecodedImage> image, const std::string& error)>;
  // What decodes the bytes: decodeImage by default; tests plug one that waits.
  using Decode = std::function<std::shared_ptr<DecodedImage>(
      std::string_view bytes, std::string* error, long long maxPixels)>;

  PictureDecoder() = default;
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;
  // Stops the worker (after the picture in hand); results not delivered yet are dropped.
  ~PictureDecoder();

  // The current runtime's decoder.
  static PictureDecoder& current();

  // Decodes `bytes` (refused past `maxPixels`, see decodeImage) and calls `done` between ticks.
  void decode(std::string bytes, long long maxPixels, Done done);
  void setDecode(Decode decode);

 private:
  struct Job {
    std::string bytes;
    long long maxPixels = 0;
    Done done;
    std::shared_ptr<DecodedImage> image;
    std::string error;
  };
  void work();
  void deliverFinished();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> waiting_;
  std::deque<Job> finished_;
  Decode decode_;
  bool stopping_ = false;
  bool pollerAdded_ = false;
  std::thread worker_;
};

}  // namespace rt
