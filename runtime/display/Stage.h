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

 private:
  double width_ = kWidth;
  double height_ = kHeight;
  std::string quality_ = "high";
  std::weak_ptr<DisplayObject> focus_;
  std::weak_ptr<DisplayObject> root_;
};

}  // namespace rt
