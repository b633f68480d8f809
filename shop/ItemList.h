#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/es/Text.h"
#include "runtime/timeline/Child.h"
#include "shell/MainTimeline.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"
#include "shell/menus/Symbol40_106.h"
#include "shop/Items.h"

namespace shop {

// The layout and the per-frame pass that the two item lists share (the shop's
// Symbol39copy2_105, the fight's Symbol39_277): a title, a way back `mc1` to their parent's
// frame 2, and one slot per item, `wp_1`..`wp_6`, showing the item's picture (frame n) and what
// the player holds of it (the record's lives for item 1, its stock wp_n for the others).
//   frame 1  hidden;
//   frame 2  title text 65 in style 4, the back icon 7, allVars, stopped, prog added;
//   prog     every frame, for ii = 1..6: the slot's picture and count, then Self's
//            `showSlot(slot, record, ii)` (its frame, its visibility) and, when the slot was
//            tapped, Self's `choose(hub, record, parent, ii)`; then the way back.
// The counts are the record's of that frame, so a purchase or a use shows at once.
template <class Self>
class ItemList : public kit::Box<Self> {
 public:
  struct Vars {
    double ii = rt::NaN;  // the slot the pass is at
  };

  std::optional<Vars> allVars;
  rt::Child<shell::LabelClip> title1{this, "title1"};
  rt::Child<shell::LinkButton> mc1{this, "mc1"};
  rt::Children<shell::Symbol40_106, 6> wp{this, "wp_"};

  void frame2() {
    auto main = shell::hub(*this);
    this->open();
    mc1->vars().iconn = 7;
    kit::caption(title1, main->text(65), 4);
  }

  void prog() {
    if (!this->shown()) return;
    auto main = shell::hub(*this);
    auto menu = this->menu();
    shell::PlayerRecord record = main->record();
    Vars& v = this->vars();
    for (v.ii = kFirstItem; v.ii <= kLastItem; v.ii += 1) {
      double ii = v.ii;
      shell::Symbol40_106& slot = *wp[static_cast<std::size_t>(ii) - 1];
      slot.boxx->gotoAndStop(ii);
      auto count = slot.boxx2->template child<shell::LabelClip>("title1");
      kit::caption(count->vars(), rt::es::numberToString(countOf(record, heldKey(ii))));
      self().showSlot(slot, record, ii);
      if (kit::clicked(slot)) self().choose(*main, record, *menu, ii);
    }
    if (kit::clicked(mc1)) menu->gotoAndStop(2);
  }

 protected:
  ItemList() { this->frameScript(2, &ItemList::frame2); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace shop
