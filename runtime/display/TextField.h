#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/movie/Symbol.h"

namespace rt {

// A text field with its box, size, alignment and colour from the movie description.
class TextField : public DisplayObject {
 public:
  TextField() = default;
  explicit TextField(const TextDesc& desc) : format_(desc), text_(desc.text) {}

  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  const TextDesc& format() const { return format_; }

  bool isInteractive() const override { return true; }
  // The box counts as the field's shape for bounds and hit tests.
  void visitShapes(const std::function<void(const ShapeDesc&)>& fn) const override;

 private:
  TextDesc format_;
  std::string text_;
};

}  // namespace rt
