/*
 * Builds the game headless for tests. The constructor makes the runtime, with its own temporary
 * directory or a given one, then sets the resource root, the services with a fixed random seed,
 * virtual time, the recording sound backend, any scripted random values, the game classes and the
 * tracker factory. Until start has built the main timeline, hub throws, and so does anything that
 * reads the hub; the step helpers advance the player one tick at a time.
 */
#include "tests/support/game/GameHarness.h"

#include <gtest/gtest.h>

#include "analytics/WATracker.h"
#include "analytics/v4/CollectionSettings.h"
#include "runtime/app/ServiceSettings.h"
#include "runtime/core/Runtime.h"
#include "runtime/device/Devices.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/random/Random.h"
#include "runtime/resources/Resources.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/time/Clock.h"
#include "shell/RegisterClasses.h"
#include "tests/support/Harness.h"

namespace zt {

GameHarness::GameHarness(GameOptions options)
    : runtime_(options.dataDir ? TestRuntime(*options.dataDir) : TestRuntime()),
      player_(options.movie ? options.movie : realMovie()) {
  rt::setResourceRoot(ZINDREL_DATA_DIR);
  rt::ServiceSettings services;
  services.advertisingSupported = options.advertisingSupported;
  services.vibrationSupported = options.vibrationSupported;
  // A fixed seed makes random draws repeat from run to run, and scripted values from the options
  // are handed out ahead of it.
  services.randomSeed = 1;
  rt::applyServiceSettings(runtime(), services);
  rt::VirtualTimeOptions time;
  time.advancePerTick = options.timePerTick;
  runtime().clock().useVirtualTime(time);
  runtime().service<rt::SoundSystem>().setBackend(sounds_);
  if (!options.random.empty()) runtime().random().script(options.random);
  shell::registerClasses(player_.classes());

  auto& settings = shell::gameSettings();
  // The first match wins: an analytics address sends real tracker hits there on both the plain and
  // the secure path, an explicit factory replaces the recording one, and otherwise the lambda
  // records.
  if (options.analyticsUrl) {
    wa::v4::collectionSettings().remoteGIFpath = *options.analyticsUrl;
    wa::v4::collectionSettings().secureRemoteGIFpath = *options.analyticsUrl;
    settings.trackerFactory = &wa::WATracker::create;
  } else if (options.trackerFactory) {
    settings.trackerFactory = *options.trackerFactory;
  } else {
    settings.trackerFactory = [this](rt::DisplayObject&, const std::string& account,
                                     const std::string& mode, bool visualDebug) {
      // Each call replaces tracker_, so tracker() returns the most recent tracker the game built.
      tracker_ = std::make_shared<RecordingTracker>();
      tracker_->account(account);
      tracker_->mode(mode);
      tracker_->visualDebug(visualDebug);
      return tracker_;
    };
  }
}

GameHarness::~GameHarness() = default;

shell::MainTimeline& GameHarness::start() {
  main_ = std::dynamic_pointer_cast<shell::MainTimeline>(player_.start());
  if (!main_) throw std::runtime_error("the main timeline is not a shell::MainTimeline");
  return *main_;
}

shell::MainTimeline& GameHarness::startAtMainMenu() {
  start();
  // The logo has 400 ticks to reach the main menu, which is place 1.
  if (!stepUntil([&] { return main_->gotoPlace == 1; }, 400))
    throw std::runtime_error("the main menu was not entered");
  return *main_;
}

shell::MainTimeline& GameHarness::hub() {
  if (!main_) throw std::runtime_error("the game is not started");
  return *main_;
}

bool GameHarness::stepUntil(const std::function<bool()>& done, long maxTicks) {
  // done is checked before each tick and once more after the last one, so a condition that already
  // holds costs no step and a maxTicks of 0 only checks.
  for (long i = 0; i < maxTicks; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

bool GameHarness::stepToFrame(int frame, long maxTicks) {
  return stepUntil([&] { return hub().currentFrame() == frame; }, maxTicks);
}

void GameHarness::script(const std::function<void()>& fn) {
  runtime().scripts().run("test script", fn);
  // Pending script work is flushed straight after the call, before script returns.
  runtime().scripts().flushPending();
}

void GameHarness::tapAt(double x, double y) {
  player_.pointerDown(x, y);
  player_.pointerUp(x, y);
}

void GameHarness::tapOn(const rt::DisplayObject& object) {
  // The shapes that take the pointer (a button's hit area), else the shown content.
  rt::Bounds bounds;
  rt::Matrix toStage = object.concatenatedMatrix();
  object.visitInputShapes([&](const rt::ShapeDesc& s) { rt::addShapeBounds(s, toStage, bounds); });
  // When nothing takes the pointer, the drawn content's bounds are used instead; the tap lands at
  // the box centre, so a box (100,40)-(200,80) is tapped at (150,60).
  if (bounds.empty) object.addBounds(toStage, bounds);
  tapAt((bounds.minX + bounds.maxX) / 2, (bounds.minY + bounds.maxY) / 2);
}

std::vector<std::string> GameHarness::traceLines() {
  return runtime_.log().lines(rt::LogLevel::trace);
}

std::vector<std::string> GameHarness::warningLines() {
  return runtime_.log().lines(rt::LogLevel::warning);
}

void GameHarness::advanceTime(double ms) {
  runtime().clock().advanceVirtualTime(ms);
}

rt::AdvertisingStandIn& GameHarness::advertising() {
  return *runtime().devices().advertisingStandIn();
}

rt::VibrationStandIn& GameHarness::vibration() {
  return *runtime().devices().vibrationStandIn();
}

}  // namespace zt
