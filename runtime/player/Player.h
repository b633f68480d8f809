#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/movie/ClassRegistry.h"
#include "runtime/movie/Movie.h"
#include "runtime/player/EnterFrameRegistry.h"
#include "runtime/player/PointerInput.h"

namespace rt {

class MovieClip;
class ScriptRunner;

// Plays a movie: owns the stage, builds the main timeline, and runs the tick of
// docs/ARCHITECTURE.md 2.3 (deliver arrivals, advance timelines, enter-frame dispatch). Needs a
// running rt::Runtime. Constructing one makes it current; destroying it restores the previous.
class Player {
 public:
  explicit Player(std::shared_ptr<const Movie> movie);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  static Player* currentOrNull();
  // The tick in progress or last run (0 before the first); 0 without a player.
  static long currentTick();
  // The last pointer position on the stage; (0, 0) without a player.
  static Point pointer();

  const std::shared_ptr<const Movie>& movie() const { return movie_; }
  // Register the game's classes before start().
  ClassRegistry& classes() { return classes_; }
  const std::shared_ptr<Stage>& stage() const { return stage_; }

  // Builds the main timeline from the movie's main symbol, puts it on the stage and runs its
  // frame-1 script.
  std::shared_ptr<MovieClip> start();
  const std::shared_ptr<MovieClip>& mainTimeline() const { return main_; }

  // One tick: arrivals, timelines, enter-frame.
  void tick();
  void run(long ticks);
  long tickCount() const { return tick_; }

  // The pointer position in stage coordinates; it stays where it was when a touch ends.
  void setPointer(double x, double y) { pointer_ = {x, y}; }
  Point pointerPosition() const { return pointer_; }

  // Input from the front end or a test: queued, delivered at the start of the next tick.
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void keyDown(double keyCode);
  PointerInput& input() { return input_; }
  std::shared_ptr<DisplayObject> mainTimelineObject() const;

  // Runs at the end of every tick (step 4: render, mix sound), in registration order.
  void addAfterTick(std::function<void()> hook) { afterTick_.push_back(std::move(hook)); }

  // Called when a timeline enters a frame that has a sound: the runtime's SoundSystem unless
  // replaced.
  using FrameSoundHandler = std::function<void(MovieClip&, const FrameSoundDesc&)>;
  void setFrameSoundHandler(FrameSoundHandler h) { frameSound_ = std::move(h); }
  void frameSound(MovieClip& clip, const FrameSoundDesc& sound) {
    if (frameSound_) frameSound_(clip, sound);
  }

  // The enter-frame registry (EnterFrameRegistry.h): every object with an ENTER_FRAME listener,
  // on the stage or not, in registration order. It holds the objects alive while they listen.
  void enterFrameListenersChanged(const std::shared_ptr<DisplayObject>& o, bool listening) {
    enterFrame_.changed(o, listening);
  }
  // The same for an object no shared_ptr holds yet (a listener added in its constructor): it
  // keeps its place in the order and is held from the moment a shared_ptr owns it (at the end
  // of rt::make or a timeline's build, else at the next dispatch). A destroyed object that was
  // never held leaves the registry.
  void enterFrameListenersChangedUnowned(DisplayObject* o, bool listening) {
    enterFrame_.changedUnowned(o, listening);
  }
  void adoptUnownedListeners() { enterFrame_.adoptUnowned(); }
  std::size_t enterFrameObjectCount() const { return enterFrame_.size(); }

 private:
  void advanceTimelines();
  void advanceTree(DisplayObject& o, ScriptRunner& scripts);

  Player* previous_;
  std::shared_ptr<const Movie> movie_;
  ClassRegistry classes_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<MovieClip> main_;
  long tick_ = 0;
  Point pointer_;
  FrameSoundHandler frameSound_;
  EnterFrameRegistry enterFrame_;
  PointerInput input_{*this};
  std::vector<std::function<void()>> afterTick_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
