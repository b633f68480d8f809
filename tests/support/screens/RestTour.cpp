#include "tests/support/screens/RestTour.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "fight/StatusOverlay_Mc.h"
#include "runtime/render/VisibleState.h"
#include "runtime/timeline/MovieClip.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/screens/Paths.h"

namespace zt::screens {

// What the at-rest watch compares, and how it names what changed.
namespace rest {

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

// Objects hidden for as long as it lives and shown again however the scope ends.
class HiddenWhileHeld {
 public:
  explicit HiddenWhileHeld(std::vector<rt::DisplayObject*> objects) : hidden_(std::move(objects)) {
    std::erase_if(hidden_, [](rt::DisplayObject* o) { return !o->visible(); });
    for (auto* o : hidden_) o->setVisible(false);
  }
  ~HiddenWhileHeld() {
    for (auto* o : hidden_) o->setVisible(true);
  }
  HiddenWhileHeld(const HiddenWhileHeld&) = delete;
  HiddenWhileHeld& operator=(const HiddenWhileHeld&) = delete;

 private:
  std::vector<rt::DisplayObject*> hidden_;
};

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

  Still(rt::Stage& stage, StagePicture& painter) {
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

// The fault of a frame `after` frames later than `a` that draws differently (`b`), naming what
// changed.
std::string changeFault(const Still& a, const Still& b, const std::string& screen, int after,
                        int named) {
  rt::Bounds changed;
  int pixels = 0;
  for (int y = 0; y < StagePicture::kHeight; ++y)
    for (int x = 0; x < StagePicture::kWidth; ++x) {
      std::size_t at = static_cast<std::size_t>(y) * StagePicture::kWidth + x;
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
  int told = 0;
  for (const auto& was : a.shown) {
    auto it = now.find(was.object.get());
    if (it != now.end() && *it->second == was.pose) continue;
    if (++told > named) break;
    text += "\n  " + was.path + ": " + describe(was.pose) + " -> " +
            (it == now.end() ? "gone" : describe(*it->second));
  }
  for (const auto& is : b.shown) {
    if (then.contains(is.object.get()) || ++told > named) continue;
    text += "\n  " + is.path + ": shown, " + describe(is.pose);
  }
  return text;
}

}  // namespace rest

bool playsByDesign(std::string_view screen) {
  return screen == "logo"                    // the studio logo's intro
         || screen == "loading"              // the loading cubes turn until the fight opens
         || screen == "results"              // the results box counts the fight into coins
         || screen.starts_with("closing-");  // the closing sequence's scene; it never freezes
}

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

std::uint64_t stillHash(rt::Stage& stage) {
  rest::HiddenWhileHeld moving(rest::movingByDesign(stage));
  return rt::visibleStateHash(stage);
}

void RestTour::look(GameHarness& game, const std::string& screen) {
  if (playsByDesign(screen)) return;
  auto& hub = game.hub();
  if (hub.gotoPlace == 4 && hub.pausedd == 1) {
    liftFinger(game);
    game.stepUntil([&] { return hub.pausedd == 2; }, 300);
  }
  watch(
      *game.player().stage(), [&] { game.step(); }, [&] { return pageOf(hub); }, screen);
}

void RestTour::watch(rt::Stage& stage, const std::function<void()>& step,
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
  rest::Still first(stage, painter_);
  std::vector<int> firstPage = page();
  for (int n = 1; n <= kWatchFrames; ++n) {
    step();
    if (page() != firstPage) return;
    std::uint64_t now = stillHash(stage);
    if (now == last) continue;
    std::vector<rt::DisplayObject*> moving = rest::movingByDesign(stage);
    painter_.drawWithout(stage, {moving.begin(), moving.end()});
    if (painter_.pixels() == first.pixels) {
      last = now;
      continue;
    }
    Tour::fault(rest::changeFault(first, rest::Still(stage, painter_), screen, n, kNamed));
    return;
  }
}

}  // namespace zt::screens
