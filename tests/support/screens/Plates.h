#pragma once

// Plates that hide what lies behind them. A plate is the ground of a text, or a panel whose
// first shape everything else it draws stands on (whole, or sticking out past its edge, as a
// badge on a corner): a plate that lets the fight or the menu behind it show through muddies
// every text on it. Each plate is drawn alone, once over black and once over white: wherever it
// is drawn, away from its soft edges, both must show the same colour. A plate on another (a
// button on a box) is looked at with it; what covers the whole stage is a backdrop or a veil.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Stage.h"
#include "tests/support/screens/StagePicture.h"

namespace zt::screens {

class Plates {
 public:
  // Starts on a screen.
  void clear() { plates_.clear(); }
  // Notes a plate of `holder` with its bounds on the stage (a holder's plates are joined).
  void note(const rt::DisplayObject& holder, const rt::Bounds& bounds);
  // The faults of the screen's plates that let what lies behind them show through.
  std::vector<std::string> faults(rt::Stage& stage, const std::string& screen);

  // The stage bounds of the last filled shape drawn under `at` (a stage point) by the object or
  // its children: the ground of a text there.
  static std::optional<rt::Bounds> plateAt(const rt::DisplayObject& o, rt::Point at);
  // A panel's plate on the stage: its first shape, a filled box with everything else the object
  // draws, shapes and children, standing on it, whole or in part.
  static std::optional<rt::Bounds> panelPlate(const rt::DisplayObject& o);

 private:
  struct Plate {
    const rt::DisplayObject* holder;
    rt::Bounds bounds;
  };
  // Where the plate's holder, drawn alone, lets the backdrop through within `area` (a holder
  // drawn as before, at the same place, gives the same answer).
  std::string seeThrough(rt::Stage& stage, const rt::DisplayObject& plate, const rt::Bounds& area);
  // The plate's holder drawn alone (what lies over it and its texts left out) over a backdrop
  // of the whole stage put just under it, once black and once white: for each pixel of the area
  // (aw x ah from x0, y0), how far its colour moves with the backdrop.
  std::vector<std::uint8_t> drawnAlone(rt::Stage& stage, const rt::DisplayObject& plate,
                                       const rt::Matrix& fromStage, int x0, int y0, int aw, int ah);

  std::vector<Plate> plates_;
  std::map<std::uint64_t, std::string> seenThrough_;
  StagePicture alone_;
};

}  // namespace zt::screens
