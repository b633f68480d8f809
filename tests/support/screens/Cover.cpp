#include "tests/support/screens/Cover.h"

#include <functional>

#include "runtime/display/Shape.h"
#include "tests/support/screens/Paths.h"

namespace zt::screens {

const rt::DisplayObject* coverOver(const rt::DisplayObject& root, const rt::TextField& field,
                                   const rt::Bounds& ink) {
  const rt::DisplayObject* cover = nullptr;
  bool past = false;
  std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
    if (!o.visible() || o.isMask() || !(o.alpha() > 0)) return;
    if (&o == &field) {
      past = true;
      return;
    }
    if (past && !o.as<rt::TextField>()) {
      rt::Matrix m = o.concatenatedMatrix();
      o.visitShapes([&](const rt::ShapeDesc& shape) {
        if (shape.hitOnly || !shape.fill || !(shape.alpha > 0)) return;
        rt::Bounds b;
        rt::addShapeBounds(shape, m, b);
        if (!b.empty && b.minX < ink.maxX && b.maxX > ink.minX && b.minY < ink.maxY &&
            b.maxY > ink.minY)
          cover = &o;
      });
    }
    o.visitChildren(walk);
  };
  walk(root);
  return cover;
}

std::optional<Covered> covered(rt::Stage& stage, InkPictures& pictures, const Ink& ink,
                               const rt::Bounds& onStage) {
  const rt::DisplayObject* cover = coverOver(stage, *ink.field, onStage);
  if (!cover) return std::nullopt;
  const std::size_t shown = pictures.shown(ink).size();
  if (shown == 0) return Covered{" is covered by " + pathOf(*cover), true};
  const std::size_t own = pictures.own(ink);
  if (shown * 5 < own * 4)
    return Covered{" is partly covered by " + pathOf(*cover) + ": " + std::to_string(shown) +
                       " of its " + std::to_string(own) + " pixels show",
                   false};
  return std::nullopt;
}

}  // namespace zt::screens
