/*
 * Decides whether a text field is hidden by what is drawn after it. coversOver walks the display
 * tree in draw order and gathers the later objects with a filled shape whose box meets the field's
 * ink. covered compares the pixels the text shows with those it would show without those objects,
 * blames each missing pixel on the topmost cover whose fill holds it, attributes pixels to the
 * nearest glyph and its word, and reports a whole cover or a word or character hidden past its
 * limit.
 */
#include "tests/support/screens/Cover.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"
#include "runtime/es/Utf8.h"
#include "runtime/render/DrawnPlace.h"
#include "runtime/render/TextFit.h"
#include "tests/support/screens/Paths.h"
#include "tests/support/screens/Words.h"

namespace zt::screens {

namespace {

// Whether a filled shape of the object holds the stage point.
bool fills(const rt::DisplayObject& o, rt::Point at) {
  // The stage point is mapped into the object's own space; a singular matrix means no fill holds
  // it.
  rt::Matrix back;
  if (!o.concatenatedMatrix().invert(back)) return false;
  rt::Point p = back.apply(at);
  bool holds = false;
  o.visitShapes([&](const rt::ShapeDesc& shape) {
    holds =
        holds || (!shape.hitOnly && shape.fill && shape.alpha > 0 && rt::shapeContains(shape, p));
  });
  return holds;
}

// A run of characters of the text: its pixels that would show and those hidden, and what it
// reads.
struct Part {
  std::string text;
  std::size_t would = 0, hidden = 0;
  // A part with no pixels that would show has share 0 and so never passes a limit.
  double share() const { return would ? double(hidden) / would : 0; }
};

// "37 % of \"KEEP\"" with the pixels counted.
std::string hiddenOf(const Part& part) {
  return std::to_string(std::lround(part.share() * 100)) + " % of \"" + part.text + "\" (" +
         std::to_string(part.hidden) + " of its " + std::to_string(part.would) + " pixels)";
}

// The part with the largest share hidden, if more than `limit` of it is.
const Part* mostHidden(const std::vector<Part>& parts, double limit) {
  const Part* worst = nullptr;
  for (const Part& p : parts)
    if (p.share() > limit && (!worst || p.share() > worst->share())) worst = &p;
  return worst;
}

}  // namespace

std::vector<const rt::DisplayObject*> coversOver(const rt::DisplayObject& root,
                                                 const rt::TextField& field,
                                                 const rt::Bounds& ink) {
  std::vector<const rt::DisplayObject*> covers;
  bool past = false;
  std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
    // A hidden, masking or fully transparent object is skipped with all its children, so a field
    // inside one is never reached and collects no covers.
    if (!o.visible() || o.isMask() || !(o.alpha() > 0)) return;
    // Everything visited after the field is drawn over it.
    if (&o == &field) {
      past = true;
      return;
    }
    if (past) {
      rt::Matrix m = o.concatenatedMatrix();
      bool meets = false;
      o.visitShapes([&](const rt::ShapeDesc& shape) {
        if (shape.hitOnly || !shape.fill || !(shape.alpha > 0)) return;
        rt::Bounds b;
        rt::addShapeBounds(shape, m, b);
        // Only the shape's box is tested, with strict bounds: a box that merely touches the ink's
        // edge does not meet it.
        meets = meets || (!b.empty && b.minX < ink.maxX && b.maxX > ink.minX && b.minY < ink.maxY &&
                          b.maxY > ink.minY);
      });
      if (meets) covers.push_back(&o);
    }
    // Children are walked too, so a container and its child may both be listed.
    o.visitChildren(walk);
  };
  walk(root);
  return covers;
}

