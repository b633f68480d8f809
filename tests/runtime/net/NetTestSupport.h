#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/URLLoader.h"

namespace zt {

// Runs ticks' arrival step until `done` holds (false if it never does within ~10 s).
template <class Pred>
bool pumpUntil(rt::Runtime& runtime, Pred done) {
  for (int i = 0; i < 10000; ++i) {
    runtime.deliverArrivals();
    if (done()) return true;
    usleep(1000);
  }
  return false;
}

// Runs the arrival step a few more times, to see that nothing else arrives.
inline void pumpSome(rt::Runtime& runtime, int times = 30) {
  for (int i = 0; i < times; ++i) {
    runtime.deliverArrivals();
    usleep(1000);
  }
}

// Events a target got, in order ("complete", "ioError", "progress").
struct EventLog {
  std::vector<std::string> types;
  std::string lastError;
  void on(rt::Event& e) {
    types.push_back(e.type());
    if (auto* io = dynamic_cast<rt::IOErrorEvent*>(&e)) lastError = io->text;
  }
  std::size_t count(const std::string& type) const {
    std::size_t n = 0;
    for (const auto& t : types) n += t == type;
    return n;
  }
  bool ended() const { return count("complete") + count("ioError") > 0; }
};

// A text loader whose completion, error and progress events go to `log`.
inline std::shared_ptr<rt::URLLoader> watchedTextLoader(EventLog& log) {
  auto loader = std::make_shared<rt::URLLoader>();
  auto fn = [&log](rt::Event& e) { log.on(e); };
  loader->addEventListener(rt::Event::COMPLETE, rt::listener(&log, fn));
  loader->addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(&log, fn));
  loader->addEventListener(rt::ProgressEvent::PROGRESS, rt::listener(&log, fn));
  return loader;
}

// A picture of w x h pixels, all one colour, as PNG or JPEG bytes.
inline std::string encodePicture(int w, int h, bool jpeg) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 20, 255));
  std::vector<char> buf(1 << 20);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  if (jpeg) {
    IMG_SaveJPG_RW(s, rw, 0, 90);
  } else {
    IMG_SavePNG_RW(s, rw, 0);
  }
  auto size = static_cast<std::size_t>(SDL_RWtell(rw));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buf.data(), size);
}

// A 1 x 1 GIF.
inline std::string tinyGif() {
  static const unsigned char bytes[] = {
      0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
      0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
      0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace zt
