#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "kit/Clip.h"
#include "runtime/core/Number.h"
#include "runtime/es/Value.h"
#include "runtime/events/Event.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/timeline/Child.h"
#include "shell/LoadingCubes_2_130.h"
#include "shell/PlayerRecord.h"
#include "shell/device/FpsRate_Mc_299.h"
#include "shell/device/NattiveApplication_1.h"
#include "shell/menus/SubMenu_33.h"
#include "shell/text/TextTable.h"

namespace rt {
class SharedObject;
class Vibration;
}  // namespace rt
namespace wa {
class AnalyticsTracker;
}

namespace shell {

class MainTimeline;
class muzsfx;

// The shell's slice of the hub (shell/MainTimeline.h composes the slices): start-up, settings,
// the saved record, the places and their flow flags, prices, the text table, device services.
// Scene 1 holds the start-up frames 1-19 and the places on frames 20 (main menu), 40 (sub menu)
// and 50 (loading). Numbers are NaN until a script writes them; flags are 1 no, 2 yes.
class ShellHub : public kit::Clip {
 public:
  // Placed instances of the main timeline's shell frames, bound by instance name.
  rt::Child<rt::MovieClip> menuu{this, "menuu"};
  rt::Child<SubMenu_33> submenuu{this, "submenuu"};
  rt::Child<rt::MovieClip> appPromotion_Box{this, "appPromotion_Box"};
  rt::Child<rt::MovieClip> appPromotion_MainMenu{this, "appPromotion_MainMenu"};
  rt::Child<LoadingCubes_2_130> loadcubes1{this, "loadcubes1"};
  rt::Child<NattiveApplication_1> natapp{this, "natapp"};
  // The frame-rate probe behind the graphics setting Auto.
  rt::Child<FpsRate_Mc_299> fpsrate{this, "fpsrate"};

  // The sound holder of the current place (made by each place, removed by gotoClear:
  // shell/Places.cpp).
  std::shared_ptr<::shell::muzsfx> muzsfx;

  // Services (shell/StartUp.cpp, shell/device/).
  std::shared_ptr<wa::AnalyticsTracker> tracker;
  std::shared_ptr<rt::SharedObject> user;
  rt::Vibration* vibe = nullptr;  // the vibration service of the last vibration
  std::string version;

  // The saved record, the hub's own variables, the advertisement variables: null until frame 20
  // (shell/Places.cpp, shell/Record.cpp).
  std::shared_ptr<rt::Object> userVars;
  std::shared_ptr<rt::Object> allVars;
  std::shared_ptr<rt::Object> ourAdVars;

  // Today's date as the main menu last saw it (shell/Record.cpp).
  std::optional<rt::Date> dateObj;
  std::string year;
  std::string month;
  std::string date;

  // Settings (shell/StartUp.cpp, the options box).
  double mobileAppOn = rt::NaN;
  double st_qual = rt::NaN;  // 0 Auto, 1 Low, 2 Medium, 3 High
  double st_volum = rt::NaN;
  double mobile = rt::NaN;
  double android = rt::NaN;
  double noSfx = rt::NaN;
  double noMuz = rt::NaN;
  double langue = rt::NaN;  // 1..11, written through setLangue
  double vibrateTimer = rt::NaN;
  double vibrationOn = rt::NaN;
  double vibrationSupported = rt::NaN;

  // Flow and menu members (shell/Places.cpp, the menu boxes).
  double gotoPlace = rt::NaN;  // 1 main menu, 2 sub menu, 3 loading, 4 fight
  double loadingGameplay_timer = rt::NaN;
  double pressed = rt::NaN;
  double music = rt::NaN;  // track 1..13
  double lvl = rt::NaN;
  double costume = rt::NaN;
  double emotion = rt::NaN;
  double enemyWeapon = rt::NaN;
  double energy = rt::NaN;
  double shotsGiven = rt::NaN;
  double fromWin = rt::NaN;  // 1 nothing, 2 won, 3 lost
  double fromNewGame = rt::NaN;
  double fromAchivDone = rt::NaN;
  double fromLoose = rt::NaN;
  double mobileAdType = rt::NaN;
  // 2: a trailer was asked for (shop/MenuBox_6copy12_119.cpp); adMobileGO sets it back to 1.
  double fromTheater = 1;

  // Prices (shell/Prices.cpp): cost_wp_1..cost_wp_6 and cost_costume_1..cost_costume_10 at
  // index n - 1.
  double rabate = rt::NaN;
  double costMulti = rt::NaN;
  std::array<double, 6> cost_wp;
  std::array<double, 10> cost_costume;
  double product = rt::NaN;
  // The price member "cost_wp_" + n or "cost_costume_" + n; NaN for a number without a member.
  double costWp(double n) const;
  double costCostume(double n) const;
  // Prices from the discount.
  void rabateGo();

  // The text member "txx_" + langue + "_" + n (shell/ShellHub.cpp). Outside the table (or
  // before frame 3) there is no such member: the reader's call ends (rt::ScriptAbort).
  const std::string& txx(double langue, double n) const;
  // The text of the current language.
  const std::string& text(double n) const { return txx(langue, n); }
  // Sets `langue` and tells the runtime which language its texts are in, so Han characters take
  // that language's glyph forms (a number outside 1..11 names none).
  void setLangue(double n);
  const TextTable& texts() const { return texts_; }

  // The hub's objects as scripts use them (shell/ShellHub.cpp): each ends the caller's script
  // with "the hub's <member> is null" (rt::ScriptAbort) while its member is null.
  PlayerRecord record() const;      // userVars, the saved record
  rt::SharedObject& store() const;  // user, the shared object "Zindrel_001"
  ::shell::muzsfx& sounds() const;  // muzsfx, the sound holder of the place
  rt::Object& adVars() const;       // ourAdVars, the advertisement and promotion variables
  rt::Object& vars() const;         // allVars, the hub's own variables

  // Device services (shell/device/Vibrate.cpp, shell/device/AdMobile.cpp).
  void vibrateGo();
  void adMobileGO();

  // Record and storage (shell/Record.cpp).
  void saveGo();
  void loadGo();
  void loadLangue();
  void loadVibrationOn();
  // A new record with its defaults, in key order.
  static std::shared_ptr<rt::Object> newRecord();

  // Places (shell/Places.cpp).
  void gotoClear();
  void gotoMainMenu();
  void gotoSubMenu();
  void gotoLoadingGameplay();
  void gotoGameplay();
  void mainMenu(rt::Event& event);
  void subMenu(rt::Event& event);
  void loadingGameplay(rt::Event& event);
  void mousePressed(rt::MouseEvent& event);
  void mouseReleased(rt::MouseEvent& event);
  // The stage quality from st_qual (the places' step 3; the fight's too).
  void applyQualitySetting();

  // Start-up frames (shell/StartUp.cpp) and place entries (shell/Places.cpp).
  void frame1();
  void frame3();
  void frame19();
  void frame20();
  void frame40();
  void frame50();

 protected:
  ShellHub();

  // The whole hub, for a slice's code that reaches the members of a later slice.
  MainTimeline& mainTimeline();
  // A fresh sound holder at child index 0 (each place entry).
  void addSoundHolder();

 private:
  void writeDateStrings();

  TextTable texts_;
};

}  // namespace shell
