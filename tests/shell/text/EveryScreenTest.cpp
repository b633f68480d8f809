#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fight/Container_140.h"
#include "fight/StatusOverlay_Mc.h"
#include "kit/PlateLayout.h"
#include "levels/sol_8.h"
#include "runtime/core/HashMix.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/movie/Symbol.h"
#include "runtime/render/DrawnPlace.h"
#include "runtime/render/Screenshot.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/render/TextFit.h"
#include "runtime/render/VisibleState.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/GameSettings.h"
#include "shell/PlayerRecord.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/MenuBox_6copy8_91.h"
#include "shop/MenuBox_6_35.h"
#include "shop/RouletteMc_1_96.h"
#include "shop/Symbol2_60.h"
#include "tests/shell/menus/FlowTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/game/FightSupport.h"

namespace {

namespace fs = std::filesystem;
namespace key = shell::key;

const char* const kLanguages[] = {"en", "ar", "zh", "de", "es", "fr", "ja", "ko", "pt", "ru", "vi"};

// The studio's name, which the table keeps as it is in every language (text 128).
const char* const kStudio = "VORNAK STUDIO";

std::u32string decode(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3F);
    out += c;
    i += n;
  }
  return out;
}

// A letter of any script, roughly: ASCII letters and every code point from U+00C0 up but the
// punctuation, symbol and shape blocks.
bool isLetter(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, arrows, symbols, shapes
  if (c >= 0x3000 && c <= 0x303F) return false;  // CJK punctuation
  if (c >= 0xFF00 && c <= 0xFF0F) return false;  // full-width punctuation
  return true;
}

bool hasLetters(std::string_view text) {
  for (char32_t c : decode(text))
    if (isLetter(c)) return true;
  return false;
}

std::string upper(const std::string& s) {
  return rt::es::toUpperCase(s);
}

// Takes every occurrence of the allowed texts out of `text`, the longest first; what is left.
std::string withoutAllowed(std::string text, const std::vector<std::string>& allowed) {
  for (const auto& a : allowed) {
    if (a.empty()) continue;
    for (auto at = text.find(a); at != std::string::npos; at = text.find(a, at))
      text.replace(at, a.size(), 1, ' ');
  }
  return text;
}

std::string span(double from, double to) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f..%.1f", from, to);
  return text;
}

// The stage drawn as a screenshot draws it (everything anew, no layers), its pixels kept for
// reading. A drawing may leave objects out as though they were hidden: the stage is not changed.
class Picture {
 public:
  Picture() { renderer_.setLayers(rt::StageRenderer::Layers::none); }

  // The colour of the stage under everything (white unless set).
  void setBackground(std::uint32_t rgb) { renderer_.setBackground(rgb); }

  void draw(const rt::Stage& stage) { renderer_.drawPicture(stage, kWidth, kHeight); }
  // The stage as drawn without the objects `leftOut` answers true for.
  void drawWithout(const rt::Stage& stage,
                   rt::FunctionRef<bool(const rt::DisplayObject&)> leftOut) {
    renderer_.drawPictureWithout(stage, kWidth, kHeight, leftOut);
  }
  // The stage as drawn without the objects of `leftOut`.
  void drawWithout(const rt::Stage& stage, const std::set<const rt::DisplayObject*>& leftOut) {
    drawWithout(stage, [&](const rt::DisplayObject& o) { return leftOut.contains(&o); });
  }
  // The stage as drawn without its texts (the ground every text stands on), or with `kept` its
  // only text.
  void drawWithoutTexts(const rt::Stage& stage, const rt::TextField* kept = nullptr) {
    drawWithout(stage,
                [&](const rt::DisplayObject& o) { return o.as<rt::TextField>() && &o != kept; });
  }
  std::uint32_t at(int x, int y) const { return pixels()[y * kWidth + x] & 0xFFFFFF; }
  const std::vector<std::uint32_t>& pixels() const { return renderer_.picture().pixels; }

  // A pixel a unit of the stage.
  static constexpr int kWidth = static_cast<int>(rt::Stage::kWidth);
  static constexpr int kHeight = static_cast<int>(rt::Stage::kHeight);

 private:
  rt::StageRenderer renderer_;
};

// The relative luminance of a colour, and the contrast of two, as the web's accessibility
// guidelines measure them (1 to 21).
double luminance(std::uint32_t rgb) {
  auto channel = [](std::uint32_t c) {
    double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}
double contrast(std::uint32_t a, std::uint32_t b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text drawn in the stage rectangle: its ground is the commonest colour
// there, its ink the colour farthest from it.
double textContrast(const Picture& picture, const rt::Bounds& r) {
  int x0 = std::clamp(static_cast<int>(r.minX), 0, Picture::kWidth - 1);
  int x1 = std::clamp(static_cast<int>(r.maxX), 0, Picture::kWidth - 1);
  int y0 = std::clamp(static_cast<int>(r.minY), 0, Picture::kHeight - 1);
  int y1 = std::clamp(static_cast<int>(r.maxY), 0, Picture::kHeight - 1);
  std::map<std::uint32_t, int> count;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) ++count[picture.at(x, y)];
  std::uint32_t ground = 0;
  int most = 0;
  for (auto [colour, n] : count)
    if (n > most) most = n, ground = colour;
  double best = 1;
  for (auto [colour, n] : count) best = std::max(best, contrast(colour, ground));
  return best;
}

// A part drawn at this opacity or less shows nothing.
constexpr double kFaintest = 0.05;

// Whether the object itself shows nothing: hidden, a mask, all but transparent or scaled to
// nothing (a point or a line).
bool unseenItself(const rt::DisplayObject& o) {
  return !o.visible() || o.isMask() || !(o.alpha() > kFaintest) ||
         !(rt::detailOf(o.localMatrix()) > 0);
}

// Whether the object and all its parents are shown.
bool shown(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (unseenItself(*p)) return false;
  return true;
}

// The first of the object and its parents that shows nothing itself, else null.
const rt::DisplayObject* unseenPart(const rt::DisplayObject& o) {
  const rt::DisplayObject* p = &o;
  while (p && !unseenItself(*p)) p = p->parent();
  return p;
}

// Why the object shows nothing, `part` being the first of it and its parents that shows nothing.
std::string whyUnseen(const rt::DisplayObject& o, const rt::DisplayObject& part) {
  std::string why = !part.visible() ? "hidden"
                    : part.isMask() ? "a mask"
                    : !(part.alpha() > kFaintest)
                        ? "at alpha " + rt::es::numberToString(part.alpha())
                        : "scaled to nothing";
  return &part == &o ? why : why + " (" + part.name() + ")";
}

// Whether the game hides the object: it or a parent is hidden (`visible` false, set by the
// game's code or by its frame's rule) or is a mask. A part faint or scaled to nothing is not
// hidden: the tour reads it and fails it.
bool hiddenByGame(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible() || p->isMask()) return true;
  return false;
}

// The part of the object and its parents drawn faintest, and the opacity the object is drawn at
// (theirs multiplied, as the renderer draws it).
struct Faintest {
  const rt::DisplayObject* part;
  double alpha;
};
Faintest faintest(const rt::DisplayObject& o) {
  Faintest f{&o, 1};
  for (const rt::DisplayObject* p = &o; p; p = p->parent()) {
    f.alpha *= std::min(p->alpha(), 1.0);
    if (!(p->alpha() >= f.part->alpha())) f.part = p;
  }
  return f;
}

// The first of the object and its parents scaled to nothing (drawn as a point or a line), else
// null.
const rt::DisplayObject* scaledAway(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!(rt::detailOf(p->localMatrix()) > 0)) return p;
  return nullptr;
}

// The stage, in its units (the pictures draw a pixel a unit).
constexpr rt::Bounds kStage{0, 0, rt::Stage::kWidth, rt::Stage::kHeight, false};

// Whether a box lies whole on the stage (to half a pixel).
bool wholeOnStage(const rt::Bounds& b) {
  return !b.empty && b.minX >= kStage.minX - 0.5 && b.minY >= kStage.minY - 0.5 &&
         b.maxX <= kStage.maxX + 0.5 && b.maxY <= kStage.maxY + 0.5;
}

// Whether a box shares some of the stage.
bool touchesStage(const rt::Bounds& b) {
  return !b.empty && b.maxX > kStage.minX && b.maxY > kStage.minY && b.minX < kStage.maxX &&
         b.minY < kStage.maxY;
}

// Whether a box covers the whole stage.
bool coversStage(const rt::Bounds& b) {
  return !b.empty && b.minX <= kStage.minX && b.minY <= kStage.minY && b.maxX >= kStage.maxX &&
         b.maxY >= kStage.maxY;
}

// The object's instance names from the stage down, with its symbol.
std::string pathOf(const rt::DisplayObject& o) {
  std::string path;
  for (const rt::DisplayObject* p = &o; p && p->parent(); p = p->parent())
    path = "." + p->name() + path;
  auto* clip = o.as<rt::MovieClip>();
  return path + (clip && clip->symbol() ? " (" + clip->symbol()->name + ")" : "");
}

// A box through a matrix: the bounds of its four corners.
rt::Bounds mapped(const rt::Matrix& m, const rt::Bounds& box) {
  rt::Bounds out;
  rt::addBoxBounds(box.minX, box.minY, box.width(), box.height(), m, out);
  return out;
}

// Panels that let what lies behind them show through by design, by symbol (the panels and
// boxes inside them are looked at on their own).
const std::set<std::string, std::less<>> kSeeThroughByDesign = {
    // The status bar's troughs show the fight dimmed where the energy has run out.
    "EnergyBar_Enemy",
    "EnergyBar_Finger",
};

std::string symbolOf(const rt::DisplayObject& o) {
  auto* clip = o.as<rt::MovieClip>();
  return clip && clip->symbol() ? clip->symbol()->name : std::string();
}

bool seeThroughByDesign(const rt::DisplayObject& o) {
  return kSeeThroughByDesign.contains(symbolOf(o));
}

// Strips that show some of the clips they hold whole on the stage and the others off it by
// design, by symbol: how many stand on it.
const std::map<std::string, int, std::less<>> kStripsOnView = {
    // The achievements list's eight cards: two on view, the others dragged in.
    {"AchievementStrip_Mc", 2},
};

// The frame of the object's parent clip, else 0.
int parentFrame(const rt::DisplayObject& o) {
  auto* page = o.parent() ? o.parent()->as<rt::MovieClip>() : nullptr;
  return page ? page->currentFrame() : 0;
}

// Whether the clip may stand off the stage where it is now (a clip partly on it is read as any
// other): the sub menu's coin counter on the pages the game hides it on, and a strip's clips
// beyond those on view.
bool offTheStageByDesign(const rt::DisplayObject& o) {
  if (symbolOf(o) == "Symbol2_60") return shop::Symbol2_60::hidesOn(parentFrame(o));
  return o.parent() && kStripsOnView.contains(symbolOf(*o.parent()));
}

// Whether a clip that the page clip places on all its pages belongs to page `frame`: the coin
// counter where the game shows it.
bool onPageByRule(const rt::DisplayObject& clip, int frame) {
  return symbolOf(clip) == "Symbol2_60" && !shop::Symbol2_60::hidesOn(frame);
}

// Walks every place and box of the game in one language and collects the faults of what it
// shows: a text with a word that is not one of the language's table texts, a text whose lines
// leave its box, its button or the stage, a text crossed by what is drawn around it, across
// another text or running into it, a text drawn too small to read at a glance, or at 0 pixels or
// alpha 0.05 or less, one covered by a plate or not standing out from its ground (numbers as
// words), the captions of a row of like buttons at different sizes, a plate that lets through
// what lies behind it, a page (a hint, the achievement banner) whose box does not show whole on
// the stage or holds a part drawn as nothing, a coin counter missing where the game shows it, a
// strip of cards without its cards on view. Only what the game hides (`visible` false, or a mask)
// is not read. The stage is looked at as it is: its pictures leave objects out rather than hide
// them, and the one shape the plate check puts under a plate is taken away at once.
class Tour {
 public:
  explicit Tour(int langue) : langue_(langue) {
    if (const char* dir = std::getenv("ZINDREL_SCREENS_DIR")) shots_ = dir;
  }
  virtual ~Tour() = default;

  const std::vector<std::string>& faults() const { return faults_; }
  // How often the pause box's instruction was looked at.
  int instructionsSeen() const { return instructionsSeen_; }

