#include "tests/support/screens/ByDesign.h"

#include "shop/Symbol2_60.h"
#include "tests/support/screens/Paths.h"

namespace zt::screens {

const std::set<std::string, std::less<>> kSeeThroughByDesign = {
    // The status bar's troughs show the fight dimmed where the energy has run out.
    "EnergyBar_Enemy",
    "EnergyBar_Finger",
};

bool seeThroughByDesign(const rt::DisplayObject& o) {
  return kSeeThroughByDesign.contains(symbolOf(o));
}

const std::map<std::string, int, std::less<>> kStripsOnView = {
    // The achievements list's eight cards: two on view, the others dragged in.
    {"AchievementStrip_Mc", 2},
};

bool offTheStageByDesign(const rt::DisplayObject& o) {
  if (symbolOf(o) == "Symbol2_60") return shop::Symbol2_60::hidesOn(parentFrame(o));
  return o.parent() && kStripsOnView.contains(symbolOf(*o.parent()));
}

bool withinOffTheStageByDesign(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (offTheStageByDesign(*p)) return true;
  return false;
}

bool onPageByRule(const rt::DisplayObject& clip, int frame) {
  return symbolOf(clip) == "Symbol2_60" && !shop::Symbol2_60::hidesOn(frame);
}

}  // namespace zt::screens
