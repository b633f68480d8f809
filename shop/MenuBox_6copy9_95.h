#pragma once

#include <optional>

#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"
#include "shop/RewardBox.h"

namespace shop {

// The follow-us box (sub-menu page 14, opened by the home page's button of a network not yet
// followed): 1000 coins once per social network. A network's button opens the studio's page of
// that network (shop/SocialPages.h), marks the network followed in the record at once and earns
// the reward, paid 150 frames later (RewardBox). The buttons of networks already followed show
// their disabled frame 4 and ignore taps. Back (`mc1`) returns to the home page.
class MenuBox_6copy9_95 : public RewardBox<MenuBox_6copy9_95> {
 public:
  struct Vars : RewardVars {};

  static constexpr double kCoins = 1000;

  MenuBox_6copy9_95();

  std::optional<Vars> allVars;
  rt::Child<shell::LabelClip> title1{this, "title1"};  // "Follow us!"
  rt::Child<shell::LabelClip> title2{this, "title2"};  // "And receive 1000 coins!"
  rt::Child<rt::MovieClip> coins{this, "coins"};       // the reward tag (text field "txx")
  rt::Child<shell::LinkButton> mc1{this, "mc1"};       // back
  // mc2..mc4: the networks 1..3 (record flags social_1..social_3).
  rt::Child<shell::LinkButton> mc2{this, "mc2"};
  rt::Child<shell::LinkButton> mc3{this, "mc3"};
  rt::Child<shell::LinkButton> mc4{this, "mc4"};

  void frame2();
  void prog();

 private:
  const rt::Child<shell::LinkButton>& networkButton(double network) const;
};

}  // namespace shop
