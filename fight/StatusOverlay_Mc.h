#pragma once

#include "fight/BlackTransition.h"
#include "fight/Lieux_Mc.h"
#include "fight/PausePanel_Mc.h"
#include "fight/effects/BullOverCrovet_243.h"
#include "fight/overlay/Symbol176_281.h"
#include "fight/overlay/Symbol25_295.h"
#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The fight's status overlay, the hub's `interr`, above the world in stage coordinates (the
// camera does not move it). Its children, as the fight's sections and the levels address them:
//
//   panell   the fight panel: 1 nothing, 2 the pause box, 3 options, 4 language, 5 quit,
//            11 items list, 12 item notice, 50 the dead page
//   tuto     the hint clip: 1 no hint, 10 + N hint N (issue 23)
//   lieux    runs by itself; the pause rule reads its frame
//   achivs   the achievement banner (issue 23)
//   gameplay the status bar with energy_1, energy_2, wptimer (issue 23); in C++ `statusBar`,
//            since the hub's handler is `gameplay`
//   blood    the blood layer, its alpha set by a hit on the finger
//   bulle    the speech bubble (issue 23)
//   camicon  the camera icon of the scripted introduction
//   blackk   the black transition level 7 plays from frame 1; it rests on its last frame
class StatusOverlay_Mc : public kit::Clip {
 public:
  rt::Child<PausePanel_Mc> panell{this, "panell"};
  rt::Child<Symbol176_281> tuto{this, "tuto"};
  rt::Child<Lieux_Mc> lieux{this, "lieux"};
  rt::Child<Symbol25_295> achivs{this, "achivs"};
  rt::Child<rt::MovieClip> statusBar{this, "gameplay"};
  rt::Child<rt::MovieClip> blood{this, "blood"};
  rt::Child<BullOverCrovet_243> bulle{this, "bulle"};
  rt::Child<rt::MovieClip> camicon{this, "camicon"};
  rt::Child<BlackTransition> blackk{this, "blackk"};
};

}  // namespace fight
