#pragma once

#include "kit/Box.h"
#include "kit/Countdown.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/MainTimeline.h"
#include "shell/PlayerRecord.h"

namespace shop {

// The timed payout of the reward boxes (the trailer, the achievement share and the follow-us
// boxes): the box offers its reward (stade 1); the tap that earns it hides the box and starts a
// countdown of kRewardFrames (stade 2); on the frame after the countdown the box is marked paid
// (stade 3), then the coins go to the record and the sub menu returns to its home page (page 2),
// all in that frame. The box is marked paid before it pays, so a reward is paid once per opening
// of the box whatever fails after the payment.
inline constexpr double kRewardFrames = 150;

// The reward part of a box's allVars (a box's Vars derives from it).
struct RewardVars {
  double stade = 1;  // 1 offered, 2 earned and counting down (the box hidden), 3 paid
  double timer = kRewardFrames;
};

// A kit::Box with the timed payout. Self's Vars derives from RewardVars; its prog starts with
// `if (!shown()) return;` and calls `payWhenDue(coins, *menu)` once a frame.
template <class Self>
class RewardBox : public kit::Box<Self> {
 protected:
  using Base = kit::Box<Self>;

  // prog's start (kit::Box::shown): off the stage false; on it the box shows while it offers the
  // reward and stays hidden once the reward is earned.
  bool shown() {
    if (!Base::shown()) return false;
    if (this->vars().stade >= 2) this->setVisible(false);
    return true;
  }

  // The tap that earns the reward: the countdown runs from the next frame, the box hides.
  void earn() {
    this->vars().stade = 2;
    this->setVisible(false);
  }

  // One frame of the countdown of an earned reward. When it has run out: the box is paid, the
  // record's coins grow by `coins` and `menu` goes to the home page. Answers whether it paid.
  bool payWhenDue(double coins, rt::MovieClip& menu) {
    auto& vars = this->vars();
    if (vars.stade != 2 || !kit::countdown(vars.timer)) return false;
    vars.stade = 3;
    shell::PlayerRecord record = shell::hub(*this)->record();
    record.set(shell::key::coins, record.number(shell::key::coins) + coins);
    menu.gotoAndStop(2);
    return true;
  }
};

}  // namespace shop
