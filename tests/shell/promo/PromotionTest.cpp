// The house promotion against a loopback promotion server: the period, the file names, the
// panel's layout, its buttons, the store link's check, the page view and missing answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/WATracker.h"
#include "runtime/device/DeviceStandIns.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/NetSettings.h"
#include "shell/menus/MenuBox_6copy5_79.h"
#include "shell/promo/AppPromotion_1_124.h"
#include "tests/analytics/Collector.h"
#include "tests/runtime/net/NetTestSupport.h"
#include "tests/shell/menus/FlowTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/game/GameHarness.h"

namespace {

using Kind = rt::DeviceRequest::Kind;
using shell::AppPromotion_1_124;

const std::string kFolder = "/prod/appPromotion/";

// A tracker the factory built, with what it was built with.
struct BuiltTracker {
  std::string account;
  std::string mode;
  std::shared_ptr<zt::RecordingTracker> tracker;
};

// The game with a loopback promotion server and a factory that records every tracker built.
struct PromoGame {
  explicit PromoGame(zt::LoopbackServer& server) : PromoGame(server, options()) {}
  PromoGame(zt::LoopbackServer& server, zt::GameOptions o) : game(std::move(o)) {
    shell::gameSettings().promotionServer = server.url("");
  }

  zt::GameOptions options() {
    zt::GameOptions o;
    o.trackerFactory = [this](rt::DisplayObject&, const std::string& account,
                              const std::string& mode, bool) {
      auto t = std::make_shared<zt::RecordingTracker>();
      built.push_back({account, mode, t});
      return t;
    };
    return o;
  }

  // Steps (waiting a little for the network) until `done` holds.
  bool waitFor(const std::function<bool()>& done, int maxTicks = 5000) {
    for (int i = 0; i < maxTicks; ++i) {
      if (done()) return true;
      game.step();
      usleep(1000);
    }
    return done();
  }

  // Main menu until both promotion files answered, then the sub menu.
  shell::MainTimeline& toSubMenu(bool waitForFiles = true) {
    auto& hub = game.startAtMainMenu();
    if (waitForFiles) {
      EXPECT_TRUE(waitFor([&] {
        return !hub.ourAdVars->get("appPromotionRatio").isUndefined() &&
               !hub.ourAdVars->get("appPromotionGameId").isUndefined();
      }));
    }
    game.script([&] { hub.gotoSubMenu(); });
    game.step(2);
    return hub;
  }

  AppPromotion_1_124& panel() {
    auto p = std::dynamic_pointer_cast<AppPromotion_1_124>(game.hub().appPromotion_Box.shared());
    if (!p) throw std::runtime_error("appPromotion_Box is not the promotion panel");
    return *p;
  }

  // Arms one advertisement decision and takes it: 'p' the panel, 'i' an interstitial.
  char decide() {
    game.advertising().clear();
    game.hub().ourAdVars->set("checkUp", 2);
    game.step();
    bool interstitial = !game.advertising().requests(Kind::loadInterstitial).empty();
    bool panelStarted = panel().currentFrame() == 2;
    EXPECT_NE(interstitial, panelStarted);
    return panelStarted ? 'p' : 'i';
  }

  bool shown() {
    return waitFor([&] { return panel().currentFrame() == 4; }) && panel().visible();
  }

  std::size_t pageViews() const {
    std::size_t n = 0;
    for (const auto& b : built)
      for (const auto& page : b.tracker->pageViews) n += page == "/AdLoaded";
    return n;
  }

