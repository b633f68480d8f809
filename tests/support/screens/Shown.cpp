#include "tests/support/screens/Shown.h"

#include <algorithm>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/render/DrawnPlace.h"

namespace zt::screens {

bool unseenItself(const rt::DisplayObject& o) {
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
  std::string why = !part.visible() ? "hidden"
                    : part.isMask() ? "a mask"
                    : !(part.alpha() > kFaintest)
                        ? "at alpha " + rt::es::numberToString(part.alpha())
                        : "scaled to nothing";
  return &part == &o ? why : why + " (" + part.name() + ")";
}

bool hiddenByGame(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible() || p->isMask()) return true;
  return false;
}

Faintest faintest(const rt::DisplayObject& o) {
  Faintest f{&o, 1};
  for (const rt::DisplayObject* p = &o; p; p = p->parent()) {
    f.alpha *= std::min(p->alpha(), 1.0);
    if (!(p->alpha() >= f.part->alpha())) f.part = p;
  }
  return f;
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

}  // namespace zt::screens
