/*
 * Builds the shell slice of the hub: the constructor marks every price unknown and binds the
 * start-up and place frames to their scripts. The price lookups turn a member number 1..N into an
 * array index. The accessors return the hub's shared members through rt::checked, which ends the
 * calling script while a member is null.
 */
#include "shell/ShellHub.h"

#include <cmath>

#include "runtime/core/Checked.h"
#include "runtime/display/TextSettings.h"
#include "runtime/storage/SharedObject.h"
#include "shell/LoadingCubes_2_130.h"
#include "shell/MainTimeline.h"
#include "shell/device/FpsRate_Mc_299.h"
#include "shell/device/NattiveApplication_1.h"
#include "shell/menus/SubMenu_33.h"
#include "shell/sound/muzsfx.h"

namespace shell {

namespace {

// The member of a family "prefix_1".."prefix_N" that n names, or none.
template <std::size_t N>
double member(const std::array<double, N>& family, double n) {
  // Rejects NaN (both comparisons fail), numbers outside 1..N and fractions: for cost_wp, n = 2.5
  // or 7 gives NaN, and n = 3 gives index 2.
  if (!(n >= 1 && n <= static_cast<double>(N)) || std::trunc(n) != n) return rt::NaN;
  return family[static_cast<std::size_t>(n) - 1];
}

}  // namespace

ShellHub::ShellHub() {
  // NaN marks prices that rabateGo has not yet written, so costWp and costCostume answer NaN until
  // then.
  cost_wp.fill(rt::NaN);
  cost_costume.fill(rt::NaN);
  frameScript(1, &ShellHub::frame1);
  frameScript(3, &ShellHub::frame3);
  frameScript(19, &ShellHub::frame19);
  frameScript(20, &ShellHub::frame20);
  frameScript(40, &ShellHub::frame40);
  frameScript(50, &ShellHub::frame50);
}

MainTimeline& ShellHub::mainTimeline() {
  return static_cast<MainTimeline&>(*this);
}

double ShellHub::costWp(double n) const {
  return member(cost_wp, n);
}

double ShellHub::costCostume(double n) const {
  return member(cost_costume, n);
}

const std::string& ShellHub::txx(double langue, double n) const {
  return texts_.text(langue, n);
}

void ShellHub::setLangue(double n) {
  langue = n;
  rt::textSettings().language = std::string(TextTable::languageCode(n));
}

PlayerRecord ShellHub::record() const {
  // The check comes before the record is built, so a null userVars ends the script here instead of
  // reaching PlayerRecord.
  rt::checked(userVars, "the hub's userVars");
  return PlayerRecord(userVars);
}

rt::SharedObject& ShellHub::store() const {
  return rt::checked(user, "the hub's user");
}

muzsfx& ShellHub::sounds() const {
  return rt::checked(muzsfx, "the hub's muzsfx");
}

rt::Object& ShellHub::adVars() const {
  return rt::checked(ourAdVars, "the hub's ourAdVars");
}

rt::Object& ShellHub::vars() const {
  return rt::checked(allVars, "the hub's allVars");
}

}  // namespace shell
