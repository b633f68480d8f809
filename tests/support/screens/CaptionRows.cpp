/*
 * Collects the caption fields noted while a screen is drawn, then reports groups of like captions
 * drawn at different sizes. note keeps only fields with a movie clip two levels up and a box above
 * that clip, recording each field's box on the stage; faults joins like captions into groups with
 * a union-find and compares each group's smallest and largest pixel size. captions_ only grows, so
 * clear must run before each new screen.
 */
#include "tests/support/screens/CaptionRows.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/movie/Symbol.h"
#include "runtime/timeline/MovieClip.h"

namespace zt::screens {

// The chain is field, holder, clip, box: a field without three ancestors, or whose clip has no
// symbol, is skipped.
void CaptionRows::note(const rt::TextField& field, double pixelSize) {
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
  // The field's name is part of the kind, so differently named fields of one clip never group.
  std::string kind =
      (symbol.className.empty() ? symbol.name : symbol.className) + " " + field.name();
  // std::to_string prints the scale with six decimals, so only copies at the same scale to that
  // precision share a copy key.
  std::string copy = symbol.name + " " + std::to_string(clip->scaleX());
  captions_.push_back({field.text(), pixelSize, clip, box, kind, copy, onStage});
}

std::vector<std::string> CaptionRows::faults(const std::string& screen) const {
  const std::vector<Caption>& rows = captions_;
  // Spans share when they overlap by at least half the shorter one: 0..20 and 10..40 overlap by
  // 10, half of 20, so they share.
  auto share = [](double a0, double a1, double b0, double b1) {
    return std::min(a1, b1) - std::max(a0, b0) >= std::min(a1 - a0, b1 - b0) / 2;
  };
  auto alike = [&](const Caption& a, const Caption& b) {
    // A row means the heights are shared but the widths are not, so side by side rather than
    // stacked.
    if (a.box != b.box || a.clip == b.clip || a.kind != b.kind) return false;
    bool row = share(a.field.minY, a.field.maxY, b.field.minY, b.field.maxY) &&
               !share(a.field.minX, a.field.maxX, b.field.minX, b.field.maxX);
    return row || a.copy == b.copy;
  };
  // Like captions joined into groups.
  std::vector<std::size_t> group(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) group[i] = i;
  std::function<std::size_t(std::size_t)> find = [&](std::size_t i) {
    // Path compression points each visited index straight at its root.
    return group[i] == i ? i : group[i] = find(group[i]);
  };
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (alike(rows[i], rows[j])) group[find(i)] = find(j);
  std::map<std::size_t, std::pair<const Caption*, const Caption*>> sizes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Each group's first caption seeds both its smallest and largest.
    auto& [least, most] = sizes.try_emplace(find(i), &rows[i], &rows[i]).first->second;
    if (rows[i].pixels < least->pixels) least = &rows[i];
    if (rows[i].pixels > most->pixels) most = &rows[i];
  }
  std::vector<std::string> faults;
  for (const auto& [root, extremes] : sizes) {
    auto [least, most] = extremes;
    // Half a pixel is tolerated: 12 beside 12.4 passes, 12 beside 13 is a fault; a group of one
    // never faults.
    if (most->pixels - least->pixels > 0.5)
      faults.push_back(screen + ": \"" + least->text + "\" is drawn at " +
                       std::to_string(least->pixels) + " pixels beside \"" + most->text + "\" at " +
                       std::to_string(most->pixels));
  }
  return faults;
}

}  // namespace zt::screens
