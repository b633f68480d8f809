// Section 2 of the fight frame: the achievements' tests and banner (running frames only).
#include "fight/FightHub.h"
#include "fight/overlay/AchievementRule.h"
#include "fight/overlay/Symbol25_295.h"
#include "shell/PlayerRecord.h"
#include "shell/menus/LabelClip.h"
#include "shell/sound/muzsfx.h"

namespace fight {

namespace {

AchievementFacts factsOf(const FightHub& hub, const shell::PlayerRecord& record) {
  return {hub.lvl,
          hub.act,
          hub.wp,
          hub.costume,
          record.get(shell::key::objectsBroken),
          record.get(shell::key::dif)};
}

}  // namespace

// The first 150 running frames test nothing. Then the lowest achievement not yet earned whose
// condition holds starts the banner, when the banner is idle (frame 1); the others wait for it
// to wrap. Earned is a flag of 2: a record that lacks the flag or holds one the game cannot use
// can still earn it. The announcement is all or nothing: every clip, label, text and the sound
// holder is found before anything is written, so a missing one ends the frame with `achivGo`
// kept and nothing announced, recorded or heard; the next running frame tries again.
void FightHub::achievementsSection() {
  if (achivTimer > 0) {
    achivTimer -= 1;
  } else {
    shell::PlayerRecord userRecord = record();
    AchievementFacts facts = factsOf(*this, userRecord);
    for (int n = 1; n <= kAchievements; ++n) {
      if (!userRecord.isSet(shell::key::ac_n(n)) && achievementCondition(n, facts) &&
          interr->achivs->currentFrame() == 1) {
        interr->achivs->gotoAndPlay(2);
        achivGo = n;
      }
    }
  }
  if (achivGo == 0) return;

  Symbol25_295& banner = *interr->achivs;
  rt::MovieClip& icon = *banner.boxx->child<rt::MovieClip>("boxx");
  shell::LabelVars& caption = banner.boxx2->child<shell::LabelClip>("title1")->vars();
  const std::string& title = text(20 + achivGo);
  shell::PlayerRecord userRecord = record();
  shell::Sfx_Mc_302& effects = *sounds().sfx;

  icon.gotoAndStop(achivGo);
  caption.txx = title;
  caption.textSize = 6;
  caption.upperCase = 2;
  userRecord.set(shell::key::ac_n(achivGo), 2);
  fromAchivDone = achivGo;
  achivGo = 0;
  effects.gotoAndPlay(118);  // effect 118
}

}  // namespace fight
