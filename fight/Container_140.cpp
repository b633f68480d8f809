/*
 * Builds one level clip per frame script and looks level clips up by number. The script for frame
 * N calls addLevel(N), which instantiates the symbol sol_N, stores it in sol[N-1] and inserts it
 * at child index 0, below the placed children. level and ground read that array back. They end the
 * script with rt::ScriptAbort when the number is out of range, fractional or not yet made.
 */
#include "fight/Container_140.h"

#include <cmath>
#include <string>

#include "runtime/core/ScriptAbort.h"
#include "runtime/es/Text.h"
#include "runtime/timeline/Instantiate.h"

namespace fight {

Container_140::Container_140() {
  frameScript(1, &Container_140::frame1);
  frameScript(2, &Container_140::frame2);
  frameScript(3, &Container_140::frame3);
  frameScript(4, &Container_140::frame4);
  frameScript(5, &Container_140::frame5);
  frameScript(6, &Container_140::frame6);
  frameScript(7, &Container_140::frame7);
  frameScript(8, &Container_140::frame8);
}

void Container_140::frame1() {
  addLevel(1);
}
void Container_140::frame2() {
  addLevel(2);
}
void Container_140::frame3() {
  addLevel(3);
}
void Container_140::frame4() {
  addLevel(4);
}
void Container_140::frame5() {
  addLevel(5);
}
void Container_140::frame6() {
  addLevel(6);
}
void Container_140::frame7() {
  addLevel(7);
}
void Container_140::frame8() {
  addLevel(8);
}

void Container_140::addLevel(int n) {
  std::string name = "sol_" + std::to_string(n);
  auto level = std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol(name));
  // A symbol that exists but is not a MovieClip also fails the cast and aborts here.
  if (!level) throw rt::ScriptAbort("the movie has no level clip " + name);
  level->setName(name);
  sol[static_cast<std::size_t>(n) - 1] = level;
  addChildAt(level, 0);
  level->setX(0);
  level->setY(0);
  level->setScaleX(1);
  level->setScaleY(1);
  level->setRotation(0);
}

rt::MovieClip& Container_140::level(double n) const {
  // The trunc test rejects a number like 2.5, which the index cast would otherwise turn into slot
  // 1.
  if (n >= 1 && n <= 8 && std::trunc(n) == n) {
    if (const auto& level = sol[static_cast<std::size_t>(n) - 1]) return *level;
  }
  throw rt::ScriptAbort(rt::describe(*this) + " has no member \"sol_" + rt::es::numberToString(n) +
                        "\"");
}

rt::MovieClip& Container_140::ground(double n) const {
  return *level(n).child<rt::MovieClip>("hitt");
}

}  // namespace fight
