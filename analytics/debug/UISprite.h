#pragma once

#include <memory>

#include "analytics/debug/Align.h"
#include "analytics/debug/Style.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/Event.h"

namespace wa::debug {

// The base of the debug widgets: a sprite that lays itself out when it reaches the stage,
// places itself by its alignment in its parent (or on the stage) and follows resizes, and
// disposes of its children when it leaves the stage. Not reused after that.
class UISprite : public rt::Sprite {
 public:
  // alignTarget: what to align in; none means the parent.
  explicit UISprite(std::shared_ptr<rt::DisplayObject> alignTarget = nullptr);

  // The forced size when set (not 0), otherwise the current size cut to a whole number.
  virtual unsigned forcedWidth() const;
  virtual void forcedWidth(unsigned value) { _forcedWidth = value; }
  virtual unsigned forcedHeight() const;
  virtual void forcedHeight(unsigned value) { _forcedHeight = value; }

  virtual void layout() {}
  virtual void dispose();
  // Aligns again by the stored alignment.
  virtual void resize();
  void onResize(rt::Event& event);
  // Places the sprite in the target (none: the parent) by the alignment and follows the
  // target's resizes. A target that is neither the stage nor a UISprite is an error
  // (std::invalid_argument); with neither stage nor parent nothing happens.
  virtual void alignTo(const Align& alignment, rt::DisplayObject* target = nullptr);

  const Align& alignement() const { return *alignement_; }
  void alignement(const Align& a) { alignement_ = &a; }
  // Whether the widget's edges on its alignment's sides are square.
  virtual bool stuckToEdge() const { return false; }

  bool listenResize = false;
  Margin margin;

 protected:
  void _onAddedToStage(rt::Event& event);
  void _onRemovedFromStage(rt::Event& event);

  unsigned _forcedWidth = 0;
  unsigned _forcedHeight = 0;
  std::weak_ptr<rt::DisplayObject> alignTarget;
  bool hasAlignTarget_ = false;

 private:
  const Align* alignement_ = &Align::none;
};

}  // namespace wa::debug
