#pragma once

#include <memory>

#include "shop/ShopHub.h"

namespace rt {
class DisplayObject;
}

namespace shell {

// The main timeline and hub of the game. Scene 1 holds the start-up and the menu places, "Scene
// 2" frame 1 (timeline frame 51) is the fight. Its members keep their original names and are
// declared by the subsystem that owns them, each in a slice of its own folder, stacked in this
// order (a slice sees the members of the slices before it; `mainTimeline()` reaches the rest):
//
//   shell::ShellHub    shell/ShellHub.h    start-up, settings, record, places, prices, texts
//   fight::FightHub    fight/FightHub.h    the fight place and its variables
//   levels::LevelsHub  levels/LevelsHub.h  what the level clips share on the hub
//   shop::ShopHub      shop/ShopHub.h      the shop, coins and items
//
// Add a member or hub method to the slice of the subsystem that writes it, with the file that
// holds its code in the group's comment; this class adds nothing.
class MainTimeline final : public shop::ShopHub {
 public:
  MainTimeline() = default;
};

// The hub as a clip on the stage reaches it: its root. Off the stage there is none and the
// caller's script ends (rt::ScriptAbort).
std::shared_ptr<MainTimeline> hub(const rt::DisplayObject& clip);

}  // namespace shell
