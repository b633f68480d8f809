#pragma once

// What the movie does on purpose that a measure of the tour would otherwise fail: panels that
// let the fight show through, strips that keep most of their cards off the stage, the coin
// counter parked off the stage on the pages where the game hides it. Each is named here, by
// symbol, with why, so the measures stay strict everywhere else.

#include <map>
#include <set>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace zt::screens {

// Panels that let what lies behind them show through by design, by symbol (the panels and
// boxes inside them are looked at on their own).
extern const std::set<std::string, std::less<>> kSeeThroughByDesign;
bool seeThroughByDesign(const rt::DisplayObject& o);

// Strips that show some of the clips they hold whole on the stage and the others off it by
// design, by symbol: how many stand on it.
extern const std::map<std::string, int, std::less<>> kStripsOnView;

// Whether the clip may stand off the stage where it is now (a clip partly on it is read as any
// other): the sub menu's coin counter on the pages the game hides it on, and a strip's clips
// beyond those on view.
bool offTheStageByDesign(const rt::DisplayObject& o);
// Whether the object is, or is inside, a clip that stands off the stage by design.
bool withinOffTheStageByDesign(const rt::DisplayObject& o);

// Whether a clip that the page clip places on all its pages belongs to page `frame`: the coin
// counter where the game shows it.
bool onPageByRule(const rt::DisplayObject& clip, int frame);

}  // namespace zt::screens
