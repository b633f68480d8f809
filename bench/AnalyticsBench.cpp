#include <benchmark/benchmark.h>

#include <memory>

#include "analytics/core/GIFRequest.h"
#include "analytics/debug/ILayout.h"
#include "analytics/v4/Tracker.h"
#include "runtime/core/Runtime.h"
#include "runtime/time/Clock.h"

namespace {

// A debug layer that takes every intercepted hit and drops it: the hit is built in full but
// never loaded, so the figures are the client's own cost.
class DroppingLayout : public wa::debug::ILayout {
 public:
  void createAlert(const std::string&) override {}
  void addToStage(std::shared_ptr<rt::DisplayObject>) override {}
  void createGIFRequestAlert(const std::string&, const rt::URLRequest& request,
                             wa::core::GIFRequest&) override {
    benchmark::DoNotOptimize(request.url.data());
  }
  void createWarning(const std::string&) override {}
  void createPanel(const std::string&, unsigned, unsigned) override {}
  void createInfo(const std::string&) override {}
  void createFailureAlert(const std::string&) override {}
  void addToPanel(const std::string&, std::shared_ptr<rt::DisplayObject>) override {}
  void init() override {}
  void createSuccessAlert(const std::string&) override {}
  void createVisualDebug() override {}
  void destroy() override {}
  void bringToFront(std::shared_ptr<rt::DisplayObject>) override {}
  bool isAvailable() override { return true; }
};

// The parts of one tracker as the facade builds them, on a volatile cookie store.
struct Parts {
  Parts() {
    runtime.clock().useVirtualTime();
    debug->layout = std::make_shared<DroppingLayout>();
    debug->GIFRequests = true;
    debug->active(true);
    auto dom = std::make_shared<wa::external::HTMLDOM>(debug);
    env = std::make_shared<wa::utils::Environment>("app:/Main.swf", "", "", debug, dom);
    buffer = std::make_shared<wa::core::Buffer>(config, debug, true);
    gif = std::make_shared<wa::core::GIFRequest>(config, debug, buffer, env);
  }
  rt::Runtime runtime;
  std::shared_ptr<wa::v4::Configuration> config = std::make_shared<wa::v4::Configuration>();
  std::shared_ptr<wa::debug::DebugConfiguration> debug =
      std::make_shared<wa::debug::DebugConfiguration>();
  std::shared_ptr<wa::utils::Environment> env;
  std::shared_ptr<wa::core::Buffer> buffer;
  std::shared_ptr<wa::core::GIFRequest> gif;
};

// One hit of page variables: limits, protocol values, cookie string and the ordered query.
void buildHit(benchmark::State& state) {
  Parts parts;
  parts.buffer->utma()->sessionId(123456789);
  wa::utils::Variables page;
  page.URIencode = true;
  for (const char* name :
       {"utmcs", "utmsr", "utmsc", "utmul", "utmje", "utmfl", "utmhid", "utmr", "utmp", "utmcn"}) {
    page.set(name, rt::Value("value"));
  }
  for (auto _ : state) {
    parts.buffer->utmb()->trackCount(0);
    parts.gif->send("UA-1-2", page);
  }
}
BENCHMARK(buildHit);

// The whole page-view path of the engine: set-up, visitor and session, sampling, document,
// browser and campaign variables, and the hit.
void trackPageview(benchmark::State& state) {
  Parts parts;
  auto adGlobals = std::make_shared<wa::external::PageAdGlobals>(parts.debug);
  wa::v4::Tracker tracker("UA-1-2", parts.config, parts.debug, parts.env, parts.buffer, parts.gif,
                          adGlobals);
  for (auto _ : state) {
    parts.buffer->utmb()->trackCount(0);
    tracker.trackPageview("/GameLoaded");
  }
}
BENCHMARK(trackPageview);

}  // namespace
