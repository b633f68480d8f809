#include "shell/menus/PauseMessage.h"

#include <algorithm>
#include <cmath>

#include "kit/PlateLayout.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace shell {

namespace {

constexpr double kStageMargin = 4;   // between the plate and the stage's edges
constexpr double kTailClear = 4;     // between the tail's tip and the marker's art
constexpr double kMenuClear = 6;     // between the plate and the menu
constexpr double kCornerClear = 30;  // the tail's base from the plate's corners
constexpr double kTailTurn = 50;     // the tail's widest turn off square from the border

// The stage bounds of what a child of `holder` named `name` draws (empty when there is none).
rt::Bounds drawnChild(const rt::DisplayObjectContainer& holder, const char* name) {
  auto child = holder.getChildByName(name);
  return child ? kit::drawnBounds(*child) : rt::Bounds{};
}

}  // namespace

PauseMessage::PauseMessage() {
  frameScript(1, &PauseMessage::frame1);
}

void PauseMessage::frame1() {
  follow();
  addEventListener(rt::Event::ENTER_FRAME, this, &PauseMessage::follow);
}

PauseMessage::Layout PauseMessage::layOut(bool below, rt::Point centre, const rt::Bounds& marker,
                                          const rt::Bounds& menu, double plateWidth,
                                          double plateHeight, double tailLength, double stageWidth,
                                          double stageHeight) {
  // The plate: on its side of the marker's art with room for the tail, centred on the marker as
  // far as the stage allows; beside the menu, on the marker's side, where it would meet it.
  const double gap = tailLength + kTailClear;
  double top = below ? marker.maxY + gap : marker.minY - gap - plateHeight;
  top = kit::keepInside(top, plateHeight, stageHeight, kStageMargin);
  double left = kit::keepInside(centre.x - plateWidth / 2, plateWidth, stageWidth, kStageMargin);
  rt::Bounds plateBox;
  plateBox.add(left, top);
  plateBox.add(left + plateWidth, top + plateHeight);
  if (kit::overlap(plateBox, menu)) {
    bool menuOnTheRight = (menu.minX + menu.maxX) / 2 >= centre.x;
    left = menuOnTheRight ? std::min(left, menu.minX - kMenuClear - plateWidth)
                          : std::max(left, menu.maxX + kMenuClear);
    left = kit::keepInside(left, plateWidth, stageWidth, kStageMargin);
  }
  Layout layout;
  layout.plate = {left + plateWidth / 2, top + plateHeight / 2};

  // The tail leaves the border that faces the marker, under it where the plate reaches, and
  // turns toward the marker's centre.
  const rt::Point normal{0, below ? -1.0 : 1.0};
  layout.tailBase = {kit::alongBorder(centre.x, left, plateWidth, kCornerClear),
                     below ? top : top + plateHeight};
  layout.tailRotation = kit::tailRotation(layout.tailBase, normal, centre, kTailTurn);
  return layout;
}

void PauseMessage::follow() {
  if (!onStage(&PauseMessage::follow)) return;
  rt::MovieClip* plateArt = plate.get();
  rt::DisplayObjectContainer* box = parent();
  if (!plateArt || !tail || !title1 || !box) return;
  auto marker = box->getChildByName("redCercle");
  if (!marker) return;
  rt::Bounds markerArt = drawnChild(*box, "redCercle");
  rt::Point centre = marker->localToGlobal({0, 0});
  if (markerArt.empty || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
  rt::Bounds plateSize;
  plateArt->addBounds(rt::Matrix{}, plateSize);
  if (plateSize.empty) return;
  rt::Bounds tailSize;
  tail->addBounds(rt::Matrix{}, tailSize);
  const rt::Stage& stage = *this->stage();
  Layout layout =
      layOut(currentFrame() != 3, centre, markerArt, drawnChild(*box, "menuu"), plateSize.width(),
             plateSize.height(), tailSize.maxY, stage.stageWidth(), stage.stageHeight());

  kit::placeArt(*this, layout, *plateArt, plateSize, {title1.get()}, {tail.get()});
}

}  // namespace shell