std::optional<Covered> covered(rt::Stage& stage, InkPictures& pictures, const Ink& ink,
                               const rt::Bounds& onStage) {
  std::vector<const rt::DisplayObject*> covers = coversOver(stage, *ink.field, onStage);
  if (covers.empty()) return std::nullopt;
  std::set<std::pair<double, double>> showing;
  // Shown pixels are kept as exact coordinate pairs for lookup against the uncovered picture's
  // pixels.
  for (rt::Point at : pictures.shown(ink)) showing.emplace(at.x, at.y);
  std::vector<rt::Point> would = pictures.shownWithout(ink, {covers.begin(), covers.end()});
  // A text that would show nothing even uncovered is not a covering fault.
  if (would.empty()) return std::nullopt;

  // The characters and words of the text, and which of them each pixel belongs to.
  double detail = rt::detailOf(ink.m);
  std::vector<rt::GlyphInk> glyphs = rt::glyphInks(*ink.field, detail);
  std::vector<Part> characters(glyphs.size()), words;
  std::vector<std::size_t> wordOf(glyphs.size(), 0);
  // Blanks get a character entry but no word; a word runs over consecutive non-blank glyphs on one
  // line.
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    rt::es::detail::appendUtf8(characters[i].text, glyphs[i].character);
    if (isBlank(glyphs[i].character)) continue;
    bool joins = i > 0 && !isBlank(glyphs[i - 1].character) && glyphs[i - 1].line == glyphs[i].line;
    if (!joins) words.emplace_back();
    wordOf[i] = words.size() - 1;
    words.back().text += characters[i].text;
  }
  rt::Matrix back;
  if (!ink.m.invert(back)) return std::nullopt;
  // A pixel counts for a glyph within 1.5 stage pixels of its ink box, converted to the field's
  // units by the detail.
  double near = 1.5 / detail;  // the soft edge of a glyph's ink, in the field's units
  auto characterAt = [&](rt::Point at) -> std::optional<std::size_t> {
    rt::Point p = back.apply(at);
    std::optional<std::size_t> best;
    double closest = near;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const rt::Bounds& b = glyphs[i].ink;
      if (b.empty) continue;
      double dx = std::max({b.minX - p.x, 0.0, p.x - b.maxX});
      double dy = std::max({b.minY - p.y, 0.0, p.y - b.maxY});
      double d = std::max(dx, dy);
      // The nearest glyph wins; at equal distance the later one does.
      if (d <= closest) closest = d, best = i;
    }
    return best;
  };

  std::map<const rt::DisplayObject*, std::size_t> hiddenBy;
  std::size_t hidden = 0, shown = 0;
  // A pixel that is missing but that no cover's fill holds is counted neither as shown nor as
  // hidden.
  for (rt::Point at : would) {
    bool shows = showing.contains({at.x, at.y});
    const rt::DisplayObject* cover = nullptr;
    if (!shows)
      for (auto c = covers.rbegin(); c != covers.rend() && !cover; ++c)
        if (fills(**c, at)) cover = *c;
    shown += shows;
    if (cover) ++hidden, ++hiddenBy[cover];
    // Pixels farther than near from every glyph count in the totals but in no character or word.
    if (auto i = characterAt(at)) {
      ++characters[*i].would;
      characters[*i].hidden += cover != nullptr;
      if (!isBlank(glyphs[*i].character)) {
        ++words[wordOf[*i]].would;
        words[wordOf[*i]].hidden += cover != nullptr;
      }
    }
  }
  // Without any pixel blamed on a cover there is no fault.
  if (hidden == 0) return std::nullopt;
  const rt::DisplayObject* cover =
      std::max_element(hiddenBy.begin(), hiddenBy.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  // Covered whole only when not one of the pixels that would show does.
  if (shown == 0) return Covered{" is covered by " + pathOf(*cover), true};

  std::string why;
  // Words are tested first: 11 of a word's 50 pixels hidden is 0.22, above 0.2; characters only
  // when no word fails, so 6 of 20 is 0.3, above 0.25.
  if (const Part* word = mostHidden(words, kWordHidden)) {
    why = ", " + hiddenOf(*word);
  } else if (const Part* character = mostHidden(characters, kCharacterHidden)) {
    std::size_t i = static_cast<std::size_t>(character - characters.data());
    why = ", " + hiddenOf(*character) + " in \"" + words[wordOf[i]].text + "\"";
  } else {
    // Hiding below both limits, as along an edge of the ink, is not reported.
    return std::nullopt;
  }
  return Covered{" is partly covered by " + pathOf(*cover) + ": " + std::to_string(hidden) +
                     " of the " + std::to_string(would.size()) + " pixels of its ink hidden" + why,
                 false};
}

}  // namespace zt::screens
