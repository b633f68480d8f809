#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}
namespace wa {
class AnalyticsTracker;
}

namespace shell {

// Deployment values of the game, filled by the front end (flags, environment) before the main
// timeline starts. The defaults are placeholders that reach no real account.
struct GameSettings {
  // The analytics account the start-up reports under.
  std::string analyticsAccount = "UA-00000000-1";
  // The advertising unit of the interstitials.
  std::string advertisingUnit = "ca-app-pub-0000000000000000/0000000000";

  // The studio's list of games in the application store, linked from the main menu.
  std::string storeGamesUrl = "https://store.vornak.invalid/games";
  // The two games of the other-games box: their titles (shown as written, in every language)
  // and their web pages. Only http and https pages are opened.
  std::string otherGame1Title = "VORNAK GAME 1";
  std::string otherGame1Url = "https://vornak.invalid/games/1";
  std::string otherGame2Title = "VORNAK GAME 2";
  std::string otherGame2Url = "https://vornak.invalid/games/2";
  // The walkthrough web page, linked from the level box.
  std::string walkthroughUrl = "https://vornak.invalid/walkthrough";
  // The studio's web server (scheme and host) of the social networks' redirection pages
  // "/prod/redirection/social_<network>.html" (shop/SocialPages.h).
  std::string studioServer = "https://vornak.invalid";
  // The achievement share box's post (shop/MenuBox_6copy2_75.h): the social network's host of
  // the feed dialog ("https://<host>/dialog/feed"), the application identifier it is opened
  // with, the network's home page the dialog returns to, and the folder of the eight post
  // pictures ("achievement_<n>.png").
  std::string shareDialogHost = "social.vornak.invalid";
  std::string shareAppId = "000000000000000";
  std::string shareHomePage = "http://social.vornak.invalid/";
  std::string sharePictures = "https://vornak.invalid/prod/share/";

  // The studio's promotion server (scheme and host); the promotion files are in its folder
  // "/prod/appPromotion/". Empty (the default): nothing is fetched and no promotion shows.
  std::string promotionServer;
  // The analytics account the house promotion reports its page views under.
  std::string promotionAccount = "UA-00000000-2";

  // The start-up tracker shows the analytics debug panel (a developer's setting; off in the game).
  bool analyticsVisualDebug = false;

  // Builds the start-up tracker (display object, account, mode, visual debug). Empty: analytics
  // is not available and the start-up goes on without a tracker.
  using TrackerFactory = std::function<std::shared_ptr<wa::AnalyticsTracker>(
      rt::DisplayObject&, const std::string& account, const std::string& mode, bool visualDebug)>;
  TrackerFactory trackerFactory;
};

// The settings of the current runtime (a fresh default set per runtime).
GameSettings& gameSettings();

}  // namespace shell
