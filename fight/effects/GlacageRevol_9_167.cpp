/*
 * Frame 1 scatters the shard around its holder and starts prog. Prog flies the shard outward and
 * lets it fall until it reaches its limit.
 */
#include "fight/effects/GlacageRevol_9_167.h"

#include "fight/objects/ObjectRules.h"
#include "kit/Random.h"
#include "runtime/random/Random.h"

namespace fight {

void GlacageRevol_9_167::frame1() {
  rt::MovieClip& holder = *parentAs<rt::MovieClip>();
  double outer = holder.parentAs<rt::MovieClip>()->parentAs<rt::MovieClip>()->rotation();
  // The holder turns back by the rotation of the clip two levels above it, so the shards' axes are
  // not turned by that clip.
  holder.setRotation(-outer);
  Vars& v = allVars.emplace();
  setX(rt::random() * 200 - 100);
  setY(rt::random() * 200 - 100);
  setScaleX((rt::random() * 80 + 20) / 100);
  setScaleY(scaleX());
  // Speeds scale with the offset, so each shard flies away from the centre: x 50 with random 0.5
  // gives 50 x 2 / 20 = 5.
  v.speedx = x() * (rt::random() * 2 + 1) / 20;
  v.speedy = y() * (rt::random() * 2 + 1) / 20;
  v.speedr = (rt::random() * 7 + 2) / 100;
  v.limitY = rt::random() * 50 + 50;
  gotoAndStop(kit::roll(2));
  addEventListener(rt::Event::ENTER_FRAME, this, &GlacageRevol_9_167::prog);
}

void GlacageRevol_9_167::prog() {
  if (!onStage(&GlacageRevol_9_167::prog)) return;
  Vars& v = kit::vars(allVars, *this);
  // Once y reaches limitY, which is 50 up to 100, the shard lies still.
  if (!(y() < v.limitY)) return;
  setX(x() + v.speedx * 0.6);
  setY(y() + v.speedy * 0.6);
  setRotation(rotation() + v.speedr);
  v.speedx *= 0.95;
  v.speedy = fallSpeed(v.speedy, 1);
}

}  // namespace fight
