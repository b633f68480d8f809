/*
 * Decides whether an object can be seen by walking it and its parents up to the stage, and says
 * why not: hidden, a mask, too faint or scaled to nothing. Alpha is judged per object and as the
 * product down the chain.
 */
#include "tests/support/screens/Shown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/render/DrawnPlace.h"
#include "tests/support/screens/Paths.h"

namespace zt::screens {

bool unseenItself(const rt::DisplayObject& o) {
  // The checks are negated so that a NaN alpha or scale counts as unseen.
  return !o.visible() || o.isMask() || !(o.alpha() > kFaintest) ||
         !(rt::detailOf(o.localMatrix()) > 0);
}

bool shown(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (unseenItself(*p)) return false;
  return true;
}

const rt::DisplayObject* unseenPart(const rt::DisplayObject& o) {
  const rt::DisplayObject* p = &o;
  while (p && !unseenItself(*p)) p = p->parent();
  return p;
}

std::string whyUnseen(const rt::DisplayObject& o, const rt::DisplayObject& part) {
  // The checks run in the same order as unseenItself, so an object that is both hidden and faint
  // is reported as hidden.
  std::string why = !part.visible()               ? "hidden"
                    : part.isMask()               ? "a mask"
                    : !(part.alpha() > kFaintest) ? "at alpha " + figure(part.alpha())
                                                  : "scaled to nothing";
  return &part == &o ? why : why + " (" + part.name() + ")";
}

bool hiddenByGame(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible() || p->isMask()) return true;
  return false;
}

double drawnScale(const rt::DisplayObject& o) {
  return rt::detailOf(o.concatenatedMatrix());
}

Faintest faintest(const rt::DisplayObject& o) {
  std::vector<const rt::DisplayObject*> chain;
  for (const rt::DisplayObject* p = &o; p; p = p->parent()) chain.push_back(p);
  Faintest f{1, {}, nullptr};
  // The product is taken from the root down, so part is the outermost object at which the running
  // alpha first falls to kFaintest or below.
  for (auto p = chain.rbegin(); p != chain.rend(); ++p) {
    double alpha = std::clamp((*p)->alpha(), 0.0, 1.0);
    f.alpha *= alpha;
    if (!(f.alpha > kFaintest) && !f.part) f.part = *p;
  }
  // The list runs from o upward and holds each object whose clamped alpha is under 1, a NaN alpha
  // included.
  for (const rt::DisplayObject* p : chain)
    if (!(std::clamp(p->alpha(), 0.0, 1.0) >= 1)) f.factors.push_back(p);
  return f;
}

std::string faintFactors(const Faintest& f) {
  std::string named;
  for (const rt::DisplayObject* p : f.factors)
    named += (named.empty() ? "" : ", ") + pathOf(*p) + " at alpha " + figure(p->alpha());
  return named;
}

std::string drawnAsNothing(const rt::DisplayObject& o) {
  if (double scale = drawnScale(o); !(scale >= kLeastScale))
    return scale > 0 ? "scaled to nothing: drawn at " + figure(scale) + " of its art's size"
                     : "scaled to nothing";
  Faintest f = faintest(o);
  if (f.alpha > kFaintest) return {};
  // When o alone is below full alpha, naming it again after its own alpha would add nothing.
  bool alone = f.factors.size() == 1 && f.factors[0] == &o;
  return "at alpha " + figure(f.alpha) + (alone ? "" : ": " + faintFactors(f));
}

const rt::DisplayObject* scaledAway(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!(rt::detailOf(p->localMatrix()) > 0)) return p;
  return nullptr;
}

bool holdsText(const rt::DisplayObject& o) {
  if (!o.visible() || o.isMask()) return false;
  if (auto* field = o.as<rt::TextField>()) return !field->text().empty() && !field->isHtml();
  bool holds = false;
  o.visitChildren([&](const rt::DisplayObject& c) { holds = holds || holdsText(c); });
  return holds;
}

std::string figure(double v) {
  if (!std::isfinite(v)) return rt::es::numberToString(v);
  double rounded = std::round(v * 100) / 100;
  // A value that rounds to 0 is not shown as 0: 0.004 prints as 0.004 through %.1g, while 1.234
  // prints as 1.23.
  if (rounded == 0 && v != 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1g", v);
    return text;
  }
  return rt::es::numberToString(rounded);
}

}  // namespace zt::screens
