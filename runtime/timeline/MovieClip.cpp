#include "runtime/timeline/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Number.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Script.h"
#include "runtime/core/Trace.h"
#include "runtime/display/TextField.h"
#include "runtime/player/Player.h"
#include "runtime/timeline/Instantiate.h"

namespace rt {

namespace {

const std::string kNoScene = "Scene 1";

}  // namespace

MovieClip::MovieClip() {
  addKind(kClipKind);
  auto building = takeBuildingSymbol();
  movie_ = std::move(building.movie);
  symbol_ = building.symbol;
  nesting_ = building.nesting;
  if (symbol_) {
    scripts_.resize(static_cast<std::size_t>(symbol_->frames));
    placed_.resize(symbol_->children.size());
  } else {
    scripts_.resize(1);
  }
}

MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const {
  return symbol_ ? symbol_->frames : 1;
}

int MovieClip::sceneIndexOf(int frame) const {
  if (!symbol_) return 0;
  const auto& scenes = symbol_->scenes;
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (frame <= scenes[i].offset + scenes[i].frames) return static_cast<int>(i);
  return static_cast<int>(scenes.size()) - 1;
}

int MovieClip::findScene(std::string_view name) const {
  if (!symbol_) return name == kNoScene ? 0 : -1;
  for (std::size_t i = 0; i < symbol_->scenes.size(); ++i)
    if (symbol_->scenes[i].name == name) return static_cast<int>(i);
  return -1;
}

int MovieClip::currentFrame() const {
  if (!symbol_) return frame_;
  return frame_ - symbol_->scenes[static_cast<std::size_t>(sceneIndexOf(frame_))].offset;
}

const std::string& MovieClip::currentScene() const {
  if (!symbol_) return kNoScene;
  return symbol_->scenes[static_cast<std::size_t>(sceneIndexOf(frame_))].name;
}

void MovieClip::gotoAndStop(double frame) {
  goTo(frame, sceneIndexOf(frame_), false);
}

void MovieClip::gotoAndPlay(double frame) {
  goTo(frame, sceneIndexOf(frame_), true);
}

void MovieClip::gotoAndStop(double frame, std::string_view scene) {
  int s = findScene(scene);
  if (s < 0) throw ScriptAbort(describe(*this) + " has no scene \"" + std::string(scene) + "\"");
  goTo(frame, s, false);
}

void MovieClip::gotoAndPlay(double frame, std::string_view scene) {
  int s = findScene(scene);
  if (s < 0) throw ScriptAbort(describe(*this) + " has no scene \"" + std::string(scene) + "\"");
  goTo(frame, s, true);
}

void MovieClip::goTo(double frame, int scene, bool play) {
  int offset = 0, frames = totalFrames();
  if (symbol_) {
    offset = symbol_->scenes[static_cast<std::size_t>(scene)].offset;
    frames = symbol_->scenes[static_cast<std::size_t>(scene)].frames;
  }
  auto f = clampToInt(frame, 1, frames);
  if (!f) {
    debugLog("ignored a goto to frame NaN of " + describe(*this));
    return;
  }
  goToTimelineFrame(offset + *f, play);
}

void MovieClip::goToTimelineFrame(int frame, bool play) {
  playing_ = play;
  if (frame == frame_) return;
  movedInTick_ = Player::currentTick();
  enterFrame(frame, true);
}

void MovieClip::nextFrame() {
  goToTimelineFrame(std::min(frame_ + 1, totalFrames()), false);
}

void MovieClip::prevFrame() {
  goToTimelineFrame(std::max(frame_ - 1, 1), false);
}

void MovieClip::addFrameScript(double index0, std::function<void()> script) {
  auto i = clampToInt(index0, -1, totalFrames());
  if (!i || *i < 0 || *i >= totalFrames() || index0 != std::trunc(index0)) {
    debugLog("ignored a frame script for frame index " + std::to_string(index0) + " of " +
             describe(*this));
    return;
  }
  scripts_[static_cast<std::size_t>(*i)] = std::move(script);
}

void MovieClip::addMethodScript(double index0, void (MovieClip::*method)()) {
  addFrameScript(index0, [this, method] { (this->*method)(); });
}

void MovieClip::addBinding(std::string name, void* slot, AssignChild assign) {
  bindings_.push_back({std::move(name), slot, assign, nullptr});
  Binding& b = bindings_.back();
  // A child placed before the binding was made (frame 1 is entered before the derived
  // constructor's body would see it only when bound later) is bound now.
  for (std::size_t i = 0; symbol_ && i < placed_.size(); ++i) {
    const auto& inst = placed_[i].instance;
    if (inst && inst->parent() == this && symbol_->children[i].name == b.name) {
      bind(b, inst);
      break;
    }
  }
}

std::string MovieClip::kindName() const {
  return symbol_ ? "clip " + symbol_->name : "clip";
}

void MovieClip::visitShapes(ShapeVisitor fn) const {
  if (!symbol_) return;
  for (const auto& s : symbol_->shapes)
    if (s.first <= frame_ && frame_ <= s.last) fn(s);
}

void MovieClip::startTimeline() {
  movedInTick_ = Player::currentTick();
  enterFrame(1, false);
  std::weak_ptr<EventDispatcher> weak = weak_from_this();
  unsigned long entry = entries_;
  if (!Runtime::exists()) return;
  Runtime::current().scripts().queuePending([weak, entry] {
    auto keep = weak.lock();
    if (!keep) return;
    auto* clip = static_cast<MovieClip*>(keep.get());
    // Dropped when a goto moved the clip before the pending script ran.
    if (clip->entries_ == entry) clip->runFrameScript(1);
  });
}

void MovieClip::step(long tick) {
  advancedInTick_ = tick;
  int total = totalFrames();
  if (total <= 1) return;
  enterFrame(frame_ < total ? frame_ + 1 : 1, true);
}

void MovieClip::enterFrame(int frame, bool runScriptNow) {
  // Scripts may drop the last other reference to this clip.
  auto keep = weak_from_this().lock();
  frame_ = frame;
  ++entries_;
  updatePlacedChildren();
  startSounds();
  if (symbol_ && symbol_->stopsAt(frame)) playing_ = false;
  if (runScriptNow) runFrameScript(frame);
}

void MovieClip::updatePlacedChildren() {
  if (!symbol_) return;
  unsigned long entry = entries_;
  const auto& places = symbol_->children;
  // Leaving spans first: unbound, then taken off the list in one go.
  std::vector<std::shared_ptr<DisplayObject>> leaving;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto& p = places[i];
    Placed& st = placed_[i];
    bool holds = p.first <= frame_ && frame_ <= p.last;
    if (!st.active || holds) continue;
    st.active = false;
    auto inst = std::move(st.instance);
    st.instance.reset();
    if (!inst) continue;
    unbindName(inst.get());
    if (inst->parent() == this) leaving.push_back(std::move(inst));
  }
  removeChildren(leaving);
  if (entries_ != entry) return;  // a handler of the removal moved this clip on
  // Then spans that start holding the frame: their instances are made in the order of the
  // description (nothing else runs meanwhile), take their places among the children in one go,
  // and are then announced to the stage and bound by name, one by one. Continuing spans keep
  // their instance and take the frame's motion key, if any.
  std::vector<std::pair<std::size_t, std::shared_ptr<DisplayObject>>> starting;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto& p = places[i];
    Placed& st = placed_[i];
    bool holds = p.first <= frame_ && frame_ <= p.last;
    if (!holds) continue;
    if (st.active) {
      if (st.instance) applyMotion(p, *st.instance);
      continue;
    }
    st.active = true;
    auto inst = createPlaced(p);
    if (!inst) continue;
    applyMotion(p, *inst);
    st.instance = inst;
    starting.emplace_back(i, std::move(inst));
  }
  if (starting.empty()) return;
  insertChildren(insertionsFor(starting));
  for (const auto& [i, inst] : starting) {
    // A handler of an earlier one may have moved this clip on, past the span.
    if (placed_[i].instance != inst) continue;
    if (inst->parent() == this) notifyAdded(*inst);
    if (placed_[i].instance == inst) bindName(places[i].name, inst);
  }
}