  // The allowed texts: the table's texts of the language, as written and in capitals, the
  // studio's name and the other games' titles (names, the same in every language).
  void learnTable(shell::MainTimeline& hub) {
    allowed_.clear();
    for (int n = 1; n <= 140; ++n) {
      const std::string& t = hub.txx(langue_, n);
      allowed_.push_back(t);
      allowed_.push_back(upper(t));
    }
    instruction_ = {hub.txx(langue_, kPauseInstruction),
                    upper(hub.txx(langue_, kPauseInstruction))};
    allowed_.push_back(kStudio);
    allowed_.push_back(shell::gameSettings().otherGame1Title);
    allowed_.push_back(shell::gameSettings().otherGame2Title);
    std::sort(allowed_.begin(), allowed_.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  }

  virtual void look(zt::GameHarness& game, const std::string& screen) {
    checkPages(game.hub(), screen);
    lookAt(*game.player().stage(), screen);
  }

  // A page shows what it places: each clip that the frame of a page clip (the main menu's, the
  // sub menu's, the fight panel's, the hint clip's) places for that page alone, its box, is shown
  // whole on the stage, and so is the coin counter where the game shows it. A box whose set-up
  // ended early (a button of the wrong class) stays hidden and leaves an empty page. The
  // achievement banner, while it plays, is a box of its own.
  void checkPages(shell::MainTimeline& hub, const std::string& screen) {
    std::vector<const rt::MovieClip*> pages = {hub.menuu.get(), hub.submenuu.get()};
    auto* overlay = hub.interr.get();
    if (overlay) pages.insert(pages.end(), {overlay->panell.get(), overlay->tuto.get()});
    for (const rt::MovieClip* page : pages) {
      if (!page || !page->stage() || !shown(*page) || !page->symbol()) continue;
      int frame = page->currentFrame();
      for (const rt::PlacementDesc& placed : page->symbol()->children) {
        if (placed.isText || !placed.visible || placed.first > frame || frame > placed.last)
          continue;
        auto clip = page->getChildByName(placed.name);
        if (!clip) continue;
        bool forThisPage = placed.first > 1 || placed.last < page->totalFrames();
        if (forThisPage || onPageByRule(*clip, frame))
          checkBox(*clip, screen + ": page " + std::to_string(frame) + " of " + pathOf(*page));
      }
    }
    auto* banner = overlay ? overlay->achivs.get() : nullptr;
    if (banner && banner->stage() && banner->currentFrame() > 1)
      checkBox(*banner, screen + ": the banner playing");
  }

  // A box is shown, read whole on the stage, its buttons with it, but for the clips in it that
  // stand off the stage by design; a strip in it shows its clips on view whole.
  void checkBox(rt::DisplayObject& box, const std::string& what) {
    if (const rt::DisplayObject* part = unseenPart(box)) {
      told_.insert(part);
      fault(what + " shows nothing of " + pathOf(box) + ": " + whyUnseen(box, *part));
      return;
    }
    rt::Bounds drawn = drawnOnStage(box);
    if (drawn.empty || !(drawn.width() >= 1 && drawn.height() >= 1))
      fault(what + " shows " + pathOf(box) +
            (drawn.empty ? std::string(" drawing nothing")
                         : " drawn as a point or a line at " + span(drawn.minX, drawn.maxX) +
                               " x " + span(drawn.minY, drawn.maxY)));
    else if (!wholeOnStage(drawn))
      fault(what + " shows " + pathOf(box) + " off the stage: drawn at " +
            span(drawn.minX, drawn.maxX) + " x " + span(drawn.minY, drawn.maxY));
    checkStrips(box, what);
    checkParts(box, what);
  }

  // Each part of a shown box that the game does not hide shows something: one drawn at alpha
  // 0.05 or less or scaled to nothing fails, named. A part holding a text is told by the text
  // (Tour::check), which names its caption too.
  void checkParts(const rt::DisplayObject& box, const std::string& what) {
    box.visitChildren([&](const rt::DisplayObject& c) {
      if (!c.visible() || c.isMask()) return;
      bool faint = !(c.alpha() > kFaintest), away = !(rt::detailOf(c.localMatrix()) > 0);
      if (!faint && !away) {
        checkParts(c, what);
      } else if (!holdsText(c) && told_.insert(&c).second) {
        fault(what + " shows " + pathOf(c) +
              (away ? std::string(" scaled to nothing")
                    : " at alpha " + rt::es::numberToString(c.alpha())));
      }
    });
  }

  // Whether the object holds a plain text that the game does not hide.
  static bool holdsText(const rt::DisplayObject& o) {
    if (!o.visible() || o.isMask()) return false;
    if (auto* field = o.as<rt::TextField>()) return !field->text().empty() && !field->isHtml();
    bool holds = false;
    o.visitChildren([&](const rt::DisplayObject& c) { holds = holds || holdsText(c); });
    return holds;
  }

  // The strips in `o` show as many of their clips whole on the stage as they have on view.
  void checkStrips(const rt::DisplayObject& o, const std::string& what) {
    if (!o.visible() || o.isMask()) return;
    auto strip = kStripsOnView.find(symbolOf(o));
    if (strip == kStripsOnView.end()) {
      o.visitChildren([&](const rt::DisplayObject& c) { checkStrips(c, what); });
      return;
    }
    int whole = 0;
    o.visitChildren([&](const rt::DisplayObject& c) {
      if (shown(c) && wholeOnStage(kit::drawnBounds(c))) ++whole;
    });
    if (whole < strip->second)
      fault(what + " shows " + std::to_string(whole) + " of the clips of " + pathOf(o) +
            " whole on the stage, not the " + std::to_string(strip->second) + " on view");
  }

  // The stage bounds of what the object inks: the runtime's walk (rt::DisplayObject::
  // addInkBounds: nothing hidden, transparent, masking or hit-only), with each text by its glyphs'
  // ink rather than its box, and but for the clips in it that stand wholly off the stage by
  // design.
  static rt::Bounds drawnOnStage(const rt::DisplayObject& o) {
    std::vector<const rt::TextField*> texts;
    rt::Bounds drawn;
    o.addInkBounds(o.concatenatedMatrix(), drawn, [&](const rt::DisplayObject& c) {
      if (auto* field = c.as<rt::TextField>()) {
        texts.push_back(field);
        return true;
      }
      return offTheStageByDesign(c) && !touchesStage(kit::drawnBounds(c));
    });
    if (!drawn.finite()) drawn = {};
    for (const rt::TextField* field : texts) {
      if (field->text().empty() || field->isHtml()) continue;
      rt::Matrix m = field->concatenatedMatrix();
      rt::TextFit fit = rt::fitText(*field, rt::detailOf(m));
      if (!fit.ink.empty)
        rt::addBoxBounds(fit.ink.minX, fit.ink.minY, fit.ink.width(), fit.ink.height(), m, drawn);
    }
    return drawn;
  }

  // Whether the object is, or is inside, a clip that stands off the stage by design.
  static bool withinOffTheStageByDesign(const rt::DisplayObject& o) {
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
      if (offTheStageByDesign(*p)) return true;
    return false;
  }

  void lookAt(rt::Stage& stage, const std::string& screen) {
    stage_ = &stage;
    picture_.draw(stage);
    ground_.drawWithoutTexts(stage);
    rows_.clear();
    plates_.clear();
    inks_.clear();
    shownInk_.clear();
    visit(stage, screen);
    checkOverlaps(stage);
    checkRows(screen);
    checkPlates(stage, screen);
    if (!shots_.empty()) {
      std::string name = kLanguages[langue_ - 1] + std::string("-") + screen + ".png";
      rt::writeScreenshot(stage, (shots_ / name).string());
    }
    told_.clear();  // the screen is done: its pages were looked at before
  }

 protected:
  void fault(std::string text) { faults_.push_back(std::move(text)); }

 private:
  void visit(const rt::DisplayObject& o, const std::string& screen) {
    if (!o.visible() || o.isMask()) return;
    if (auto* field = o.as<rt::TextField>()) {
      check(*field, screen);
    } else if (auto plate = panelPlate(o); plate && shown(o)) {
      notePlate(o, *plate);
    }
    o.visitChildren([&](const rt::DisplayObject& c) { visit(c, screen); });
  }

  void check(const rt::TextField& field, const std::string& screen) {
    const std::string& text = field.text();
    if (text.empty() || field.isHtml() || hiddenByGame(field)) return;
    std::string where = screen + ": \"" + text + "\"";
    if (hasLetters(withoutAllowed(text, allowed_)))
      faults_.push_back(where + " holds a word that is not a text of the table");
    // A text shown by the game but drawn as nothing: told once for the part that makes it so.
    if (const rt::DisplayObject* away = scaledAway(field)) {
      if (told_.insert(away).second)
        fault(where + " is drawn at 0 pixels: " + pathOf(*away) + " is scaled to nothing");
      return;
    }
    if (Faintest f = faintest(field); !(f.alpha > kFaintest)) {
      if (told_.insert(f.part).second)
        fault(where + " is drawn at alpha " + rt::es::numberToString(f.alpha) + ": " +
              pathOf(*f.part) + " at alpha " + rt::es::numberToString(f.part->alpha()));
      return;
    }

    rt::Matrix m = field.concatenatedMatrix();
    double detail = rt::detailOf(m);
    rt::TextFit fit = rt::fitText(field, detail);
    double height = typeHeight(m);
    noteInRow(field, fit.size * height);
    if (!fit.inside()) {
      faults_.push_back(where + " leaves its field: ink " + span(fit.ink.minX, fit.ink.maxX) +
                        " x " + span(fit.ink.minY, fit.ink.maxY) + ", field " +
                        span(fit.boxLeft, fit.boxRight) + " x " + span(fit.boxTop, fit.boxBottom));
      return;
    }
    if (fit.ink.empty) return;
    // The glyphs' ink on the stage: a text wholly off it is no more read than one partly off.
    rt::Bounds ink = mapped(m, fit.ink);
    bool onStage = touchesStage(ink);
    if (!onStage && withinOffTheStageByDesign(field)) return;
    if (!wholeOnStage(ink))
      faults_.push_back(where + " leaves the stage: ink " + span(ink.minX, ink.maxX) + " x " +
                        span(ink.minY, ink.maxY));
    if (!onStage) return;
    double room = roomAround(fit.size * detail);
    const Ink& read =
        inks_.emplace_back(Ink{&field, where, m, fit.ink, grown(fit.ink, room / detail), room});
    checkSize(where, field, fit.size * height, height);
    rt::Point centre{(ink.minX + ink.maxX) / 2, (ink.minY + ink.maxY) / 2};
    for (const rt::DisplayObject* box = field.parent(); box; box = box->parent())
      if (auto plate = plateAt(*box, centre)) {
        notePlate(*box, *plate);
        break;
      }
    // The whole stage counts: what shows through a see-through plate crosses its text too.
    std::string crossing = crossingAround(ground_, m, fit.ink, fit.size * detail);
    if (!crossing.empty()) faults_.push_back(where + crossing);
    // A text under a plate drawn over it shows nothing of itself on the screen, or too little to
    // be read: more than a fifth of its ink hidden.
    if (const rt::DisplayObject* cover = coverOver(*stage_, field, ink)) {
      const std::size_t shown = shownInk(*stage_, read).size();
      if (shown == 0) {
        fault(where + " is covered by " + pathOf(*cover));
        return;
      }
      const std::size_t own = ownInk(read);
      if (shown * 5 < own * 4)
        fault(where + " is partly covered by " + pathOf(*cover) + ": " + std::to_string(shown) +
              " of its " + std::to_string(own) + " pixels show");
    }
    double c = textContrast(picture_, ink);
    if (c < kLeastContrast)
      faults_.push_back(where + " stands out from its ground by " + std::to_string(c) + ":1");
  }

  // The topmost object drawn over the field with a filled shape whose box meets the field's ink
  // on the stage (`ink`), else null: what may hide the text, whole or in part.
  static const rt::DisplayObject* coverOver(const rt::DisplayObject& root,
                                            const rt::TextField& field, const rt::Bounds& ink) {
    const rt::DisplayObject* cover = nullptr;
    bool past = false;
    std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
      if (!o.visible() || o.isMask() || !(o.alpha() > 0)) return;
      if (&o == &field) {
        past = true;
        return;
      }
      if (past && !o.as<rt::TextField>()) {
        rt::Matrix m = o.concatenatedMatrix();
        o.visitShapes([&](const rt::ShapeDesc& shape) {
          if (shape.hitOnly || !shape.fill || !(shape.alpha > 0)) return;
          rt::Bounds b;
          rt::addShapeBounds(shape, m, b);
          if (!b.empty && b.minX < ink.maxX && b.maxX > ink.minX && b.minY < ink.maxY &&
              b.maxY > ink.minY)
            cover = &o;
        });
      }
      o.visitChildren(walk);
    };
    walk(root);
    return cover;
  }

