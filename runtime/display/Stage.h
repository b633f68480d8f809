#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

// The stage, 800 x 480 units, at the top of the display list. Its child is the main timeline.
class Stage : public DisplayObjectContainer {
 public:
  using KindClass = Stage;
  static constexpr DisplayKind kKind = kStageKind;

  Stage() {
    addKind(kStageKind);
    stage_ = this;
  }

  static constexpr double kWidth = 800;
  static constexpr double kHeight = 480;

  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }
  // A new size of the stage area (the window keeps 800 x 480); dispatches RESIZE.
  void setStageSize(double width, double height);

  // Rendering quality: "low", "medium", "high" or "best" (any letter case; reported in lower
  // case). Anything else is ignored and logged.
  const std::string& quality() const { return quality_; }
  void setQuality(const std::string& q);

  // The object that gets the keyboard (may be null).
  std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
  void setFocus(const std::shared_ptr<DisplayObject>& o) { focus_ = o; }

  std::shared_ptr<DisplayObject> mainTimeline() const { return root_.lock(); }
  void setMainTimeline(const std::shared_ptr<DisplayObject>& root) { root_ = root; }

  // Holds the stage's pictures: the screen keeps the last picture it showed for the next
  // `pictures` pictures (the one of the tick in progress included), so a place is shown only once
  // its set-up has run. A hold never shortens one in force; at most kMaxHeldPictures (a longer
  // one is cut to it).
  static constexpr int kMaxHeldPictures = 4;
  void holdPicture(int pictures);
  // Whether the picture of the tick in progress, or of the last one, is held (the front ends
  // then show the last picture they showed).
  bool pictureHeld() const { return heldPictures_ > 0; }
  // The player's tick begins and ends.
  void tickBegins() {
    inTick_ = true;
    if (heldPictures_ > 0) --heldPictures_;
  }
  void tickEnds() { inTick_ = false; }

 private:
  double width_ = kWidth;
  double height_ = kHeight;
  std::string quality_ = "high";
  std::weak_ptr<DisplayObject> focus_;
  std::weak_ptr<DisplayObject> root_;
  int heldPictures_ = 0;  // counting the picture of the tick in progress
  bool inTick_ = false;
};

}  // namespace rt
