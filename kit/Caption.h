#pragma once

#include <cmath>
#include <string>

#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"

namespace kit {

// Captions of the menus' label and button clips (their allVars: `txx`, `textSize`, read back by
// the clip every frame), written through the checked child:
//
//   kit::caption(title1, main->text(66));     // the text, the label's style kept
//   kit::caption(mc1, main->text(91), 4);     // the text in style 4
//
// Writes a caption into a label's or button's variables: the text and, when given, its style
// (the caption holder's frame). A missing label or one without allVars ends the call.
template <class Vars>
requires requires(Vars& v) {
  v.txx;
}
void caption(Vars& vars, std::string text, double textSize = rt::NaN) {
  vars.txx = std::move(text);
  if (!std::isnan(textSize)) vars.textSize = textSize;
}
template <class Label>
void caption(const rt::Child<Label>& label, std::string text, double textSize = rt::NaN) {
  caption(label->vars(), std::move(text), textSize);
}

}  // namespace kit