std::shared_ptr<DisplayObject> MovieClip::createPlaced(const PlacementDesc& p) {
  std::shared_ptr<DisplayObject> o;
  if (p.isText) {
    o = std::make_shared<TextField>(*p.text);
  } else {
    const SymbolDesc* s = movie_ ? movie_->symbol(p.symbol) : nullptr;
    if (!s) return nullptr;  // the loader refuses such descriptions
    // Its level: one below this clip's, which is the level it was built at or, once in a tree,
    // the number of its ancestors if more (code may have put this clip deeper).
    int ancestors = 0;
    for (const DisplayObject* up = parent(); up; up = up->parent()) ++ancestors;
    int levels = std::max(nesting_, ancestors);
    if (levels >= kMaxNesting) {
      warnLog("child \"" + p.name + "\" of " + describe(*this) + " not placed: symbols nest " +
              "no deeper than " + std::to_string(kMaxNesting) + " levels");
      return nullptr;
    }
    o = instantiate(movie_, *s, levels + 1);
  }
  o->setName(p.name);
  o->setX(p.x);
  o->setY(p.y);
  o->setScaleX(p.scaleX);
  o->setScaleY(p.scaleY);
  o->setRotation(p.rotation);
  o->setAlpha(p.alpha);
  o->setVisible(p.visible);
  return o;
}