  std::vector<BuiltTracker> built;
  zt::GameHarness game;
};

// Serves the promotion files under the folder; an empty link or a picture width of 0 leaves
// that file to the test.
void serveFiles(zt::LoopbackServer& server, const std::string& ratio, const std::string& gameId,
                const std::string& stem = "", const std::string& target = "ios",
                const std::string& link = "https://store.example.test/zindrel", int pictureW = 1600,
                int pictureH = 600) {
  server.serve(kFolder + "ad_ratio.txt", ratio);
  server.serve(kFolder + "ad_gameId.txt", gameId);
  if (!link.empty()) server.serve(kFolder + "ad" + stem + "_url_" + target + ".txt", link);
  if (pictureW > 0)
    server.serve(kFolder + "ad" + stem + ".jpg", zt::encodePicture(pictureW, pictureH, true),
                 "image/jpeg");
}

// The period from the server picks every N-th decision for the panel; each showing fetches the
// link and picture again and reports one page view through the run's single promotion tracker.
// A plain start: no promotion server, so no file is asked for and nothing is logged.
TEST(Promotion, WithoutAServerNothingIsFetched) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  game.step(30);
  EXPECT_EQ(rt::net::HttpClient::current().startedCount(), 0u);
  EXPECT_TRUE(hub.ourAdVars->get("appPromotionRatio").isUndefined());
  EXPECT_TRUE(game.log().lines(rt::LogLevel::warning).empty());
}

TEST(Promotion, ThePeriodShowsThePanelEveryNthDecision) {
  struct Case {
    const char* period;
    std::string decisions;
  };
  const std::vector<Case> cases = {
      {"3", "iipiip"}, {"1\n", "ppp"}, {"0", "pp"}, {"", "pp"}, {"three", "iii"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("period \"") + c.period + "\"");
    zt::LoopbackServer server;
    serveFiles(server, c.period, "7");
    PromoGame promo(server);
    auto& hub = promo.toSubMenu();
    EXPECT_TRUE(hub.ourAdVars->get("appPromotionRatio_st").strictEquals(c.period));
    std::string seen;
    std::size_t panels = 0;
    for (std::size_t i = 0; i < c.decisions.size(); ++i) {
      char d = promo.decide();
      seen += d;
      if (d == 'p') {
        ++panels;
        ASSERT_TRUE(promo.shown());
        EXPECT_EQ(promo.pageViews(), panels);
        promo.game.tapAt(55, 55);  // close
        promo.game.step();
        EXPECT_EQ(promo.panel().currentFrame(), 1);
        EXPECT_FALSE(promo.panel().visible());
      }
    }
    EXPECT_EQ(seen, c.decisions);
    EXPECT_EQ(server.requestCount(kFolder + "ad_url_ios.txt"), panels);
    EXPECT_EQ(server.requestCount(kFolder + "ad.jpg"), panels);
    // The start-up's tracker and at most one promotion tracker.
    ASSERT_EQ(promo.built.size(), panels ? 2u : 1u);
    if (panels) {
      EXPECT_EQ(promo.built[1].account, shell::gameSettings().promotionAccount);
      EXPECT_EQ(promo.built[1].mode, "AS3");
      EXPECT_EQ(promo.built[1].tracker->pageViews, std::vector<std::string>(panels, "/AdLoaded"));
    }
    EXPECT_TRUE(rt::openedLinks().empty());
  }
}

// The promoted game's id picks the "Feature" files; the device picks the link file.
TEST(Promotion, FileNamesFollowTheGameIdAndTheDevice) {
  struct Case {
    const char* gameId;
    double mobile, android;
    std::string stem, target;
  };
  const std::vector<Case> cases = {
      {"15", 2, 1, "Feature", "ios"}, {" 15\r\n", 2, 1, "Feature", "ios"},
      {"7", 2, 1, "", "ios"},         {"15", 1, 1, "Feature", "desktop"},
      {"150", 2, 2, "", "android"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameId);
    zt::LoopbackServer server;
    serveFiles(server, "1", c.gameId, c.stem, c.target);
    PromoGame promo(server);
    auto& hub = promo.toSubMenu();
    hub.mobile = c.mobile;
    hub.android = c.android;
    EXPECT_EQ(promo.decide(), 'p');
    ASSERT_TRUE(promo.shown());
    EXPECT_EQ(promo.panel().featureAd, c.stem);
    EXPECT_EQ(promo.panel().allVars->linkTarget, c.target);
    EXPECT_EQ(server.requestCount(kFolder + "ad" + c.stem + "_url_" + c.target + ".txt"), 1u);
    EXPECT_EQ(server.requestCount(kFolder + "ad" + c.stem + ".jpg"), 1u);
  }
}

