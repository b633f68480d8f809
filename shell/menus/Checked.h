#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/ScriptAbort.h"
#include "runtime/display/DisplayObject.h"

namespace shell {

// A bound child that a script addresses: absent, the script ends (rt::ScriptAbort).
template <class T>
T& need(const std::shared_ptr<T>& child, const rt::DisplayObject& owner, const char* name) {
  if (!child) throw rt::ScriptAbort(rt::describe(owner) + " has no child \"" + name + "\"");
  return *child;
}

// A clip's allVars that a script reads or writes: null, the script ends.
template <class Vars>
Vars& need(std::optional<Vars>& vars, const rt::DisplayObject& clip) {
  if (!vars) throw rt::ScriptAbort("allVars of " + rt::describe(clip) + " is null");
  return *vars;
}

}  // namespace shell
