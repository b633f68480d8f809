#pragma once

#include <memory>
#include <string>

#include "runtime/core/ScriptAbort.h"
#include "runtime/timeline/Instantiate.h"
#include "runtime/timeline/MovieClip.h"
#include "tests/shell/menus/MenuTestSupport.h"
#include "tests/support/game/GameHarness.h"

namespace zt {

// Clips of a class made by code: zt::mount (tests/shell/menus/MenuTestSupport.h).

// Places an instance of the movie's symbol `name` (the effect and decor symbols carry their
// class's name) in `parent` at (x, y), as a timeline places a clip: its frame-1 script runs at
// the end of the call.
inline std::shared_ptr<rt::MovieClip> placeSymbol(GameHarness& game,
                                                  rt::DisplayObjectContainer& parent,
                                                  const std::string& name, double x = 0,
                                                  double y = 0) {
  std::shared_ptr<rt::MovieClip> clip;
  game.script([&] {
    clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol(name));
    if (!clip) throw rt::ScriptAbort("no clip symbol " + name);
    clip->setX(x);
    clip->setY(y);
    parent.addChild(clip);
  });
  return clip;
}

}  // namespace zt