// The panel covers the stage; a wide picture is scaled into it and centred, a small one keeps
// its size.
TEST(Promotion, PanelLayoutAndPictureFit) {
  struct Case {
    int w, h;
    double shownW, shownH, x, y;
  };
  const std::vector<Case> cases = {
      {1600, 600, 800, 300, 0, 90}, {400, 960, 200, 480, 300, 0}, {400, 200, 400, 200, 200, 140}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    zt::LoopbackServer server;
    serveFiles(server, "1", "7", "", "ios", "https://store.example.test/", c.w, c.h);
    PromoGame promo(server);
    promo.toSubMenu();
    promo.decide();
    ASSERT_TRUE(promo.shown());
    auto& panel = promo.panel();
    EXPECT_EQ(panel.x(), 0);
    EXPECT_EQ(panel.y(), 0);
    EXPECT_DOUBLE_EQ(panel.bt2->width(), 800);
    EXPECT_DOUBLE_EQ(panel.bt2->height(), 480);
    EXPECT_DOUBLE_EQ(panel.backk->width(), 800);
    EXPECT_EQ(panel.bt1->x(), 30);
    EXPECT_EQ(panel.bt1->y(), 30);
    EXPECT_DOUBLE_EQ(panel.imageArea->width(), c.shownW);
    EXPECT_DOUBLE_EQ(panel.imageArea->height(), c.shownH);
    EXPECT_DOUBLE_EQ(panel.imageArea->x(), c.x);
    EXPECT_DOUBLE_EQ(panel.imageArea->y(), c.y);
    ASSERT_TRUE(panel.imageLoader->content());
    EXPECT_TRUE(panel.imageLoader->content()->smoothing());
  }
}

// The go button opens the trimmed store link only when it is a web address, and closes the
// panel either way; the close button opens nothing.
TEST(Promotion, GoOpensOnlyAWebLinkAndCloses) {
  struct Case {
    const char* link;
    std::string opened;  // empty: nothing opened
    bool go;
  };
  const std::vector<Case> cases = {
      {"  https://store.example.test/zindrel\r\n", "https://store.example.test/zindrel", true},
      {"http://store.example.test/z", "http://store.example.test/z", true},
      {"https://store.example.test/zindrel", "", false},
      {"file:///etc/passwd", "", true},
      {"javascript:alert(1)", "", true},
      {"", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.link) + (c.go ? " go" : " close"));
    zt::LoopbackServer server;
    serveFiles(server, "1", "7", "", "ios", "");
    server.serve(kFolder + "ad_url_ios.txt", c.link);
    PromoGame promo(server);
    promo.toSubMenu();
    promo.decide();
    ASSERT_TRUE(promo.shown());
    if (c.go) {
      promo.game.tapAt(400, 300);
    } else {
      promo.game.tapAt(55, 55);
    }
    promo.game.step();
    auto& panel = promo.panel();
    EXPECT_EQ(panel.currentFrame(), 1);
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(panel.y(), 1000);
    const auto& links = rt::openedLinks();
    if (c.opened.empty()) {
      EXPECT_TRUE(links.empty());
    } else {
      ASSERT_EQ(links.size(), 1u);
      EXPECT_EQ(links[0].url, c.opened);
      EXPECT_EQ(links[0].window, "_blank");
    }
    bool refusedLine = false;
    for (const auto& line : promo.game.warningLines())
      refusedLine |= line.find("not opened") != std::string::npos;
    EXPECT_EQ(refusedLine, c.go && c.opened.empty());
  }
}

