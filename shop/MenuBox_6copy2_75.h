#pragma once

#include <optional>
#include <string>

#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"
#include "shop/RewardBox.h"

namespace shop {

// The achievement box (sub-menu page 6, opened by the home page while the hub's fromAchivDone
// names the achievement 1..8 the last fight completed; the box clears it). It announces the
// achievement and offers 1000 coins for sharing it: Share (`mc2`) opens the social network's
// feed dialog with a prepared post (fb_string) in the browser and earns the reward, paid 150
// frames later whether or not a post was made (RewardBox). Back (`mc1`) returns to the home page
// without payment.
class MenuBox_6copy2_75 : public RewardBox<MenuBox_6copy2_75> {
 public:
  // The post: its picture, title, link, caption (fb_msg_1), description (fb_msg_2), the page the
  // dialog returns to, and the dialog's address made of them.
  struct Vars : RewardVars {
    double achiv = rt::NaN;  // the achievement shared, 1..8
    std::string fb_imgUrl;
    std::string fb_title;
    std::string fb_link;
    std::string fb_msg_1;
    std::string fb_msg_2;
    std::string fb_redirect;
    std::string fb_string;
  };

  static constexpr double kCoins = 1000;

  MenuBox_6copy2_75();

  std::optional<Vars> allVars;
  rt::Child<shell::LabelClip> title1{this, "title1"};  // "Achievements"
  rt::Child<shell::LabelClip> title2{this, "title2"};  // the achievement and the offer
  rt::Child<rt::MovieClip> iconBox{this, "iconBox"};   // its `boxx`: the achievement picture
  rt::Child<rt::MovieClip> coins{this, "coins"};       // the reward tag (text field "txx")
  rt::Child<shell::LinkButton> mc1{this, "mc1"};       // back
  rt::Child<shell::LinkButton> mc2{this, "mc2"};       // Share

  void frame2();
  void prog();

  // The feed dialog's address for a post: "https://<host>/dialog/feed?app_id=<app>" and the
  // keys link, picture, name, caption, description, redirect_uri, then "display=popup". Every
  // value is percent-encoded as a URI component, so no text (an ampersand, a hash sign, letters
  // of any language) can end its value or add a key.
  static std::string feedDialogUrl(const std::string& host, const std::string& appId,
                                   const Vars& post);
  // The address of the post picture of achievement n (GameSettings::sharePictures).
  static std::string pictureUrl(double achievement);
  // The game's store-link page on the studio's web server.
  static std::string storeLinkUrl();
};

}  // namespace shop
