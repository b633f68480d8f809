#pragma once

#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// A display object made of shapes only.
class Shape : public DisplayObject {
 public:
  std::vector<ShapeDesc>& shapes() { return shapes_; }
  void visitShapes(const std::function<void(const ShapeDesc&)>& fn) const override {
    for (const auto& s : shapes_) fn(s);
  }

 private:
  std::vector<ShapeDesc> shapes_;
};

}  // namespace rt