// A server that never answers: without the period every decision asks for an interstitial; a
// stalled picture keeps the panel hidden, reports nothing, and the next decision starts afresh.
// A picture past the panel's pixel limit (it is shown fitted to the stage) is refused from its
// header, as one that never arrives.
TEST(Promotion, MissingAnswersShowNothingAndBreakNothing) {
  {
    SCOPED_TRACE("picture past the limit");
    zt::LoopbackServer server;
    serveFiles(server, "1", "7", "", "ios", "https://store.example.test/", 2000, 1000);
    PromoGame promo(server);
    promo.toSubMenu();
    EXPECT_EQ(promo.decide(), 'p');
    ASSERT_TRUE(promo.waitFor([&] { return promo.panel().currentFrame() == 3; }));
    EXPECT_TRUE(promo.waitFor([&] {
      return promo.game.log().contains("a picture of 2000 x 1000 pixels is past the limit");
    }));
    promo.game.step(60);
    EXPECT_EQ(promo.panel().currentFrame(), 3);
    EXPECT_FALSE(promo.panel().visible());
    EXPECT_EQ(promo.pageViews(), 0u);
  }
  {
    SCOPED_TRACE("period never arrives");
    zt::LoopbackServer server;
    server.stall(kFolder + "ad_ratio.txt");
    server.stall(kFolder + "ad_gameId.txt");
    PromoGame promo(server);
    promo.toSubMenu(false);
    EXPECT_EQ(promo.decide(), 'i');
    EXPECT_EQ(promo.decide(), 'i');
    EXPECT_EQ(promo.panel().currentFrame(), 1);
  }
  {
    SCOPED_TRACE("picture never arrives");
    zt::LoopbackServer server;
    serveFiles(server, "1", "7", "", "ios", "https://store.example.test/", 0);
    server.stall(kFolder + "ad.jpg");
    PromoGame promo(server);
    promo.toSubMenu();
    EXPECT_EQ(promo.decide(), 'p');
    ASSERT_TRUE(promo.waitFor([&] { return promo.panel().currentFrame() == 3; }));
    promo.game.step(120);
    EXPECT_EQ(promo.panel().currentFrame(), 3);
    EXPECT_FALSE(promo.panel().visible());
    EXPECT_EQ(promo.pageViews(), 0u);
    // The next decision starts the panel again with fresh loads.
    EXPECT_EQ(promo.decide(), 'p');
    EXPECT_TRUE(
        promo.waitFor([&] { return server.requestCount(kFolder + "ad_url_ios.txt") == 2; }));
    promo.game.step(60);
    EXPECT_FALSE(promo.panel().visible());
    EXPECT_EQ(promo.pageViews(), 0u);
    // The sub menu goes on: the place changes as usual.
    auto& hub = promo.game.hub();
    promo.game.script([&] { hub.gotoLoadingGameplay(); });
    promo.game.step(2);
    EXPECT_EQ(hub.gotoPlace, 3);
  }
}

// A decision taken while the panel still waits on frame 2 (both loads pending) starts the
// showing again instead of playing on to the shown frame without link or picture.
TEST(Promotion, ANewDecisionWhileBothLoadsWaitStartsAfresh) {
  zt::LoopbackServer server;
  serveFiles(server, "1", "7", "", "ios", "", 0);
  server.stall(kFolder + "ad_url_ios.txt");
  server.stall(kFolder + "ad.jpg");
  PromoGame promo(server);
  promo.toSubMenu();
  EXPECT_EQ(promo.decide(), 'p');
  promo.game.step(5);
  EXPECT_EQ(promo.decide(), 'p');
  EXPECT_TRUE(promo.waitFor([&] { return server.requestCount(kFolder + "ad.jpg") == 2; }));
  promo.game.step(30);
  EXPECT_EQ(promo.panel().currentFrame(), 2);
  EXPECT_FALSE(promo.panel().visible());
  EXPECT_EQ(promo.pageViews(), 0u);
}

// Answers that arrive after the panel left the stage change nothing.
TEST(Promotion, LateAnswersAfterThePanelLeftChangeNothing) {
  zt::LoopbackServer server;
  serveFiles(server, "1", "7", "", "ios", "https://store.example.test/", 0);
  std::atomic<bool> release{false};
  const std::string picture = zt::encodePicture(1600, 600, true);
  server.handle(kFolder + "ad.jpg", [&](const httplib::Request&, httplib::Response& res) {
    while (!release) usleep(1000);
    res.set_content(picture, "image/jpeg");
  });
  PromoGame promo(server);
  auto& hub = promo.toSubMenu();
  EXPECT_EQ(promo.decide(), 'p');
  auto panel = std::dynamic_pointer_cast<AppPromotion_1_124>(hub.appPromotion_Box.shared());
  ASSERT_TRUE(promo.waitFor([&] { return panel->currentFrame() == 3; }));
  promo.game.script([&] { hub.gotoLoadingGameplay(); });
  promo.game.step(2);
  EXPECT_FALSE(panel->stage());
  release = true;
  ASSERT_TRUE(promo.waitFor([&] { return panel->imageLoader->content() != nullptr; }));
  promo.game.step(5);
  EXPECT_EQ(panel->currentFrame(), 3);
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(panel->imageArea->numChildren(), 0);
  EXPECT_EQ(promo.pageViews(), 0u);
}

