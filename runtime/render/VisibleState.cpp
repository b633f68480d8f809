/*
 * Hashes everything the stage renderer reads into one 64-bit value, so a window can skip frames
 * whose picture would not change. hashObject walks the display list in drawing order, mixing in
 * each drawn object's matrix to the output and its opacity (optionally snapped to the renderer's
 * grid), its mask's pixel box and its own drawing through hashOwnDrawing. Markers around each
 * child list make a change in nesting change the hash. PictureChange keeps the hash last shown and
 * a lost flag, and compares each new frame against them.
 */
#include "runtime/render/VisibleState.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/HashMix.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TextSettings.h"
#include "runtime/render/DrawnPlace.h"
#include "runtime/render/Letterbox.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/render/TextFit.h"

namespace rt {

namespace {

std::uint64_t hashShape(std::uint64_t h, const ShapeDesc& s) {
  // Hit-only shapes draw nothing and leave the hash unchanged.
  if (s.hitOnly) return h;
  h = hashMix(h, std::uint64_t(s.kind));
  for (double v : {s.x, s.y, s.width, s.height, s.alpha, s.strokeWidth, s.strokeAlpha, s.radius})
    h = hashMix(h, v);
  // The fill colour goes in the upper half and the stroke in the lower, so both are mixed as one
  // value.
  h = hashMix(h, (std::uint64_t(s.color) << 32) | s.stroke);
  // Packing fill and closed as fill * 2 + closed mixes the two flags as one value.
  h = hashMix(h, std::uint64_t(s.fill) * 2 + std::uint64_t(s.closed));
  for (auto [x, y] : s.points) h = hashMix(hashMix(h, x), y);
  return h;
}

std::uint64_t hashText(std::uint64_t h, const TextField& t) {
  const TextDesc& d = t.format();
  for (double v : {d.x, d.y, d.width, d.height, d.size, d.minSize}) h = hashMix(h, v);
  h = hashMix(h, (std::uint64_t(d.color) << 1) | std::uint64_t(d.bold));
  h = hashMix(hashMix(hashMix(h, d.align), d.valign), d.fitGroup);
  // A plain field hashes its text; an HTML field hashes its runs instead, each with its place,
  // size and style.
  if (!t.isHtml()) return hashMix(h, t.text());
  for (const TextRun& r : t.runs()) {
    h = hashMix(h, r.text);
    for (double v : {r.x, r.y, r.width, r.size}) h = hashMix(h, v);
    h = hashMix(h, (std::uint64_t(r.color) << 2) | (std::uint64_t(r.bold) << 1) | r.underline);
  }
  return h;
}

// Pictures never change their pixels: the data's address tells them apart, with its size and a
// few pixels in case a new picture took the place of a freed one.
std::uint64_t hashBitmap(std::uint64_t h, const BitmapData* data) {
  // A null bitmap hashes only the null address.
  h = hashMix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(data)));
  if (!data) return h;
  h = hashMix(h, (std::uint64_t(std::uint32_t(data->width)) << 32) | std::uint32_t(data->height));
  std::size_t n = data->rgba.size();
  // Up to 16 entries, spread evenly, are sampled. For 64 entries, that is indexes 0, 4, …, 60;
  // with fewer than 16 entries, some are sampled twice.
  for (std::size_t i = 0; i < 16 && n > 0; ++i)
    h = hashMix(h, std::uint64_t(data->rgba[n * i / 16]));
  return h;
}

}  // namespace

std::uint64_t hashOwnDrawing(std::uint64_t h, const DisplayObject& o) {
  // Text fields and bitmaps hash only as such; their shapes are not visited.
  if (auto* text = o.as<TextField>()) return hashText(h, *text);
  if (auto* bitmap = o.as<Bitmap>())
    return hashMix(hashBitmap(h, bitmap->bitmapData().get()), std::uint64_t(bitmap->smoothing()));
  o.visitShapes([&](const ShapeDesc& s) { h = hashShape(h, s); });
  return h;
}