void MovieClip::applyMotion(const PlacementDesc& p, DisplayObject& o) const {
  auto key = std::find_if(p.motion.begin(), p.motion.end(),
                          [&](const MotionKey& k) { return k.frame == frame_; });
  if (key == p.motion.end()) return;
  if (key->x) o.setX(*key->x);
  if (key->y) o.setY(*key->y);
  if (key->scaleX) o.setScaleX(*key->scaleX);
  if (key->scaleY) o.setScaleY(*key->scaleY);
  if (key->rotation) o.setRotation(*key->rotation);
  if (key->alpha) o.setAlpha(*key->alpha);
}

// A placed child goes among the other placed children by depth, ties by order in the
// description: before the first placed child above it, else just above the last placed child,
// else on top; children added by code keep their place. Placed one at a time, each finds its
// place among those placed before it; one walk of the list with the new ones in that order
// finds the same places.
std::vector<DisplayObjectContainer::Insertion> MovieClip::insertionsFor(
    const std::vector<std::pair<std::size_t, std::shared_ptr<DisplayObject>>>& made) const {
  const auto& places = symbol_->children;
  auto below = [&](std::size_t a, std::size_t b) {
    return std::make_pair(places[a].depth, a) < std::make_pair(places[b].depth, b);
  };
  auto byDepth = [&](const auto& a, const auto& b) { return below(a.first, b.first); };
  std::vector<std::pair<std::size_t, std::shared_ptr<DisplayObject>>> starting = made;
  if (!std::is_sorted(starting.begin(), starting.end(), byDepth))
    std::sort(starting.begin(), starting.end(), byDepth);
  std::vector<Insertion> insertions;
  insertions.reserve(starting.size());
  const auto& list = children();
  // The placed children in the list, by address, with their placements.
  std::vector<std::pair<const DisplayObject*, std::size_t>> present;
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const DisplayObject* o = placed_[i].instance.get();
    if (o && o->parent() == this) present.emplace_back(o, i);
  }
  std::sort(present.begin(), present.end());
  std::size_t next = 0;
  std::size_t top = list.size();  // just above the last placed child, else on top
  for (std::size_t at = 0; at < list.size() && !present.empty(); ++at) {
    auto it = std::lower_bound(present.begin(), present.end(),
                               std::pair<const DisplayObject*, std::size_t>(list[at].get(), 0));
    if (it == present.end() || it->first != list[at].get()) continue;
    while (next < starting.size() && below(starting[next].first, it->second))
      insertions.emplace_back(at, starting[next++].second);
    top = at + 1;
  }
  while (next < starting.size()) insertions.emplace_back(top, starting[next++].second);
  return insertions;
}

void MovieClip::bindName(const std::string& name, const std::shared_ptr<DisplayObject>& o) {
  if (name.empty()) return;
  for (auto& b : bindings_)
    if (b.name == name) bind(b, o);
}

void MovieClip::bind(Binding& b, const std::shared_ptr<DisplayObject>& o) {
  if (b.assign(b.slot, o)) {
    b.bound = o.get();
    return;
  }
  b.bound = nullptr;
  // A movie fault (a symbol without the class its owner's scripts expect, a renamed copy
  // that lost it): every script using the child ends there, so it is told once per placing.
  if (Runtime::exists())
    warnLog(describe(*o) + " placed in " + describe(*this) +
            " is not of the class its scripts expect (has its symbol lost its class?)");
}

void MovieClip::unbindName(const DisplayObject* o) {
  for (auto& b : bindings_) {
    if (b.bound != o) continue;
    b.assign(b.slot, nullptr);
    b.bound = nullptr;
  }
}

void MovieClip::startSounds() {
  if (!symbol_) return;
  Player* player = Player::currentOrNull();
  if (!player) return;
  for (const auto& s : symbol_->sounds)
    if (s.frame == frame_) player->frameSound(*this, s);
}

void MovieClip::runFrameScript(int frame) {
  auto index = static_cast<std::size_t>(frame - 1);
  if (index >= scripts_.size() || !scripts_[index]) return;
  auto script = scripts_[index];  // the script may replace itself
  runScriptNamed([&] { return "frame " + std::to_string(frame) + " script of " + describe(*this); },
                 script);
}

}  // namespace rt
