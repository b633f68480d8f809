// Closing the window after play: how long the game takes to end once its window is destroyed,
// and that what it saved is kept.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/WindowSession.h"
#include "runtime/storage/SharedObjectFile.h"

namespace {

namespace fs = std::filesystem;

// Other programs writing to the disk: four writers of 64 MB files that sync each, until
// stopped. A sync of the game's then waits for a share of their data (up to half a second here).
class DiskWriters {
 public:
  explicit DiskWriters(const fs::path& folder) {
    for (int n = 0; n < 4; ++n) {
      files_.push_back(
          folder / ("zindrel-bench-disk-" + std::to_string(getpid()) + "-" + std::to_string(n)));
      threads_.emplace_back([this, file = files_.back()] {
        // Another program's: on any core, not only on those the game was given.
        cpu_set_t any;
        CPU_ZERO(&any);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) CPU_SET(cpu, &any);
        sched_setaffinity(0, sizeof any, &any);
        const std::vector<char> block(1 << 20, 'x');
        while (!stop_) {
          int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
          if (fd < 0) return;
          for (int i = 0; i < 64 && !stop_; ++i)
            if (::write(fd, block.data(), block.size()) < 0) break;
          ::fsync(fd);
          ::close(fd);
        }
      });
    }
  }
  ~DiskWriters() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
    for (const fs::path& f : files_) fs::remove(f);
  }

 private:
  std::vector<fs::path> files_;
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

// The data a shared object's file holds; null when it is missing or unreadable.
std::shared_ptr<rt::Object> savedData(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return rt::storage::decodeFile(text).data;
}

// The game's window id on `display` ("" when there is none).
std::string windowId(const zb::VirtualDisplay& display) {
  FILE* out = popen((display.variable() + " xdotool search --name '^Zindrel$'").c_str(), "r");
  if (!out) return "";
  char line[64] = {};
  std::string id = fgets(line, sizeof line, out) ? line : "";
  pclose(out);
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

// zindrel in a window under Xvfb, on a stored level-6 record: PLAY, CONTINUE and the home page's
// PLAY tapped with xdotool (the home page's PLAY saves the record), the finger held and circled
// in the fight for 30 s, then the window destroyed (`xdotool windowclose`). `close_s` is the time
// from the start of the close (xdotool's own start included) to the end of the process,
// `after_close_s` from xdotool's return (0 when the game ended first). The record and the analytics
// store (written at the exit) must be kept, else the benchmark fails. /1 closes while other
// programs write and sync files on the same disk. Skipped without Xvfb or xdotool (about 45 s
// each).
void BM_WindowCloseAfterPlay(benchmark::State& state) {
  if (zb::skipWithout(state, {"Xvfb", "xdotool"})) return;
  zb::VirtualDisplay display;
  zb::DataFolder data;
  const fs::path record = data.path / "sharedobjects" / "Zindrel_001.json";
  const fs::path analytics = data.path / "sharedobjects" / "analytics.json";
  double seconds = 0, afterClose = 0;
  for (auto _ : state) {
    fs::remove(analytics);
    std::ofstream(record) << R"({"format": "zindrel-shared-object", "version": 1,
             "data": {"langue": 1, "userVars": {"lvl": 6, "coins": 500, "dailyGiftDate": ""}}})";
    pid_t game = zb::spawn({ZINDREL_BINARY, "--mute", "--data-dir", data.path.string()},
                           {display.variable()});
    std::this_thread::sleep_for(std::chrono::seconds(8));
    if (!zb::tapWindow(display, 400, 240) || !zb::tapWindow(display, 400, 290) ||
        !zb::tapWindow(display, 597, 262))
      state.SkipWithError("the taps did not reach the window");
    // Round a circle of eight points, a step every 30 ms.
    display.xdotool("search --name '^Zindrel$' mousemove --window %1 400 300 mousedown 1");
    std::string circle = "search --name '^Zindrel$'";
    for (const char* point :
         {"550 300", "506 371", "400 400", "294 371", "250 300", "294 229", "400 200", "506 229"})
      circle += std::string(" mousemove --window %1 ") + point + " sleep 0.03";
    std::unique_ptr<DiskWriters> disk;
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         std::chrono::steady_clock::now() < end;) {
      if (state.range(0) == 1 && !disk &&
          end - std::chrono::steady_clock::now() < std::chrono::seconds(10))
        disk = std::make_unique<DiskWriters>(data.path.parent_path());
      display.xdotool(circle);
    }
    const std::string window = windowId(display);
    const auto start = std::chrono::steady_clock::now();
    display.xdotool("windowclose " + window);
    const auto closed = std::chrono::steady_clock::now();
    int status = -1;
    waitpid(game, &status, 0);
    const auto ended = std::chrono::steady_clock::now();
    seconds = std::chrono::duration<double>(ended - start).count();
    afterClose = std::chrono::duration<double>(ended - closed).count();
    disk.reset();
    auto kept = savedData(record);
    if (window.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      state.SkipWithError("the game did not end in order after its window was closed");
    else if (!kept || !kept->get("userVars").isObject() ||
             kept->get("userVars").asObject()->get("lvl").asNumber() != 6 || !savedData(analytics))
      state.SkipWithError("the record or the analytics store was not kept");
  }
  state.counters["close_s"] = seconds;
  state.counters["after_close_s"] = afterClose;
}
BENCHMARK(BM_WindowCloseAfterPlay)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
