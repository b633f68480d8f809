#include "tests/support/screens/Plates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "runtime/core/HashMix.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/render/VisibleState.h"
#include "tests/support/screens/ByDesign.h"
#include "tests/support/screens/Paths.h"
#include "tests/support/screens/StageBounds.h"

namespace zt::screens {

namespace {

// A pixel whose colour moves with the backdrop all but this much shows nothing of the plate
// (the soft edge of a shape drawn there is not enough).
constexpr int kNearlyBare = 24;
// A plate's pixel shows what lies behind it when its colour moves by more than this with the
// backdrop (rounding aside); the pixels this close to where it is not drawn are its soft edge.
constexpr int kSeenThrough = 2;
constexpr int kEdge = 2;

// A hash of what the object draws, its texts aside.
std::uint64_t drawingHash(const rt::DisplayObject& o, std::uint64_t h) {
  if (!o.visible() || o.isMask() || o.as<rt::TextField>()) return h;
  const rt::Matrix& m = o.localMatrix();
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, o.alpha()}) h = rt::hashMix(h, v);
  h = rt::hashMix(rt::hashOwnDrawing(h, o), std::uint64_t{0x2c});
  o.visitChildren([&](const rt::DisplayObject& c) { h = drawingHash(c, h); });
  return rt::hashMix(h, std::uint64_t{0x3b});
}

// A shape of the whole stage put into the plate's parent just under the plate for as long as
// it lives, and taken away however the scope ends: the one change the plate check makes to the
// stage, made and undone before anything runs. A plate's own pixels are told from what lies
// behind it only over backdrops it covers, and what lies behind it includes the shapes of the
// boxes holding it, which leaving objects out cannot skip.
class BackdropUnder {
 public:
  BackdropUnder(const rt::DisplayObject& plate, const rt::Bounds& cover)
      : parent_(*plate.parent()), cover_(cover) {
    const auto& siblings = parent_.children();
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& c) { return c.get() == &plate; }) -
              siblings.begin();
    parent_.addChildAt(backdrop_, static_cast<double>(at));
  }
  ~BackdropUnder() { parent_.removeChild(backdrop_.get()); }
  BackdropUnder(const BackdropUnder&) = delete;
  BackdropUnder& operator=(const BackdropUnder&) = delete;

  void paint(std::uint32_t colour) {
    backdrop_->graphics().clear();
    backdrop_->graphics().beginFill(colour);
    backdrop_->graphics().drawRect(cover_.minX, cover_.minY, cover_.maxX - cover_.minX,
                                   cover_.maxY - cover_.minY);
  }

 private:
  rt::DisplayObjectContainer& parent_;
  rt::Bounds cover_;
  std::shared_ptr<rt::Shape> backdrop_ = std::make_shared<rt::Shape>();
};

}  // namespace

void Plates::note(const rt::DisplayObject& holder, const rt::Bounds& bounds) {
  for (auto& plate : plates_) {
    if (plate.holder != &holder) continue;
    plate.bounds.add(bounds.minX, bounds.minY);
    plate.bounds.add(bounds.maxX, bounds.maxY);
    return;
  }
  plates_.push_back({&holder, bounds});
}

std::optional<rt::Bounds> Plates::plateAt(const rt::DisplayObject& o, rt::Point at) {
  if (!o.visible() || o.isMask() || !(o.alpha() > 0) || o.as<rt::TextField>()) return {};
  std::optional<rt::Bounds> found;
  rt::Matrix m = o.concatenatedMatrix();
  o.visitShapes([&](const rt::ShapeDesc& shape) {
    if (shape.hitOnly || !(shape.alpha > 0) || !shape.fill) return;
    rt::Bounds b;
    rt::addShapeBounds(shape, m, b);
    if (b.contains(at.x, at.y)) found = b;
  });
  o.visitChildren([&](const rt::DisplayObject& c) {
    if (auto inChild = plateAt(c, at)) found = inChild;
  });
  return found;
}

