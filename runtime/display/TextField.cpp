#include "runtime/display/TextField.h"

namespace rt {

void TextField::visitShapes(const std::function<void(const ShapeDesc&)>& fn) const {
  ShapeDesc box;
  box.kind = ShapeDesc::Kind::rect;
  box.x = format_.x;
  box.y = format_.y;
  box.width = format_.width;
  box.height = format_.height;
  box.hitOnly = true;
  fn(box);
}

}  // namespace rt
