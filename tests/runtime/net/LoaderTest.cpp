/*
 * Runs rt::Loader against a local LoopbackServer: fetching pictures, decoding them into bitmaps
 * and reporting through events on contentLoaderInfo. Events arrive only while a test pumps the
 * runtime with pumpUntil or pumpSome, never inside load() itself. watchedPictureLoader logs
 * complete, ioError and progress events into an EventLog that the checks read. Helper builders
 * craft small files whose headers claim large sizes, to show decodeImage refusing them from the
 * header. Other tests cover decoding on another thread, the limits a LoaderContext sets, a loader
 * whose last owner lets go mid-load, and close and unload.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "runtime/image/DecodedImage.h"
#include "runtime/image/PictureDecoder.h"
#include "runtime/net/Loader.h"
#include "runtime/net/NetSettings.h"
#include "tests/runtime/net/NetTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace {

using zt::EventLog;

// The log is captured by reference, so it must outlive every event the loader can still send;
// rt::listener also takes &log alongside the callback.
std::shared_ptr<rt::Loader> watchedPictureLoader(EventLog& log) {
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
  // Each row is a path and the width and height the decoded bitmap must have.
  const std::tuple<const char*, int, int> cases[] = {
      {"/ad.png", 4, 3}, {"/adFeature.jpg", 160, 60}, {"/dot.gif", 1, 1}};
  for (const auto& [path, w, h] : cases) {
    SCOPED_TRACE(path);
    EventLog log;
    auto loader = watchedPictureLoader(log);
    loader->load(rt::URLRequest(server.url(path)), nullptr);
    // load() sends no event itself and sets no content; all of that waits for the runtime to be
    // pumped.
    EXPECT_TRUE(log.types.empty());
    EXPECT_EQ(nullptr, loader->content());
    ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
    // Pumping a few more ticks after the end lets any late duplicate event show up in the counts
    // below.
    zt::pumpSome(rt.runtime(), 3);

    ASSERT_EQ(1u, log.count("complete")) << log.lastError;
    EXPECT_GE(log.count("progress"), 1u);
    EXPECT_EQ("complete", log.types.back());
    ASSERT_NE(nullptr, loader->content());
    const auto& pixels = loader->content()->bitmapData();
    EXPECT_EQ(w, pixels->width);
    EXPECT_EQ(h, pixels->height);
    // The bitmap holds 4 bytes per pixel, so 4 x 3 needs 48.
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
  // 300 ms keeps the stalled "/slow.jpg" case short.
  rt::netSettings().totalTimeoutMs = 300;
  zt::LoopbackServer server;
  server.serve("/notapicture.jpg", "<html>hello</html>", "image/jpeg");
  server.serve("/truncated.png", zt::encodePicture(64, 64, false).substr(0, 60), "image/png");
  server.serve("/missing.jpg", "no", "text/plain", 404);
  server.stall("/slow.jpg");
  // The rows cover bytes that fail to decode, a 404, a refused connection to a port nothing
  // listens on, a stall that runs into the time-out, and a file URL; each must end in exactly one
  // ioError, no complete and no content.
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
    auto loader = watchedPictureLoader(log);
    loader->load(rt::URLRequest(url));
    EXPECT_TRUE(log.types.empty());
    ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
    zt::pumpSome(rt.runtime(), 5);
    EXPECT_EQ(1u, log.count("ioError"));
    EXPECT_EQ(0u, log.count("complete"));
    EXPECT_EQ(nullptr, loader->content());
  }
}

// Hostile pictures: small files whose headers promise huge pictures (a 1 MB PNG of 16384 x
// 16384 would take 1 GB of pixels and a long frame to decode).
std::string pngHeader(unsigned width, unsigned height) {
  // Width and height are appended as four bytes each, high byte first, then a fixed 1 << 20 =
  // 1048576 bytes of filler pad the file.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (unsigned v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
  png += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');  // RGBA, a CRC
  return png + std::string(1 << 20, '\x55');
}
// The frame's width and height are written low byte first at offsets 32 to 35, while the screen
// stays 1 x 1.
std::string gifWithFrame(unsigned width, unsigned height) {
  std::string gif = zt::tinyGif();  // a 1 x 1 screen, its frame descriptor at byte 27
  gif[32] = static_cast<char>(width & 0xFF);
  gif[33] = static_cast<char>(width >> 8);
  gif[34] = static_cast<char>(height & 0xFF);
  gif[35] = static_cast<char>(height >> 8);
  return gif;
}
// Height, then width, are written high byte first at 5 to 8 bytes past the first FF C0 marker in
// an 8 x 8 picture.
std::string jpegWithFrame(unsigned width, unsigned height) {
  std::string jpeg = zt::encodePicture(8, 8, true);
  std::size_t sof = jpeg.find("\xFF\xC0");
  jpeg[sof + 5] = static_cast<char>(height >> 8);
  jpeg[sof + 6] = static_cast<char>(height & 0xFF);
  jpeg[sof + 7] = static_cast<char>(width >> 8);
  jpeg[sof + 8] = static_cast<char>(width & 0xFF);
  return jpeg;
}

TEST(Picture, SizeFromTheHeaderAndTheLimitsBeforeAnyPixel) {
  int w = 0, h = 0;
  ASSERT_TRUE(rt::pictureSize(zt::encodePicture(40, 30, false), w, h));
  // Packing both sizes into one number checks them together: 40 and 30 give 40030.
  EXPECT_EQ(w * 1000 + h, 40030);
  ASSERT_TRUE(rt::pictureSize(zt::encodePicture(160, 60, true), w, h));
  EXPECT_EQ(w * 1000 + h, 160060);
  ASSERT_TRUE(rt::pictureSize(zt::tinyGif(), w, h));
  EXPECT_EQ(w * 1000 + h, 1001);

  struct Case {
    const char* what;
    std::string bytes;
    const char* size;
  };
  const Case cases[] = {
      {"PNG 16384 x 16384", pngHeader(16384, 16384), "16384 x 16384"},
      {"PNG 5000 x 5000", pngHeader(5000, 5000), "5000 x 5000"},
      {"PNG 9000 x 1", pngHeader(9000, 1), "9000 x 1"},
      {"GIF frame 40000 x 40000", gifWithFrame(40000, 40000), "40000 x 40000"},
      {"JPEG 30000 x 30000", jpegWithFrame(30000, 30000), "30000 x 30000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto start = std::chrono::steady_clock::now();
    // Returning null within 50 ms means the refusal came from the header before any pixel work,
    // and the error text must name the claimed size.
    EXPECT_EQ(rt::decodeImage(c.bytes, &error), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_NE(error.find(std::string("a picture of ") + c.size + " pixels is past the limit"),
              std::string::npos)
        << error;
  }
  // At the limit a picture still decodes.
  EXPECT_NE(rt::decodeImage(zt::encodePicture(4096, 16, false)), nullptr);
}

// Body limits fit what the loads carry: a small text file, a picture.
TEST(Loader, AnswersPastTheirKindsBodyLimitFail) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  // 9 << 20 = 9437184 filler bytes pass the 8388608 named in the error, while 2 << 20 = 2097152
  // stay below it and reach the decoder, which then fails.
  server.serve("/huge.png", pngHeader(64, 64) + std::string(9 << 20, 'x'), "image/png");
  server.serve("/big.png", pngHeader(1, 1) + std::string(2 << 20, 'x'), "image/png");
  const std::pair<const char*, bool> cases[] = {{"/huge.png", true}, {"/big.png", false}};
  for (const auto& [path, refused] : cases) {
    SCOPED_TRACE(path);
    EventLog log;
    auto loader = watchedPictureLoader(log);
    loader->load(rt::URLRequest(server.url(path)));
    ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
    ASSERT_EQ(log.count("ioError"), 1u);
    // Past the body limit the load ends as a network error; below it the bytes fail to decode.
    EXPECT_EQ(log.lastError.find("larger than 8388608 bytes") != std::string::npos, refused)
        << log.lastError;
  }
}

// A hit's picture or a promotion picture past the pixel limit ends in one ioError.
TEST(Loader, AHugePictureIsRefusedFromItsHeader) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/ad.png", pngHeader(16384, 16384), "image/png");
  EventLog log;
  auto loader = watchedPictureLoader(log);
  loader->load(rt::URLRequest(server.url("/ad.png")));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  EXPECT_EQ(log.types.back(), "ioError");
  // The error text must hold both the code and the claimed size.
  EXPECT_NE(log.lastError.find("Error #2124"), std::string::npos) << log.lastError;
  EXPECT_NE(log.lastError.find("16384 x 16384 pixels is past the limit"), std::string::npos)
      << log.lastError;
  EXPECT_EQ(loader->content(), nullptr);
}

// The picture decodes off the game's thread: ticks go on while it decodes (here, while the
// decoder waits to be let go), and the completion comes between ticks once it is done.
TEST(Loader, NoTickWaitsForAPictureToDecode) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/ad.png", zt::encodePicture(64, 32, false), "image/png");
  std::promise<void> letGo;
  std::shared_future<void> allowed = letGo.get_future().share();
  // The flag is atomic because the decoder's thread sets it while the test thread reads it.
  std::atomic<bool> decoding = false;
  rt::PictureDecoder::current().setDecode(
      [&, allowed](std::string_view bytes, std::string* error, long long maxPixels) {
        decoding = true;
        allowed.wait();
        return rt::decodeImage(bytes, error, maxPixels);
      });
  EventLog log;
  auto loader = watchedPictureLoader(log);
  loader->load(rt::URLRequest(server.url("/ad.png")));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return decoding.load(); }));
  // Twenty ticks pass with the decoder still blocked, with no event and no content, so the ticks
  // did not wait on the decode.
  zt::pumpSome(rt.runtime(), 20);
  EXPECT_FALSE(log.ended());
  EXPECT_EQ(loader->content(), nullptr);
  letGo.set_value();
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  ASSERT_EQ(log.types.back(), "complete") << log.lastError;
  EXPECT_EQ(loader->content()->bitmapData()->width, 64);
}

// A load may ask for a smaller pixel limit (a picture shown at the stage's size), or for no
// picture at all: then it completes on the answer's status, whatever the body holds.
TEST(Loader, ContextSetsThePixelLimitOrTakesTheStatusAlone) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/wide.png", zt::encodePicture(300, 200, false), "image/png");
  server.serve("/text.gif", "<html>not a picture</html>", "text/html");
  server.serve("/huge.png", pngHeader(16384, 16384), "image/png");
  struct Case {
    const char* path;
    long long maxPixels;
    bool decode;
    const char* ends;
  };
  // 300 x 200 = 60000 pixels, so a limit of 60000 decodes and 59999 fails. With decodePicture
  // false, HTML text or a huge header still completes, and no content is set.
  const Case cases[] = {
      {"/wide.png", 60000, true, "complete"},
      {"/wide.png", 59999, true, "ioError"},
      {"/text.gif", rt::kMaxPicturePixels, false, "complete"},
      {"/huge.png", rt::kMaxPicturePixels, false, "complete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.maxPixels));
    EventLog log;
    auto loader = watchedPictureLoader(log);
    rt::LoaderContext context;
    context.maxPixels = c.maxPixels;
    context.decodePicture = c.decode;
    loader->load(rt::URLRequest(server.url(c.path)), &context);
    ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
    EXPECT_EQ(log.types.back(), c.ends) << log.lastError;
    // Content exists only when decoding was asked for and the load completed.
    EXPECT_EQ(loader->content() != nullptr, c.decode && log.types.back() == "complete");
    if (log.types.back() == "ioError") {
      EXPECT_NE(log.lastError.find("300 x 200 pixels is past the limit"), std::string::npos)
          << log.lastError;
    }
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
    // The loader lives only inside this block, so once the block ends only info holds anything;
    // the listener reads the name back through target->loader(), writing "?" if it is gone.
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
  // "7" shows the loader stayed reachable through its info until complete was sent.
  EXPECT_EQ(std::vector<std::string>{"7"}, names);
  zt::pumpSome(rt.runtime(), 3);
  EXPECT_EQ(nullptr, info->loader());  // released once done
}

TEST(Loader, UnloadAndCloseDropThePicture) {
  zt::TestRuntime rt;
  zt::LoopbackServer server;
  server.serve("/ad.png", zt::encodePicture(2, 2, false), "image/png");
  EventLog log;
  auto loader = watchedPictureLoader(log);
  loader->load(rt::URLRequest(server.url("/ad.png")));
  // Closing right after load cancels it: a hundred ticks later no event has come, yet the same
  // loader can load again.
  loader->close();
  zt::pumpSome(rt.runtime(), 100);
  EXPECT_TRUE(log.types.empty());

  loader->load(rt::URLRequest(server.url("/ad.png")));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return log.ended(); }));
  ASSERT_NE(nullptr, loader->content());
  // unload clears the content and removes the bitmap from the loader's children.
  loader->unload();
  EXPECT_EQ(nullptr, loader->content());
  EXPECT_EQ(0, loader->numChildren());
}

}  // namespace
