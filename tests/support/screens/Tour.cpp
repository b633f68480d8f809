/*
 * Collects fault messages for each screen it is shown. look first reads the page clips through
 * checkPages and checkBox. lookAt then draws the stage and its ground, walks each shown object
 * with visit (texts to check, panel plates to plates_), and runs the screen-wide measures over
 * what was gathered: textsApart on inks_, rows_ and plates_. told_ carries parts already told from
 * the pages into the stage walk, so each is told once, and it is cleared when lookAt ends.
 * learnTable must run before any look, or every lettered text fails the table check.
 */
#include "tests/support/screens/Tour.h"

#include <algorithm>
#include <cstdlib>

#include "fight/StatusOverlay_Mc.h"
#include "kit/PlateLayout.h"
#include "runtime/es/Text.h"
#include "runtime/movie/Symbol.h"
#include "runtime/render/DrawnPlace.h"
#include "runtime/render/Screenshot.h"
#include "runtime/render/TextFit.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/GameSettings.h"
#include "tests/support/screens/ByDesign.h"
#include "tests/support/screens/Contrast.h"
#include "tests/support/screens/Cover.h"
#include "tests/support/screens/Paths.h"
#include "tests/support/screens/PlainGround.h"
#include "tests/support/screens/Shown.h"
#include "tests/support/screens/StageBounds.h"
#include "tests/support/screens/TextsApart.h"
#include "tests/support/screens/TypeSize.h"
#include "tests/support/screens/Words.h"

