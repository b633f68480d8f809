/*
 * Checks the game's start-up through the test harness: what frame 1 sets with and without
 * advertising, how the analytics tracker is built and how its failures are survived, which members
 * stay unset until the main menu, the text table from frame 3 on, and the logo that holds the main
 * timeline on frame 19. Each test builds its own GameHarness and calls start(), then advances
 * ticks with step. It reads hub members and the harness's recorders: trace and warning lines,
 * advertising requests, vibrations and sounds. Options, gameSettings and the shared object are
 * written before start(), because frame 1 reads them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Number.h"
#include "runtime/core/ScriptAbort.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/storage/SharedObject.h"
#include "shell/VornakMc_2_12.h"
#include "tests/support/game/GameHarness.h"

namespace {

using Kind = rt::DeviceRequest::Kind;

// The exact trace line frame 1 writes when advertising is unsupported; the first test counts it,
// so a line written twice fails as well as a missing one.
const std::string kAdsLine = "Ads won't work on this platform!";

// Counts whole-line matches only; each comparison adds 0 or 1.
int count(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const auto& l : lines) n += l == line;
  return n;
}

std::shared_ptr<shell::VornakMc_2_12> logo(zt::GameHarness& game) {
  return game.hub().child<shell::VornakMc_2_12>("logo");
}

// Everything frame 1 sets is set whether advertising works or not; only the advertising set-up
// and its log line differ.
TEST(StartUp, FrameOneSetsTheSameWithOrWithoutAdvertising) {
  // Runs one body for both branches, so every expectation after the advertising block must hold
  // either way; SCOPED_TRACE tells the branches apart in a failure.
  for (bool supported : {true, false}) {
    SCOPED_TRACE(supported ? "advertising supported" : "advertising unsupported");
    zt::GameOptions options;
    options.advertisingSupported = supported;
    zt::GameHarness game(options);
    auto& hub = game.start();

    EXPECT_EQ(count(game.traceLines(), kAdsLine), supported ? 0 : 1);
    // With support there is exactly one initialise request, carried out, with the unit id from
    // gameSettings; without support there is none.
    auto inits = game.advertising().requests(Kind::initialise);
    if (supported) {
      ASSERT_EQ(inits.size(), 1u);
      EXPECT_TRUE(inits[0].carriedOut);
      EXPECT_EQ(inits[0].unitId, shell::gameSettings().advertisingUnit);
    } else {
      EXPECT_TRUE(inits.empty());
    }

    EXPECT_EQ(hub.version, "v 1.0.2");
    EXPECT_EQ(hub.mobileAppOn, 2);
    EXPECT_EQ(hub.st_qual, 1);
    EXPECT_EQ(hub.st_volum, 100);
    EXPECT_EQ(hub.mobile, 2);
    EXPECT_EQ(hub.android, 1);
    EXPECT_EQ(hub.noSfx, 1);
    EXPECT_EQ(hub.noMuz, 1);
    EXPECT_EQ(hub.langue, 1);
    ASSERT_TRUE(hub.user);
    EXPECT_EQ(hub.user->name(), "Zindrel_001");
    EXPECT_EQ(game.player().stage()->quality(), "high");
    EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 1);
    EXPECT_EQ(rt::SoundMixer::soundTransform().pan, 0);
    EXPECT_EQ(hub.vibrateTimer, 50);
    EXPECT_EQ(hub.vibrationOn, 1);
    EXPECT_EQ(hub.vibrationSupported, 1);

    // Frame 1 builds the tracker with the account from gameSettings, mode "AS3" and no debug
    // panel, and it records one page view, "/GameLoaded".
    ASSERT_NE(game.tracker(), nullptr);
    EXPECT_EQ(game.tracker()->account(), shell::gameSettings().analyticsAccount);
    EXPECT_EQ(game.tracker()->mode(), "AS3");
    EXPECT_FALSE(game.tracker()->visualDebug());
    EXPECT_EQ(game.tracker()->pageViews, std::vector<std::string>{"/GameLoaded"});
  }
}

// The developer's setting (--analytics-debug) asks the start-up tracker for the debug panel.
TEST(StartUp, TheAnalyticsDebugSettingReachesTheStartUpTracker) {
  zt::GameHarness game;
  // Written after the harness is built but before start(), because the tracker is built during
  // start-up.
  shell::gameSettings().analyticsVisualDebug = true;
  game.start();
  ASSERT_NE(game.tracker(), nullptr);
  EXPECT_TRUE(game.tracker()->visualDebug());
}

// Analytics never stops the start-up: without a tracker factory, or with one that throws, one
// line is logged and the rest of frame 1 runs.
TEST(StartUp, AnalyticsThatCannotBeBuiltDoesNotStopFrameOne) {
  // Each case pairs a tracker factory with the text that the single warning must contain.
  struct Case {
    const char* name;
    shell::GameSettings::TrackerFactory factory;
    const char* logged;
  };
  std::vector<Case> cases = {
      {"no factory", nullptr, "analytics is not available"},
      {"factory throws",
       [](rt::DisplayObject&, const std::string&, const std::string&, bool)
           -> std::shared_ptr<wa::AnalyticsTracker> { throw std::runtime_error("no network"); },
       "analytics tracker could not be built: no network"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zt::GameOptions options;
    options.trackerFactory = c.factory;
    zt::GameHarness game(options);
    auto& hub = game.start();
    // The hub keeps no tracker and exactly one warning is logged; the members set later in frame 1
    // (version, vibrationSupported, user) prove the frame ran to its end.
    EXPECT_EQ(hub.tracker, nullptr);
    auto warnings = game.warningLines();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];
    EXPECT_EQ(hub.version, "v 1.0.2");
    EXPECT_EQ(hub.vibrationSupported, 1);
    EXPECT_TRUE(hub.user);
  }
}

TEST(StartUp, FlowMembersStayUnsetBeforeTheMainMenu) {
  zt::GameHarness game;
  auto& hub = game.start();
  // Frame 19 is where the main timeline rests until the logo ends, so these members are checked
  // just before the main menu.
  ASSERT_TRUE(game.stepToFrame(19));
  // Unset numeric members hold NaN, checked with isNaN because NaN never compares equal to itself.
  for (double member : {hub.gotoPlace,     hub.loadingGameplay_timer,
                        hub.pressed,       hub.music,
                        hub.lvl,           hub.costume,
                        hub.emotion,       hub.enemyWeapon,
                        hub.energy,        hub.shotsGiven,
                        hub.fromWin,       hub.fromNewGame,
                        hub.fromAchivDone, hub.fromLoose,
                        hub.mobileAdType,  hub.rabate,
                        hub.costMulti,     hub.product,
                        hub.costWp(1),     hub.costCostume(10)})
    EXPECT_TRUE(rt::isNaN(member));
  EXPECT_FALSE(hub.userVars);
  EXPECT_FALSE(hub.allVars);
  EXPECT_FALSE(hub.ourAdVars);
  EXPECT_FALSE(hub.muzsfx);
}

// The texts answer from frame 3 on, in the language asked; outside the table there is no text.
TEST(StartUp, TextsAnswerFromFrameThree) {
  zt::GameHarness game;
  auto& hub = game.start();
  // On frame 1 a text lookup ends the script with ScriptAbort; two steps reach frame 3, where the
  // table answers.
  EXPECT_THROW(hub.txx(1, 4), rt::ScriptAbort);
  game.step(2);
  ASSERT_EQ(hub.currentFrame(), 3);
  EXPECT_EQ(hub.txx(1, 4), "Language");
  EXPECT_EQ(hub.txx(4, 4), "Sprache");
  // text(4) gives the same entry as txx(1, 4) because frame 1 set langue to 1.
  EXPECT_EQ(hub.text(4), "Language");
  EXPECT_EQ(hub.txx(1, 112), "This will give you an energy boost. ");
  // An entry may be empty; txx(7, 58) returns "" instead of aborting.
  EXPECT_EQ(hub.txx(7, 58), "");
  // Languages 0 and 12, entries 0 and 141, NaN and 1.5 all abort, bounding the table on both sides
  // and refusing values that are not whole numbers.
  for (auto [langue, n] : std::vector<std::pair<double, double>>{
           {0, 1}, {12, 1}, {1, 0}, {1, 141}, {rt::NaN, 1}, {1.5, 1}})
    EXPECT_THROW(hub.txx(langue, n), rt::ScriptAbort) << langue << " " << n;
}

// The logo: hidden and centred first, shown at its frame 49 with a 1500 ms vibration; the main
// timeline rests on frame 19 until the logo's frame 258 lets it play into frame 20.
TEST(StartUp, LogoPlaysThroughAndLetsTheMainTimelineGoOn) {
  zt::GameHarness game;
  // Stored before start() so frame 1 loads vibrationOn 2 from the shared object into the hub.
  rt::SharedObject::getLocal("Zindrel_001")->data()->set("vibrationOn", 2);
  auto& hub = game.start();
  auto intro = logo(game);
  EXPECT_FALSE(intro->visible());
  EXPECT_EQ(intro->x(), 400);
  EXPECT_EQ(intro->y(), 240);
  EXPECT_EQ(hub.vibrationOn, 2);

  // After 47 steps the logo is on its frame 48, still hidden and with no vibration; the next step
  // reaches frame 49.
  game.step(47);
  EXPECT_EQ(intro->currentFrame(), 48);
  EXPECT_FALSE(intro->visible());
  EXPECT_TRUE(game.vibration().vibrations().empty());
  game.step();
  EXPECT_TRUE(intro->visible());
  // Frame 49 vibrates once for 1500 ms and raises vibrateTimer from 50 to 1500 and
  // vibrationSupported to 2.
  EXPECT_EQ(game.vibration().vibrations(), std::vector<double>{1500});
  EXPECT_EQ(hub.vibrationSupported, 2);
  EXPECT_EQ(hub.vibrateTimer, 1500);

  // 208 steps take the logo from frame 49 to frame 257 (49 + 208), with the main timeline still on
  // 19.
  game.step(256 - 48);
  EXPECT_EQ(intro->currentFrame(), 257);
  EXPECT_EQ(hub.currentFrame(), 19);
  // Frame 258 stops the logo, but the main timeline moves to frame 20, with gotoPlace 1, only on
  // the tick after.
  game.step();
  EXPECT_EQ(intro->currentFrame(), 258);
  EXPECT_FALSE(intro->isPlaying());
  EXPECT_EQ(hub.currentFrame(), 19);
  game.step();
  EXPECT_EQ(hub.currentFrame(), 20);
  EXPECT_EQ(hub.gotoPlace, 1);
}

// A tap on the shown logo stops every sound and the main timeline enters frame 20 in the tick
// that delivers the tap; while the logo is hidden a tap does nothing.
TEST(StartUp, TapOnTheShownLogoSkipsIt) {
  zt::GameHarness game;
  auto& hub = game.start();
  auto intro = logo(game);
  // After 20 steps the logo is hidden (it shows from frame 49), so a tap on its centre at 400, 240
  // leaves the timeline on frame 19.
  game.step(20);
  game.tapAt(400, 240);
  game.step();
  EXPECT_EQ(hub.currentFrame(), 19);

  // The logo is now on frame 82 (1 + 20 + 1 + 60), shown, with only the jingle playing.
  game.step(60);
  ASSERT_TRUE(intro->visible());
  ASSERT_EQ(game.sounds().playing(), std::vector<std::string>{"logo_jingle"});
  game.tapOn(*intro->bt);
  game.step();
  // The jingle's stopTick equals the current tick and ended is false: the tap stopped it before it
  // played out, and frame 20 was reached in that same tick.
  const auto& jingle = game.sounds().records().front();
  EXPECT_EQ(jingle.sound.id, "logo_jingle");
  EXPECT_EQ(jingle.stopTick, game.player().tickCount());
  EXPECT_FALSE(jingle.ended);
  EXPECT_EQ(hub.currentFrame(), 20);
  EXPECT_EQ(hub.gotoPlace, 1);
}

}  // namespace
