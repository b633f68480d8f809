#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Number.h"
#include "runtime/es/Value.h"
#include "runtime/events/Event.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/text/TextTable.h"

namespace rt {
class SharedObject;
class Stage;
class Vibration;
}  // namespace rt
namespace wa {
class AnalyticsTracker;
}

namespace shell {

class muzsfx;
class SubMenu_33;
class LoadingCubes_2_130;
class NattiveApplication_1;
class FpsRate_Mc_299;

// The main timeline and hub of the game: settings, the saved record, flow flags, prices, the
// text table and the places. Scene 1 holds the start-up frames 1-19 and the places on frames 20
// (main menu), 40 (sub menu) and 50 (loading); "Scene 2" frame 1 (timeline frame 51) is the
// fight. Numbers are NaN until a script writes them; flags are 1 no, 2 yes.
class MainTimeline : public rt::MovieClip {
 public:
  MainTimeline();

  // Placed instances, bound by instance name while their frame is shown.
  std::shared_ptr<rt::MovieClip> menuu;
  std::shared_ptr<SubMenu_33> submenuu;
  std::shared_ptr<rt::MovieClip> appPromotion_Box;
  std::shared_ptr<rt::MovieClip> appPromotion_MainMenu;
  std::shared_ptr<LoadingCubes_2_130> loadcubes1;
  std::shared_ptr<NattiveApplication_1> natapp;
  std::shared_ptr<rt::MovieClip> cnt;
  std::shared_ptr<rt::MovieClip> sky;
  std::shared_ptr<rt::MovieClip> interr;
  // The frame-rate probe behind the graphics setting Auto.
  std::shared_ptr<FpsRate_Mc_299> fpsrate;

  // The sound holder of the current place (created by each place, removed by gotoClear).
  std::shared_ptr<::shell::muzsfx> muzsfx;

  // Services.
  std::shared_ptr<wa::AnalyticsTracker> tracker;
  std::shared_ptr<rt::SharedObject> user;
  rt::Vibration* vibe = nullptr;  // the vibration service of the last vibration
  std::string version;

  // The saved record, the hub's own variables, the advertisement variables: null until frame 20.
  std::shared_ptr<rt::Object> userVars;
  std::shared_ptr<rt::Object> allVars;
  std::shared_ptr<rt::Object> ourAdVars;

  // Today's date as the main menu last saw it.
  std::optional<rt::Date> dateObj;
  std::string year;
  std::string month;
  std::string date;

  // Settings.
  double mobileAppOn = rt::NaN;
  double st_qual = rt::NaN;  // 0 Auto, 1 Low, 2 Medium, 3 High
  double st_volum = rt::NaN;
  double mobile = rt::NaN;
  double android = rt::NaN;
  double noSfx = rt::NaN;
  double noMuz = rt::NaN;
  double langue = rt::NaN;  // 1..11
  double vibrateTimer = rt::NaN;
  double vibrationOn = rt::NaN;
  double vibrationSupported = rt::NaN;

  // Flow and menu members.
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

  // Shop members: cost_wp_1..cost_wp_6 and cost_costume_1..cost_costume_10 at index n - 1.
  double rabate = rt::NaN;
  double costMulti = rt::NaN;
  std::array<double, 6> cost_wp;
  std::array<double, 10> cost_costume;
  double product = rt::NaN;
  // The price member "cost_wp_" + n or "cost_costume_" + n; NaN for a number without a member.
  double costWp(double n) const;
  double costCostume(double n) const;

  // The text member "txx_" + langue + "_" + n. Outside the table (or before frame 3) there is
  // no such member: the reader's call ends (rt::ScriptAbort).
  const std::string& txx(double langue, double n) const;
  // The text of the current language.
  const std::string& text(double n) const { return txx(langue, n); }
  const TextTable& texts() const { return texts_; }

  // Prices from the discount.
  void rabateGo();

  // Device services.
  void vibrateGo();
  void adMobileGO();

  // Record and storage.
  void saveGo();
  void loadGo();
  void loadLangue();
  void loadVibrationOn();
  // A new record with its defaults, in key order.
  static std::shared_ptr<rt::Object> newRecord();

  // Places.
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

  // Start-up frames and place entries.
  void frame1();
  void frame3();
  void frame19();
  void frame20();
  void frame40();
  void frame50();

  // The stage quality from st_qual (the places' step 3; the fight's too).
  void applyQualitySetting();

 private:
  void addSoundHolder();
  void writeDateStrings();

  TextTable texts_;
};

// The hub as a clip on the stage reaches it: its root. Off the stage there is none and the
// caller's script ends (rt::ScriptAbort).
std::shared_ptr<MainTimeline> hub(const rt::DisplayObject& clip);
// The stage of a clip on it; off the stage the caller's script ends.
rt::Stage& stageOf(const rt::DisplayObject& clip);

}  // namespace shell
