#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// Pixels of a picture (RGBA, row by row).
struct BitmapData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// A picture on the display list; its width and height come from its pixels times its scale.
class Bitmap : public DisplayObject {
 public:
  using KindClass = Bitmap;
  static constexpr DisplayKind kKind = kBitmapKind;

  Bitmap() { addKind(kBitmapKind); }
  explicit Bitmap(std::shared_ptr<const BitmapData> data) : data_(std::move(data)) {
    addKind(kBitmapKind);
  }

  const std::shared_ptr<const BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<const BitmapData> d) { data_ = std::move(d); }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool s) { smoothing_ = s; }

  void visitShapes(ShapeVisitor fn) const override {
    if (!data_) return;
    ShapeDesc box;
    box.width = data_->width;
    box.height = data_->height;
    box.hitOnly = true;
    fn(box);
  }

 private:
  std::shared_ptr<const BitmapData> data_;
  bool smoothing_ = false;
};

}  // namespace rt