std::optional<rt::Bounds> Plates::panelPlate(const rt::DisplayObject& o) {
  if (o.as<rt::TextField>()) return {};
  std::optional<rt::Bounds> plate;
  bool holds = false, all = true;
  auto over = [&](const rt::Bounds& b) {
    if (b.empty) return;
    holds = true;
    all = all && b.minX < plate->maxX && b.maxX > plate->minX && b.minY < plate->maxY &&
          b.maxY > plate->minY;
  };
  o.visitShapes([&](const rt::ShapeDesc& shape) {
    if (!all || shape.hitOnly) return;
    rt::Bounds b;
    rt::addShapeBounds(shape, rt::Matrix{}, b);
    if (plate) return over(b);
    all = shape.fill && shape.kind == rt::ShapeDesc::Kind::rect;
    plate = b;
  });
  if (!plate || !all) return {};
  o.visitChildren([&](const rt::DisplayObject& c) {
    if (!c.visible() || c.isMask()) return;
    rt::Bounds b;
    c.addBounds(c.localMatrix(), b);
    over(b);
  });
  if (!holds || !all) return {};
  return mapped(o.concatenatedMatrix(), *plate);
}

std::vector<std::string> Plates::faults(rt::Stage& stage, const std::string& screen) {
  std::erase_if(plates_, [](const Plate& plate) {
    const rt::Bounds& b = plate.bounds;
    return seeThroughByDesign(*plate.holder) || coversStage(b);
  });
  auto onAnother = [&](const Plate& plate) {
    const rt::Bounds& b = plate.bounds;
    for (const rt::DisplayObject* p = plate.holder->parent(); p; p = p->parent())
      for (const auto& other : plates_)
        if (other.holder == p && other.bounds.contains(b.minX, b.minY) &&
            other.bounds.contains(b.maxX, b.maxY))
          return true;
    return false;
  };
  std::vector<std::string> faults;
  for (const auto& plate : plates_) {
    if (onAnother(plate)) continue;
    std::string through = seeThrough(stage, *plate.holder, plate.bounds);
    if (!through.empty()) faults.push_back(screen + ": " + pathOf(*plate.holder) + through);
  }
  return faults;
}