// Headless, won fights through the sub menu's "Level completed" box: with a period of 2 the
// first win gets an interstitial, the second the panel, whose go button opens the store link.
TEST(Promotion, AScriptedRunShowsThePanelOnTheSecondWonLevel) {
  zt::LoopbackServer server;
  std::atomic<bool> release{false};
  server.handle(kFolder + "ad_ratio.txt", [&](const httplib::Request&, httplib::Response& res) {
    while (!release) usleep(1000);
    res.set_content("2", "text/plain");
  });
  serveFiles(server, "", "15", "Feature");
  PromoGame promo(server);
  auto& game = promo.game;
  auto& hub = zt::startNewGame(game);
  // The period arrives after the main menu (and the loader with it) is gone.
  EXPECT_NE(hub.gotoPlace, 1);
  release = true;
  ASSERT_TRUE(
      promo.waitFor([&] { return !hub.ourAdVars->get("appPromotionRatio").isUndefined(); }));
  ASSERT_TRUE(
      promo.waitFor([&] { return !hub.ourAdVars->get("appPromotionGameId").isUndefined(); }));
  std::string seen;
  for (double level : {1.0, 2.0}) {
    game.script([&] {
      hub.userVars->set("lvl", level);
      hub.lvl = level;
      hub.gotoLoadingGameplay();
    });
    game.step(10);
    ASSERT_EQ(hub.gotoPlace, 3);
    game.script([&] {
      hub.fromWin = 2;
      hub.gotoSubMenu();
    });
    auto completed = zt::shownBox<shell::MenuBox_6copy5_79>(game, *hub.submenuu);
    ASSERT_TRUE(completed);
    game.advertising().clear();
    zt::tapButton(game, *completed->mc1);  // arms the decision
    game.step();
    seen += promo.panel().currentFrame() == 2 ? 'p' : 'i';
    EXPECT_EQ(game.advertising().requests(Kind::loadInterstitial).size(), seen.back() == 'i');
  }
  EXPECT_EQ(seen, "ip");
  ASSERT_TRUE(promo.shown());
  game.tapAt(400, 300);
  game.step();
  ASSERT_EQ(rt::openedLinks().size(), 1u);
  EXPECT_EQ(rt::openedLinks()[0].url, "https://store.example.test/zindrel");
  EXPECT_FALSE(promo.panel().visible());
}

// The panel's page view through the real tracker reaches a loopback collector once per
// showing, under the promotion's account, from one tracker for the whole run.
TEST(Promotion, AdLoadedReachesTheCollectorOncePerShowing) {
  wat::Collector collector;
  zt::LoopbackServer server;
  serveFiles(server, "1", "7");
  zt::GameOptions options;
  options.analyticsUrl = collector.url();
  PromoGame promo(server, options);
  shell::gameSettings().promotionAccount = "UA-00000000-7";
  promo.toSubMenu();
  auto adLoaded = [&] {
    std::size_t n = 0;
    for (const auto& q : collector.queries())
      n += q.find("&utmp=/AdLoaded&utmac=UA-00000000-7&") != std::string::npos;
    return n;
  };
  std::shared_ptr<wa::AnalyticsTracker> first;
  for (std::size_t showing = 1; showing <= 2; ++showing) {
    EXPECT_EQ(promo.decide(), 'p');
    ASSERT_TRUE(promo.shown());
    if (!first) first = promo.panel().tracker;
    ASSERT_TRUE(first);
    EXPECT_EQ(promo.panel().tracker, first);
    EXPECT_TRUE(promo.waitFor([&] { return adLoaded() == showing; }));
    promo.game.step(30);
    EXPECT_EQ(adLoaded(), showing);
    promo.game.tapAt(55, 55);
    promo.game.step();
  }
  EXPECT_EQ(first->account(), "UA-00000000-7");
}

}  // namespace
