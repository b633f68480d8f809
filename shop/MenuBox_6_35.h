#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shell/PlayerRecord.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shell {
class MainTimeline;
}

namespace shop {

// The home page of the sub menu (page 2) and the costume shop. The costume on show is the
// hub's `costume`: the arrows step through costumes 1..7 (wrapping), the preview `perso` shows
// it, an owned one is worn, one for sale shows its price and the buy button, and costume 2 is
// unlocked free once the first social network is followed. The menu buttons lead to the item
// list (16), the achievements list (5), the end page (11), the options (3) and the trailer box
// (20, inactive), the social buttons to the follow-us box (14) or, once followed, to the
// network's page; play starts the next fight (the difficulty page 13 on level 1).
// Every way out but the social ones and the trailer puts the last owned costume back on.
class MenuBox_6_35 : public kit::Box<MenuBox_6_35> {
 public:
  struct Vars {
    double costume = rt::NaN;  // the last owned costume shown on this visit
  };

  MenuBox_6_35();

  std::optional<Vars> allVars;
  rt::Child<rt::MovieClip> perso{this, "perso"};       // the preview, eased back to x 250
  rt::Child<shell::LabelClip> title1{this, "title1"};  // the costume's name
  rt::Child<rt::MovieClip> coins{this, "coins"};       // the price tag (text field "txx")
  rt::Child<shell::LinkButton> bt_buy{this, "bt_buy"};
  rt::Child<rt::MovieClip> fbBox{this, "fbBox"};          // the unlock panel of costume 2
  rt::Child<rt::MovieClip> socialBox{this, "socialBox"};  // the prompt to follow us
  rt::Child<rt::MovieClip> cadre{this, "cadre"};
  rt::Child<shell::LinkButton> mc11{this, "mc11"};  // previous costume
  rt::Child<shell::LinkButton> mc12{this, "mc12"};  // next costume
  // mc1 items, mc2 achievements, mc3 end page, mc4 options, mc5 trailer, mc6 play.
  rt::Children<shell::LinkButton, 6> mc{this, "mc"};
  rt::Child<shell::LinkButton> mc21{this, "mc21"};  // mc21..mc23: social networks 1..3
  rt::Child<shell::LinkButton> mc22{this, "mc22"};
  rt::Child<shell::LinkButton> mc23{this, "mc23"};

  // The costumes the arrows step through.
  static constexpr double kFirstCostume = 1;
  static constexpr double kLastCostume = 7;

  // The hub's costume back to the last owned one shown (allVars' costume).
  void checkCostume();
  void frame2();
  void prog();

  // The costume worn on entry: the hub's costume when the record owns it, else the record's
  // costume when owned, else costume 1. So play never wears a costume that is not owned.
  static double ownedCostume(const shell::MainTimeline& hub, const shell::PlayerRecord& record);
  // The costume after `costume` in the direction `step` (-1, +1), wrapping within 1..7.
  static double browsed(double costume, double step);

 private:
  const rt::Child<shell::LinkButton>& socialButton(double network) const;
  void showCostume(shell::MainTimeline& hub, shell::PlayerRecord& record);
  void buy(shell::MainTimeline& hub, shell::PlayerRecord& record, double costume);
  void browse(shell::MainTimeline& hub, double step);
  void play(shell::MainTimeline& hub, rt::MovieClip& menu);
  // The effect of a new costume: the preview nudged 50 to the right.
  void wearNew(shell::MainTimeline& hub);
};

}  // namespace shop