  // A text's ink: its box in the field's coordinates, drawn on the stage through `m`, and that
  // box with the room kept around it (`roomPixels` on the stage).
  struct Ink {
    const rt::TextField* field;
    std::string where;
    rt::Matrix m;
    rt::Bounds box;
    rt::Bounds room;
    double roomPixels;
  };

  // The room kept clear around a text's ink, in pixels on the stage: a fifth of its size
  // (`pixelSize` on the stage), at least two pixels.
  static double roomAround(double pixelSize) {
    return std::max(kLeastClearance, pixelSize * kClearanceOfSize);
  }
  static rt::Bounds grown(const rt::Bounds& b, double by) {
    return {b.minX - by, b.minY - by, b.maxX + by, b.maxY + by, b.empty};
  }

  // Whether the inks of two texts with their room share some of the stage. Each is a
  // parallelogram there: two are apart when their shadows on the normal of a side of one of them
  // are.
  static bool overlap(const Ink& a, const Ink& b) {
    auto corners = [](const Ink& ink) {
      const rt::Bounds& r = ink.room;
      return std::array<rt::Point, 4>{ink.m.apply({r.minX, r.minY}), ink.m.apply({r.maxX, r.minY}),
                                      ink.m.apply({r.maxX, r.maxY}), ink.m.apply({r.minX, r.maxY})};
    };
    auto p = corners(a), q = corners(b);
    for (const auto* sides : {&p, &q})
      for (int i = 0; i < 2; ++i) {
        rt::Point n{(*sides)[i].y - (*sides)[i + 1].y, (*sides)[i + 1].x - (*sides)[i].x};
        auto shadow = [&](const std::array<rt::Point, 4>& c) {
          double lo = HUGE_VAL, hi = -HUGE_VAL;
          for (rt::Point at : c) {
            double v = at.x * n.x + at.y * n.y;
            lo = std::min(lo, v), hi = std::max(hi, v);
          }
          return std::pair{lo, hi};
        };
        auto [p0, p1] = shadow(p);
        auto [q0, q1] = shadow(q);
        if (!(p1 > q0 && q1 > p0)) return false;
      }
    return true;
  }

  // Where a text shows on the screen: the pixels at which the stage drawn with it as its only
  // text is not the ground (none where a plate over it hides it).
  const std::vector<rt::Point>& shownInk(rt::Stage& stage, const Ink& ink) {
    auto [known, fresh] = shownInk_.try_emplace(ink.field);
    if (!fresh) return known->second;
    alone_.setBackground(0xffffff);
    alone_.drawWithoutTexts(stage, ink.field);
    forEachPixelAround(ink, [&](int x, int y) {
      if (differs(alone_.at(x, y), ground_.at(x, y))) known->second.push_back({x + 0.5, y + 0.5});
    });
    return known->second;
  }

  // How many pixels of the text's ink show with nothing but its own boxes under it and nothing
  // over it: what shownInk would find of it on an empty stage.
  std::size_t ownInk(const Ink& ink) {
    auto onItsPath = [&](const rt::DisplayObject& o) {
      for (const rt::DisplayObject* p = ink.field; p; p = p->parent())
        if (p == &o) return true;
      return false;
    };
    alone_.setBackground(0xffffff);
    alone_.drawWithout(*stage_, [&](const rt::DisplayObject& o) { return !onItsPath(o); });
    std::vector<std::uint32_t> with;
    forEachPixelAround(ink, [&](int x, int y) { with.push_back(alone_.at(x, y)); });
    alone_.drawWithout(
        *stage_, [&](const rt::DisplayObject& o) { return !onItsPath(o) || &o == ink.field; });
    std::size_t count = 0, i = 0;
    forEachPixelAround(ink, [&](int x, int y) { count += differs(with[i++], alone_.at(x, y)); });
    return count;
  }

