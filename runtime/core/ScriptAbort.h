#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// Thrown by checked lookups (a missing child, root off the stage, an unset allVars, a missing
// text): it ends the current frame script or handler call, as a missing value did in the
// original. The runtime catches it around every script and handler call. Never use it for
// anything else.
class ScriptAbort : public std::runtime_error {
 public:
  explicit ScriptAbort(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rt
