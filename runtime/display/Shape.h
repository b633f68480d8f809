#pragma once

#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

// A display object made of shapes only: its own, then what its graphics drew.
class Shape : public DisplayObject {
 public:
  std::vector<ShapeDesc>& shapes() { return shapes_; }
  Graphics& graphics() { return graphics_; }
  void visitShapes(ShapeVisitor fn) const override {
    for (const auto& s : shapes_) fn(s);
    graphics_.visitShapes(fn);
  }

 private:
  std::vector<ShapeDesc> shapes_;
  Graphics graphics_;
};

}  // namespace rt