  // Calls fn(x, y) for each pixel of the pictures around the text's ink, two pixels more each way.
  template <class Fn>
  static void forEachPixelAround(const Ink& ink, Fn fn) {
    rt::Bounds b = mapped(ink.m, ink.box);
    int x0 = std::clamp(static_cast<int>(std::floor(b.minX)) - 2, 0, Picture::kWidth);
    int x1 = std::clamp(static_cast<int>(std::ceil(b.maxX)) + 2, 0, Picture::kWidth);
    int y0 = std::clamp(static_cast<int>(std::floor(b.minY)) - 2, 0, Picture::kHeight);
    int y1 = std::clamp(static_cast<int>(std::ceil(b.maxY)) + 2, 0, Picture::kHeight);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) fn(x, y);
  }

  // Texts read apart: two texts whose inks cross, each showing on the screen within the other's
  // ink, are read as neither; a text showing within another's line (the box of its ink, gaps
  // between words included) or the room kept around it, as shapes keep it, runs into it. A text
  // hidden under a plate is not read here (it is told as covered).
  void checkOverlaps(rt::Stage& stage) {
    for (std::size_t i = 0; i < inks_.size(); ++i)
      for (std::size_t j = i + 1; j < inks_.size(); ++j) {
        const Ink &a = inks_[i], &b = inks_[j];
        if (!overlap(a, b)) continue;
        // For each text over the other: its pixels within the other's ink, and within its room.
        rt::Bounds crossed, inLine[2], inRoomAt[2];
        int inInk[2] = {0, 0}, inRoom[2] = {0, 0};
        for (int k : {0, 1}) {
          const Ink &over = k ? b : a, &under = k ? a : b;
          rt::Matrix back;
          if (!under.m.invert(back) || shownInk(stage, under).empty()) continue;
          for (rt::Point at : shownInk(stage, over)) {
            rt::Point p = back.apply(at);
            if (!under.room.contains(p.x, p.y)) continue;
            ++inRoom[k];
            inRoomAt[k].add(at.x - 0.5, at.y - 0.5);
            if (!under.box.contains(p.x, p.y)) continue;
            ++inInk[k];
            inLine[k].add(at.x - 0.5, at.y - 0.5);
            crossed.add(at.x - 0.5, at.y - 0.5);
          }
        }
        if (inInk[0] > 0 && inInk[1] > 0) {
          fault(a.where + " crosses \"" + b.field->text() +
                "\": " + std::to_string(inInk[0] + inInk[1]) + " pixels of the two at " +
                span(crossed.minX, crossed.maxX + 1) + " x " +
                span(crossed.minY, crossed.maxY + 1));
        } else if (inRoom[0] > 0 || inRoom[1] > 0) {
          // Told by the text that comes into the other's line, else by the one nearer it.
          int k = inInk[0] != inInk[1] ? inInk[1] > inInk[0] : inRoom[1] > inRoom[0];
          const Ink &over = k ? b : a, &under = k ? a : b;
          char near[48];
          std::snprintf(near, sizeof near, "within %.1f pixels of", under.roomPixels);
          bool line = inInk[k] > 0;
          const rt::Bounds& at = line ? inLine[k] : inRoomAt[k];
          fault(a.where + " runs into \"" + b.field->text() + "\": " +
                std::to_string(line ? inInk[k] : inRoom[k]) + " pixels of \"" + over.field->text() +
                "\" " + (line ? "within the line of" : near) + " \"" + under.field->text() +
                "\" at " + span(at.minX, at.maxX + 1) + " x " + span(at.minY, at.maxY + 1));
        }
      }
  }

  // How high a unit of type is drawn on the stage: the field's scale across its lines (a caption
  // squashed to 0.77 of its height is drawn 0.77 as high, however wide).
  static double typeHeight(const rt::Matrix& m) {
    double along = std::hypot(m.a, m.b);
    return along > 0 ? std::abs(m.a * m.d - m.b * m.c) / along : 0;
  }

  // Type on the stage read at a glance: no caption below 16 pixels (capitals about
  // 11.5 high), the pause box's one instruction larger still; nor a field that may shrink its
  // text below that to fit it (a longer text would be drawn so). Sizes are the type's height as
  // drawn (`height` stage pixels a unit), in whole pixels at an upright scale.
  void checkSize(const std::string& where, const rt::TextField& field, double drawn,
                 double height) {
    const std::string& text = field.text();
    bool instruction =
        std::find(instruction_.begin(), instruction_.end(), text) != instruction_.end();
    if (instruction) ++instructionsSeen_;
    double least = instruction ? kLeastInstructionPixels : kLeastPixels;
    const rt::TextDesc& format = field.format();
    double floor =
        (format.minSize > 0 ? std::min(format.minSize, format.size) : format.size) * height;
    const char* what = instruction ? " (the pause box's instruction)" : "";
    char size[96];
    if (drawn < least - 0.5) {
      std::snprintf(size, sizeof size, " is drawn at %.1f pixels, below %.0f", drawn, least);
      faults_.push_back(where + size + what);
    } else if (floor < least - 0.5) {
      std::snprintf(size, sizeof size, " may be shrunk to %.1f pixels to fit, below %.0f", floor,
                    least);
      faults_.push_back(where + size + what);
    }
  }

  // A caption of a button or label clip (its holder's field), with the kind of clip (its class,
  // else its symbol), the box holding the clip and the field's box on the stage.
  struct Caption {
    std::string text;
    double pixels;
    const rt::DisplayObject* clip;
    const rt::DisplayObject* box;
    std::string kind;
    std::string copy;  // its symbol and scale
    rt::Bounds field;
  };
  void noteInRow(const rt::TextField& field, double pixelSize) {
    const rt::DisplayObject* holder = field.parent();
    const rt::DisplayObject* clip = holder ? holder->parent() : nullptr;
    const rt::DisplayObject* box = clip ? clip->parent() : nullptr;
    auto* movieClip = clip ? clip->as<rt::MovieClip>() : nullptr;
    if (!box || !movieClip || !movieClip->symbol()) return;
    const rt::SymbolDesc& symbol = *movieClip->symbol();
    const rt::TextDesc& format = field.format();
    rt::Matrix m = field.concatenatedMatrix();
    rt::Bounds onStage;
    rt::addBoxBounds(format.x, format.y, format.width, format.height, m, onStage);
    std::string kind =
        (symbol.className.empty() ? symbol.name : symbol.className) + " " + field.name();
    std::string copy = symbol.name + " " + std::to_string(clip->scaleX());
    rows_.push_back({field.text(), pixelSize, clip, box, kind, copy, onStage});
  }

  // Like captions read at one size: in one box, the captions in one style of clips of one kind
  // side by side in a row (their fields share most of their height), whatever the clips'
  // symbols and scales, and those of copies of one clip (one symbol at one scale) wherever they
  // stand.
  void checkRows(const std::string& screen) {
    auto share = [](double a0, double a1, double b0, double b1) {
      return std::min(a1, b1) - std::max(a0, b0) >= std::min(a1 - a0, b1 - b0) / 2;
    };
    auto alike = [&](const Caption& a, const Caption& b) {
      if (a.box != b.box || a.clip == b.clip || a.kind != b.kind) return false;
      bool row = share(a.field.minY, a.field.maxY, b.field.minY, b.field.maxY) &&
                 !share(a.field.minX, a.field.maxX, b.field.minX, b.field.maxX);
      return row || a.copy == b.copy;
    };
    // Like captions joined into groups.
    std::vector<std::size_t> group(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) group[i] = i;
    std::function<std::size_t(std::size_t)> find = [&](std::size_t i) {
      return group[i] == i ? i : group[i] = find(group[i]);
    };
    for (std::size_t i = 0; i < rows_.size(); ++i)
      for (std::size_t j = i + 1; j < rows_.size(); ++j)
        if (alike(rows_[i], rows_[j])) group[find(i)] = find(j);
    std::map<std::size_t, std::pair<const Caption*, const Caption*>> sizes;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      auto& [least, most] = sizes.try_emplace(find(i), &rows_[i], &rows_[i]).first->second;
      if (rows_[i].pixels < least->pixels) least = &rows_[i];
      if (rows_[i].pixels > most->pixels) most = &rows_[i];
    }
    for (const auto& [root, extremes] : sizes) {
      auto [least, most] = extremes;
      if (most->pixels - least->pixels > 0.5)
        faults_.push_back(screen + ": \"" + least->text + "\" is drawn at " +
                          std::to_string(least->pixels) + " pixels beside \"" + most->text +
                          "\" at " + std::to_string(most->pixels));
    }
  }

  // What the ink, with a clearance of a fifth of the text's size around it, has under it in the
  // picture drawn without texts: one plain ground, or (the fault) the edge of its box, a border,
  // a padlock or anything else drawn there.
  std::string crossingAround(const Picture& picture, const rt::Matrix& m, const rt::Bounds& ink,
                             double pixelSize) const {
    rt::Matrix back;
    if (!m.invert(back)) return {};
    rt::Bounds area = grown(ink, roomAround(pixelSize) / rt::detailOf(m));
    rt::Bounds onStage = mapped(m, area);
    int x0 = std::clamp(static_cast<int>(std::floor(onStage.minX)), 0, Picture::kWidth);
    int x1 = std::clamp(static_cast<int>(std::ceil(onStage.maxX)), 0, Picture::kWidth);
    int y0 = std::clamp(static_cast<int>(std::floor(onStage.minY)), 0, Picture::kHeight);
    int y1 = std::clamp(static_cast<int>(std::ceil(onStage.maxY)), 0, Picture::kHeight);
    std::map<std::uint32_t, int> count;
    std::vector<std::pair<int, int>> pixels;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        rt::Point p = back.apply({x + 0.5, y + 0.5});
        if (!area.contains(p.x, p.y)) continue;
        ++count[picture.at(x, y)];
        pixels.emplace_back(x, y);
      }
    std::uint32_t ground = 0;
    int most = 0;
    for (auto [colour, n] : count)
      if (n > most) most = n, ground = colour;
    rt::Bounds other;
    int differing = 0;
    for (auto [x, y] : pixels) {
      if (!differs(picture.at(x, y), ground)) continue;
      ++differing;
      other.add(x, y);
    }
    if (differing == 0) return {};
    char text[160];
    std::snprintf(text, sizeof text,
                  " crosses what is drawn around it: %d pixels at %s x %s are not its ground "
                  "#%06x (ink and room %s x %s)",
                  differing, span(other.minX, other.maxX + 1).c_str(),
                  span(other.minY, other.maxY + 1).c_str(), ground,
                  span(onStage.minX, onStage.maxX).c_str(),
                  span(onStage.minY, onStage.maxY).c_str());
    return text;
  }

  // A plate: the shape a text stands on, or a panel's; kept with its bounds on the stage.
  struct Plate {
    const rt::DisplayObject* holder;
    rt::Bounds bounds;
  };
  void notePlate(const rt::DisplayObject& holder, const rt::Bounds& bounds) {
    for (auto& plate : plates_) {
      if (plate.holder != &holder) continue;
      plate.bounds.add(bounds.minX, bounds.minY);
      plate.bounds.add(bounds.maxX, bounds.maxY);
      return;
    }
    plates_.push_back({&holder, bounds});
  }

  // The stage bounds of the last filled shape drawn under `at` (a stage point) by the object or
  // its children: the ground of a text there.
  static std::optional<rt::Bounds> plateAt(const rt::DisplayObject& o, rt::Point at) {
    if (!o.visible() || o.isMask() || !(o.alpha() > 0) || o.as<rt::TextField>()) return {};
    std::optional<rt::Bounds> found;
    rt::Matrix m = o.concatenatedMatrix();
    o.visitShapes([&](const rt::ShapeDesc& shape) {
      if (shape.hitOnly || !(shape.alpha > 0) || !shape.fill) return;
      rt::Bounds b;
      rt::addShapeBounds(shape, m, b);
      if (b.contains(at.x, at.y)) found = b;
    });
    o.visitChildren([&](const rt::DisplayObject& c) {
      if (auto inChild = plateAt(c, at)) found = inChild;
    });
    return found;
  }

  // A panel's plate on the stage: its first shape, a filled box with everything else the object
  // draws, shapes and children, standing on it, whole or in part (a badge on its corner sticks
  // out past its edge).
  static std::optional<rt::Bounds> panelPlate(const rt::DisplayObject& o) {
    if (o.as<rt::TextField>()) return {};
    std::optional<rt::Bounds> plate;
    bool holds = false, all = true;
    auto over = [&](const rt::Bounds& b) {
      if (b.empty) return;
      holds = true;
      all = all && b.minX < plate->maxX && b.maxX > plate->minX && b.minY < plate->maxY &&
            b.maxY > plate->minY;
    };
    o.visitShapes([&](const rt::ShapeDesc& shape) {
      if (!all || shape.hitOnly) return;
      rt::Bounds b;
      rt::addShapeBounds(shape, rt::Matrix{}, b);
      if (plate) return over(b);
      all = shape.fill && shape.kind == rt::ShapeDesc::Kind::rect;
      plate = b;
    });
    if (!plate || !all) return {};
    o.visitChildren([&](const rt::DisplayObject& c) {
      if (!c.visible() || c.isMask()) return;
      rt::Bounds b;
      c.addBounds(c.localMatrix(), b);
      over(b);
    });
    if (!holds || !all) return {};
    return mapped(o.concatenatedMatrix(), *plate);
  }

  // Each plate of the screen drawn alone, once over black and once over white: wherever it is
  // drawn, away from its edges, both must show the same colour. A plate that lets what lies
  // behind it show through fails, whether or not a text stands there. A plate on another (a
  // button on a box) is looked at with it. What covers the whole stage is a backdrop or a veil.
  void checkPlates(rt::Stage& stage, const std::string& screen) {
    std::erase_if(plates_, [](const Plate& plate) {
      const rt::Bounds& b = plate.bounds;
      return seeThroughByDesign(*plate.holder) || coversStage(b);
    });
    auto onAnother = [&](const Plate& plate) {
      const rt::Bounds& b = plate.bounds;
      for (const rt::DisplayObject* p = plate.holder->parent(); p; p = p->parent())
        for (const auto& other : plates_)
          if (other.holder == p && other.bounds.contains(b.minX, b.minY) &&
              other.bounds.contains(b.maxX, b.maxY))
            return true;
      return false;
    };
    for (const auto& plate : plates_) {
      if (onAnother(plate)) continue;
      std::string through = seeThrough(stage, *plate.holder, plate.bounds);
      if (!through.empty()) faults_.push_back(screen + ": " + pathOf(*plate.holder) + through);
    }
  }

  // Where the plate's holder, drawn alone, lets the backdrop through within `area` (a holder
  // drawn as before, at the same place, gives the same answer).
  std::string seeThrough(rt::Stage& stage, const rt::DisplayObject& plate, const rt::Bounds& area) {
    rt::DisplayObjectContainer* parent = plate.parent();
    rt::Matrix fromStage;
    if (!parent || !parent->concatenatedMatrix().invert(fromStage)) return {};
    rt::Matrix m = plate.concatenatedMatrix();
    std::uint64_t key = drawingHash(plate, 0);
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, area.minX, area.minY, area.maxX, area.maxY})
      key = rt::hashMix(key, v);
    for (const rt::DisplayObject* p = parent; p; p = p->parent())
      key = rt::hashMix(key, p->alpha());
    auto known = seenThrough_.find(key);
    if (known != seenThrough_.end()) return known->second;

    constexpr int w = Picture::kWidth, h = Picture::kHeight;
    int x0 = std::clamp(static_cast<int>(std::floor(area.minX)) - 1, 0, w);
    int x1 = std::clamp(static_cast<int>(std::ceil(area.maxX)) + 1, 0, w);
    int y0 = std::clamp(static_cast<int>(std::floor(area.minY)) - 1, 0, h);
    int y1 = std::clamp(static_cast<int>(std::ceil(area.maxY)) + 1, 0, h);
    int aw = x1 - x0, ah = y1 - y0;
    if (aw <= 0 || ah <= 0) return {};
    // How far each pixel's colour moves with the backdrop: 0 where the plate covers it, 255
    // where nothing is drawn.
    std::vector<std::uint8_t> through = drawnAlone(stage, plate, fromStage, x0, y0, aw, ah);
    // Pixels where nothing is drawn, counted from the area's corner (a summed-area table).
    std::vector<int> bare(static_cast<std::size_t>(aw + 1) * (ah + 1), 0);
    for (int y = 0; y < ah; ++y)
      for (int x = 0; x < aw; ++x) {
        bool empty = through[static_cast<std::size_t>(y) * aw + x] >= 255 - kNearlyBare;
        std::size_t i = static_cast<std::size_t>(y + 1) * (aw + 1) + (x + 1);
        bare[i] = empty + bare[i - 1] + bare[i - aw - 1] - bare[i - aw - 2];
      }
    // Whether the square around (x, y) reaches where nothing is drawn or the area's edge.
    auto nearBare = [&](int x, int y) {
      int l = x - kEdge, t = y - kEdge, r = x + kEdge + 1, b = y + kEdge + 1;
      if (l < 0 || t < 0 || r > aw || b > ah) return true;
      auto at = [&](int cx, int cy) { return bare[static_cast<std::size_t>(cy) * (aw + 1) + cx]; };
      return at(r, b) - at(l, b) - at(r, t) + at(l, t) > 0;
    };
    // Inside: drawn, and so are the pixels around it (the soft edges of a shape are left out).
    rt::Bounds showing;
    int pixels = 0, most = 0;
    for (int y = 0; y < ah; ++y)
      for (int x = 0; x < aw; ++x) {
        int t = through[static_cast<std::size_t>(y) * aw + x];
        if (t <= kSeenThrough || nearBare(x, y)) continue;
        ++pixels;
        most = std::max(most, t);
        showing.add(x0 + x, y0 + y);
      }
    std::string text;
    if (pixels > 0) {
      char line[200];
      std::snprintf(line, sizeof line,
                    " lets what lies behind it show through: %d pixels at %s x %s, up to %d %%",
                    pixels, span(showing.minX, showing.maxX + 1).c_str(),
                    span(showing.minY, showing.maxY + 1).c_str(), most * 100 / 255);
      text = line;
    }
    seenThrough_[key] = text;
    return text;
  }

  // The plate's holder drawn alone (what lies over it and its texts hidden) over a backdrop of
  // the whole stage put just under it, once black and once white: for each pixel of the area
  // (aw x ah from x0, y0), how far its colour moves with the backdrop.
  std::vector<std::uint8_t> drawnAlone(rt::Stage& stage, const rt::DisplayObject& plate,
                                       const rt::Matrix& fromStage, int x0, int y0, int aw,
                                       int ah) {
    // Left out: what lies over the plate, and its texts.
    std::set<const rt::DisplayObject*> over;
    std::shared_ptr<rt::DisplayObject> self;
    for (const rt::DisplayObject* o = &plate; o->parent(); o = o->parent()) {
      bool above = false;
      for (const auto& sibling : o->parent()->children()) {
        if (above) over.insert(sibling.get());
        if (sibling.get() == o) {
          above = true;
          if (o == &plate) self = sibling;
        }
      }
    }
    auto leftOut = [&](const rt::DisplayObject& o) {
      if (over.contains(&o)) return true;
      if (!o.as<rt::TextField>()) return false;
      for (const rt::DisplayObject* p = o.parent(); p; p = p->parent())
        if (p == &plate) return true;
      return false;
    };
    // The backdrop is the one change made to the stage, a shape put just under the plate for the
    // two drawings and taken away after them, before anything runs: a plate's own pixels are
    // told from what lies behind it only over backdrops it covers, and what lies behind it
    // includes the shapes of the boxes holding it, which leaving objects out cannot skip.
    rt::DisplayObjectContainer& parent = *plate.parent();
    auto backdrop = std::make_shared<rt::Shape>();
    const auto& siblings = parent.children();
    auto at = std::find(siblings.begin(), siblings.end(), self) - siblings.begin();
    parent.addChildAt(backdrop, static_cast<double>(at));
    rt::Bounds cover = mapped(fromStage, grown(kStage, 10));
    std::vector<std::uint32_t> onBlack(static_cast<std::size_t>(aw) * ah);
    std::vector<std::uint8_t> through(onBlack.size());
    for (std::uint32_t colour : {0x000000u, 0xffffffu}) {
      backdrop->graphics().clear();
      backdrop->graphics().beginFill(colour);
      backdrop->graphics().drawRect(cover.minX, cover.minY, cover.maxX - cover.minX,
                                    cover.maxY - cover.minY);
      alone_.setBackground(colour);
      alone_.drawWithout(stage, leftOut);
      for (int y = 0; y < ah; ++y)
        for (int x = 0; x < aw; ++x) {
          std::size_t i = static_cast<std::size_t>(y) * aw + x;
          std::uint32_t pixel = alone_.at(x0 + x, y0 + y);
          if (colour == 0) {
            onBlack[i] = pixel;
            continue;
          }
          int most = 0;
          for (int shift : {0, 8, 16})
            most = std::max(most, static_cast<int>(pixel >> shift & 0xFF) -
                                      static_cast<int>(onBlack[i] >> shift & 0xFF));
          through[i] = static_cast<std::uint8_t>(std::clamp(most, 0, 255));
        }
    }
    parent.removeChild(backdrop.get());
    return through;
  }

  // A hash of what the object draws, its texts aside.
  static std::uint64_t drawingHash(const rt::DisplayObject& o, std::uint64_t h) {
    if (!o.visible() || o.isMask() || o.as<rt::TextField>()) return h;
    const rt::Matrix& m = o.localMatrix();
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, o.alpha()}) h = rt::hashMix(h, v);
    h = rt::hashMix(rt::hashOwnDrawing(h, o), std::uint64_t{0x2c});
    o.visitChildren([&](const rt::DisplayObject& c) { h = drawingHash(c, h); });
    return rt::hashMix(h, std::uint64_t{0x3b});
  }

  // Whether a pixel is not of the ground's colour.
  static bool differs(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16}) {
      int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
      if (std::abs(d) > kSameGround) return true;
    }
    return false;
  }

  // The least type sizes, in pixels on the stage; the pause box's instruction is text 62.
  static constexpr double kLeastPixels = 16;
  static constexpr double kLeastInstructionPixels = 20;
  static constexpr int kPauseInstruction = 62;

  // Readable text: at least 4.5:1 against its ground.
  static constexpr double kLeastContrast = 4.5;
  // The room kept around a text's ink: a fifth of its size, at least two pixels.
  static constexpr double kClearanceOfSize = 0.2;
  static constexpr double kLeastClearance = 2;
  // A pixel whose colour moves with the backdrop all but this much shows nothing of the plate
  // (the soft edge of a shape drawn there is not enough).
  static constexpr int kNearlyBare = 24;
  // A text's ground is one plain colour: a pixel whose channels differ from it by more than
  // rounding is something drawn there, however close its shade (a tile on a box).
  static constexpr int kSameGround = 2;
  // A plate's pixel shows what lies behind it when its colour moves by more than this with the
  // backdrop (rounding aside); the pixels this close to where it is not drawn are its soft edge.
  static constexpr int kSeenThrough = 2;
  static constexpr int kEdge = 2;

  int langue_;
  fs::path shots_;
  rt::Stage* stage_ = nullptr;  // the stage looked at
  // The parts of the screen looked at already told as showing nothing.
  std::set<const rt::DisplayObject*> told_;
  Picture picture_;
  Picture ground_;
  std::vector<std::string> allowed_;
  std::vector<std::string> instruction_;  // as written and in capitals
  int instructionsSeen_ = 0;
  std::vector<std::string> faults_;
  std::vector<Caption> rows_;
  std::vector<Plate> plates_;
  std::vector<Ink> inks_;
  std::map<const rt::TextField*, std::vector<rt::Point>> shownInk_;
  std::map<std::uint64_t, std::string> seenThrough_;
  Picture alone_;
};

