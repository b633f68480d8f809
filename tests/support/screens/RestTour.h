#pragma once

// A screen at rest draws the same from frame to frame: once what it plays on entry is over (a
// box sliding in, coins counting), a state clip that plays through its frames or a light that
// blinks at the frame rate is a fault that no single picture shows. The tour's screens are
// watched for a window longer than any timeline of the movie, so a clip that plays shows a
// second picture within it however long it holds each one; the clips that move by design are
// listed here, each with why.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Stage.h"
#include "shell/MainTimeline.h"
#include "tests/support/game/GameHarness.h"
#include "tests/support/screens/StagePicture.h"
#include "tests/support/screens/Tour.h"

namespace zt::screens {

// Screens of the tour where the whole screen plays by design, so none of it rests.
bool playsByDesign(std::string_view screen);

// Which page of the game a screen is: its place and the frames of the clips that hold the pages.
// A screen that moves on by itself (an item's notice closing, the daily gift leaving for the
// home page, hint 2 closing) has ended there.
std::vector<int> pageOf(shell::MainTimeline& hub);

// A hash of what the stage draws without the clips that move by design. The hash reads what is
// visible, so they are hidden for it and shown again however it ends: nothing runs in between,
// and visibility is a flag that nothing is told of.
std::uint64_t stillHash(rt::Stage& stage);

// Tours every screen as the text tour does and looks at each one at rest. A fight rests when it
// is frozen: the tour's fight screens are looked at on the pause page that a lifted finger
// brings.
class RestTour : public Tour {
 public:
  RestTour() : Tour(1) {}

  void look(GameHarness& game, const std::string& screen) override;

  // Steps the screen until it rests, then watches it; `page` tells when the screen has moved on.
  void watch(rt::Stage& stage, const std::function<void()>& step,
             const std::function<std::vector<int>()>& page, const std::string& screen);

 private:
  // Frames a screen may take to come to rest: the longest is the daily gift's, whose wheel
  // slows down, shows the prize and leaves for the home page, whose coin counter then counts the
  // prize (the last coins of a count come slowly, 5 % of the gap a frame).
  static constexpr int kSettleFrames = 480;
  // Frames that drew the same, after which a screen is taken to be at rest (a count's last coins
  // change the number only every few frames).
  static constexpr int kStillFrames = 10;
  // Frames watched at rest: five seconds, longer than the longest timeline of the movie (290).
  static constexpr int kWatchFrames = 300;
  // Objects named in the fault of a screen that changes.
  static constexpr int kNamed = 8;
  StagePicture painter_;
};

}  // namespace zt::screens
