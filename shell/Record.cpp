// The player record and the settings kept in the shared object "Zindrel_001".
#include "runtime/core/ScriptAbort.h"
#include "runtime/storage/SharedObject.h"
#include "shell/MainTimeline.h"

namespace shell {

namespace {

rt::Object& storedData(const std::shared_ptr<rt::SharedObject>& user) {
  if (!user) throw rt::ScriptAbort("the shared object user is null");
  return *user->data();
}

}  // namespace

// Takes the stored vibration switch when there is one (present and not 0).
void MainTimeline::loadVibrationOn() {
  rt::Value stored = storedData(user).get("vibrationOn");
  if (stored.truthy()) vibrationOn = stored.toNumber();
}

}  // namespace shell
