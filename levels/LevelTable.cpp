/*
 * Holds the eight level profiles in one table and hands out rows by level number, rejecting any
 * number outside 1 to 8.
 */
#include "levels/LevelTable.h"

#include <array>
#include <stdexcept>
#include <string>

namespace levels {

namespace {

using enum PauseGate;
using enum LevelEnd;
using LevelLog::cloudSpeed;
using LevelLog::stade;
using MarkerUse::duringFight;
using MarkerUse::finisher;
using MarkerUse::introductionAndFinisher;

const std::array<LevelProfile, 8>& table() {
  // Built once, on the first call, as a function-local static, so the references levelProfile
  // returns stay valid. Row n - 1 is level n, so the rows must stay in level order.
  static const std::array<LevelProfile, 8> rows = {{
      {1,
       200,
       {"panier", "cake", "redCercle"},
       frozenHidesMarker,
       LevelLog::none,
       introductionAndFinisher,
       subMenu},
      {2, 250, {"redCercle"}, wholeScript, LevelLog::none, finisher, subMenu},
      {3, 200, {"redCercle"}, finisherRunsFrozen, stade, MarkerUse::none, subMenu},
      {4, 200, {"redCercle"}, wholeScript, cloudSpeed, MarkerUse::none, subMenu},
      {5, 200, {"redCercle"}, wholeScript, LevelLog::none, duringFight, subMenu},
      {6, 400, {"redCercle"}, wholeScript, LevelLog::none, finisher, subMenu},
      {7, 200, {"redCercle", "greenArrow"}, wholeScript, LevelLog::none, finisher, chainToLevel8},
      // The closing sequence: its first countdown is its own timer_1.
      {8, 150, {}, wholeScript, LevelLog::none, MarkerUse::none, subMenu},
  }};
  return rows;
}

}  // namespace

const LevelProfile& levelProfile(int n) {
  // The range check comes before the cast, so a negative n never becomes a huge size_t index.
  if (n < 1 || n > 8) throw std::out_of_range("no level " + std::to_string(n));
  // Level 1 is rows[0] and level 8 is rows[7].
  return table()[static_cast<std::size_t>(n) - 1];
}

}  // namespace levels
