#pragma once

#include <optional>
#include <string>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shell {

// The level box (sub-menu page 9): the level just played, the lives and the levels after it,
// the walkthrough link; play goes on to the results (after a win), "Game Over" (no lives left)
// or the home page.
class MenuBox_6copy4_80 : public kit::Box<MenuBox_6copy4_80> {
 public:
  struct Vars {
    double blinkStade = rt::NaN;  // 1 hidden, 2 shown
    double blinkTimer_st = rt::NaN;
    double blinkTimer = rt::NaN;
  };

  MenuBox_6copy4_80();

  std::optional<Vars> allVars;
  rt::Child<LabelClip> title1{this, "title1"};  // the level
  rt::Child<LabelClip> title2{this, "title2"};  // title2..title4: the game's title
  rt::Child<LabelClip> title3{this, "title3"};
  rt::Child<LabelClip> title4{this, "title4"};
  rt::Child<LabelClip> title5{this, "title5"};          // lives
  rt::Child<LabelClip> title6{this, "title6"};          // levels left
  rt::Child<LinkButton> mc1{this, "mc1"};               // walkthrough
  rt::Child<LinkButton> mc2{this, "mc2"};               // play
  rt::Child<rt::MovieClip> plaster1{this, "plaster1"};  // picture of the lives
  rt::Child<rt::MovieClip> plaster2{this, "plaster2"};  // picture of the levels left

  // What joins the two halves of the game's title.
  static constexpr const char* kTitleJoin = ":";

  void frame2();
  void prog();

 private:
  // The title's halves hug its join, one on each side in reading order, so the row stands
  // centred on the join: it is moved by half the difference of the halves' widths, which
  // centres the phrase as a whole. Measured again only when what the widths depend on changed.
  void centreTitle(double langue);

  // What the halves' widths were last measured for.
  struct TitleMeasure {
    std::string first, second;
    double langue = 0;
    double scaleX = 0, scaleY = 0;
    bool operator==(const TitleMeasure&) const = default;
  };
  std::optional<TitleMeasure> titleMeasured_;
  double titleShift_ = 0;  // how far the row stands from where the movie placed it
};

}  // namespace shell
