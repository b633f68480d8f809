#include "runtime/player/Player.h"

#include "runtime/core/Runtime.h"
#include "runtime/core/TaskQueue.h"
#include "runtime/core/Trace.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/timeline/MovieClip.h"

namespace rt {

namespace {
Player* g_player = nullptr;
}

Player::Player(std::shared_ptr<const Movie> movie)
    : previous_(g_player), movie_(std::move(movie)), stage_(std::make_shared<Stage>()) {
  g_player = this;
  // Frame sounds go to the runtime's sound system, which mixes at the end of every tick.
  frameSound_ = [this](MovieClip& clip, const FrameSoundDesc& sound) {
    Runtime::current().service<SoundSystem>().frameSound(clip, sound, *movie_, tick_);
  };
  afterTick_.push_back([this] { Runtime::current().service<SoundSystem>().mix(tick_); });
}

Player::~Player() {
  // Listening objects are held by the registry; let them go with the player.
  enterFrame_.clear();
  if (g_player == this) g_player = previous_;
}

Player* Player::currentOrNull() {
  return g_player;
}

long Player::currentTick() {
  return g_player ? g_player->tick_ : 0;
}

Point Player::pointer() {
  return g_player ? g_player->pointer_ : Point{};
}

std::shared_ptr<MovieClip> Player::start() {
  const SymbolDesc* symbol = movie_->symbol(movie_->mainSymbol());
  auto built = instantiate(movie_, *symbol);
  main_ = std::dynamic_pointer_cast<MovieClip>(built);
  if (!main_) throw MovieError("the class of the main symbol " + symbol->name + " is not a clip");
  stage_->setMainTimeline(main_);
  stage_->addChild(main_);
  Runtime::current().scripts().flushPending();
  return main_;
}

void Player::tick() {
  ++tick_;
  stage_->tickBegins();
  Runtime& runtime = Runtime::current();
  // Clips made between ticks outside any script run their frame 1 before anything moves them.
  runtime.scripts().flushPending();
  runtime.deliverArrivals();
  advanceTimelines();
  runtime.scripts().flushPending();
  enterFrame_.dispatch();
  runtime.scripts().flushPending();
  stage_->tickEnds();
  for (auto& hook : afterTick_) hook();
}

std::shared_ptr<DisplayObject> Player::mainTimelineObject() const {
  if (!main_ || main_->stage() != stage_.get()) return nullptr;
  return main_;
}

namespace {
// Posts input for the next tick; dropped if the player is gone by then.
void postInput(const std::shared_ptr<bool>& alive, std::function<void()> deliver) {
  std::weak_ptr<bool> weak = alive;
  postBetweenTicks([weak, deliver = std::move(deliver)] {
    if (!weak.expired()) deliver();
  });
}
}  // namespace

void Player::pointerDown(double x, double y) {
  postInput(alive_, [this, x, y] { input_.down(x, y); });
}
void Player::pointerMove(double x, double y) {
  postInput(alive_, [this, x, y] { input_.move(x, y); });
}
void Player::pointerUp(double x, double y) {
  postInput(alive_, [this, x, y] { input_.up(x, y); });
}
void Player::keyDown(double keyCode) {
  postInput(alive_, [this, keyCode] { input_.keyDown(keyCode); });
}

void Player::run(long ticks) {
  for (long i = 0; i < ticks; ++i) tick();
}

void Player::advanceTimelines() {
  auto keep = stage_;
  advanceTree(*stage_, Runtime::current().scripts());
}

// Top-down: a clip advances before its children, children in depth order. Children are taken
// after the parent moved, so those it removed are skipped and those it created wait (they were
// made in this tick). Each clip's advance counts as one outermost call: the frame-1 scripts of
// the clips its frame entry created run right after it, whether or not it had a frame script.
void Player::advanceTree(DisplayObject& o, ScriptRunner& scripts) {
  if (auto* clip = o.as<MovieClip>()) {
    clip->advance(tick_);
    scripts.flushPending();
  }
  auto* container = o.as<DisplayObjectContainer>();
  if (!container || container->numChildren() == 0) return;
  DisplayObjectContainer::ChildWalk children(*container);
  for (std::size_t i = 0; i < children.size(); ++i) {
    DisplayObject* c = children[i];
    if (c->parent() == container && c->stage()) advanceTree(*c, scripts);
  }
}

}  // namespace rt
