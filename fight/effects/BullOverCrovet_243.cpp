#include "fight/effects/BullOverCrovet_243.h"

#include <algorithm>
#include <cmath>

#include "fight/FightHub.h"
#include "kit/PlateLayout.h"
#include "runtime/display/Stage.h"

namespace fight {

namespace {

constexpr double kStageMargin = 4;   // between the plate and the stage's edges (border included)
constexpr double kTailGap = 22;      // between the plate and the face: the tail's room
constexpr double kPlateLean = 40;    // the plate's centre off the face's, toward its side
constexpr double kTailLean = 16;     // the tail's base off the face's centre, toward the side
constexpr double kCornerClear = 30;  // the tail's base from the plate's corners
constexpr double kTailTurn = 50;     // the tail's widest turn off square from the border
constexpr double kFaceReach = 24;    // half the face's box when no face is found

rt::Bounds boxAround(rt::Point p, double reach) {
  rt::Bounds box;
  box.add(p.x - reach, p.y - reach);
  box.add(p.x + reach, p.y + reach);
  return box;
}

}  // namespace

BullOverCrovet_243::BullOverCrovet_243() {
  frameScript(1, &BullOverCrovet_243::frame1);
  frameScript(2, &BullOverCrovet_243::frame2);
}

void BullOverCrovet_243::frame1() {
  stop();
  follow();
  addEventListener(rt::Event::ENTER_FRAME, this, &BullOverCrovet_243::follow);
}

void BullOverCrovet_243::frame2() {
  stop();
}

BullOverCrovet_243::Layout BullOverCrovet_243::layOut(int side, const rt::Bounds& speaker,
                                                      double plateWidth, double plateHeight,
                                                      double tailLength, double stageWidth,
                                                      double stageHeight) {
  const double lean = side == 2 ? -1 : 1;
  const rt::Point face{(speaker.minX + speaker.maxX) / 2, (speaker.minY + speaker.maxY) / 2};
  auto onStage = [](double at, double length, double stageLength) {
    return kit::keepInside(at, length, stageLength, kStageMargin);
  };

  // The plate: above the face, leaning to its side; with no room above, beside the face on its
  // side, else on the other; below it as a last resort.
  double left = onStage(face.x + lean * kPlateLean - plateWidth / 2, plateWidth, stageWidth);
  double top = speaker.minY - kTailGap - plateHeight;
  if (top < kStageMargin) {
    bool placed = false;
    for (double toward : {lean, -lean}) {
      double at = toward > 0 ? speaker.maxX + kTailGap : speaker.minX - kTailGap - plateWidth;
      if (at >= kStageMargin && at + plateWidth <= stageWidth - kStageMargin) {
        left = at;
        top = onStage(face.y - plateHeight / 2, plateHeight, stageHeight);
        placed = true;
        break;
      }
    }
    if (!placed) top = onStage(speaker.maxY + kTailGap, plateHeight, stageHeight);
  }
  Layout layout;
  layout.plate = {left + plateWidth / 2, top + plateHeight / 2};

  // The tail leaves the border that faces the face most, among those with room for it on the
  // stage, at the face (leaning to its side along a top or bottom border), clear of the corners.
  struct Border {
    rt::Point normal;
    double outside;  // how far the face's centre lies beyond the border
    double room;     // from the border to the stage's edge
  };
  const rt::Point offset{face.x - layout.plate.x, face.y - layout.plate.y};
  const Border borders[] = {
      {{0, 1}, offset.y - plateHeight / 2, stageHeight - top - plateHeight},
      {{0, -1}, -offset.y - plateHeight / 2, top},
      {{-1, 0}, -offset.x - plateWidth / 2, left},
      {{1, 0}, offset.x - plateWidth / 2, stageWidth - left - plateWidth},
  };
  const Border* chosen = nullptr;
  for (const Border& border : borders) {
    if (border.room < tailLength + 1) continue;
    if (!chosen || border.outside > chosen->outside) chosen = &border;
  }
  if (!chosen) chosen = &borders[0];
  auto along = [](double at, double from, double length) {
    return kit::alongBorder(at, from, length, kCornerClear);
  };
  if (chosen->normal.x == 0) {
    layout.tailBase = {along(face.x + lean * kTailLean, left, plateWidth),
                       chosen->normal.y > 0 ? top + plateHeight : top};
  } else {
    layout.tailBase = {chosen->normal.x > 0 ? left + plateWidth : left,
                       along(face.y, top, plateHeight)};
  }

  // The tail turns from square toward the face, as far as its base stays under the plate.
  layout.tailRotation = kit::tailRotation(layout.tailBase, chosen->normal, face, kTailTurn);
  return layout;
}

rt::Bounds BullOverCrovet_243::speakerBox() const {
  rt::Point point = localToGlobal({0, 0});
  auto hub = std::dynamic_pointer_cast<FightHub>(root());
  Container_140* world = hub ? hub->cnt.get() : nullptr;
  rt::DisplayObject* face = nullptr;
  if (world && hub->bulleWho == 1 && world->finger) {
    face = world->finger->hitt.get();
  } else if (world && hub->bulleWho == 2 && world->enemy) {
    face = world->enemy->head();
  }
  rt::Bounds drawn = face ? kit::drawnBounds(*face) : rt::Bounds{};
  if (drawn.empty) return boxAround(point, kFaceReach);
  double dx = point.x - hub->bulleSx;
  double dy = point.y - hub->bulleSy;
  rt::Bounds moved;
  moved.add(drawn.minX + dx, drawn.minY + dy);
  moved.add(drawn.maxX + dx, drawn.maxY + dy);
  return kit::finite(moved) ? moved : boxAround(point, kFaceReach);
}

void BullOverCrovet_243::follow() {
  if (!onStage(&BullOverCrovet_243::follow)) return;
  rt::MovieClip* plateArt = plate.get();
  if (!plateArt || !tail || !tailFill || !boxx) return;
  rt::Bounds plateSize;
  plateArt->addBounds(rt::Matrix{}, plateSize);
  if (plateSize.empty) return;
  const rt::Stage& stage = *this->stage();
  rt::Bounds tailSize;
  tail->addBounds(rt::Matrix{}, tailSize);
  Layout layout = layOut(currentFrame(), speakerBox(), plateSize.width(), plateSize.height(),
                         tailSize.maxY, stage.stageWidth(), stage.stageHeight());

  kit::placeArt(*this, layout, *plateArt, plateSize, {boxx.get()}, {tail.get(), tailFill.get()});
}

}  // namespace fight
