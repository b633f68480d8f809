/*
 * Names display objects for fault messages: pathOf gives the dotted names from below the root
 * down, with the clip's symbol; symbolOf gives a clip's symbol name or an empty string;
 * parentFrame gives the parent clip's current frame or 0; span prints a range with one decimal.
 */
#include "tests/support/screens/Paths.h"

#include <cstdio>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/movie/Symbol.h"
#include "runtime/timeline/MovieClip.h"

namespace zt::screens {

std::string pathOf(const rt::DisplayObject& o) {
  std::string path;
  // The loop stops at the object with no parent, so the root's name never appears: stage, menu,
  // btn gives ".menu.btn".
  for (const rt::DisplayObject* p = &o; p && p->parent(); p = p->parent())
    path = "." + p->name() + path;
  auto* clip = o.as<rt::MovieClip>();
  return path + (clip && clip->symbol() ? " (" + clip->symbol()->name + ")" : "");
}

std::string symbolOf(const rt::DisplayObject& o) {
  auto* clip = o.as<rt::MovieClip>();
  return clip && clip->symbol() ? clip->symbol()->name : std::string();
}

int parentFrame(const rt::DisplayObject& o) {
  auto* page = o.parent() ? o.parent()->as<rt::MovieClip>() : nullptr;
  return page ? page->currentFrame() : 0;
}

std::string span(double from, double to) {
  char text[64];
  // span(2, 3.26) gives "2.0..3.3".
  std::snprintf(text, sizeof text, "%.1f..%.1f", from, to);
  return text;
}

}  // namespace zt::screens
