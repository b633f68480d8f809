#pragma once

// A text under a plate drawn over it: the layout says it is there, the screen shows nothing of
// it, or too little of it to be read. What shows is read from pictures of the stage drawn with
// the text as its only text, with and without what is drawn over it, so a plate of any shape or
// colour counts, and only where it hides ink that would otherwise show (a text in its ground's
// colour is told by its contrast, not as covered by a dot over it).
//
// The measure: of the pixels where the text would show without what is drawn over it, those
// that do not show are hidden, each by the topmost object over the text whose filled shapes hold
// it. The text is covered whole when none of them shows; partly when more than a fifth of those
// of any one word (its characters between blanks on a line) are hidden, or more than a quarter
// of those of any one character (rt::glyphInks): so a plate over one short word of a long text
// fails, and so does one over the foot of a word or over one glyph, while one grazing the ink
// along an edge, a few pixels of each glyph, does not. The cover named is the one that hides the
// most.

#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "tests/support/screens/TextInk.h"

namespace zt::screens {

// The shares of a word's and of a character's pixels a plate may hide. The movie hides at most
// 1 % of a word and 2.4 % of a glyph in any language; a plate grazing the top of the hint's ink
// hides 15 % of each word and up to 19 % of a glyph, and the text reads.
constexpr double kWordHidden = 0.2;
constexpr double kCharacterHidden = 0.25;

// The objects drawn over the field (after it) with a filled shape whose box meets the field's
// ink on the stage (`ink`), in the order drawn: what may hide the text. A text field's box is a
// hit area, no fill: a text over another is told as crossing it (textsApart), not as a cover.
std::vector<const rt::DisplayObject*> coversOver(const rt::DisplayObject& root,
                                                 const rt::TextField& field, const rt::Bounds& ink);

// A text covered by a plate: the fault's text (after the text's name) and whether it is covered
// whole.
struct Covered {
  std::string fault;
  bool whole = false;
};

// Whether what is drawn over the text (its ink on the stage `onStage`) hides it, whole or in
// part, by the measure above.
std::optional<Covered> covered(rt::Stage& stage, InkPictures& pictures, const Ink& ink,
                               const rt::Bounds& onStage);

}  // namespace zt::screens
