#pragma once

#include <optional>
#include <string>

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/Caption.h"

namespace shell {

// The base of the caption and icon clips (MainBt_2_4, MainBt_3_22, MainBt_7_62, MainBt_6_29):
// its owner writes allVars, the clip shows them again every frame (prog) and rests on its
// frame 2. Off the stage prog drops allVars and removes itself (the stage guard).
class LabelClip : public kit::Clip {
 public:
  std::optional<LabelVars> allVars;
  rt::Child<rt::MovieClip> boxx1{this, "boxx1"};  // the caption holder

  // allVars for an owner; null ends the owner's call.
  LabelVars& vars();
  // The caption last shown; empty while it shows an icon or nothing yet.
  const std::string& shownCaption() const;
  // The width of the caption last shown, as drawn, in the units of the label's parent; 0 while
  // it shows an icon or nothing yet.
  double captionWidth() const;

  void frame1();
  void frame2();
  void prog();

 protected:
  // iconFrame: the holder's frame that shows icons; upperCase: the default of allVars.
  LabelClip(double iconFrame, double upperCase);

 private:
  double iconFrame_;
  double upperCase_;
  CaptionMemo caption_;
};

}  // namespace shell
