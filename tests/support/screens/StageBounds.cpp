/*
 * Tests boxes against the stage and builds the stage box of what an object inks. drawnOnStage
 * takes the runtime's ink walk, holding back every text field and each by-design off-stage clip
 * that shares none of the stage, then adds each plain text's glyph ink through the field's own
 * matrix.
 */
#include "tests/support/screens/StageBounds.h"

#include <vector>

#include "kit/PlateLayout.h"
#include "runtime/display/TextField.h"
#include "runtime/render/DrawnPlace.h"
#include "runtime/render/TextFit.h"
#include "tests/support/screens/ByDesign.h"

namespace zt::screens {

bool wholeOnStage(const rt::Bounds& b) {
  // Half a pixel of slack each way: a box from -0.4 to kStage.maxX + 0.3 counts as whole; an empty
  // box never does.
  return !b.empty && b.minX >= kStage.minX - 0.5 && b.minY >= kStage.minY - 0.5 &&
         b.maxX <= kStage.maxX + 0.5 && b.maxY <= kStage.maxY + 0.5;
}

bool touchesStage(const rt::Bounds& b) {
  // Strict comparisons: a box whose right edge only meets the stage's left edge (maxX == 0) does
  // not touch it.
  return !b.empty && b.maxX > kStage.minX && b.maxY > kStage.minY && b.minX < kStage.maxX &&
         b.minY < kStage.maxY;
}

bool coversStage(const rt::Bounds& b) {
  return !b.empty && b.minX <= kStage.minX && b.minY <= kStage.minY && b.maxX >= kStage.maxX &&
         b.maxY >= kStage.maxY;
}

rt::Bounds mapped(const rt::Matrix& m, const rt::Bounds& box) {
  rt::Bounds out;
  rt::addBoxBounds(box.minX, box.minY, box.width(), box.height(), m, out);
  return out;
}

rt::Bounds grown(const rt::Bounds& b, double by) {
  // The empty flag is carried over, so an empty box grown stays empty.
  return {b.minX - by, b.minY - by, b.maxX + by, b.maxY + by, b.empty};
}

rt::Bounds drawnOnStage(const rt::DisplayObject& o) {
  std::vector<const rt::TextField*> texts;
  rt::Bounds drawn;
  // Returning true leaves a child out of the walk: texts are gathered to be added by their ink
  // below, and off-stage clips by design are dropped.
  o.addInkBounds(o.concatenatedMatrix(), drawn, [&](const rt::DisplayObject& c) {
    if (auto* field = c.as<rt::TextField>()) {
      texts.push_back(field);
      return true;
    }
    return offTheStageByDesign(c) && !touchesStage(kit::drawnBounds(c));
  });
  // A box that is not finite is treated as empty before the texts are added.
  if (!drawn.finite()) drawn = {};
  for (const rt::TextField* field : texts) {
    // Empty and HTML texts add nothing; the ink is fitted at the matrix's detail, in field units,
    // then mapped to the stage.
    if (field->text().empty() || field->isHtml()) continue;
    rt::Matrix m = field->concatenatedMatrix();
    rt::TextFit fit = rt::fitText(*field, rt::detailOf(m));
    if (!fit.ink.empty)
      rt::addBoxBounds(fit.ink.minX, fit.ink.minY, fit.ink.width(), fit.ink.height(), m, drawn);
  }
  return drawn;
}

}  // namespace zt::screens
