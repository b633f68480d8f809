#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsTracker.h"
#include "runtime/device/DeviceStandIns.h"
#include "runtime/player/Player.h"
#include "runtime/sound/SoundBackend.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"
#include "tests/support/RecordingTracker.h"
#include "tests/support/TestRuntime.h"

namespace zt {

struct GameOptions {
  bool advertisingSupported = true;
  bool vibrationSupported = true;
  // A data directory kept after the test (to restart the game on the same files); unset: a
  // temporary one removed at the end.
  std::optional<std::filesystem::path> dataDir;
  // Virtual time moves one nominal frame per tick; false: only advanceTime moves it.
  bool timePerTick = true;
  // Values handed out first by the runtime's random source.
  std::vector<double> random;
  // Replaces the recording tracker (for instance a factory that throws, or none at all).
  std::optional<shell::GameSettings::TrackerFactory> trackerFactory;
  // The game's real trackers, sending their hits to this collection address.
  std::optional<std::string> analyticsUrl;
  // A movie description in place of the real one (a copy broken on purpose).
  std::shared_ptr<const rt::Movie> movie;
};

// The game headless on the real movie description: a fresh runtime with captured log, virtual
// time, the game's classes, device stand-ins and a recording tracker. Scripted touches are
// queued and delivered at the start of the next step.
class GameHarness {
 public:
  explicit GameHarness(GameOptions options = {});
  ~GameHarness();

  // Builds the main timeline and runs its frame-1 scripts.
  shell::MainTimeline& start();
  // Starts and lets the logo play until the main menu place is entered.
  shell::MainTimeline& startAtMainMenu();
  shell::MainTimeline& hub();
  rt::Player& player() { return player_; }
  rt::Runtime& runtime() { return runtime_.runtime(); }
  rt::Log& log() { return runtime_.log(); }
  const std::filesystem::path& dataDir() const { return runtime_.dataDir(); }

  void step(long ticks = 1) { player_.run(ticks); }
  // Steps until `done` holds (checked before each tick); false when maxTicks ran out.
  bool stepUntil(const std::function<bool()>& done, long maxTicks);
  // Steps until the main timeline shows that frame of its current scene.
  bool stepToFrame(int frame, long maxTicks = 1000);
  // Runs fn as a script call (a box calling the hub, a level script writing it).
  void script(const std::function<void()>& fn);

  // A touch down and up at a stage point, delivered together at the next step.
  void tapAt(double x, double y);
  // A tap at the centre of an object's bounds on the stage.
  void tapOn(const rt::DisplayObject& object);
  void pressAt(double x, double y) { player_.pointerDown(x, y); }
  void releaseAt(double x, double y) { player_.pointerUp(x, y); }

  // Captured lines of the game's own log (trace level) and of warnings.
  std::vector<std::string> traceLines();
  std::vector<std::string> warningLines();

  // Moves virtual time on (milliseconds).
  void advanceTime(double ms);

  rt::AdvertisingStandIn& advertising();
  rt::VibrationStandIn& vibration();
  // The recording tracker, once frame 1 built it (null with another factory).
  RecordingTracker* tracker() const { return tracker_.get(); }
  // Every sound started, with its volumes and when it stopped.
  rt::RecordingSoundBackend& sounds() { return *sounds_; }

 private:
  TestRuntime runtime_;
  rt::Player player_;
  std::shared_ptr<RecordingTracker> tracker_;
  std::shared_ptr<rt::RecordingSoundBackend> sounds_ =
      std::make_shared<rt::RecordingSoundBackend>();
  std::shared_ptr<shell::MainTimeline> main_;
};

}  // namespace zt
