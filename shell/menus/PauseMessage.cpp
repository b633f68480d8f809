#include "shell/menus/PauseMessage.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace shell {

namespace {

constexpr double kTailClear = 4;  // between the tail's tip and the marker's art
constexpr double kMenuClear = 6;  // between the plate and the menu

// The stage bounds of what a child of `holder` named `name` draws (empty when there is none).
rt::Bounds drawnChild(const rt::DisplayObjectContainer& holder, const char* name) {
  auto child = holder.getChildByName(name);
  return child ? kit::drawnBounds(*child) : rt::Bounds{};
}

}  // namespace

rt::Bounds PauseMessage::plateBox(bool below, rt::Point centre, const rt::Bounds& marker,
                                  const rt::Bounds& menu, const kit::PlateLayout& art) {
  // On its side of the marker's art with room for the tail, centred on the marker as far as the
  // stage allows; beside the menu, on the marker's side, where it would meet it.
  const double gap = art.tailReach() + kTailClear;
  double top = below ? marker.maxY + gap : marker.minY - gap - art.height();
  rt::Bounds plate = art.plateAt(centre.x - art.width() / 2, top);
  if (plate.overlaps(menu)) {
    bool menuOnTheRight = menu.centre().x >= centre.x;
    double left = menuOnTheRight ? std::min(plate.minX, menu.minX - kMenuClear - art.width())
                                 : std::max(plate.minX, menu.maxX + kMenuClear);
    plate = art.plateAt(left, plate.minY);
  }
  return plate;
}

void PauseMessage::layOut() {
  rt::MovieClip* plateArt = plate.get();
  rt::DisplayObjectContainer* box = parent();
  const rt::Stage* onStage = stage();
  if (!plateArt || !tail || !title1 || !box || !onStage) return;
  auto marker = box->getChildByName("redCercle");
  if (!marker) return;
  rt::Bounds markerArt = drawnChild(*box, "redCercle");
  rt::Point centre = marker->localToGlobal({0, 0});
  if (markerArt.empty || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
  if (!art_.measure(*plateArt, *tail, *onStage)) return;

  bool below = currentFrame() != 3;
  rt::Bounds plateStage = plateBox(below, centre, markerArt, drawnChild(*box, "menuu"), art_);
  // The tail leaves the border that faces the marker, under it where the plate reaches.
  auto tailStage =
      art_.tail(plateStage, below ? rt::Side::top : rt::Side::bottom, centre.x, centre);
  art_.place(*this, plateStage, tailStage, *plateArt, {title1.get()}, {tail.get()});
}

}  // namespace shell