void setLanguage(zt::GameHarness& game, int langue) {
  game.script([&] { game.hub().setLangue(langue); });
}

// The sub menu's page `page`, entered afresh, after `frames` frames.
void subMenuPage(zt::GameHarness& game, int page, int frames = 40) {
  game.script([&] { game.hub().submenuu->gotoAndStop(1); });
  game.step();
  game.script([&] { game.hub().submenuu->gotoAndStop(page); });
  game.step(frames);
}

void tourMenus(zt::GameHarness& game, Tour& tour, int langue) {
  auto& hub = game.start();
  game.stepToFrame(19);
  tour.learnTable(hub);
  game.step(80);
  tour.look(game, "logo");

  ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 1; }, 400));
  setLanguage(game, langue);
  for (int page = 2; page <= 6; ++page) {
    game.script([&] { hub.menuu->gotoAndStop(page); });
    game.step(3);
    tour.look(game, "main-menu-" + std::to_string(page));
  }

  // A new game: the sub menu on the difficulty page, Normal finished so Hard is open.
  game.script([&] {
    hub.fromNewGame = 2;
    hub.saveGo();
    hub.gotoSubMenu();
  });
  game.step(3);
  tour.look(game, "difficulty");
  game.script([&] {
    hub.record().set(key::dif_n(1), 2);
    hub.record().set(key::dailyGiftDate, hub.date);
    hub.record().set(key::lvl, 3);
    hub.record().set(key::coins, 123456);
  });
  subMenuPage(game, 13);
  tour.look(game, "difficulty-hard-open");

  // The home page with each costume on show (2: the social unlock panel), the social prompt.
  subMenuPage(game, 2, 40);
  tour.look(game, "home");
  auto home = zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
  ASSERT_TRUE(home);
  for (int costume = 2; costume <= 7; ++costume) {
    zt::tapButton(game, *home->mc12);
    game.step(20);
    tour.look(game, "home-costume-" + std::to_string(costume));
  }

  const std::vector<int> pages = {3, 4, 5, 7, 8, 12, 14, 15, 16, 19, 20, 21};
  for (int page : pages) {
    subMenuPage(game, page);
    tour.look(game, "sub-menu-" + std::to_string(page));
  }
  // The daily gift's prize for each sector the wheel can stop on.
  for (int sector = 0; sector < 8; ++sector) {
    subMenuPage(game, 15);
    auto wheel = zt::shownBox<shop::RouletteMc_1_96>(game, *hub.submenuu);
    ASSERT_TRUE(wheel);
    zt::tapButton(game, *wheel->mc1);
    game.script([&] {
      wheel->wheel->child<rt::MovieClip>("boxx")->setRotation(sector * 45 - 157.5);
      wheel->allVars->stade = 4;
    });
    game.step(30);
    tour.look(game, "gift-" + std::to_string(sector + 1));
  }
  for (double won : {2.0, 3.0}) {
    game.script([&] {
      hub.fromWin = won;
      hub.lvl = 3;
    });
    subMenuPage(game, 9);
    tour.look(game, won == 2 ? "level-box-won" : "level-box-lost");
  }
  for (int achievement = 1; achievement <= 8; ++achievement) {
    game.script([&] { hub.fromAchivDone = achievement; });
    subMenuPage(game, 6);
    tour.look(game, "achievement-" + std::to_string(achievement));
  }
  for (int product = 1; product <= 6; ++product) {
    game.script([&] { hub.product = product; });
    subMenuPage(game, 17);
    tour.look(game, "item-shop-" + std::to_string(product));
  }
  subMenuPage(game, 18, 20);
  tour.look(game, "purchase");
  game.script([&] { hub.lvl = 3; });
  subMenuPage(game, 10, 60);
  tour.look(game, "results");
  subMenuPage(game, 11);
  tour.look(game, "end-page");

  game.script([&] { hub.gotoLoadingGameplay(); });
  game.step(30);
  tour.look(game, "loading");
}

void tourFight(zt::GameHarness& game, Tour& tour, int langue, int lvl) {
  auto& hub = zt::startFight(game, lvl);
  tour.learnTable(hub);
  setLanguage(game, langue);
  zt::holdFinger(game, 600, 150);
  game.step(120);
  std::string level = "level-" + std::to_string(lvl);
  tour.look(game, level);
  if (lvl != 2) return;

  // The free fight with its status bar.
  zt::handOver(game);
  game.step(40);
  tour.look(game, "fight");

  // The panel's pages, the hints and the achievement banner, once.
  auto& overlay = zt::overlay(game);
  zt::liftFinger(game);
  game.stepUntil([&] { return hub.pausedd == 2; }, 200);
  game.step(3);
  tour.look(game, "pause");
  for (int page : {3, 4, 5, 11}) {
    game.script([&] { overlay.panell->gotoAndStop(page); });
    game.step(3);
    tour.look(game, "pause-" + std::to_string(page));
  }
  // The pause box again, the finger having left low on the left: its message above the marker.
  game.script([&] {
    hub.lastPosiX = 100;
    hub.lastPosiY = 400;
    overlay.panell->gotoAndStop(2);
  });
  game.step(3);
  tour.look(game, "pause-low-left");
  // The notice of each item the list offers (the Plaster is not offered).
  for (int item = 2; item <= 6; ++item) {
    game.script([&] {
      overlay.panell->gotoAndStop(11);
      hub.wpNew = item;
      overlay.panell->gotoAndStop(12);
    });
    game.step(3);
    tour.look(game, "item-notice-" + std::to_string(item));
  }
  game.script([&] { hub.wpNew = rt::NaN; });
  game.script([&] { overlay.panell->gotoAndStop(1); });
  for (int hint = 1; hint <= 5; ++hint) {
    game.script([&] {
      hub.tutoTimer2 = 100;  // hint 2 closes by itself once this runs out
      hub.pausedd = 2;       // a hint freezes the fight
      overlay.tuto->gotoAndStop(10 + hint);
    });
    game.step(3);
    tour.look(game, "hint-" + std::to_string(hint));
  }
  game.script([&] { overlay.tuto->gotoAndStop(1); });

  // The achievement banner over the running fight, and "Lose a life" over the dead page.
  game.script([&] { overlay.panell->gotoAndStop(2); });
  game.step();
  ASSERT_TRUE(zt::resumeFromPause(game));
  auto caption = overlay.achivs->boxx2->child<shell::LabelClip>("title1");
  for (int achievement = 1; achievement <= 8; ++achievement) {
    game.script([&] {
      caption->vars().txx = hub.text(20 + achievement);
      caption->vars().textSize = 6;
      caption->vars().upperCase = 2;
      overlay.achivs->gotoAndPlay(2);
      if (achievement == 2) overlay.panell->gotoAndStop(50);
    });
    game.step(20);
    tour.look(game, "achievement-banner-" + std::to_string(achievement));
    game.script([&] { overlay.panell->gotoAndStop(1); });
  }
}

void tourClosing(zt::GameHarness& game, Tour& tour, int langue) {
  auto& hub = zt::startFight(game, 8);
  tour.learnTable(hub);
  setLanguage(game, langue);
  auto level = std::dynamic_pointer_cast<levels::sol_8>(zt::world(game).getChildByName("sol_8"));
  ASSERT_TRUE(level);
  for (int page = 1; page <= 5; ++page) {
    game.script([&] { level->allVars->stade = page; });
    game.step(5);
    tour.look(game, "closing-" + std::to_string(page));
  }
}

class EveryScreen : public testing::TestWithParam<int> {};

// Every place and box in the language: the words are the table's, each inside its box, large
// enough to read at a glance.
TEST_P(EveryScreen, ShowsOnlyTableTextsInsideTheirBoxes) {
  int langue = GetParam();
  Tour tour(langue);
  {
    zt::GameHarness game;
    tourMenus(game, tour, langue);
  }
  for (int lvl = 1; lvl <= 7; ++lvl) {
    zt::GameHarness game;
    tourFight(game, tour, langue, lvl);
  }
  {
    zt::GameHarness game;
    tourClosing(game, tour, langue);
  }
  EXPECT_GT(tour.instructionsSeen(), 0);
  for (const auto& fault : tour.faults()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::Range(1, 12),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(kLanguages[info.param - 1]);
                         });

// ---- At rest: a screen where nothing is meant to move draws the same from frame to frame ----

