#pragma once

// The every-screen tour's reading of a screen: each measure of tests/support/screens/ run over
// what the stage shows, its faults collected as messages that name the screen, the text or part
// and the cause. The walks through the game that bring each screen up are the test's.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "shell/MainTimeline.h"
#include "tests/support/game/GameHarness.h"
#include "tests/support/screens/CaptionRows.h"
#include "tests/support/screens/Plates.h"
#include "tests/support/screens/StagePicture.h"
#include "tests/support/screens/TextInk.h"

namespace zt::screens {

// The languages of the text table, by `langue` (1..11).
inline const char* const kLanguages[] = {"en", "ar", "zh", "de", "es", "fr",
                                         "ja", "ko", "pt", "ru", "vi"};

// Reads every screen it is shown in one language and collects the faults of what it shows: a
// text with a word that is not one of the language's table texts, a text whose lines leave its
// box, its button or the stage, a text crossed by what is drawn around it, across another text
// or running into it, a text drawn too small to read at a glance, at 0 pixels or alpha 0.1
// or less, or drawing no ink, one covered by a plate or not standing out from its ground (numbers
// as words), the captions of a row of like buttons at different sizes, a plate that lets through
// what lies behind it, a page (a hint, the achievement banner) whose box does not show whole on the
// stage or holds a part drawn as nothing, a coin counter missing where the game shows it, a strip
// of cards without its cards on view. Only what the game hides (`visible` false, or a mask) is not
// read. The stage is looked at as it is: its pictures leave objects out rather than hide them,
// and the one shape the plate check puts under a plate is taken away by a guard. With
// ZINDREL_SCREENS_DIR set, each screen is also written there as a PNG.
class Tour {
 public:
  explicit Tour(int langue);
  virtual ~Tour() = default;

  const std::vector<std::string>& faults() const { return faults_; }
  // How often the pause box's instruction was looked at.
  int instructionsSeen() const { return instructionsSeen_; }

  // The allowed texts: the table's texts of the language, as written and in capitals, the
  // studio's name and the other games' titles (names, the same in every language).
  void learnTable(shell::MainTimeline& hub);

  // Reads the game's screen now shown, named `screen`: its pages, then the whole stage.
  virtual void look(GameHarness& game, const std::string& screen);
  // Reads the stage as a screen named `screen`.
  void lookAt(rt::Stage& stage, const std::string& screen);

 protected:
  void fault(std::string text) { faults_.push_back(std::move(text)); }

 private:
  // A page shows what it places: each clip that the frame of a page clip (the main menu's, the
  // sub menu's, the fight panel's, the hint clip's) places for that page alone, its box, is shown
  // whole on the stage, and so is the coin counter where the game shows it. A box whose set-up
  // ended early (a button of the wrong class) stays hidden and leaves an empty page. The
  // achievement banner, while it plays, is a box of its own.
  void checkPages(shell::MainTimeline& hub, const std::string& screen);
  // A box is shown, read whole on the stage, its buttons with it, but for the clips in it that
  // stand off the stage by design; a strip in it shows its clips on view whole.
  void checkBox(rt::DisplayObject& box, const std::string& what);
  // Each part of a shown box that the game does not hide shows something: one drawn at alpha
  // 0.1 or less through its holders or scaled to nothing (Shown.h) fails, named. A part holding a
  // text is told by the text (check), which names its caption too.
  void checkParts(const rt::DisplayObject& box, const std::string& what);
  // The strips in `o` show as many of their clips whole on the stage as they have on view.
  void checkStrips(const rt::DisplayObject& o, const std::string& what);

  void visit(const rt::DisplayObject& o, const std::string& screen);
  // Reads one text.
  void check(const rt::TextField& field, const std::string& screen);

  int langue_;
  std::filesystem::path shots_;
  rt::Stage* stage_ = nullptr;  // the stage looked at
  // The parts of the screen looked at already told as showing nothing.
  std::set<const rt::DisplayObject*> told_;
  StagePicture picture_;
  InkPictures inkPictures_;
  std::vector<std::string> allowed_;
  std::vector<std::string> instruction_;  // as written and in capitals
  int instructionsSeen_ = 0;
  std::vector<std::string> faults_;
  CaptionRows rows_;
  Plates plates_;
  std::vector<Ink> inks_;
};

}  // namespace zt::screens
