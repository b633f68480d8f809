/*
 * Looks up per-level tuning in a seven-row table and folds the difficulty into the damage factors.
 * A level with no row falls back to fixed values.
 */
#include "fight/FightTuning.h"

#include <array>
#include <cmath>

namespace fight {

namespace {

struct LevelRow {
  double enemyDegat, fingerDegat, music;
};

// Levels 1..7.
constexpr std::array<LevelRow, 7> kLevels = {{
    {0.25, 2, 1},
    {0.3, 2, 3},
    {0.5, 0.8, 2},
    {1, 1, 5},
    {0.55, 0.5, 10},
    {0.25, 0.85, 13},
    {0.18, 0.7, 6},
}};

// Only a whole number from 1 to 7 finds a row. A level such as 8, 2.5 or NaN gets null, and the
// callers use their fallback.
const LevelRow* rowOf(double lvl) {
  if (lvl >= 1 && lvl <= 7 && std::trunc(lvl) == lvl) return &kLevels[static_cast<int>(lvl) - 1];
  return nullptr;
}

}  // namespace

DamageFactors damageFactors(double lvl, double difficulty) {
  DamageFactors f{1, 1};
  if (const LevelRow* row = rowOf(lvl)) f = {row->enemyDegat, row->fingerDegat};
  f.fingerDegat *= 0.55;
  f.enemyDegat *= 1.5;
  // Level 3 on difficulty 2 gives finger 0.8 x 0.55 x 1.5 = 0.66 and enemy 0.5 x 1.5 x 1.75 =
  // 1.3125.
  f.fingerDegat *= difficulty * 0.5 + 0.5;
  f.enemyDegat *= difficulty * 0.25 + 1.25;
  return f;
}

double musicForLevel(double lvl, double current) {
  const LevelRow* row = rowOf(lvl);
  return row ? row->music : current;
}

double knockedTimeForLevel(double lvl) {
  if (lvl == 3) return 100;
  if (lvl == 6) return 50;
  return 150;
}

}  // namespace fight
