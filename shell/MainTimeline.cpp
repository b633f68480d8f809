#include "shell/MainTimeline.h"

#include <cmath>

#include "runtime/display/Stage.h"

#include "shell/LoadingCubes_2_130.h"
#include "shell/device/FpsRate_Mc_299.h"
#include "shell/device/NattiveApplication_1.h"
#include "shell/menus/SubMenu_33.h"
#include "shell/sound/muzsfx.h"

namespace shell {

namespace {

// The member of a family "prefix_1".."prefix_N" that n names, or none.
template <std::size_t N>
double member(const std::array<double, N>& family, double n) {
  if (!(n >= 1 && n <= static_cast<double>(N)) || std::trunc(n) != n) return rt::NaN;
  return family[static_cast<std::size_t>(n) - 1];
}

}  // namespace

MainTimeline::MainTimeline() {
  cost_wp.fill(rt::NaN);
  cost_costume.fill(rt::NaN);

  bindChild("menuu", menuu);
  bindChild("submenuu", submenuu);
  bindChild("loadcubes1", loadcubes1);
  bindChild("appPromotion_Box", appPromotion_Box);
  bindChild("appPromotion_MainMenu", appPromotion_MainMenu);
  bindChild("natapp", natapp);
  bindChild("cnt", cnt);
  bindChild("sky", sky);
  bindChild("interr", interr);
  bindChild("fpsrate", fpsrate);

  addFrameScript(0, &MainTimeline::frame1);
  addFrameScript(2, &MainTimeline::frame3);
  addFrameScript(18, &MainTimeline::frame19);
  addFrameScript(19, &MainTimeline::frame20);
  addFrameScript(39, &MainTimeline::frame40);
  addFrameScript(49, &MainTimeline::frame50);
}

double MainTimeline::costWp(double n) const {
  return member(cost_wp, n);
}

double MainTimeline::costCostume(double n) const {
  return member(cost_costume, n);
}

const std::string& MainTimeline::txx(double langue, double n) const {
  return texts_.text(langue, n);
}

std::shared_ptr<MainTimeline> hub(const rt::DisplayObject& clip) {
  return clip.rootAs<MainTimeline>();
}

rt::Stage& stageOf(const rt::DisplayObject& clip) {
  rt::Stage* stage = clip.stage();
  if (!stage) throw rt::ScriptAbort("stage of " + rt::describe(clip) + " is null");
  return *stage;
}

}  // namespace shell
