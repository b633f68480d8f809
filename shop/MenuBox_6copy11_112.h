#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shop {

// The item shop (sub-menu page 17): the item the hub's `product` names (1..6, set by the item
// list) with its picture, name, description and price, a way back to the item list (16) and
// "Buy". A purchase the coins cover takes the price and gives the item (shop/Items.h), then the
// confirmation page 18 shows; too few coins change nothing but effect 116 and a bump of the
// coin counter, and the page stays.
class MenuBox_6copy11_112 : public kit::Box<MenuBox_6copy11_112> {
 public:
  struct Vars {};  // the shop keeps nothing of its own

  MenuBox_6copy11_112();

  std::optional<Vars> allVars;
  rt::Child<rt::MovieClip> boxx{this, "boxx"};    // the picture frame; its child boxx the picture
  rt::Child<rt::MovieClip> coins{this, "coins"};  // the price tag (text field "txx")
  rt::Child<shell::LabelClip> title1{this, "title1"};  // the item's name
  rt::Child<shell::LabelClip> title2{this, "title2"};  // its description
  rt::Child<shell::LinkButton> mc1{this, "mc1"};       // back to the item list
  rt::Child<shell::LinkButton> mc2{this, "mc2"};       // buy

  void frame2();
  void prog();
};

}  // namespace shop
