#pragma once

#include <array>
#include <memory>
#include <optional>

#include "runtime/timeline/MovieClip.h"
#include "shell/menus/MainBt.h"

namespace shell {

// The options box: music and effects switches, graphics quality, language, vibration switch and
// a way back. It sits on page 3 of every menu clip that holds it and moves its own parent: back
// to page 2, the language box on page 4.
class MenuBox_1copy_21 : public rt::MovieClip {
 public:
  struct Vars {};

  MenuBox_1copy_21();

  std::optional<Vars> allVars;
  std::shared_ptr<LabelClip> title1, title2, title3, title4, title5;
  // mc1 music, mc2 effects, mc3..mc6 quality Auto, Low, Medium, High, mc7 language, mc8 back,
  // mc9 vibration.
  std::shared_ptr<LinkButton> mc1, mc2, mc3, mc4, mc5, mc6, mc7, mc8, mc9;
  std::shared_ptr<rt::MovieClip> checkqual;  // frame st_qual + 1 marks the quality chosen

  void frame1();
  void frame2();
  void prog();
};

// The vibration prompt: the vibration switch and a play button that starts a fight. It shows
// itself as soon as it is configured.
class MenuBox_6copy13_121 : public rt::MovieClip {
 public:
  struct Vars {};

  MenuBox_6copy13_121();

  std::optional<Vars> allVars;
  std::shared_ptr<LabelClip> title1;
  std::shared_ptr<LinkButton> mc1, mc2;  // play, vibration

  void frame1();
  void frame2();
  void prog();
};

}  // namespace shell
