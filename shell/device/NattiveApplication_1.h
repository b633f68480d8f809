#pragma once

#include "kit/Clip.h"
#include "runtime/events/Event.h"

namespace shell {

// Follows the application going to the background and coming back: the hub's mobileAppOn and
// the global volume.
class NattiveApplication_1 : public kit::Clip {
 public:
  NattiveApplication_1();

  void frame1();
  void handleActivate(rt::Event& event);
  void handleDeactivate(rt::Event& event);
};

}  // namespace shell