std::string Plates::seeThrough(rt::Stage& stage, const rt::DisplayObject& plate,
                               const rt::Bounds& area) {
  rt::DisplayObjectContainer* parent = plate.parent();
  rt::Matrix fromStage;
  if (!parent || !parent->concatenatedMatrix().invert(fromStage)) return {};
  rt::Matrix m = plate.concatenatedMatrix();
  std::uint64_t key = drawingHash(plate, 0);
  for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, area.minX, area.minY, area.maxX, area.maxY})
    key = rt::hashMix(key, v);
  for (const rt::DisplayObject* p = parent; p; p = p->parent()) key = rt::hashMix(key, p->alpha());
  auto known = seenThrough_.find(key);
  if (known != seenThrough_.end()) return known->second;

  constexpr int w = StagePicture::kWidth, h = StagePicture::kHeight;
  int x0 = std::clamp(static_cast<int>(std::floor(area.minX)) - 1, 0, w);
  int x1 = std::clamp(static_cast<int>(std::ceil(area.maxX)) + 1, 0, w);
  int y0 = std::clamp(static_cast<int>(std::floor(area.minY)) - 1, 0, h);
  int y1 = std::clamp(static_cast<int>(std::ceil(area.maxY)) + 1, 0, h);
  int aw = x1 - x0, ah = y1 - y0;
  if (aw <= 0 || ah <= 0) return {};
  // How far each pixel's colour moves with the backdrop: 0 where the plate covers it, 255
  // where nothing is drawn.
  std::vector<std::uint8_t> through = drawnAlone(stage, plate, fromStage, x0, y0, aw, ah);
  // Pixels where nothing is drawn, counted from the area's corner (a summed-area table).
  std::vector<int> bare(static_cast<std::size_t>(aw + 1) * (ah + 1), 0);
  for (int y = 0; y < ah; ++y)
    for (int x = 0; x < aw; ++x) {
      bool empty = through[static_cast<std::size_t>(y) * aw + x] >= 255 - kNearlyBare;
      std::size_t i = static_cast<std::size_t>(y + 1) * (aw + 1) + (x + 1);
      bare[i] = empty + bare[i - 1] + bare[i - aw - 1] - bare[i - aw - 2];
    }
  // Whether the square around (x, y) reaches where nothing is drawn or the area's edge.
  auto nearBare = [&](int x, int y) {
    int l = x - kEdge, t = y - kEdge, r = x + kEdge + 1, b = y + kEdge + 1;
    if (l < 0 || t < 0 || r > aw || b > ah) return true;
    auto at = [&](int cx, int cy) { return bare[static_cast<std::size_t>(cy) * (aw + 1) + cx]; };
    return at(r, b) - at(l, b) - at(r, t) + at(l, t) > 0;
  };
  // Inside: drawn, and so are the pixels around it (the soft edges of a shape are left out).
  rt::Bounds showing;
  int pixels = 0, most = 0;
  for (int y = 0; y < ah; ++y)
    for (int x = 0; x < aw; ++x) {
      int t = through[static_cast<std::size_t>(y) * aw + x];
      if (t <= kSeenThrough || nearBare(x, y)) continue;
      ++pixels;
      most = std::max(most, t);
      showing.add(x0 + x, y0 + y);
    }
  std::string text;
  if (pixels > 0) {
    char line[200];
    std::snprintf(line, sizeof line,
                  " lets what lies behind it show through: %d pixels at %s x %s, up to %d %%",
                  pixels, span(showing.minX, showing.maxX + 1).c_str(),
                  span(showing.minY, showing.maxY + 1).c_str(), most * 100 / 255);
    text = line;
  }
  seenThrough_[key] = text;
  return text;
}

std::vector<std::uint8_t> Plates::drawnAlone(rt::Stage& stage, const rt::DisplayObject& plate,
                                             const rt::Matrix& fromStage, int x0, int y0, int aw,
                                             int ah) {
  // Left out: what lies over the plate, and its texts.
  std::set<const rt::DisplayObject*> over;
  for (const rt::DisplayObject* o = &plate; o->parent(); o = o->parent()) {
    bool above = false;
    for (const auto& sibling : o->parent()->children()) {
      if (above) over.insert(sibling.get());
      if (sibling.get() == o) above = true;
    }
  }
  auto leftOut = [&](const rt::DisplayObject& o) {
    if (over.contains(&o)) return true;
    if (!o.as<rt::TextField>()) return false;
    for (const rt::DisplayObject* p = o.parent(); p; p = p->parent())
      if (p == &plate) return true;
    return false;
  };
  BackdropUnder backdrop(plate, mapped(fromStage, grown(kStage, 10)));
  std::vector<std::uint32_t> onBlack(static_cast<std::size_t>(aw) * ah);
  std::vector<std::uint8_t> through(onBlack.size());
  for (std::uint32_t colour : {0x000000u, 0xffffffu}) {
    backdrop.paint(colour);
    alone_.setBackground(colour);
    alone_.drawWithout(stage, leftOut);
    for (int y = 0; y < ah; ++y)
      for (int x = 0; x < aw; ++x) {
        std::size_t i = static_cast<std::size_t>(y) * aw + x;
        std::uint32_t pixel = alone_.at(x0 + x, y0 + y);
        if (colour == 0) {
          onBlack[i] = pixel;
          continue;
        }
        int most = 0;
        for (int shift : {0, 8, 16})
          most = std::max(most, static_cast<int>(pixel >> shift & 0xFF) -
                                    static_cast<int>(onBlack[i] >> shift & 0xFF));
        through[i] = static_cast<std::uint8_t>(std::clamp(most, 0, 255));
      }
  }
  return through;
}

}  // namespace zt::screens
