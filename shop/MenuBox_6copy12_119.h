#pragma once

#include <optional>

#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"
#include "shop/RewardBox.h"

namespace shop {

// The trailer box (sub-menu page 20): 500 coins for watching an advertisement. "Yes" asks the
// hub for a trailer (fromTheater 2, mobileAdType 2, adMobileGO) and earns the reward, which is
// paid 150 frames later whether or not an advertisement showed (RewardBox); back (`mc1`) returns
// to the home page. The home page shows its button inactive, so no tap leads here.
class MenuBox_6copy12_119 : public RewardBox<MenuBox_6copy12_119> {
 public:
  struct Vars : RewardVars {};

  static constexpr double kCoins = 500;

  MenuBox_6copy12_119();

  std::optional<Vars> allVars;
  rt::Child<shell::LabelClip> title1{this, "title1"};  // "Theatre"
  rt::Child<shell::LabelClip> title2{this, "title2"};  // the offer
  rt::Child<rt::MovieClip> coins{this, "coins"};       // the reward tag (text field "txx")
  rt::Child<shell::LinkButton> mc1{this, "mc1"};       // back
  rt::Child<shell::LinkButton> mc2{this, "mc2"};       // "Yes"

  void frame2();
  void prog();
};

}  // namespace shop
