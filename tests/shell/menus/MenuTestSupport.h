#pragma once

#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/timeline/Instantiate.h"
#include "runtime/timeline/MovieClip.h"
#include "tests/support/game/GameHarness.h"

namespace zt {

// The game started and resting on frame 19 (texts loaded) for good: the logo that would
// play it on is taken away.
inline shell::MainTimeline& startToLogo(GameHarness& game) {
  auto& hub = game.start();
  game.stepToFrame(19);
  game.script([&] { hub.removeChild(hub.getChildByName("logo")); });
  return hub;
}

// A clip of class T made by code and put on top of `parent` at (x, y); its frame-1 script has
// run when this returns.
template <class T>
std::shared_ptr<T> mount(GameHarness& game, rt::DisplayObjectContainer& parent, double x,
                         double y) {
  std::shared_ptr<T> clip;
  game.script([&] {
    clip = rt::make<T>();
    clip->setX(x);
    clip->setY(y);
    parent.addChild(clip);
  });
  return clip;
}

// The caption holder of a button or label.
inline std::shared_ptr<rt::MovieClip> holderOf(const rt::MovieClip& clip) {
  return clip.child<rt::MovieClip>("boxx1");
}

// The text of the caption holder's field "txx" + style, or "(none)" when it does not show.
inline std::string captionOf(const rt::MovieClip& clip) {
  auto holder = holderOf(clip);
  auto field = std::dynamic_pointer_cast<rt::TextField>(
      holder->getChildByName("txx" + std::to_string(holder->currentFrame())));
  return field ? field->text() : std::string("(none)");
}

}  // namespace zt
