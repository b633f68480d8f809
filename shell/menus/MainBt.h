#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/SimpleButton.h"
#include "runtime/events/Event.h"
#include "runtime/net/URLRequest.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/menus/Caption.h"

namespace shell {

// A caption or icon clip: its owner writes allVars, the clip shows them again every frame
// (prog) and rests on its frame 2. Off the stage prog drops allVars and removes itself.
class LabelClip : public rt::MovieClip {
 public:
  std::optional<LabelVars> allVars;
  std::shared_ptr<rt::MovieClip> boxx1;  // the caption holder

  // allVars for an owner; null ends the owner's call.
  LabelVars& vars();

  void frame1();
  void frame2();
  void prog();

 protected:
  // iconFrame: the holder's frame that shows icons; upperCase: the default of allVars.
  LabelClip(double iconFrame, double upperCase);

 private:
  double iconFrame_;
  double upperCase_;
  std::string lastInvalid_;
};

class MainBt_2_4 : public LabelClip {
 public:
  MainBt_2_4() : LabelClip(21, 2) {}
};
class MainBt_3_22 : public LabelClip {
 public:
  MainBt_3_22() : LabelClip(21, 2) {}
};
class MainBt_7_62 : public LabelClip {
 public:
  MainBt_7_62() : LabelClip(21, 2) {}
};
// The label that keeps the caption's case unless its owner asks for capitals.
class MainBt_6_29 : public LabelClip {
 public:
  MainBt_6_29() : LabelClip(11, 1) {}
};

// A push button with a caption or icon: frame 2 idle, 3 highlighted, 4 and above disabled. A
// click sets act 2 (the owner polls it), opens url when dalink is 2 and plays effect 114.
class LinkButton : public rt::MovieClip {
 public:
  // The address a button holds until its owner gives it a link.
  static inline const std::string kPlaceholderUrl = "https://vornak.invalid/";

  std::optional<ButtonVars> allVars;
  std::shared_ptr<rt::MovieClip> boxx1;
  std::shared_ptr<rt::SimpleButton> bt;
  std::shared_ptr<rt::MovieClip> cadre;
  rt::URLRequest url;

  ButtonVars& vars();

  void frame1();
  void frame2();
  void prog();
  void clicked(rt::Event& event);
  void rollover(rt::Event& event);
  void rollout(rt::Event& event);

 protected:
  LinkButton();

 private:
  std::string lastInvalid_;
};

class MainBt_1_8 : public LinkButton {};
class MainBt_4_24 : public LinkButton {};

}  // namespace shell
