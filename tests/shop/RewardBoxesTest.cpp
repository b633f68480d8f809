/*
 * Tests the three reward boxes reached from the home page (sharing an achievement, following a
 * network, watching a trailer) and the feed dialog address the share box opens. Each test builds a
 * fresh GameHarness, opens a box through the helpers below, taps its buttons and steps frames. It
 * then checks the coins in the record, the sub menu's page, the links recorded by
 * rt::openedLinks() and the advertising requests. All three boxes share one payment timing,
 * checked by expectPaidOnce150FramesLater: a tap hides the box, and the reward is paid 151 frames
 * later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/device/DeviceRequest.h"
#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/net/Navigate.h"
#include "shell/GameSettings.h"
#include "shop/MenuBox_6copy12_119.h"
#include "shop/MenuBox_6copy2_75.h"
#include "shop/MenuBox_6copy9_95.h"
#include "shop/MenuBox_6copy_66.h"
#include "shop/SocialPages.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

using shell::MainTimeline;
using shop::MenuBox_6copy12_119;
using shop::MenuBox_6copy2_75;
using shop::MenuBox_6copy9_95;
using zt::captionOf;
using zt::coinsOf;
using zt::iconOf;
using zt::pageOf;
using zt::tapButton;
using Kind = rt::DeviceRequest::Kind;
namespace key = shell::key;

// Reads the reward amount shown on a box, which is the text of the "txx" field inside its coins
// clip.
std::string tagOf(const rt::MovieClip& coins) {
  return coins.child<rt::TextField>("txx")->text();
}

// The query of an address split at "&" and the first "=" of each pair, values decoded.
std::vector<std::pair<std::string, std::string>> queryOf(const std::string& address) {
  // Each value is decoded only after the split, so an encoded "&" or "=" inside a value never
  // splits it. For example, "a=1&b=x%3Dy" gives ("a","1") and ("b","x=y").
  std::vector<std::pair<std::string, std::string>> pairs;
  // If there is no '?', find returns npos and npos + 1 wraps to 0, so the whole address is read as
  // the query.
  std::string query = address.substr(address.find('?') + 1);
  std::size_t start = 0;
  // The "<=" yields one last empty pair after a trailing "&", and a single ("","") pair for an
  // empty query. Extra pairs like these make the comparison with an expected list fail.
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    std::string pair = query.substr(start, end - start);
    // Only the first '=' splits the pair. A pair with no '=' gets npos, so the key and the value
    // are both the whole pair.
    std::size_t equals = pair.find('=');
    pairs.emplace_back(pair.substr(0, equals), rt::es::decodeURIComponent(pair.substr(equals + 1)));
    // After the last pair, end equals the size, so start goes past it and the loop stops.
    start = end + 1;
  }
  return pairs;
}

// An earned reward: 150 frames of waiting with the box hidden on its page, then the frame that
// pays `reward` once and returns to the home page.
void expectPaidOnce150FramesLater(zt::GameHarness& game, const rt::MovieClip& box, int page,
                                  double coins, double reward) {
  auto& hub = game.hub();
  // These are the 150 waiting frames: the coins must not have moved, the box stays hidden and the
  // sub menu stays on the box's own page.
  game.step(150);
  EXPECT_EQ(coinsOf(hub), coins);
  EXPECT_FALSE(box.visible());
  EXPECT_EQ(pageOf(hub), page);
  // The 151st frame pays the reward and returns to the home page (page 2) in the same step.
  game.step();
  EXPECT_EQ(coinsOf(hub), coins + reward);
  EXPECT_EQ(pageOf(hub), 2);
  // Thirty more frames on the home page show that the reward is not paid a second time.
  game.step(30);
  EXPECT_EQ(coinsOf(hub), coins + reward);
  EXPECT_EQ(pageOf(hub), 2);
}

// The feed dialog's address keeps its keys in order whatever the post's texts hold: every value
// is percent-encoded, so reserved characters and letters of any language come back as written.
TEST(ShareAddress, EncodesEveryValueSoNoTextCanBreakTheQuery) {
  // The link, picture, title and redirect stay fixed across cases, so only the caption and
  // description test the encoding.
  MenuBox_6copy2_75::Vars post;
  post.fb_link = "https://studio.example/prod/redirection/zindrel_autodetect.html";
  post.fb_imgUrl = "https://studio.example/prod/share/achievement_3.png";
  post.fb_title = "ZINDREL";
  post.fb_redirect = "http://social.example/";
  struct Case {
    const char* name;
    std::string caption, description;
  };
  const std::vector<Case> cases = {
      {"plain", "ACHIEVEMENT UNLOCKED : FIRST BLOOD", "TRY ZINDREL"},
      {"reserved", "A&B #1? X=Y : 100% + C/D", "&redirect_uri=http://evil.example/#"},
      {"French", "SUCCÈS DÉBLOQUÉ : L'ÉTÉ", "ÇA « MARCHE » ?"},
      {"Arabic", "تم فتح الإنجاز : الأول", "العب الآن"},
      {"Japanese", "実績解除 : 初勝利", "今すぐプレイ！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    post.fb_msg_1 = c.caption;
    post.fb_msg_2 = c.description;
    std::string address = MenuBox_6copy2_75::feedDialogUrl("social.example", "1234", post);
    // rfind with position 0 matches only at the start, so this checks that the address begins with
    // the host, the path, app_id and then link.
    EXPECT_EQ(address.rfind("https://social.example/dialog/feed?app_id=1234&link=", 0), 0u)
        << address;
    // A raw space, '#', quote or angle bracket would cut or corrupt the address. Together with the
    // check that every byte is below 0x80, this shows all non-ASCII text was percent-encoded.
    EXPECT_EQ(address.find_first_of(" #\"<>"), std::string::npos) << address;
    for (unsigned char ch : address) EXPECT_LT(ch, 0x80) << address;
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"app_id", "1234"},
        {"link", post.fb_link},
        {"picture", post.fb_imgUrl},
        {"name", "ZINDREL"},
        {"caption", c.caption},
        {"description", c.description},
        {"redirect_uri", post.fb_redirect},
        {"display", "popup"},
    };
    // queryOf decodes each value, so equality with the raw texts proves a round trip. For the
    // "reserved" case, whose description carries "&redirect_uri=", it also proves there are still
    // exactly eight keys in order.
    EXPECT_EQ(queryOf(address), expected);
  }
}

// The home page with the last fight's achievement pending opens the share box.
std::shared_ptr<MenuBox_6copy2_75> openShareBox(zt::GameHarness& game, double achievement,
                                                double langue = 1) {
  // The home page set-up sets the language, marks the achievement as 2 in the record and leaves it
  // pending in fromAchivDone, which makes the home page send the sub menu to the share box.
  zt::openHomePage(game, [&](MainTimeline& hub) {
    hub.langue = langue;
    hub.record().set(key::ac_n(achievement), 2);
    hub.fromAchivDone = achievement;
  });
  return zt::shownBox<MenuBox_6copy2_75>(game, *game.hub().submenuu);
}

TEST(ShareBox, AnnouncesTheAchievementAndSharingPaysOnce150FramesLater) {
  zt::GameHarness game;
  auto box = openShareBox(game, 3, 6);  // in French
  ASSERT_TRUE(box);
  auto& hub = game.hub();
  game.step();
  EXPECT_EQ(pageOf(hub), 6);
  // The box takes the pending achievement into its own achiv and clears the hub's value, so
  // returning home does not reopen it.
  EXPECT_EQ(hub.fromAchivDone, 0);
  EXPECT_EQ(box->allVars->achiv, 3);
  EXPECT_EQ(zt::soundsNamed(game, "sfx_118"), 1);
  EXPECT_EQ(box->iconBox->child<rt::MovieClip>("boxx")->currentFrame(), 3);
  EXPECT_EQ(tagOf(*box->coins), "1000");
  EXPECT_EQ(captionOf(*box->title1), rt::es::toUpperCase(hub.text(17)));
  EXPECT_EQ(zt::holderOf(*box->title1)->currentFrame(), 4);
  EXPECT_EQ(captionOf(*box->title2), rt::es::toUpperCase(hub.text(23) + "\n\n" + hub.text(18)));
  EXPECT_EQ(zt::holderOf(*box->title2)->currentFrame(), 5);
  EXPECT_EQ(iconOf(*box->mc1), 7);
  EXPECT_EQ(iconOf(*box->mc2), 32);

  double coins = coinsOf(hub);
  tapButton(game, *box->mc2);
  ASSERT_EQ(rt::openedLinks().size(), 1u);
  const std::string& link = rt::openedLinks()[0].url;
  const auto& settings = shell::gameSettings();
  EXPECT_EQ(link, box->allVars->fb_string);
  auto query = queryOf(link);
  // The indices follow the fixed key order: app_id, link, picture, name, caption, description,
  // redirect_uri and display.
  ASSERT_EQ(query.size(), 8u);
  EXPECT_EQ(link.rfind("https://" + settings.shareDialogHost + "/dialog/feed?", 0), 0u);
  EXPECT_EQ(query[0].second, settings.shareAppId);
  EXPECT_EQ(query[1].second, settings.studioServer + "/prod/redirection/zindrel_autodetect.html");
  EXPECT_EQ(query[2].second, settings.sharePictures + "achievement_3.png");
  EXPECT_EQ(query[3].second, "ZINDREL");
  EXPECT_EQ(query[4].second, rt::es::toUpperCase(hub.text(19) + " : " + hub.text(23)));
  EXPECT_EQ(query[5].second, rt::es::toUpperCase(hub.text(20)));
  EXPECT_EQ(query[6].second, settings.shareHomePage);
  // The box hides at the tap, but its payment waits the full 150 frames on page 6.
  EXPECT_FALSE(box->visible());
  expectPaidOnce150FramesLater(game, *box, 6, coins, 1000);
}

// The box shows the achievement's own picture, as the achievements list's card does: the same
// picture clip on the achievement's frame, for each of the eight.
TEST(ShareBox, ShowsTheAchievementsPictureAsTheListDoes) {
  zt::GameHarness game;
  ASSERT_TRUE(zt::openHomePage(game));
  auto& hub = game.hub();
  // Jumps the sub menu to frame n, then steps once so the box on that frame is built and set up.
  auto page = [&](int n) {
    game.script([&] { hub.submenuu->gotoAndStop(n); });
    game.step();
  };
  page(5);
  auto list = zt::shownBox<shop::MenuBox_6copy_66>(game, *hub.submenuu);
  ASSERT_TRUE(list);
  std::vector<std::shared_ptr<rt::MovieClip>> listed;
  for (int achievement = 1; achievement <= 8; ++achievement) {
    // Card N of the achievements list sits at mcN and holds its picture two "boxx" levels down;
    // each picture rests on its achievement's frame.
    auto face = list->boxx->child<rt::MovieClip>("mc" + std::to_string(achievement))
                    ->child<rt::MovieClip>("boxx");
    listed.push_back(face->child<rt::MovieClip>("boxx"));
    EXPECT_EQ(listed.back()->currentFrame(), achievement);
  }
  for (int achievement = 1; achievement <= 8; ++achievement) {
    SCOPED_TRACE(achievement);
    // Going back to page 2 before setting fromAchivDone makes page 6 build a new share box for
    // this achievement.
    page(2);
    game.script([&] { hub.fromAchivDone = achievement; });
    page(6);
    auto box = zt::shownBox<MenuBox_6copy2_75>(game, *hub.submenuu);
    ASSERT_TRUE(box);
    auto picture = box->iconBox->child<rt::MovieClip>("boxx");
    // Comparing symbols shows the box uses the same library clip as the list card, not only the
    // same frame number.
    EXPECT_EQ(picture->symbol(), listed[achievement - 1]->symbol());
    EXPECT_EQ(picture->currentFrame(), achievement);
  }
}

// The home page's button of network 1 (not followed yet) opens the follow-us box.
std::shared_ptr<MenuBox_6copy9_95> openFollowUs(zt::GameHarness& game, double followed = 0) {
  auto home = zt::openHomePage(game, [&](MainTimeline& hub) {
    // Marking social_n(followed) as 2 before the home page is built makes that network's button
    // show as already followed.
    if (followed > 0) hub.record().set(key::social_n(followed), 2);
  });
  if (!home) return nullptr;
  tapButton(game, *home->mc21);
  return zt::shownBox<MenuBox_6copy9_95>(game, *game.hub().submenuu);
}

TEST(FollowUsBox, ANetworkIsFollowedAtTheTapAndPaidOnce150FramesLater) {
  zt::GameHarness game;
  auto box = openFollowUs(game, 2);
  ASSERT_TRUE(box);
  auto& hub = game.hub();
  game.step();
  EXPECT_EQ(captionOf(*box->title1), rt::es::toUpperCase(hub.text(94)));
  EXPECT_EQ(zt::holderOf(*box->title1)->currentFrame(), 6);
  EXPECT_EQ(captionOf(*box->title2), rt::es::toUpperCase(hub.text(95)));
  EXPECT_EQ(tagOf(*box->coins), "1000");
  EXPECT_EQ(iconOf(*box->mc1), 7);
  EXPECT_EQ(iconOf(*box->mc2), 32);
  EXPECT_EQ(iconOf(*box->mc3), 33);
  EXPECT_EQ(iconOf(*box->mc4), 34);

  // Network 2, followed already, shows its disabled frame and ignores taps.
  EXPECT_EQ(box->mc3->currentFrame(), 4);
  tapButton(game, *box->mc3);
  EXPECT_TRUE(rt::openedLinks().empty());
  EXPECT_TRUE(box->visible());
  // A tap on the disabled button leaves the box at stade 1, opens nothing and keeps the box shown.
  EXPECT_EQ(box->allVars->stade, 1);

  double coins = coinsOf(hub);
  tapButton(game, *box->mc4);
  ASSERT_EQ(rt::openedLinks().size(), 1u);
  EXPECT_EQ(rt::openedLinks()[0].url, shop::socialPageUrl(3));
  // The record marks only the tapped network, at the moment of the tap, before any payment.
  EXPECT_TRUE(hub.record().isSet(key::social_n(3)));
  EXPECT_FALSE(hub.record().isSet(key::social_n(1)));
  EXPECT_FALSE(box->visible());
  // The follow-us box waits on page 14.
  expectPaidOnce150FramesLater(game, *box, 14, coins, 1000);
}

// A box that stays on the stage after its payment (here one whose holder has no home page to
// go to) is paid and stays so: it never pays again.
TEST(FollowUsBox, PaysOnceEvenWhenItCannotLeave) {
  zt::GameHarness game;
  ASSERT_TRUE(zt::openHomePage(game));
  auto& hub = game.hub();
  // The holder is a bare clip added to the hub rather than the sub menu, so the box has no home
  // page to go to after paying.
  auto holder = std::make_shared<rt::MovieClip>();
  game.script([&] { hub.addChild(holder); });
  auto box = zt::mount<MenuBox_6copy9_95>(game, *holder, 400, 240);
  // Two steps let the mounted box run its set-up, so allVars exists before the tap.
  game.step(2);
  ASSERT_TRUE(box->allVars);
  double coins = coinsOf(hub);
  tapButton(game, *box->mc2);
  // Four hundred frames is far beyond the 150-frame wait, so a repeated payment would show in the
  // coins. Stade 3 is where the box rests once paid.
  game.step(400);
  EXPECT_EQ(coinsOf(hub), coins + 1000);
  EXPECT_EQ(box->allVars->stade, 3);
  EXPECT_FALSE(box->visible());
}

// The trailer box is reached by no tap (the home page's button is inactive): the home page
// sent to it by a script.
std::shared_ptr<MenuBox_6copy12_119> openTrailerBox(zt::GameHarness& game) {
  auto& hub = game.hub();
  // Frame 20 of the sub menu is the trailer box's page, reached only by script.
  game.script([&] { hub.submenuu->gotoAndStop(20); });
  return zt::shownBox<MenuBox_6copy12_119>(game, *hub.submenuu);
}

TEST(TrailerBox, YesAsksForATrailerAndPays500After150FramesEachTime) {
  zt::GameHarness game;
  ASSERT_TRUE(zt::openHomePage(game));
  auto& hub = game.hub();
  EXPECT_EQ(hub.fromTheater, 1);
  auto box = openTrailerBox(game);
  ASSERT_TRUE(box);
  game.step();
  EXPECT_EQ(captionOf(*box->title1), rt::es::toUpperCase(hub.text(126)));
  EXPECT_EQ(zt::holderOf(*box->title1)->currentFrame(), 4);
  EXPECT_EQ(captionOf(*box->title2), rt::es::toUpperCase(hub.text(127)));
  EXPECT_EQ(zt::holderOf(*box->title2)->currentFrame(), 5);
  EXPECT_EQ(captionOf(*box->mc2), rt::es::toUpperCase(hub.text(13)));
  EXPECT_EQ(zt::holderOf(*box->mc2)->currentFrame(), 3);
  EXPECT_EQ(iconOf(*box->mc1), 7);
  EXPECT_EQ(tagOf(*box->coins), "500");

  double coins = coinsOf(hub);
  for (int entry = 1; entry <= 2; ++entry) {
    SCOPED_TRACE(entry);
    if (entry == 2) box = openTrailerBox(game);
    ASSERT_TRUE(box);
    // Clearing the requests makes each entry count only the interstitial its own tap asked for.
    game.advertising().clear();
    tapButton(game, *box->mc2);
    auto requests = game.advertising().requests(Kind::loadInterstitial);
    ASSERT_EQ(requests.size(), 1u);
    // The request asks for the advertisement to be shown as soon as it loads, and the hub records
    // ad type 2.
    EXPECT_TRUE(requests[0].showWhenLoaded);
    EXPECT_EQ(hub.mobileAdType, 2);
    EXPECT_EQ(hub.fromTheater, 1);  // the request answers the trailer asked for
    expectPaidOnce150FramesLater(game, *box, 20, coins, 500);
    // The balance carries over, so the second entry expects 500 more on top of the first reward.
    coins += 500;
  }
}

// Back leaves each reward box for the home page at once, paying nothing, opening nothing,
// asking for no advertisement and marking no network; a shared achievement's box is not offered
// again.
TEST(RewardBoxes, BackPaysNothingAndAsksForNothing) {
  using Open = std::function<const shell::LinkButton*(zt::GameHarness&)>;
  // Each opener returns the box's back button, mc1, or null if the box never showed, so the ASSERT
  // below fails instead of tapping nothing.
  const std::vector<std::pair<const char*, Open>> boxes = {
      {"share",
       [](zt::GameHarness& game) -> const shell::LinkButton* {
         auto box = openShareBox(game, 8);
         return box ? box->mc1.get() : nullptr;
       }},
      {"follow us",
       [](zt::GameHarness& game) -> const shell::LinkButton* {
         auto box = openFollowUs(game);
         return box ? box->mc1.get() : nullptr;
       }},
      {"trailer",
       [](zt::GameHarness& game) -> const shell::LinkButton* {
         if (!zt::openHomePage(game)) return nullptr;
         auto box = openTrailerBox(game);
         return box ? box->mc1.get() : nullptr;
       }},
  };
  for (const auto& [name, open] : boxes) {
    SCOPED_TRACE(name);
    zt::GameHarness game;
    // Each box gets a fresh harness, so links, requests and record marks from one box cannot leak
    // into the next.
    const shell::LinkButton* back = open(game);
    ASSERT_TRUE(back);
    auto& hub = game.hub();
    double coins = coinsOf(hub);
    game.advertising().clear();
    tapButton(game, *back);
    EXPECT_EQ(pageOf(hub), 2);
    // Two hundred frames outlast the 150-frame payment delay, so a payment left running by the
    // back tap would show here.
    game.step(200);
    EXPECT_EQ(pageOf(hub), 2);
    EXPECT_EQ(coinsOf(hub), coins);
    EXPECT_TRUE(rt::openedLinks().empty());
    EXPECT_TRUE(game.advertising().requests(Kind::loadInterstitial).empty());
    // No network is preset by these openers, so any set mark would have come from the back tap.
    for (double network = 1; network <= 3; ++network)
      EXPECT_FALSE(hub.record().isSet(key::social_n(network)));
  }
}

}  // namespace
