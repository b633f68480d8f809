#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/movie/Movie.h"
#include "runtime/timeline/Instantiate.h"

namespace rt {

// A timeline: frames 1..totalFrames from its symbol, in scenes, with frame scripts and the
// children the symbol places on its frames. Frame entry, gotos and pending frame-1 scripts
// follow docs/ARCHITECTURE.md 2.2.
class MovieClip : public DisplayObjectContainer {
 public:
  using KindClass = MovieClip;
  static constexpr DisplayKind kKind = kClipKind;

  // Picks up the symbol being built by instantiate(); a clip made otherwise has one empty frame.
  MovieClip();
  ~MovieClip() override;

  int totalFrames() const;
  // The frame within the current scene, as the original reports it.
  int currentFrame() const;
  // The frame over all scenes (1..totalFrames).
  int timelineFrame() const { return frame_; }
  const std::string& currentScene() const;
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  // Frames count within the current scene unless a scene is named. Out-of-range frames clamp,
  // NaN is ignored, an unknown scene ends the script (ScriptAbort).
  void gotoAndStop(double frame);
  void gotoAndStop(double frame, std::string_view scene);
  void gotoAndPlay(double frame);
  void gotoAndPlay(double frame, std::string_view scene);
  void nextFrame();
  void prevFrame();

  // Registers the script of the 0-based frame index (an empty function removes it).
  void addFrameScript(double index0, std::function<void()> script);
  // (The templates below only convert their argument: the function objects are made in
  // MovieClip.cpp, once, rather than for every clip class in every file.)
  template <class T>
  void addFrameScript(double index0, void (T::*method)()) {
    addMethodScript(index0, static_cast<void (MovieClip::*)()>(method));
  }

  // Keeps `member` pointing at the placed child of that instance name while it exists (null
  // when it is absent or not a T; a child that is not a T is a warning). The member must live
  // as long as the clip.
  template <class T>
  void bindChild(std::string name, std::shared_ptr<T>& member) {
    addBinding(std::move(name), &member, [](void* slot, const std::shared_ptr<DisplayObject>& o) {
      auto& m = *static_cast<std::shared_ptr<T>*>(slot);
      m = std::dynamic_pointer_cast<T>(o);
      return o == nullptr || m != nullptr;
    });
  }

  const SymbolDesc* symbol() const { return symbol_; }
  const std::shared_ptr<const Movie>& movie() const { return movie_; }

  std::string kindName() const override;
  void visitShapes(ShapeVisitor fn) const override;

  // Runtime side: enters frame 1 of a freshly built clip (children, sound) and queues its
  // frame-1 script as pending.
  void startTimeline();
  // Runtime side: one step of the tick's advance (once a tick, not after a goto or creation
  // in the same tick).
  void advance(long tick) {
    if (!playing_ || movedInTick_ == tick || advancedInTick_ == tick) return;
    step(tick);
  }

 private:
  struct Placed {
    bool active = false;  // the span held the current frame
    std::shared_ptr<DisplayObject> instance;
  };
  // Sets the member at `slot` to the child (or null); false when the child is not of its type.
  using AssignChild = bool (*)(void* slot, const std::shared_ptr<DisplayObject>& child);
  struct Binding {
    std::string name;
    void* slot;
    AssignChild assign;
    const DisplayObject* bound = nullptr;
  };

  void step(long tick);
  void addMethodScript(double index0, void (MovieClip::*method)());
  void addBinding(std::string name, void* slot, AssignChild assign);
  int sceneIndexOf(int timelineFrame) const;
  int findScene(std::string_view name) const;
  void goTo(double frame, int scene, bool play);
  void goToTimelineFrame(int frame, bool play);
  void enterFrame(int frame, bool runScriptNow);
  void updatePlacedChildren();
  std::shared_ptr<DisplayObject> createPlaced(const PlacementDesc& p);
  void applyMotion(const PlacementDesc& p, DisplayObject& o) const;
  // Where the new instances of a frame entry (placement index, instance) go.
  std::vector<Insertion> insertionsFor(
      const std::vector<std::pair<std::size_t, std::shared_ptr<DisplayObject>>>& made) const;
  void bindName(const std::string& name, const std::shared_ptr<DisplayObject>& o);
  // Sets a binding to the child (null unbinds); a child of another class leaves it unbound
  // with a warning.
  void bind(Binding& b, const std::shared_ptr<DisplayObject>& o);
  void unbindName(const DisplayObject* o);
  void startSounds();
  void runFrameScript(int frame);

  std::shared_ptr<const Movie> movie_;
  const SymbolDesc* symbol_ = nullptr;
  int frame_ = 1;
  int nesting_ = 1;  // the level it was built at (1: outermost), see kMaxNesting
  bool playing_ = true;
  long movedInTick_ = -1;
  long advancedInTick_ = -1;
  unsigned long entries_ = 0;  // counts frame entries; a pending frame-1 script checks it
  std::vector<std::function<void()>> scripts_;
  std::vector<Placed> placed_;
  std::vector<Binding> bindings_;
};

}  // namespace rt