// Clips that move by design while their screen rests: by symbol, by "owner symbol/instance" or
// "owner symbol/*" (every clip the owner holds). Their pictures are left out of the comparison;
// everything else, what lies under them included, is still compared.
const std::set<std::string, std::less<>> kMovingByDesign = {
    // The poses' own animations: the fight's timelines play on while it is frozen (the pose
    // holder's frame, the pose itself, is still compared).
    "EnemyAnims/*",
    // The dazed stars float round the enemy's head.
    "FloatingStar",
    // A hint's arrow trail: eight copies of one animation five frames apart draw a moving
    // arrow.
    "ArrowChevron",
    // The daily gift wheel's Spin button pulses while it waits for a touch.
    "RouletteMc_1_96/mc1",
    // The level box blinks the lives, or after a win the levels left, with their pictures.
    "MenuBox_6copy4_80/title5",
    "MenuBox_6copy4_80/plaster1",
    "MenuBox_6copy4_80/title6",
    "MenuBox_6copy4_80/plaster2",
};

// Screens of the tour where the whole screen plays by design, so none of it rests.
bool playsByDesign(std::string_view screen) {
  return screen == "logo"                    // the studio logo's intro
         || screen == "loading"              // the loading cubes turn until the fight opens
         || screen == "results"              // the results box counts the fight into coins
         || screen.starts_with("closing-");  // the closing sequence's scene; it never freezes
}

// Which page of the game a screen is: its place and the frames of the clips that hold the pages.
// A screen that moves on by itself (an item's notice closing, the daily gift leaving for the
// home page, hint 2 closing) has ended there.
std::vector<int> pageOf(shell::MainTimeline& hub) {
  std::vector<int> page{std::isfinite(hub.gotoPlace) ? static_cast<int>(hub.gotoPlace) : 0};
  for (const rt::MovieClip* clip : {static_cast<rt::MovieClip*>(hub.menuu.get()),
                                    static_cast<rt::MovieClip*>(hub.submenuu.get())})
    page.push_back(clip ? clip->currentFrame() : 0);
  if (auto* overlay = hub.interr.get()) {
    page.push_back(overlay->panell ? overlay->panell->currentFrame() : 0);
    page.push_back(overlay->tuto ? overlay->tuto->currentFrame() : 0);
  }
  return page;
}

bool movesByDesign(const rt::DisplayObject& o) {
  if (kMovingByDesign.contains(symbolOf(o))) return true;
  const rt::DisplayObject* owner = o.parent();
  if (!owner) return false;
  std::string ownerSymbol = symbolOf(*owner);
  return !ownerSymbol.empty() && (kMovingByDesign.contains(ownerSymbol + "/" + o.name()) ||
                                  kMovingByDesign.contains(ownerSymbol + "/*"));
}

// What an object shows on its own: its frame, place, opacity and text.
struct Pose {
  int frame = 0;
  double x = 0, y = 0, scaleX = 0, scaleY = 0, rotation = 0, alpha = 0;
  std::string text;
  bool operator==(const Pose&) const = default;
};

std::string describe(const Pose& p) {
  char text[128];
  std::snprintf(text, sizeof text,
                "frame %d at (%.1f, %.1f) scale %.2f x %.2f, %.1f deg, alpha %.2f", p.frame, p.x,
                p.y, p.scaleX, p.scaleY, p.rotation, p.alpha);
  return text + (p.text.empty() ? "" : " \"" + p.text + "\"");
}

// Visits every shown object that is not, or is not inside, a clip moving by design (those go to
// `moving`), parents first, with its path of instance names.
void visitStill(
    const std::shared_ptr<rt::DisplayObject>& o, const std::string& path,
    const std::function<void(const std::shared_ptr<rt::DisplayObject>&, const std::string&)>& fn,
    std::vector<rt::DisplayObject*>& moving) {
  if (!o->visible() || o->isMask()) return;
  if (movesByDesign(*o)) {
    moving.push_back(o.get());
    return;
  }
  std::string here = path + "." + o->name();
  fn(o, here);
  if (auto* container = o->as<rt::DisplayObjectContainer>())
    for (const auto& child : container->children()) visitStill(child, here, fn, moving);
}

// The clips shown on the stage that move by design.
std::vector<rt::DisplayObject*> movingByDesign(rt::Stage& stage) {
  std::vector<rt::DisplayObject*> moving;
  for (const auto& child : stage.children())
    visitStill(
        child, "", [](const auto&, const auto&) {}, moving);
  return moving;
}

// A hash of what the stage draws without the clips that move by design. The hash reads what is
// visible, so they are hidden for it and shown again at once: nothing runs in between, and
// visibility is a flag that nothing is told of.
std::uint64_t stillHash(rt::Stage& stage) {
  std::vector<rt::DisplayObject*> moving = movingByDesign(stage);
  std::erase_if(moving, [](rt::DisplayObject* o) { return !o->visible(); });
  for (auto* o : moving) o->setVisible(false);
  std::uint64_t hash = rt::visibleStateHash(stage);
  for (auto* o : moving) o->setVisible(true);
  return hash;
}

// One frame of a screen: its picture without the clips that move by design, and the pose of every
// other object shown, in display order.
struct Still {
  struct Shown {
    std::shared_ptr<rt::DisplayObject> object;
    std::string path;
    Pose pose;
  };
  std::vector<std::uint32_t> pixels;
  std::vector<Shown> shown;

  Still(rt::Stage& stage, Picture& painter) {
    std::vector<rt::DisplayObject*> moving;
    auto take = [&](const std::shared_ptr<rt::DisplayObject>& o, const std::string& path) {
      Pose pose{0, o->x(), o->y(), o->scaleX(), o->scaleY(), o->rotation(), o->alpha(), ""};
      if (auto* clip = o->as<rt::MovieClip>()) pose.frame = clip->currentFrame();
      if (auto* field = o->as<rt::TextField>()) pose.text = field->text();
      std::string symbol = symbolOf(*o);
      shown.push_back({o, path + (symbol.empty() ? "" : " (" + symbol + ")"), pose});
    };
    for (const auto& child : stage.children()) visitStill(child, "", take, moving);
    painter.drawWithout(stage, {moving.begin(), moving.end()});
    pixels = painter.pixels();
  }
};

// Tours every screen as the text tour does and looks at each one at rest: once what it plays on
// entry is over (a box sliding in, coins counting), it must draw what it drew then on every
// frame of a window longer than any timeline of the movie, so a clip that plays shows a second
// picture within it however long it holds each one. A fight rests when it is frozen: the tour's
// fight screens are looked at on the pause page that a lifted finger brings.
class RestTour : public Tour {
 public:
  RestTour() : Tour(1) {}

  void look(zt::GameHarness& game, const std::string& screen) override {
    if (playsByDesign(screen)) return;
    auto& hub = game.hub();
    if (hub.gotoPlace == 4 && hub.pausedd == 1) {
      zt::liftFinger(game);
      game.stepUntil([&] { return hub.pausedd == 2; }, 300);
    }
    watch(
        *game.player().stage(), [&] { game.step(); }, [&] { return pageOf(hub); }, screen);
  }

  // Steps the screen until it rests, then watches it; `page` tells when the screen has moved on.
  void watch(rt::Stage& stage, const std::function<void()>& step,
             const std::function<std::vector<int>()>& page, const std::string& screen) {
    std::uint64_t last = stillHash(stage);
    for (int n = 0, still = 0; n < kSettleFrames && still < kStillFrames; ++n) {
      step();
      std::uint64_t now = stillHash(stage);
      still = now == last ? still + 1 : 0;
      last = now;
    }
    // A frame that hashes as the last one seen to draw the first picture draws it too; the
    // others are drawn and compared (an ease still closing in by less than a pixel draws it).
    Still first(stage, painter_);
    std::vector<int> firstPage = page();
    for (int n = 1; n <= kWatchFrames; ++n) {
      step();
      if (page() != firstPage) return;
      std::uint64_t now = stillHash(stage);
      if (now == last) continue;
      std::vector<rt::DisplayObject*> moving = movingByDesign(stage);
      painter_.drawWithout(stage, {moving.begin(), moving.end()});
      if (painter_.pixels() == first.pixels) {
        last = now;
        continue;
      }
      fault(first, Still(stage, painter_), screen, n);
      return;
    }
  }

 private:
  // Records the fault of a frame `after` frames later that draws differently, naming what
  // changed.
  void fault(const Still& a, const Still& b, const std::string& screen, int after) {
    rt::Bounds changed;
    int pixels = 0;
    for (int y = 0; y < Picture::kHeight; ++y)
      for (int x = 0; x < Picture::kWidth; ++x) {
        std::size_t at = static_cast<std::size_t>(y) * Picture::kWidth + x;
        if (a.pixels[at] == b.pixels[at]) continue;
        ++pixels;
        changed.add(x, y);
      }
    std::string text = screen + ": at rest, " + std::to_string(pixels) + " pixels at " +
                       span(changed.minX, changed.maxX + 1) + " x " +
                       span(changed.minY, changed.maxY + 1) + " change within " +
                       std::to_string(after) + " frames";
    std::map<const rt::DisplayObject*, const Pose*> then, now;
    for (const auto& s : a.shown) then[s.object.get()] = &s.pose;
    for (const auto& s : b.shown) now[s.object.get()] = &s.pose;
    int named = 0;
    for (const auto& was : a.shown) {
      auto it = now.find(was.object.get());
      if (it != now.end() && *it->second == was.pose) continue;
      if (++named > kNamed) break;
      text += "\n  " + was.path + ": " + describe(was.pose) + " -> " +
              (it == now.end() ? "gone" : describe(*it->second));
    }
    for (const auto& is : b.shown) {
      if (then.contains(is.object.get()) || ++named > kNamed) continue;
      text += "\n  " + is.path + ": shown, " + describe(is.pose);
    }
    Tour::fault(text);
  }

  // Frames a screen may take to come to rest: the longest is the daily gift's, whose wheel
  // slows down, shows the prize and leaves for the home page, whose coin counter then counts the
  // prize (the last coins of a count come slowly, 5 % of the gap a frame).
  static constexpr int kSettleFrames = 480;
  // Frames that drew the same, after which a screen is taken to be at rest (a count's last coins
  // change the number only every few frames).
  static constexpr int kStillFrames = 10;
  // Frames watched at rest: five seconds, longer than the longest timeline of the movie (290).
  static constexpr int kWatchFrames = 300;
  static constexpr int kNamed = 8;
  Picture painter_;
};

// Every screen at rest draws the same from frame to frame: no state clip plays through its
// frames, no light blinks at the frame rate.
TEST(EveryScreenAtRest, DrawsTheSameFromFrameToFrame) {
  RestTour tour;
  {
    zt::GameHarness game;
    tourMenus(game, tour, 1);
  }
  for (int lvl = 1; lvl <= 7; ++lvl) {
    zt::GameHarness game;
    tourFight(game, tour, 1, lvl);
  }
  {
    zt::GameHarness game;
    tourClosing(game, tour, 1);
  }
  for (const auto& fault : tour.faults()) ADD_FAILURE() << fault;
}

// ---- Each measure fails on a screen made to break it ----

// What the tour finds on the one screen of a small movie.
std::vector<std::string> faultsOn(const std::string& movie, const std::string& screen) {
  zt::Harness h(movie);
  h.start();
  Tour tour(1);
  tour.lookAt(*h.stage(), screen);
  return tour.faults();
}

// The faults are the expected ones, in order: each holds every text given for it.
void expectFaults(const std::vector<std::string>& faults,
                  const std::vector<std::vector<std::string>>& expected) {
  std::string all;
  for (const std::string& fault : faults) all += "\n  " + fault;
  ASSERT_EQ(faults.size(), expected.size()) << all;
  for (std::size_t i = 0; i < faults.size(); ++i)
    for (const std::string& part : expected[i])
      EXPECT_NE(faults[i].find(part), std::string::npos) << faults[i] << "\nlacks: " << part;
}

// A light that holds each of its two pictures for longer than a few frames is not at rest.
TEST(EveryScreenMeasures, ALoopHoldingEachPictureIsNotAtRest) {
  zt::Harness h(R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "children": [{"name": "light", "symbol": "Light", "x": 100, "y": 100}]},
      {"name": "Light", "frames": 80, "shapes": [
        {"rect": [0, 0, 40, 40], "color": "#f0f0f0", "first": 1, "last": 40},
        {"rect": [0, 0, 40, 40], "color": "#d04040", "first": 41, "last": 80}]}
    ]
  })");
  h.start();
  RestTour tour;
  tour.watch(
      *h.stage(), [&] { h.step(); }, [] { return std::vector<int>{}; }, "light");
  ASSERT_EQ(tour.faults().size(), 1u);
  EXPECT_NE(tour.faults()[0].find("light: at rest, 1600 pixels at 100.0..140.0 x 100.0..140.0"),
            std::string::npos)
      << tour.faults()[0];
}

