#pragma once

#include <optional>
#include <string>

#include "kit/Clip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/events/Event.h"
#include "runtime/net/URLRequest.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/Caption.h"

namespace shell {

// The base of the push buttons with a caption or icon (MainBt_1_8, MainBt_4_24): frame 2 idle,
// 3 highlighted, 4 and above disabled. A click sets act 2 (the owner polls it with
// kit::clicked), opens url when dalink is 2 and plays effect 114.
class LinkButton : public kit::Clip {
 public:
  // The address a button holds until its owner gives it a link.
  static inline const std::string kPlaceholderUrl = "https://vornak.invalid/";

  std::optional<ButtonVars> allVars;
  rt::Child<rt::MovieClip> boxx1{this, "boxx1"};
  rt::Child<rt::SimpleButton> bt{this, "bt"};
  rt::Child<rt::MovieClip> cadre{this, "cadre"};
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
  CaptionMemo caption_;
};

}  // namespace shell
