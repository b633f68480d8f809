#pragma once

#include <string>
#include <string_view>

#include "runtime/core/ScriptAbort.h"

namespace rt {

// A value a script reaches for and may find missing: a null pointer (shared or raw) or an empty
// std::optional. Missing, the script ends (rt::ScriptAbort) with the message "<what> is null",
// for instance checked(userVars, "the hub's userVars") -> "the hub's userVars is null".
template <class Holder>
auto& checked(Holder& holder, std::string_view what) {
  if (!holder) throw ScriptAbort(std::string(what) + " is null");
  return *holder;
}

}  // namespace rt
