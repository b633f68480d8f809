#include "shop/RouletteMc_1_96.h"

#include <cmath>

#include "runtime/core/Number.h"
#include "runtime/random/Random.h"
#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"
#include "shop/Items.h"

namespace shop {

using shell::PlayerRecord;
namespace key = shell::key;

namespace {

// The sector edges the peg meets, in the order they are tested.
constexpr double kEdges[] = {0, 45, 90, 135, 180, -45, -90, -135, -180};

// The prize pictures 1..8: an item of the shop's (1 Plaster, 2 Red Pill, 3 Riot Shield, 4
// Machine Gun) or coins, and the prize's caption text.
struct Prize {
  double item;
  double coins;
  double text;
};
constexpr Prize kPrizes[] = {{1, 0, 41}, {0, 250, 98},   {2, 0, 42}, {0, 500, 99},
                             {3, 0, 43}, {0, 1000, 100}, {4, 0, 44}, {0, 2000, 101}};

}  // namespace

RouletteMc_1_96::RouletteMc_1_96() {
  frameScript(2, &RouletteMc_1_96::frame2);
}

double RouletteMc_1_96::startRotation(double random) {
  return rt::round(random * 7 + 1) * 45 - 24.5;
}

int RouletteMc_1_96::prizeOf(double r) {
  if (0 <= r && r < 45) return 2;
  if (45 <= r && r < 90) return 1;
  if (90 <= r && r < 135) return 8;
  if (135 <= r && r <= 180) return 7;
  if (-45 <= r && r < 0) return 3;
  if (-90 <= r && r < -45) return 4;
  if (-135 <= r && r < -90) return 5;
  if (-180 <= r && r < -135) return 6;
  return 0;
}

double RouletteMc_1_96::prizeText(double prize) {
  for (int n = 1; n <= 8; ++n)
    if (prize == n) return kPrizes[n - 1].text;
  return 0;
}

bool RouletteMc_1_96::atEdge(double rotation, double tolerance) {
  bool touching = false;
  for (double edge : kEdges)
    if (edge - tolerance <= rotation && rotation <= edge + tolerance) touching = true;
  return touching;
}

double RouletteMc_1_96::kicked(double speedr) {
  return std::abs(speedr) > 3 ? speedr * 0.98 : speedr * -0.75;
}

void RouletteMc_1_96::credit(PlayerRecord& record, int prize) {
  if (prize < 1 || prize > 8) return;
  const Prize& given = kPrizes[prize - 1];
  if (given.item > 0)
    addOne(record, key::wp_n(given.item));  // a Plaster too: the stock, not a life
  else
    record.set(key::coins, record.number(key::coins) + given.coins);
}

void RouletteMc_1_96::frame2() {
  auto main = shell::hub(*this);
  shell::playEffect(*main, 118);
  kit::caption(title1, main->text(96));
  kit::caption(mc1, main->text(97));
  auto disc = wheel->child<rt::MovieClip>("boxx");
  disc->setRotation(startRotation(rt::random()));
  for (int n = 1; n <= 8; ++n) disc->child<rt::MovieClip>("mc" + std::to_string(n))->gotoAndStop(n);
  open();
  allVars->speedLimit = rt::random() * 35 + 20;
}

// Each block tests stade as the blocks before it left it, so a stade entered in a frame runs
// its block in that frame.
void RouletteMc_1_96::prog() {
  if (!shown()) return;
  auto main = shell::hub(*this);
  auto menu = this->menu();
  Vars& v = vars();
  if (v.stade != 0) {
    setX(x() + (400 - x()) * 0.2);
    setY(y() + (240 - y()) * 0.2);
  }
  if (v.stade == 0) pulse(v);
  auto disc = wheel->child<rt::MovieClip>("boxx");
  if (v.stade == 1) {  // wind-up: the disc turns back, slowing
    disc->setRotation(disc->rotation() + v.speedr);
    v.speedr *= 0.9;
    if (std::abs(v.speedr) <= 0.1) {
      v.speedr = 1;
      v.stade = 2;
    }
  }
  if (v.stade == 2) {  // spin-up to this spin's top speed
    disc->setRotation(disc->rotation() + v.speedr);
    v.speedr += 2;
    if (std::abs(v.speedr) >= v.speedLimit) v.stade = 3;
  }
  if (v.stade == 3) {  // coasting to a stop
    disc->setRotation(disc->rotation() + v.speedr);
    v.speedr *= 0.99;
    if (std::abs(v.speedr) <= 0.4) {
      v.speedr = 1;
      v.stade = 4;
    }
  }
  if ((v.stade == 2 || v.stade == 3) && std::abs(v.speedr) > 10) jolt(v.speedr, 0.3);
  if (v.stade == 4) {
    wheel->setVisible(false);
    if (gift->currentFrame() == 1) givePrize(*main, *disc);
  }
  if (v.stade == 5) {
    v.stade = 0;
    menu->gotoAndStop(2);
  }
  if (v.stade != 0) peg(*main, v, *disc);
  if (kit::clicked(mc1)) {
    v.stade = 1;
    title1->setVisible(false);
    mc1->setVisible(false);
  }
}

void RouletteMc_1_96::pulse(Vars& v) {
  shell::LinkButton& button = *mc1;
  if (v.btstade == 1) {
    button.setScaleX(button.scaleX() + 0.01);
    button.setScaleY(button.scaleX());
    if (button.scaleX() > 1.2) v.btstade = 2;
  }
  if (v.btstade == 2) {
    button.setScaleX(button.scaleX() - 0.01);
    button.setScaleY(button.scaleX());
    if (!(button.scaleX() > 1)) v.btstade = 1;
  }
}

// Once, on the first frame of stade 4: the prize clip leaves its frame 1 in the same call.
void RouletteMc_1_96::givePrize(shell::MainTimeline& hub, rt::MovieClip& disc) {
  int prize = prizeOf(disc.rotation());
  gift->boxx->gotoAndStop(prize);
  PlayerRecord record = hub.record();
  credit(record, prize);
  gift->gotoAndPlay(2);
  shell::LabelClip& caption = *gift->title1;
  caption.vars().textSize = 6;
  kit::caption(caption.vars(), hub.text(prizeText(gift->boxx->currentFrame())));
}

// The peg eases upright, ticks on every frame at an edge, and on the first frame of a contact
// after a clear frame kicks: the box jumps, the peg is flung against the turn, the disc slows
// (or, slow already, bounces back).
void RouletteMc_1_96::peg(shell::MainTimeline& hub, Vars& v, rt::MovieClip& disc) {
  auto tigee = wheel->child<rt::MovieClip>("tigee");
  tigee->setRotation(tigee->rotation() + (0 - tigee->rotation()) * 0.05);
  v.onTigee = 1;
  v.tigeeDist = std::abs(v.speedr);
  if (atEdge(disc.rotation(), v.tigeeDist)) v.onTigee = 2;
  if (v.onTigee == 2) shell::playEffect(hub, 138);
  if (v.onTigee == 1) v.didntTouch = 2;
  if (v.onTigee == 2 && v.didntTouch == 2) {
    v.didntTouch = 1;
    jolt(v.speedr, 1);
    tigee->setRotation(v.speedr > 0 ? -35 : 35);
    v.speedr = kicked(v.speedr);
  }
}

void RouletteMc_1_96::jolt(double speedr, double factor) {
  setX(x() + (rt::random() * speedr - speedr * 0.5) * factor);
  setY(y() + (rt::random() * speedr - speedr * 0.5) * factor);
}

}  // namespace shop