namespace zt::screens {

Tour::Tour(int langue) : langue_(langue) {
  // Screenshots are written only with the variable set; otherwise shots_ stays empty and lookAt
  // writes none.
  if (const char* dir = std::getenv("ZINDREL_SCREENS_DIR")) shots_ = dir;
}

void Tour::learnTable(shell::MainTimeline& hub) {
  allowed_.clear();
  // Table entries 1 to 140 of this language, each kept as written and in capitals.
  for (int n = 1; n <= 140; ++n) {
    const std::string& t = hub.txx(langue_, n);
    allowed_.push_back(t);
    allowed_.push_back(upper(t));
  }
  instruction_ = {hub.txx(langue_, kPauseInstruction), upper(hub.txx(langue_, kPauseInstruction))};
  allowed_.push_back(kStudio);
  allowed_.push_back(shell::gameSettings().otherGame1Title);
  allowed_.push_back(shell::gameSettings().otherGame2Title);
  // Ordered longest first for withoutAllowed in check; std::sort is not stable, so texts of equal
  // length keep no set order.
  std::sort(allowed_.begin(), allowed_.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void Tour::look(GameHarness& game, const std::string& screen) {
  // Pages come first: the parts they tell go into told_, so the stage walk does not tell them
  // again.
  checkPages(game.hub(), screen);
  lookAt(*game.player().stage(), screen);
}

void Tour::checkPages(shell::MainTimeline& hub, const std::string& screen) {
  std::vector<const rt::MovieClip*> pages = {hub.menuu.get(), hub.submenuu.get()};
  auto* overlay = hub.interr.get();
  if (overlay) pages.insert(pages.end(), {overlay->panell.get(), overlay->tuto.get()});
  for (const rt::MovieClip* page : pages) {
    // A page that is missing, off the stage, hidden or a mask through its holders, or without a
    // symbol is not read.
    if (!page || !page->stage() || !shown(*page) || !page->symbol()) continue;
    int frame = page->currentFrame();
    for (const rt::PlacementDesc& placed : page->symbol()->children) {
      // Only clip placements that are visible in the symbol and placed on the current frame (first
      // to last inclusive) are read.
      if (placed.isText || !placed.visible || placed.first > frame || frame > placed.last) continue;
      auto clip = page->getChildByName(placed.name);
      if (!clip) continue;
      // A clip placed on only some frames belongs to this page. One placed on every frame (first
      // 1, last totalFrames) is read only when onPageByRule says it is on this page.
      bool forThisPage = placed.first > 1 || placed.last < page->totalFrames();
      if (forThisPage || onPageByRule(*clip, frame))
        checkBox(*clip, screen + ": page " + std::to_string(frame) + " of " + pathOf(*page));
    }
  }
  auto* banner = overlay ? overlay->achivs.get() : nullptr;
  // The banner is a box only while it plays, past its first frame.
  if (banner && banner->stage() && banner->currentFrame() > 1)
    checkBox(*banner, screen + ": the banner playing");
}

void Tour::checkBox(rt::DisplayObject& box, const std::string& what) {
  // A part that shows nothing itself ends the check, so its drawn box is not read as well; it goes
  // into told_ so the parts and text checks skip it.
  if (const rt::DisplayObject* part = unseenPart(box)) {
    told_.insert(part);
    fault(what + " shows nothing of " + pathOf(box) + ": " + whyUnseen(box, *part));
    return;
  }
  if (std::string why = drawnAsNothing(box); !why.empty()) {
    told_.insert(&box);
    fault(what + " shows nothing of " + pathOf(box) + ": " + why);
    return;
  }
  rt::Bounds drawn = drawnOnStage(box);
  // A box under a pixel in width or height is a point or a line; the negated form also catches NaN
  // sizes.
  if (drawn.empty || !(drawn.width() >= 1 && drawn.height() >= 1))
    fault(what + " shows " + pathOf(box) +
          (drawn.empty ? std::string(" drawing nothing")
                       : " drawn as a point or a line at " + span(drawn.minX, drawn.maxX) + " x " +
                             span(drawn.minY, drawn.maxY)));
  else if (!wholeOnStage(drawn))
    fault(what + " shows " + pathOf(box) + " off the stage: drawn at " +
          span(drawn.minX, drawn.maxX) + " x " + span(drawn.minY, drawn.maxY));
  // Strips and parts are read even after a box fault on bounds.
  checkStrips(box, what);
  checkParts(box, what);
}

void Tour::checkParts(const rt::DisplayObject& box, const std::string& what) {
  box.visitChildren([&](const rt::DisplayObject& c) {
    // Parts the game hides are skipped with all they hold. A part drawn as nothing is not entered,
    // and it is told only if no text in it tells it and it was not told already.
    if (!c.visible() || c.isMask()) return;
    std::string why = drawnAsNothing(c);
    if (why.empty())
      checkParts(c, what);
    else if (!holdsText(c) && told_.insert(&c).second)
      fault(what + " shows " + pathOf(c) + " " + why);
  });
}

void Tour::checkStrips(const rt::DisplayObject& o, const std::string& what) {
  if (!o.visible() || o.isMask()) return;
  auto strip = kStripsOnView.find(symbolOf(o));
  // Not a strip itself: strips are looked for further down; a strip's own clips are not searched
  // for strips.
  if (strip == kStripsOnView.end()) {
    o.visitChildren([&](const rt::DisplayObject& c) { checkStrips(c, what); });
    return;
  }
  int whole = 0;
  o.visitChildren([&](const rt::DisplayObject& c) {
    // Counts the clips shown and whole on the stage; fewer than the number kStripsOnView gives is
    // a fault.
    if (shown(c) && wholeOnStage(kit::drawnBounds(c))) ++whole;
  });
  if (whole < strip->second)
    fault(what + " shows " + std::to_string(whole) + " of the clips of " + pathOf(o) +
          " whole on the stage, not the " + std::to_string(strip->second) + " on view");
}

void Tour::lookAt(rt::Stage& stage, const std::string& screen) {
  stage_ = &stage;
  // The full stage is drawn before the walk, for the contrast reading in check; inkPictures_ draws
  // its ground and forgets the last screen's text pixels.
  picture_.draw(stage);
  inkPictures_.lookAt(stage);
  // The per-screen collections are emptied; told_ is not, since it still holds what the pages
  // told.
  rows_.clear();
  plates_.clear();
  inks_.clear();
  visit(stage, screen);
  // These run after the walk, as they need every ink, row and plate of the screen.
  for (std::string& f : textsApart(inks_, inkPictures_)) fault(std::move(f));
  for (std::string& f : rows_.faults(screen)) fault(std::move(f));
  for (std::string& f : plates_.faults(stage, screen)) fault(std::move(f));
  if (!shots_.empty()) {
    // For example, langue 6 and screen "menu" give "fr-menu.png".
    std::string name = kLanguages[langue_ - 1] + std::string("-") + screen + ".png";
    rt::writeScreenshot(stage, (shots_ / name).string());
  }
  told_.clear();  // the screen is done: its pages were looked at before
}

void Tour::visit(const rt::DisplayObject& o, const std::string& screen) {
  // An object the game hides or uses as a mask is skipped along with everything it holds.
  if (!o.visible() || o.isMask()) return;
  if (auto* field = o.as<rt::TextField>()) {
    check(*field, screen);
  } else if (auto plate = Plates::panelPlate(o); plate && shown(o)) {
    plates_.note(o, *plate);
  }
  o.visitChildren([&](const rt::DisplayObject& c) { visit(c, screen); });
}

void Tour::check(const rt::TextField& field, const std::string& screen) {
  const std::string& text = field.text();
  if (text.empty() || field.isHtml() || hiddenByGame(field)) return;
  std::string where = screen + ": \"" + text + "\"";
  // The word check comes before the drawn checks, so a text drawn as nothing can still fail it.
  if (hasLetters(withoutAllowed(text, allowed_)))
    fault(where + " holds a word that is not a text of the table");
  // A text shown by the game but drawn as nothing: told once for the part that makes it so.
  if (const rt::DisplayObject* away = scaledAway(field)) {
    if (told_.insert(away).second)
      fault(where + " is drawn at 0 pixels: " + pathOf(*away) + " is scaled to nothing");
    return;
  }
  // Written as a negation so that alpha 0.1 exactly fails, and so does NaN.
  if (Faintest f = faintest(field); !(f.alpha > kFaintest)) {
    if (told_.insert(f.part).second)
      fault(where + " is drawn at alpha " + figure(f.alpha) + ": " + faintFactors(f));
    return;
  }

  rt::Matrix m = field.concatenatedMatrix();
  double detail = rt::detailOf(m);
  rt::TextFit fit = rt::fitText(field, detail);
  double height = typeHeight(m);
  // The size on the stage is the fitted size times the matrix's type height.
  rows_.note(field, fit.size * height);
  if (!fit.inside()) {
    fault(where + " leaves its field: ink " + span(fit.ink.minX, fit.ink.maxX) + " x " +
          span(fit.ink.minY, fit.ink.maxY) + ", field " + span(fit.boxLeft, fit.boxRight) + " x " +
          span(fit.boxTop, fit.boxBottom));
    return;
  }
  if (fit.ink.empty) {
    // A text with something to draw that inks nothing shows a blank where the game shows a
    // word or a number: named with why where the field tells (a size of 0 or below).
    if (hasCharactersToDraw(text))
      fault(where + " draws no ink" +
            (field.format().size > 0 ? std::string()
                                     : ": its field's size is " + figure(field.format().size)));
    return;
  }
  // The glyphs' ink on the stage: a text wholly off it is no more read than one partly off.
  rt::Bounds ink = mapped(m, fit.ink);
  bool onStage = touchesStage(ink);
  // A text wholly off the stage inside a by-design clip is skipped. Any other text off the stage
  // is a fault, and one wholly off is not read further.
  if (!onStage && withinOffTheStageByDesign(field)) return;
  if (!wholeOnStage(ink))
    fault(where + " leaves the stage: ink " + span(ink.minX, ink.maxX) + " x " +
          span(ink.minY, ink.maxY));
  if (!onStage) return;
  // The room is in stage pixels. For a size of 20 at detail 0.5, the text is 10 pixels on the
  // stage, so the room is max(2, 2) = 2 pixels, and the box grows by 2 / 0.5 = 4 field units.
  double room = roomAround(fit.size * detail);
  const Ink& read =
      inks_.emplace_back(Ink{&field, where, m, fit.ink, grown(fit.ink, room / detail), room});
  bool instruction =
      std::find(instruction_.begin(), instruction_.end(), text) != instruction_.end();
  // Counts instruction texts that got this far: shown, drawn, inside their field and on the stage.
  if (instruction) ++instructionsSeen_;
  if (std::string small = sizeFault(field, fit.size * height, height, instruction); !small.empty())
    fault(where + small);
  rt::Point centre{(ink.minX + ink.maxX) / 2, (ink.minY + ink.maxY) / 2};
  // The nearest holder with a plate under the ink's centre is noted, and the walk stops there.
  for (const rt::DisplayObject* box = field.parent(); box; box = box->parent())
    if (auto plate = Plates::plateAt(*box, centre)) {
      plates_.note(*box, *plate);
      break;
    }
  // The whole stage counts: what shows through a see-through plate crosses its text too.
  std::string crossing = crossingAround(inkPictures_.ground(), m, fit.ink, fit.size * detail);
  if (!crossing.empty()) fault(where + crossing);
  if (auto cover = covered(*stage_, inkPictures_, read, ink)) {
    fault(where + cover->fault);
    // A text covered whole has its contrast skipped.
    if (cover->whole) return;
  }
  // Contrast is read from picture_, the whole stage as drawn in lookAt.
  double c = textContrast(picture_, ink);
  if (c < kLeastContrast)
    fault(where + " stands out from its ground by " + std::to_string(c) + ":1");
}

}  // namespace zt::screens
