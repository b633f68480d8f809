#pragma once

// Like captions read at one size: buttons of one kind side by side whose captions are drawn at
// different sizes look broken, one of them shrunk to fit while its neighbours were not. In one
// box, the captions in one style of clips of one kind (class, else symbol) side by side in a row
// (their fields share most of their height), whatever the clips' symbols and scales, and those
// of copies of one clip (one symbol at one scale) wherever they stand, are drawn at one size.

#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/TextField.h"

namespace zt::screens {

class CaptionRows {
 public:
  // Starts on a screen.
  void clear() { captions_.clear(); }
  // Notes a field drawn at `pixelSize` on the stage, if it is a caption of a button or label
  // clip (its holder's field).
  void note(const rt::TextField& field, double pixelSize);
  // The faults of the screen's like captions drawn at different sizes.
  std::vector<std::string> faults(const std::string& screen) const;

 private:
  // A caption with the kind of clip (its class, else its symbol), the box holding the clip and
  // the field's box on the stage.
  struct Caption {
    std::string text;
    double pixels;
    const rt::DisplayObject* clip;
    const rt::DisplayObject* box;
    std::string kind;
    std::string copy;  // its symbol and scale
    rt::Bounds field;
  };
  std::vector<Caption> captions_;
};

}  // namespace zt::screens
