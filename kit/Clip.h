#pragma once

#include <optional>
#include <string>

#include "runtime/core/ScriptAbort.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/Child.h"
#include "runtime/timeline/MovieClip.h"

namespace kit {

// The base of every game clip class (the hub too): a movie clip with the game's two
// conventions for scripts. Placed children are rt::Child members (runtime/timeline/Child.h).
//
//   class Symbol13_261 : public kit::Clip {
//    public:
//     Symbol13_261() { frameScript(2, &Symbol13_261::frame2); }
//     rt::Child<LabelClip> title1{this, "title1"};
//     void frame2();
//   };
class Clip : public rt::MovieClip {
 protected:
  Clip() = default;

  // Registers `method` as the script of frame `frame`, counted from 1 as the timeline shows it
  // (frame 2 is frame index 1 of addFrameScript). The method may be the clip's own or a base's
  // (`&rt::MovieClip::stop`).
  template <class T>
  void frameScript(int frame, void (T::*method)()) {
    addFrameScript(frame - 1, method);
  }

  // The stage guard, first thing in every per-frame handler of a clip: on the stage it answers
  // true. Off the stage (its timeline or place left it) the clip drops its allVars (when it has
  // that member), removes `handler` as its ENTER_FRAME listener and answers false: the handler
  // returns at once and never runs again.
  //
  //   void LabelClip::prog() {
  //     if (!onStage(&LabelClip::prog)) return;
  //     ...
  template <class T, class... Args>
  bool onStage(void (T::*handler)(Args...)) {
    if (stage()) return true;
    T& self = static_cast<T&>(*this);
    if constexpr (requires { self.allVars.reset(); }) self.allVars.reset();
    removeEventListener(rt::Event::ENTER_FRAME, &self, handler);
    return false;
  }
};

// A clip's allVars that a script reads or writes: null, the script ends with
// "allVars of <clip> is null" (rt::ScriptAbort).
template <class Vars>
Vars& vars(std::optional<Vars>& allVars, const rt::DisplayObject& clip) {
  if (!allVars) throw rt::ScriptAbort("allVars of " + rt::describe(clip) + " is null");
  return *allVars;
}

// The stage of an object on it; off the stage the caller's script ends (rt::ScriptAbort).
inline rt::Stage& stageOf(const rt::DisplayObject& object) {
  rt::Stage* stage = object.stage();
  if (!stage) throw rt::ScriptAbort("stage of " + rt::describe(object) + " is null");
  return *stage;
}

}  // namespace kit