// A box at 90 % over a picture and a panel at 50 % holding pictures only let it show through;
// an opaque box holding a see-through picture does not.
TEST(EveryScreenMeasures, APlateThatLetsThroughWhatLiesBehindIt) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "shapes": [{"ellipse": [0, 0, 800, 480], "color": "#f0c020"}],
       "children": [
         {"name": "box", "symbol": "Box", "x": 40, "y": 40},
         {"name": "panel", "symbol": "Panel", "x": 400, "y": 40},
         {"name": "solid", "symbol": "Solid", "x": 40, "y": 300}]},
      {"name": "Box", "shapes": [{"rect": [0, 0, 300, 200], "color": "#1b2433", "alpha": 0.9}],
       "children": [{"name": "label", "symbol": "Label", "x": 150, "y": 100}]},
      {"name": "Label", "texts": [{"name": "txx1", "box": [-60, -20, 120, 40], "size": 18,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "123"}]},
      {"name": "Panel", "shapes": [
        {"rect": [0, 0, 300, 200], "color": "#101828", "alpha": 0.5, "radius": 14},
        {"ellipse": [100, 50, 100, 100], "color": "#5b7bb0"}]},
      {"name": "Solid", "shapes": [
        {"rect": [0, 0, 300, 150], "color": "#1b2433"},
        {"ellipse": [100, 25, 100, 100], "color": "#f2c531", "alpha": 0.35}]}
    ]
  })";
  expectFaults(faultsOn(movie, "plates"),
               {{"plates: ..box (Box) lets what lies behind it show through", "up to 9 %"},
                {"plates: ..panel (Panel) lets what lies behind it show through", "up to 49 %"}});
}

// Two copies of a button side by side, one at a smaller scale, and a copy of the button
// under another name with a smaller caption: the smaller captions are reported.
TEST(EveryScreenMeasures, ACaptionSmallerThanItsRow) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "children": [
        {"name": "scaled", "symbol": "Box", "x": 400, "y": 120},
        {"name": "renamed", "symbol": "OtherBox", "x": 400, "y": 340}]},
      {"name": "Box", "shapes": [{"rect": [-380, -90, 760, 180], "color": "#1b2433"}],
       "children": [
         {"name": "mc1", "symbol": "Button", "x": -200},
         {"name": "mc2", "symbol": "Button", "x": 200, "scaleX": 0.8, "scaleY": 0.8}]},
      {"name": "OtherBox", "shapes": [{"rect": [-380, -90, 760, 180], "color": "#1b2433"}],
       "children": [
         {"name": "mc1", "symbol": "Button", "x": -200},
         {"name": "mc2", "symbol": "ButtonCopy", "x": 200}]},
      {"name": "Button", "class": "Bt", "shapes": [{"rect": [-110, -28, 220, 56], "color": "#24324a"}],
       "children": [{"name": "boxx1", "symbol": "Holder"}]},
      {"name": "ButtonCopy", "class": "Bt", "shapes": [{"rect": [-110, -28, 220, 56], "color": "#24324a"}],
       "children": [{"name": "boxx1", "symbol": "HolderCopy"}]},
      {"name": "Holder", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "123"}]},
      {"name": "HolderCopy", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 16,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "456"}]}
    ]
  })";
  expectFaults(faultsOn(movie, "row"),
               {{"row: \"123\" is drawn at 16.0"}, {"row: \"456\" is drawn at 16.0"}});
}

// A caption pushed 6 pixels past the top of its tile, whose shade is close to the box's (the
// results' tiles): it crosses the tile's edge. The caption of the other tile, with room around
// it, does not.
TEST(EveryScreenMeasures, ACaptionPastTheEdgeOfATileOfACloseShade) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "children": [{"name": "box", "symbol": "Box", "x": 400, "y": 240}]},
      {"name": "Box", "shapes": [
        {"rect": [-300, -200, 600, 400], "color": "#1b2433", "radius": 8},
        {"rect": [-280, -125, 270, 165], "color": "#24324a", "radius": 10},
        {"rect": [10, -125, 270, 165], "color": "#24324a", "radius": 10}],
       "children": [
         {"name": "past", "symbol": "Label", "x": -145, "y": -124},
         {"name": "inside", "symbol": "Label", "x": 145, "y": -92}]},
      {"name": "Label", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "123"}]}
    ]
  })";
  expectFaults(faultsOn(movie, "tile"),
               {{"tile: \"123\" crosses what is drawn around it", "x 105.0..115.0"}});
}

// Type too small to read at a glance: drawn at 14 pixels; a field that may shrink its text to
// 12; a caption squashed to 0.77 of its height (and 1.3 wide), whose 20-pixel type is drawn 15.4
// pixels high. The same caption at its own shape reads.
TEST(EveryScreenMeasures, ACaptionTooSmallToRead) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "shapes": [{"rect": [0, 0, 800, 480], "color": "#1b2433"}],
       "children": [
         {"name": "small", "symbol": "Small", "x": 200, "y": 100},
         {"name": "shrinking", "symbol": "Shrinking", "x": 600, "y": 100},
         {"name": "squashed", "symbol": "Plain", "x": 200, "y": 300, "scaleX": 1.3,
          "scaleY": 0.77},
         {"name": "plain", "symbol": "Plain", "x": 600, "y": 300}]},
      {"name": "Small", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 14,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "111"}]},
      {"name": "Shrinking", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "minSize": 12, "align": "center", "valign": "middle", "color": "#f4f1e8",
        "text": "222"}]},
      {"name": "Plain", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "333"}]}
    ]
  })";
  expectFaults(faultsOn(movie, "small"),
               {{"small: \"111\" is drawn at 14.0 pixels, below 16"},
                {"small: \"222\" may be shrunk to 12.0 pixels to fit, below 16"},
                {"small: \"333\" is drawn at 15.4 pixels, below 16"}});
}

// A panel at 50 % with a badge on its corner, sticking out past its edge: it lets what lies
// behind it show through like any other panel.
TEST(EveryScreenMeasures, ASeeThroughPanelWithABadgeOnItsCorner) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "shapes": [{"ellipse": [0, 0, 800, 480], "color": "#f0c020"}],
       "children": [{"name": "panel", "symbol": "Panel", "x": 250, "y": 140}]},
      {"name": "Panel", "shapes": [
        {"rect": [0, 0, 300, 200], "color": "#101828", "alpha": 0.5},
        {"ellipse": [100, 50, 100, 100], "color": "#5b7bb0"},
        {"ellipse": [275, -35, 60, 60], "color": "#d04040"}]}
    ]
  })";
  expectFaults(faultsOn(movie, "badge"),
               {{"badge: ..panel (Panel) lets what lies behind it show through"}});
}

// The game started on its main menu, the tour knowing its table.
void toMainMenu(zt::GameHarness& game, Tour& tour) {
  auto& hub = game.start();
  game.stepToFrame(19);
  tour.learnTable(hub);
  ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 1; }, 400));
}

// A new game's difficulty page.
void toDifficulty(zt::GameHarness& game) {
  auto& hub = game.hub();
  game.script([&] {
    hub.fromNewGame = 2;
    hub.saveGo();
    hub.gotoSubMenu();
  });
  game.step(3);
}

// Two captions drawn across each other fail. A caption hidden under a panel whose own caption
// lies over it does not cross that one (it is covered), nor does a caption beside a slanted one,
// within the upright box around its ink but clear of the ink and of the room kept around it.
TEST(EveryScreenMeasures, ACaptionAcrossAnother) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "shapes": [{"rect": [0, 0, 800, 480], "color": "#1b2433"}],
       "children": [
         {"name": "first", "symbol": "Label", "x": 200, "y": 100},
         {"name": "second", "symbol": "Other", "x": 210, "y": 110},
         {"name": "hidden", "symbol": "Other", "x": 600, "y": 100},
         {"name": "panel", "symbol": "Panel", "x": 600, "y": 100},
         {"name": "slanted", "symbol": "Long", "x": 200, "y": 330, "rotation": 45},
         {"name": "beside", "symbol": "Short", "x": 235, "y": 295}]},
      {"name": "Panel", "shapes": [{"rect": [-120, -60, 240, 120], "color": "#24324a"}],
       "children": [{"name": "title", "symbol": "Label", "x": 10, "y": 8}]},
      {"name": "Label", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "111"}]},
      {"name": "Other", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "222"}]},
      {"name": "Long", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "5555555555"}]},
      {"name": "Short", "texts": [{"name": "txx1", "box": [-20, -20, 40, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "6"}]}
    ]
  })";
  expectFaults(faultsOn(movie, "across"), {{"across: \"222\" is covered by ..panel (Panel)"},
                                           {"across: \"111\" crosses \"222\""}});
}

// A renamed copy of the difficulty buttons that lost its class: the box cannot set its buttons
// up, never shows, and the page is empty. The tour fails the page, and the game's log says why.
TEST(EveryScreenMeasures, APageWhoseBoxNeverShows) {
  zt::GameOptions options;
  options.movie = zt::realMovieWith("flow.json",
                                    R"("name": "MainBt_1_8_Difficulty",
      "class": "MainBt_1_8",)",
                                    R"("name": "MainBt_1_8_Difficulty",)");
  zt::GameHarness game(options);
  Tour tour(1);
  toMainMenu(game, tour);
  toDifficulty(game);
  tour.look(game, "difficulty");
  expectFaults(tour.faults(), {{"difficulty: page 13 of ..submenuu (SubMenu_33) shows nothing of "
                                "..submenuu.boxx (MenuBox_6copy8_91)"}});
  bool told = false;
  for (const auto& line : game.warningLines())
    told = told || (line.find("\"mc1\"") != std::string::npos &&
                    line.find("MainBt_1_8_Difficulty") != std::string::npos);
  EXPECT_TRUE(told);
}

// The main menu's page 2, the game's title over its buttons.
void toMainMenuPage2(zt::GameHarness& game) {
  game.script([&] { game.hub().menuu->gotoAndStop(2); });
  game.step(3);
}

// The free fight of level 2, the tour knowing its table.
void toFight(zt::GameHarness& game, Tour& tour) {
  tour.learnTable(zt::startFight(game, 2));
  zt::holdFinger(game, 600, 150);
  game.step(120);
  zt::handOver(game);
  game.step(40);
}

// The options box, on the main menu's page 3.
void toMainMenuPage3(zt::GameHarness& game) {
  game.script([&] { game.hub().menuu->gotoAndStop(3); });
  game.step(3);
}

// The shop's home page, the coin counter on it.
void toHome(zt::GameHarness& game) {
  toDifficulty(game);
  subMenuPage(game, 2);
}

// Hint 1 shown over the fight.
void toHint1(zt::GameHarness& game) {
  game.script([&] {
    game.hub().tutoTimer2 = 100;  // held at least this long
    game.hub().pausedd = 2;       // a hint freezes the fight
    zt::overlay(game).tuto->gotoAndStop(11);
  });
  game.step(3);
}

