#include <gtest/gtest.h>

#include "runtime/net/Loader.h"
#include "runtime/net/NetSettings.h"
#include "tests/runtime/net/NetTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace {

using zt::EventLog;

std::shared_ptr<rt::Loader> watchedLoader(EventLog& log) {
  auto loader = std::make_shared<rt::Loader>();
  auto fn = [&log](rt::Event& e) { log.on(e); };
  auto& info = *loader->contentLoaderInfo();
  info.addEventListener(rt::Event::COMPLETE, rt::listener(&log, fn));
  info.addEventListener(rt::IOErrorEvent::IO_ERROR, rt::listener(&log, fn));
  info.addEventListener(rt::ProgressEvent::PROGRESS, rt::listener(&log, fn));
  return loader;
}

TEST(Loader, LoadsAndDecodesPngJpegAndGif) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/ad.png", zt::encodePicture(4, 3, false), "image/png");
  server.serve("/adFeature.jpg", zt::encodePicture(160, 60, true), "image/jpeg");
  server.serve("/dot.gif", zt::tinyGif(), "image/gif");
  const std::tuple<const char*, int, int> cases[] = {
      {"/ad.png", 4, 3}, {"/adFeature.jpg", 160, 60}, {"/dot.gif", 1, 1}};
  for (const auto& [path, w, h] : cases) {
    SCOPED_TRACE(path);
    EventLog log;
    auto loader = watchedLoader(log);
    loader->load(rt::URLRequest(server.url(path)), nullptr);
    EXPECT_TRUE(log.types.empty());
    EXPECT_EQ(nullptr, loader->content());
    ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
    zt::pumpSome(rt.runtime(), 3);

    ASSERT_EQ(1u, log.count("complete")) << log.lastError;
    EXPECT_GE(log.count("progress"), 1u);
    EXPECT_EQ("complete", log.types.back());
    ASSERT_NE(nullptr, loader->content());
    const auto& pixels = loader->content()->bitmapData();
    EXPECT_EQ(w, pixels->width);
    EXPECT_EQ(h, pixels->height);
    EXPECT_EQ(static_cast<std::size_t>(w * h * 4), pixels->rgba.size());
    EXPECT_EQ(loader->content(), loader->contentLoaderInfo()->content());
    // Shown as the loader's child, at its pixel size.
    EXPECT_EQ(1, loader->numChildren());
    EXPECT_EQ(loader->content(), loader->getChildAt(0));
    EXPECT_EQ(w, loader->width());
    EXPECT_EQ(h, loader->height());
  }
}

TEST(Loader, FailuresAndUndecodableBytesEndInOneIOErrorEvent) {
  zt::TestRuntime rt;
  rt::netSettings().totalTimeoutMs = 300;
  zt::LoopbackServer server;
  server.serve("/notapicture.jpg", "<html>hello</html>", "image/jpeg");
  server.serve("/truncated.png", zt::encodePicture(64, 64, false).substr(0, 60), "image/png");
  server.serve("/missing.jpg", "no", "text/plain", 404);
  server.stall("/slow.jpg");
  const std::pair<const char*, std::string> cases[] = {
      {"not a picture", server.url("/notapicture.jpg")},
      {"truncated picture", server.url("/truncated.png")},
      {"not found", server.url("/missing.jpg")},
      {"refused", "http://127.0.0.1:" + std::to_string(zt::unusedPort()) + "/ad.jpg"},
      {"time-out", server.url("/slow.jpg")},
      {"file scheme", "file:///tmp/ad.jpg"},
  };
  for (const auto& [what, url] : cases) {
    SCOPED_TRACE(what);
    EventLog log;
    auto loader = watchedLoader(log);
    loader->load(rt::URLRequest(url));
    EXPECT_TRUE(log.types.empty());
    ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
    zt::pumpSome(rt.runtime(), 5);
    EXPECT_EQ(1u, log.count("ioError"));
    EXPECT_EQ(0u, log.count("complete"));
    EXPECT_EQ(nullptr, loader->content());
  }
}

TEST(Loader, AHitLoaderLeftToItselfReportsUnderItsName) {
  // The analytics transport keeps only the loader's info and reads the loader's name back.
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/__utm.gif", zt::tinyGif(), "image/gif");
  std::vector<std::string> names;
  std::shared_ptr<rt::LoaderInfo> info;
  {
    auto loader = std::make_shared<rt::Loader>();
    loader->setName("7");
    info = loader->contentLoaderInfo();
    info->addEventListener(rt::Event::COMPLETE, rt::listener(&names, [&names](rt::Event& e) {
                             auto* target = static_cast<rt::LoaderInfo*>(e.target());
                             names.push_back(target->loader() ? target->loader()->name() : "?");
                           }));
    rt::LoaderContext context(false);
    loader->load(rt::URLRequest(server.url("/__utm.gif?utmwv=4.3as&utmn=1")), &context);
  }
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return !names.empty(); }));
  EXPECT_EQ(std::vector<std::string>{"7"}, names);
  zt::pumpSome(rt.runtime(), 3);
  EXPECT_EQ(nullptr, info->loader());  // released once done
}

TEST(Loader, UnloadAndCloseDropThePicture) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/ad.png", zt::encodePicture(2, 2, false), "image/png");
  EventLog log;
  auto loader = watchedLoader(log);
  loader->load(rt::URLRequest(server.url("/ad.png")));
  loader->close();
  zt::pumpSome(rt.runtime(), 100);
  EXPECT_TRUE(log.types.empty());

  loader->load(rt::URLRequest(server.url("/ad.png")));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  ASSERT_NE(nullptr, loader->content());
  loader->unload();
  EXPECT_EQ(nullptr, loader->content());
  EXPECT_EQ(0, loader->numChildren());
}

}  // namespace