namespace {

// Mirrors the renderer's walk: each object counts by its matrix to the output and its opacity.
// What it skips counts only by what a fit group's size reads of its members there (a field at
// opacity 0 still sizes its shown partners): their text and format and their detail.
void hashObject(const DisplayObject& o, const Matrix& parent, double parentAlpha,
                const Matrix& toOutput, StatePrecision precision, std::uint64_t& h) {
  // An invisible or mask subtree adds nothing, fit members included, matching what visitFitMembers
  // skips.
  if (!o.visible() || o.isMask()) return;
  // Each object's opacity is capped at 1 before multiplying, so it cannot raise its children's
  // opacity.
  double alpha = parentAlpha * std::min(o.alpha(), 1.0);
  Matrix m = parent.after(o.localMatrix());
  // `!(alpha > 0)` also catches a NaN opacity, and the sum is non-finite if any matrix entry is.
  // Such objects are not drawn, so only their fit members' text, format and detail count.
  if (!(alpha > 0) || !std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty)) {
    visitFitMembers(o, m, [&](const TextField& field, double detail) {
      h = hashMix(hashText(h, field), detail);
    });
    return;
  }
  bool grid = precision == StatePrecision::grid;
  Matrix g = grid ? matrixOnGrid(m) : m;
  // On the grid, an object moving or fading by less than a grid step leaves the hash unchanged.
  for (double v : {g.a, g.b, g.c, g.d, g.tx, g.ty, grid ? alphaOnGrid(alpha) : alpha})
    h = hashMix(h, v);
  // A mask that is not on the stage adds nothing to the hash.
  if (auto mask = o.mask(); mask && mask->stage()) {
    PixelBox box = maskPixels(*mask, toOutput);
    // Each coordinate goes through uint32 so a negative one fills only its own 32-bit half instead
    // of sign-extending over the other.
    h = hashMix(h, (std::uint64_t(std::uint32_t(box.x0)) << 32) | std::uint32_t(box.y0));
    h = hashMix(h, (std::uint64_t(std::uint32_t(box.x1)) << 32) | std::uint32_t(box.y1));
  }
  h = hashOwnDrawing(h, o);
  // Markers around the children make moving an object into or out of a child list change the hash,
  // even when the same objects are drawn.
  h = hashMix(h, std::uint64_t(0x2c));  // children start
  o.visitChildren([&](const DisplayObject& c) { hashObject(c, m, alpha, toOutput, precision, h); });
  h = hashMix(h, std::uint64_t(0x3b));  // children end
}

}  // namespace

std::uint64_t visibleStateHash(const Stage& stage, int width, int height,
                               StatePrecision precision) {
  // The stage quality and the text language go in first because they change how everything is
  // drawn.
  std::uint64_t h = hashMix(hashMix(0, stage.quality()), textLanguage());
  h = hashMix(h, (std::uint64_t(std::uint32_t(width)) << 32) | std::uint32_t(height));
  Matrix toOutput = stageToOutput(width, height);
  for (const auto& child : stage.children())
    hashObject(*child, toOutput, 1, toOutput, precision, h);
  return h;
}

bool PictureChange::mustDraw(const Stage& stage, int outputWidth, int outputHeight,
                             const StageRenderer& renderer) {
  Letterbox box = Letterbox::fit(outputWidth, outputHeight);
  // The scene is hashed at the letterbox's size; the output size is mixed in next, since the same
  // scene in a different window size is a different picture.
  std::uint64_t shown = visibleStateHash(stage, box.width, box.height, StatePrecision::grid);
  shown = hashMix(shown,
                  (std::uint64_t(std::uint32_t(outputWidth)) << 32) | std::uint32_t(outputHeight));
  shown = hashMix(shown, std::uint64_t(renderer.antialiasing()));
  // The frame is skipped only when the hash is unchanged, the screen has kept its picture and the
  // renderer did not draw between pixels last time. lost_ starts true, so the first call always
  // draws.
  if (shown == shown_ && !lost_ && !renderer.drewBetweenPixels()) return false;
  shown_ = shown;
  lost_ = false;
  return true;
}

}  // namespace rt