// The real movie laid out wrong, each a few edits of it from the screen the case starts on (the
// main menu unless said): the game's title halves across each other, a digit set in the word gap
// of the title's second half, the halves' inks touching (the second half at y 123 or 124), the
// level box's count over its title; the difficulty box placed off the stage or scaled to a point;
// the HARD button in it scaled to nothing or at alpha 0, NORMAL's picture at alpha 0; the options
// box's title at alpha 0.05; the coin counter off the stage on a page that shows it, its number in
// the plate's colour, at alpha 0.05 or under a gold bar; the achievements strip below the stage;
// hint 1's box at alpha 0, and its text under a plate drawn over it, whole, its left half or its
// upper half; the achievement banner at alpha 0 while it plays. Each fails its screen, naming
// what is wrong.
TEST(EveryScreenMeasures, ALayoutBrokenInTheRealMovie) {
  // The title's second half as placed on the main menu, and at y.
  const std::string title2 =
      R"({"name": "title2", "symbol": "MainBt_2_4_Title", "first": 1, "last": 2, "x": 400, )";
  auto title2At = [&](int y) {
    return zt::MovieEdit{"shell.json", title2 + R"("y": 146})",
                         title2 + R"("y": )" + std::to_string(y) + "}"};
  };
  const std::string difficultyBox =
      R"("symbol": "MenuBox_6copy8_91", "first": 13, "last": 13, "x": 400, "y": 240, "depth": 10)";
  struct Case {
    std::vector<zt::MovieEdit> edits;
    std::function<void(zt::GameHarness&)> toScreen;
    std::string screen;
    std::vector<std::vector<std::string>> faults;
    std::function<void(zt::GameHarness&, Tour&)> start = toMainMenu;
  };
  // An edit giving the placement `placed` (its closing brace left off) the properties `more`.
  auto placedWith = [](const std::string& file, const std::string& placed,
                       const std::string& more) {
    return zt::MovieEdit{file, placed + "}", placed + ", " + more + "}"};
  };
  const std::string hardButton =
      R"({"name": "mc2", "symbol": "MainBt_1_8_Difficulty", "x": 0, "y": 55)";
  const std::string counterCoins = R"({"name": "coins", "symbol": "Symbol53_61", "x": 0, "y": 30})";
  // Hint 1's text with a plate of the hint box's colour drawn over it, the plate's `rect`.
  auto hintUnderPlate = [](const std::string& rect) {
    return std::vector<zt::MovieEdit>{
        {"overlay.json", R"({"name": "title2", "symbol": "MainBt_2_4_Hint", "y": 2},
        {"name": "ring")",
         R"({"name": "title2", "symbol": "MainBt_2_4_Hint", "y": 2},
        {"name": "cover", "symbol": "HintCover", "y": 2},
        {"name": "ring")"},
        {"overlay.json", R"({
      "name": "HintClip",)",
         R"({"name": "HintCover", "shapes": [{"rect": )" + rect + R"(, "color": "#1b2433"}]},
    {
      "name": "HintClip",)"}};
  };
  const Case cases[] = {
      {{title2At(112)},
       toMainMenuPage2,
       "main-menu-2",
       {{"main-menu-2: \"ZINDREL\" crosses \"FINGER FURY\""}}},
      // A symbol of one digit placed after the title, in its word gap: "FINGER1FURY".
      {{{"shell.json", title2 + R"("y": 146},)", title2 + R"("y": 146},
        {"name": "digit", "symbol": "Digit", "first": 1, "last": 2, "x": 411, "y": 146},)"},
        {"shell.json", R"({
      "name": "MainMenu_Mc",)",
         R"({"name": "Digit", "texts": [{"box": [-20, -20, 40, 40], "size": 16, "align": "center",
      "valign": "middle", "color": "#f0f0f0", "text": "1"}]},
    {
      "name": "MainMenu_Mc",)"}},
       toMainMenuPage2,
       "main-menu-2",
       {{"main-menu-2: \"FINGER FURY\" runs into \"1\"", "within the line of \"FINGER FURY\""}}},
      {{title2At(123)},
       toMainMenuPage2,
       "main-menu-2",
       {{"main-menu-2: \"ZINDREL\" runs into \"FINGER FURY\""}}},
      {{title2At(124)},
       toMainMenuPage2,
       "main-menu-2",
       {{"main-menu-2: \"ZINDREL\" runs into \"FINGER FURY\""}}},
      {{{"flow.json",
         R"({"name": "title1", "symbol": "MainBt_2_4", "x": 0, "y": -160},
        {"name": "title2", "symbol": "MainBt_2_4_TitleStart")",
         R"({"name": "title1", "symbol": "MainBt_2_4", "x": 0, "y": -112},
        {"name": "title2", "symbol": "MainBt_2_4_TitleStart")"}},
       [](zt::GameHarness& game) {
         toDifficulty(game);
         game.script([&] {
           game.hub().fromWin = 2;
           game.hub().lvl = 3;
         });
         subMenuPage(game, 9);
       },
       "level-box-won",
       {{"level-box-won: \"LEVEL 3/7\" crosses \"ZINDREL\""},
        {"level-box-won: \"LEVEL 3/7\" crosses \":\""},
        {"level-box-won: \"LEVEL 3/7\" crosses \"FINGER FURY\""}}},
      {{{"shell.json", difficultyBox,
         R"("symbol": "MenuBox_6copy8_91", "first": 13, "last": 13, "x": 2400)"}},
       toDifficulty,
       "difficulty",
       {{"difficulty: page 13 of ..submenuu (SubMenu_33) shows ..submenuu.boxx "
         "(MenuBox_6copy8_91) off the stage: drawn at 2020.0..2780.0"},
        {"difficulty: \"DIFFICULTY\" leaves the stage"},
        {"difficulty: \"NORMAL\" leaves the stage"},
        {"difficulty: \"HARD\" leaves the stage"},
        {"difficulty: \"EXTREME\" leaves the stage"}}},
      {{{"shell.json", difficultyBox, difficultyBox + R"(, "scaleX": 0, "scaleY": 0)"}},
       toDifficulty,
       "difficulty",
       {{"difficulty: page 13 of ..submenuu (SubMenu_33) shows nothing of ..submenuu.boxx "
         "(MenuBox_6copy8_91): scaled to nothing"}}},
      // The HARD button scaled to nothing, then at alpha 0: the page shows NORMAL, a blank,
      // EXTREME.
      {{placedWith("flow.json", hardButton, R"("scaleX": 0, "scaleY": 0)")},
       toDifficulty,
       "difficulty",
       {{"difficulty: \"HARD\" is drawn at 0 pixels: ..submenuu.boxx.mc2 (MainBt_1_8_Difficulty) "
         "is scaled to nothing"}}},
      {{placedWith("flow.json", hardButton, R"("alpha": 0)")},
       toDifficulty,
       "difficulty",
       {{"difficulty: \"HARD\" is drawn at alpha 0: ..submenuu.boxx.mc2 (MainBt_1_8_Difficulty) "
         "at alpha 0"}}},
      // NORMAL's picture at alpha 0: a part of the page without a text.
      {{placedWith("flow.json",
                   R"({"name": "difbox1", "symbol": "DifficultyArt_1", "x": -240, "y": -55)",
                   R"("alpha": 0)")},
       toDifficulty,
       "difficulty",
       {{"difficulty: page 13 of ..submenuu (SubMenu_33) shows ..submenuu.boxx.difbox1 "
         "(DifficultyArt_1) at alpha 0"}}},
      // The options box's title a ghost.
      {{placedWith("flow.json", R"({"name": "title1", "symbol": "MainBt_2_4", "x": 0, "y": -175)",
                   R"("alpha": 0.05)")},
       toMainMenuPage3,
       "main-menu-3",
       {{"main-menu-3: \"OPTIONS\" is drawn at alpha 0.05: ..menuu.boxx.title1 (MainBt_2_4) at "
         "alpha 0.05"}}},
      // The coin count in its plate's colour, at alpha 0.05, under a gold bar.
      {{{"shop.json", R"("size": 22, "align": "left", "bold": true, "color": "#f2c531")",
         R"("size": 22, "align": "left", "bold": true, "color": "#1b2433")"}},
       toHome,
       "home",
       {{"home: \"0\" stands out from its ground by 1.0"}}},
      {{placedWith("shop.json", R"({"name": "boxx", "symbol": "CoinNumber_Mc", "x": 0, "y": 0)",
                   R"("alpha": 0.05)")},
       toHome,
       "home",
       {{"home: \"0\" is drawn at alpha 0.05: ..submenuu.coins.coins.boxx (CoinNumber_Mc) at "
         "alpha 0.05"}}},
      {{{"shop.json", counterCoins, counterCoins + R"(,
        {"name": "cover", "symbol": "GoldBar", "x": 0, "y": 30})"},
        {"shop.json", R"({
      "name": "Symbol2_60",)",
         R"({"name": "GoldBar", "shapes": [{"rect": [-36, -17, 112, 34], "color": "#c9b458"}]},
    {
      "name": "Symbol2_60",)"}},
       toHome,
       "home",
       {{"home: \"0\" is covered by ..submenuu.coins.cover (GoldBar)"}}},
      // The counter beyond the stage's right edge: the home page, which shows it, has no coins.
      {{{"shell.json", R"({"name": "coins", "symbol": "Symbol2_60", "x": 690)",
         R"({"name": "coins", "symbol": "Symbol2_60", "x": 1690)"}},
       [](zt::GameHarness& game) {
         toDifficulty(game);
         subMenuPage(game, 2);
       },
       "home",
       {{"home: page 2 of ..submenuu (SubMenu_33) shows ..submenuu.coins (Symbol2_60) off the "
         "stage"},
        {"home: \"0\" leaves the stage"}}},
      // The strip below the stage: the achievements page shows none of its cards.
      {{{"results.json", R"({"name": "boxx", "symbol": "AchievementStrip_Mc", "x": 250, "y": -16})",
         R"({"name": "boxx", "symbol": "AchievementStrip_Mc", "x": 250, "y": 600})"}},
       [](zt::GameHarness& game) {
         toDifficulty(game);
         subMenuPage(game, 5);
       },
       "sub-menu-5",
       {{"sub-menu-5: page 5 of ..submenuu (SubMenu_33) shows 0 of the clips of "
         "..submenuu.boxx.boxx (AchievementStrip_Mc) whole on the stage, not the 2 on view"}}},
      {{{"overlay.json", R"({"name": "boxx", "symbol": "Symbol178_283", "first": 11, "last": 11})",
         R"({"name": "boxx", "symbol": "Symbol178_283", "first": 11, "last": 11, "alpha": 0})"}},
       toHint1,
       "hint-1",
       {{"hint-1: page 11 of ..interr.tuto (HintClip) shows nothing of ..interr.tuto.boxx "
         "(Symbol178_283): at alpha 0"}},
       toFight},
      // A plate of the box's colour drawn over hint 1's text: the text is covered whole.
      {hintUnderPlate("[-270, -30, 540, 60]"),
       toHint1,
       "hint-1",
       {{"hint-1: \"KEEP YOUR FINGER PRESSED\" is covered by ..interr.tuto.boxx.cover "
         "(HintCover)"}},
       toFight},
      // Its left half and its upper half under such a plate.
      {hintUnderPlate("[-270, -30, 270, 60]"),
       toHint1,
       "hint-1",
       {{"hint-1: \"KEEP YOUR FINGER PRESSED\" is partly covered by "
         "..interr.tuto.boxx.cover (HintCover)"}},
       toFight},
      {hintUnderPlate("[-270, -30, 540, 30]"),
       toHint1,
       "hint-1",
       {{"hint-1: \"KEEP YOUR FINGER PRESSED\" is partly covered by "
         "..interr.tuto.boxx.cover (HintCover)"}},
       toFight},
      {{{"fight.json", R"({"name": "achivs", "symbol": "AchievementBanner", "x": 400, "y": 420})",
         R"({"name": "achivs", "symbol": "AchievementBanner", "x": 400, "y": 420, "alpha": 0})"}},
       [](zt::GameHarness& game) {
         game.script([&] { zt::overlay(game).achivs->gotoAndPlay(2); });
         game.step(20);
       },
       "achievement-banner",
       {{"achievement-banner: the banner playing shows nothing of ..interr.achivs "
         "(AchievementBanner): at alpha 0"}},
       toFight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen + " in " + c.edits.front().file + ": " + c.edits.front().to);
    zt::GameOptions options;
    options.movie = zt::realMovieWith(c.edits);
    zt::GameHarness game(options);
    Tour tour(1);
    c.start(game, tour);
    c.toScreen(game);
    tour.look(game, c.screen);
    expectFaults(tour.faults(), c.faults);
  }
}

// The movie's art writes no word of its own: its texts hold no letters but the studio's name.
TEST(ArtTexts, HoldNoWordOfTheirOwn) {
  zt::GameHarness game;
  for (const auto& [name, symbol] : game.player().movie()->symbols()) {
    for (const auto& placement : symbol.children) {
      if (!placement.isText) continue;
      std::string rest = withoutAllowed(upper(placement.text->text), {kStudio});
      EXPECT_FALSE(hasLetters(rest)) << name << ": \"" << placement.text->text << "\"";
    }
  }
}

// The studio's name stands as it is in every language of the table.
TEST(ArtTexts, TheStudiosNameIsTheTablesInEveryLanguage) {
  zt::GameHarness game;
  auto& hub = game.start();
  game.stepToFrame(19);
  for (int langue = 1; langue <= 11; ++langue)
    EXPECT_NE(upper(hub.txx(langue, 128)).find(kStudio), std::string::npos) << langue;
}

}  // namespace
