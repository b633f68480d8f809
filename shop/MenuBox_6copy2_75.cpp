/*
 * The achievement share page. frame2 takes and clears the hub's fromAchivDone, captions the page
 * with that achievement, and fills the post's fields, from which feedDialogUrl builds the address
 * given to Share. prog then pays a due reward, returns home on back and earns the reward when
 * Share is tapped.
 */
#include "shop/MenuBox_6copy2_75.h"

#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/net/URLRequest.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"

namespace shop {

namespace {

// Every space written as "%20" (split at " ", joined with "%20").
std::string spacesEncoded(const std::string& address) {
  // The values have already been percent-encoded, so only a space in the host can still reach
  // here; "a b" becomes "a%20b".
  std::string out;
  for (char c : address) {
    if (c == ' ')
      out += "%20";
    else
      out += c;
  }
  return out;
}

}  // namespace

MenuBox_6copy2_75::MenuBox_6copy2_75() {
  frameScript(2, &MenuBox_6copy2_75::frame2);
}

std::string MenuBox_6copy2_75::feedDialogUrl(const std::string& host, const std::string& appId,
                                             const Vars& post) {
  using rt::es::encodeURIComponent;
  // The host goes in unencoded. Each value after it is passed through encodeURIComponent, and the
  // keys appear in the address in the order written here.
  std::string address = "https://" + host + "/dialog/feed?app_id=" + encodeURIComponent(appId);
  address += "&link=" + encodeURIComponent(post.fb_link);
  address += "&picture=" + encodeURIComponent(post.fb_imgUrl);
  address += "&name=" + encodeURIComponent(post.fb_title);
  address += "&caption=" + encodeURIComponent(post.fb_msg_1);
  address += "&description=" + encodeURIComponent(post.fb_msg_2);
  address += "&redirect_uri=" + encodeURIComponent(post.fb_redirect);
  address += "&display=popup";
  return spacesEncoded(address);
}

std::string MenuBox_6copy2_75::pictureUrl(double achievement) {
  return shell::gameSettings().sharePictures + "achievement_" +
         rt::es::numberToString(achievement) + ".png";
}

std::string MenuBox_6copy2_75::storeLinkUrl() {
  return shell::gameSettings().studioServer + "/prod/redirection/zindrel_autodetect.html";
}

void MenuBox_6copy2_75::frame2() {
  auto main = shell::hub(*this);
  shell::playEffect(*main, 118);
  // fromAchivDone is read here and copied into post.achiv before it is reset to 0. This way the
  // picture, the title and the post all name the same achievement.
  iconBox->child<rt::MovieClip>("boxx")->gotoAndStop(main->fromAchivDone);
  setVisible(true);
  coins->child<rt::TextField>("txx")->setText(rt::es::numberToString(kCoins));
  open();
  Vars& post = *allVars;
  post.achiv = main->fromAchivDone;
  main->fromAchivDone = 0;
  // The achievement's name is text 20 + n, so achievement 3 is text 23. It is used in both the
  // on-screen caption and the post's first message.
  const std::string& title = main->text(20 + post.achiv);
  kit::caption(title1, main->text(17), 4);
  title1->vars().upperCase = 2;
  kit::caption(title2, title + "\n\n" + main->text(18), 5);
  title2->vars().upperCase = 2;

  const shell::GameSettings& settings = shell::gameSettings();
  post.fb_imgUrl = pictureUrl(post.achiv);
  post.fb_title = "ZINDREL";
  post.fb_link = storeLinkUrl();
  post.fb_msg_1 = rt::es::toUpperCase(main->text(19) + " : " + title);
  post.fb_msg_2 = rt::es::toUpperCase(main->text(20));
  post.fb_redirect = settings.shareHomePage;
  // Built last, after every field it reads has been set.
  post.fb_string = feedDialogUrl(settings.shareDialogHost, settings.shareAppId, post);

  mc1->vars().iconn = 7;
  mc2->vars().iconn = 32;
  mc2->vars().dalink = 2;
  // With dalink 2 the button opens this address itself when tapped.
  mc2->url = rt::URLRequest(post.fb_string);
}

void MenuBox_6copy2_75::prog() {
  if (!shown()) return;
  auto menu = this->menu();
  payWhenDue(kCoins, *menu);
  if (kit::clicked(mc1)) menu->gotoAndStop(2);
  // The button itself has opened the dialog on the tap.
  if (kit::clicked(mc2)) earn();
}

}  // namespace shop
