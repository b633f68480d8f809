#pragma once

#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "runtime/core/Runtime.h"
#include "tests/support/LoopbackServer.h"

namespace wat {

// A 1 x 1 GIF, the collection image.
inline std::string collectionImage() {
  static const unsigned char bytes[] = {
      0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
      0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
      0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A loopback collection service answering "/__utm.gif" with the image.
struct Collector {
  zt::LoopbackServer server;
  Collector() { server.serve("/__utm.gif", collectionImage(), "image/gif"); }
  std::string url(const std::string& path = "/__utm.gif") const { return server.url(path); }
  // The raw query texts of the hits received on a path, in order.
  std::vector<std::string> queries(const std::string& path = "/__utm.gif") const {
    std::vector<std::string> out;
    for (const auto& r : server.requests()) {
      std::string target = r.target;
      std::size_t q = target.find('?');
      if (target.substr(0, q) != path) continue;
      out.push_back(q == std::string::npos ? "" : target.substr(q + 1));
    }
    return out;
  }
};

// Runs the arrival step of ticks until `done` holds (false when it never does within 60 s of
// real time: the network answers in real time, whatever the clock of the runtime).
template <class Pred>
bool pumpUntil(rt::Runtime& runtime, Pred done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    runtime.deliverArrivals();
    if (done()) return true;
    usleep(200);
  }
  return false;
}

// A few more arrival steps, to see that nothing else happens.
inline void pumpSome(rt::Runtime& runtime, int times = 30) {
  for (int i = 0; i < times; ++i) {
    runtime.deliverArrivals();
    usleep(1000);
  }
}

}  // namespace wat
