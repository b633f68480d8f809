#include "runtime/render/StageRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/HashMix.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TextSettings.h"
#include "runtime/render/DrawnPlace.h"
#include "runtime/render/Tessellate.h"
#include "runtime/render/TextFit.h"
#include "runtime/render/VisibleState.h"

namespace rt {

namespace {

// Largest side of a stage picture drawn.
constexpr int kMaxDrawnSide = 8192;
// A container is kept as a layer once it looked the same in this many draws in a row, at most
// this many at once, dropped when not drawn for a few frames.
constexpr int kLayerAfterDraws = 2;
constexpr int kLayerMostPatience = 64;
constexpr int kMaxLayers = 8;
constexpr long kLayerKeepFrames = 3;
// A layer copied between pixels from the same spot this many draws in a row is drawn anew.
constexpr int kLayerRestDraws = 2;

// How far a layer may move before it is drawn anew: it is drawn this much past each side.
int layerMargin(int width, int height) {
  return std::max(32, std::max(width, height) / 10);
}

int alpha255(double alpha) {
  return static_cast<int>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Shapes are tessellated at detail steps of an eighth of an octave, rounded up, so a figure
// that grows or shrinks a little keeps its triangles.
constexpr double kDetailStepsPerOctave = 8;
// A shape's triangles not drawn for this many frames are dropped.
constexpr long kShapeKeepFrames = 120;

int detailStepOf(double detail) {
  double step = std::ceil(std::log2(detail) * kDetailStepsPerOctave);
  return static_cast<int>(std::clamp(step, -160.0, 160.0));
}

// The shape's geometry (not its colours), which is all its triangles depend on.
bool sameGeometry(const ShapeDesc& a, const ShapeDesc& b) {
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.width == b.width &&
         a.height == b.height && a.points == b.points && a.fill == b.fill && a.closed == b.closed &&
         a.strokeWidth == b.strokeWidth && a.radius == b.radius;
}

std::uint64_t geometryHash(const ShapeDesc& s, int detailStep) {
  std::uint64_t h = hashMix(std::uint64_t(s.kind), std::uint64_t(detailStep + 1000));
  for (double v : {s.x, s.y, s.width, s.height, s.strokeWidth, s.radius}) h = hashMix(h, v);
  h = hashMix(h, std::uint64_t(s.fill) * 2 + std::uint64_t(s.closed));
  for (auto [x, y] : s.points) h = hashMix(hashMix(h, x), y);
  return h;
}

void logOnce(bool& done, const std::string& line) {
  if (done || !Runtime::exists()) return;
  done = true;
  warnLog(line);
}

}  // namespace

StageRenderer::StageRenderer() = default;

StageRenderer::StageRenderer(SDL_Renderer* sdl) : sdl_(sdl) {}

StageRenderer::~StageRenderer() {
  if (output_) SDL_DestroyTexture(output_);
}

void StageRenderer::draw(const Stage& stage, const SDL_Rect& viewport) {
  if (viewport.w <= 0 || viewport.h <= 0) {
    ++frame_;
    return;
  }
  drawStage(stage, viewport.w, viewport.h);
  if (!sdl_) return;
  if (!output_ || outputW_ != viewport.w || outputH_ != viewport.h) {
    if (output_) SDL_DestroyTexture(output_);
    output_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                viewport.w, viewport.h);
    outputW_ = viewport.w;
    outputH_ = viewport.h;
    static bool failed = false;
    if (!output_) logOnce(failed, std::string("cannot show the drawing: ") + SDL_GetError());
    if (output_) SDL_SetTextureBlendMode(output_, SDL_BLENDMODE_NONE);
  }
  if (!output_) return;
  SDL_UpdateTexture(output_, nullptr, canvas_.image().pixels.data(), viewport.w * 4);
  SDL_RenderCopy(sdl_, output_, nullptr, &viewport);
}

void StageRenderer::drawPicture(const Stage& stage, int width, int height) {
  drawStage(stage, std::clamp(width, 0, kMaxDrawnSide), std::clamp(height, 0, kMaxDrawnSide));
}

void StageRenderer::drawPictureWithout(const Stage& stage, int width, int height,
                                       FunctionRef<bool(const DisplayObject&)> leftOut) {
  struct Reset {
    const FunctionRef<bool(const DisplayObject&)>*& leftOut;
    ~Reset() { leftOut = nullptr; }
  } reset{leftOut_};
  leftOut_ = &leftOut;
  drawPicture(stage, width, height);
}

bool StageRenderer::leftOut(const DisplayObject& o) const {
  return leftOut_ && (*leftOut_)(o);
}

void StageRenderer::drawStage(const Stage& stage, int width, int height) {
  ++frame_;
  lowQuality_ = stage.quality() == "low";
  antialias_ = antialiasing_ && !lowQuality_;
  lastAntialiased_ = antialias_;
  if (canvas_.width() != width || canvas_.height() != height) {
    canvas_.resize(width, height);
    layers_.clear();
  }
  if (auto cjk = cjkFaceOfLanguage(textLanguage()); cjk != cjk_) {
    cjk_ = cjk;  // texts kept in layers were drawn with the other glyph forms
    layers_.clear();
  }
  stage_ = &stage;
  groupSizes_.clear();
  canvas_.resetClip();
  target_ = &canvas_;
  base_ = stageToOutput(width, height);
  cover_ = nullptr;
  coverPath_.clear();
  for (const auto& child : stage.children()) findCover(*child, base_, 1, false);
  hidden_ = cover_ != nullptr;
  if (!hidden_) canvas_.fill(0xff000000 | (background_ & 0xffffff));
  subtrees_.clear();
  layersCopied_ = layersMade_ = 0;
  betweenPixels_ = false;
  if (layered()) {
    for (const auto& child : stage.children()) hashSubtree(*child);
  } else if (layerPolicy_ == Layers::none) {
    layers_.clear();
  }
  for (const auto& child : stage.children()) drawObject(*child, base_, 1);
  evictUnused();
}

bool StageRenderer::clipToMask(const DisplayObject& o) {
  target_->setClip(target_->clip().intersect(maskPixels(*o.mask(), base_)));
  return !target_->clip().empty();
}

void StageRenderer::drawObject(const DisplayObject& o, const Matrix& parent, double parentAlpha) {
  if (!o.visible() || o.isMask() || leftOut(o)) return;
  double alpha = parentAlpha * std::min(o.alpha(), 1.0);
  if (!(alpha > 0)) return;  // also NaN
  Matrix m = parent.after(o.localMatrix());
  if (!std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty)) return;
  if (o.mask() && o.mask()->stage()) {
    PixelBox previous = target_->clip();
    if (clipToMask(o)) drawContent(o, m, alpha);
    target_->setClip(previous);
    return;
  }
  drawContent(o, m, alpha);
}

// The last opaque box over the whole canvas, in drawing order: what is drawn before it is
// hidden, so it is skipped (a level's backdrop under its scenery).
void StageRenderer::findCover(const DisplayObject& o, const Matrix& parent, double parentAlpha,
                              bool clipped) {
  if (!o.visible() || o.isMask() || leftOut(o)) return;
  double alpha = parentAlpha * std::min(o.alpha(), 1.0);
  if (!(alpha > 0)) return;
  Matrix m = parent.after(o.localMatrix());
  if (!std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty)) return;
  clipped = clipped || (o.mask() && o.mask()->stage());
  path_.push_back(&o);
  if (!clipped && m.b == 0 && m.c == 0 && !o.as<TextField>() && !o.as<Bitmap>()) {
    int index = 0;
    o.visitShapes([&](const ShapeDesc& s) {
      ++index;
      if (s.hitOnly || !s.fill || s.kind != ShapeDesc::Kind::rect || s.radius > 0 ||
          alpha255(alpha * s.alpha) < 255)
        return;
      Point a = m.apply({s.x, s.y}), b = m.apply({s.x + s.width, s.y + s.height});
      if (std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 &&
          std::max(a.x, b.x) >= canvas_.width() && std::max(a.y, b.y) >= canvas_.height()) {
        cover_ = &o;
        coverShape_ = index;
        coverPath_ = path_;
      }
    });
  }
  o.visitChildren([&](const DisplayObject& c) { findCover(c, m, alpha, clipped); });
  path_.pop_back();
}

void StageRenderer::drawContent(const DisplayObject& o, const Matrix& m, double alpha) {
  if (hidden_ && std::find(coverPath_.begin(), coverPath_.end(), &o) == coverPath_.end()) return;
  if (!inLayer_ && layered() && drawFromLayer(o, m, alpha)) {
    hidden_ = false;  // the layer holds the cover
    return;
  }
  if (hidden_ && (o.as<TextField>() || o.as<Bitmap>())) return;
  if (auto* text = o.as<TextField>()) {
    if (text->isHtml()) {
      drawHtmlText(*text, m, alpha);
    } else {
      drawText(*text, m, alpha);
    }
  } else if (auto* bitmap = o.as<Bitmap>()) {
    drawBitmap(*bitmap, m, alpha);
  } else {
    int index = 0;
    o.visitShapes([&](const ShapeDesc& s) {
      ++index;
      if (hidden_ && (&o != cover_ || index != coverShape_)) return;
      hidden_ = false;
      if (!s.hitOnly) drawShape(s, m, alpha);
    });
  }
  o.visitChildren([&](const DisplayObject& c) { drawObject(c, m, alpha); });
}

const StageRenderer::CachedShape& StageRenderer::tessellated(const ShapeDesc& s, double detail) {
  int step = detailStepOf(detail);
  std::uint64_t key = geometryHash(s, step);
  auto [it, added] = shapes_.try_emplace(key);
  CachedShape& entry = it->second;
  if (added || entry.detailStep != step || !sameGeometry(entry.shape, s)) {
    // Made at the step's detail, which is at least the detail asked for.
    double stepDetail = std::exp2(step / kDetailStepsPerOctave);
    entry.shape = s;
    entry.detailStep = step;
    entry.stroke = {};
    std::vector<Point> outline = shapeOutline(s, stepDetail);
    // At least one pixel wide on the screen.
    if (s.strokeWidth > 0)
      strokePath(outline, s.closed, std::max(s.strokeWidth, 1 / stepDetail), stepDetail,
                 entry.stroke);
    entry.outline = s.fill && s.closed ? std::move(outline) : std::vector<Point>{};
  }
  entry.usedInFrame = frame_;
  return entry;
}

void StageRenderer::drawShape(const ShapeDesc& s, const Matrix& m, double alpha) {
  double detail = detailOf(matrixOnGrid(m));
  if (!(detail > 0) || !std::isfinite(detail)) return;
  int fillAlpha = alpha255(alpha * s.alpha), strokeAlpha = alpha255(alpha * s.strokeAlpha);
  // Plain boxes need no outline of their own.
  if (s.kind == ShapeDesc::Kind::rect && s.radius <= 0 && s.strokeWidth <= 0) {
    if (!s.fill || fillAlpha == 0) return;
    Point c[4] = {m.apply({s.x, s.y}), m.apply({s.x + s.width, s.y}),
                  m.apply({s.x + s.width, s.y + s.height}), m.apply({s.x, s.y + s.height})};
    filler_.begin(target_->clip());
    for (int i = 0; i < 4; ++i) filler_.addEdge(c[i].x, c[i].y, c[(i + 1) % 4].x, c[(i + 1) % 4].y);
    work_ += filler_.fill(*target_, s.color, fillAlpha, antialias_);
    return;
  }
  if (fillAlpha == 0 && strokeAlpha == 0) return;
  const CachedShape& t = tessellated(s, detail);
  if (!t.outline.empty() && fillAlpha > 0) {
    filler_.begin(target_->clip());
    filler_.addPolygon(t.outline, m);
    work_ += filler_.fill(*target_, s.color, fillAlpha, antialias_);
  }
  if (!t.stroke.sizes.empty() && strokeAlpha > 0) {
    filler_.begin(target_->clip());
    filler_.addOutlines(t.stroke, m);
    work_ += filler_.fill(*target_, s.stroke, strokeAlpha, antialias_);
  }
}

void StageRenderer::drawGlyphs(const GlyphMask& g, double x, double y, double w, double h,
                               const Matrix& m, std::uint32_t rgb, double alpha) {
  int a = alpha255(alpha);
  if (a == 0 || g.mask.width <= 0 || g.mask.height <= 0) return;
  Matrix place{w / g.mask.width, 0, 0, h / g.mask.height, x, y};
  // Upright text at its own size sits on whole pixels, as the font drew it (chosen on the grid).
  Matrix onGrid = matrixOnGrid(m).after(place);
  if (onGrid.b == 0 && onGrid.c == 0 && std::abs(onGrid.a - 1) < 2e-3 &&
      std::abs(onGrid.d - 1) < 2e-3) {
    Matrix snapped{1, 0, 0, 1, std::round(onGrid.tx), std::round(onGrid.ty)};
    work_ += target_->drawMask(g.mask, snapped, rgb, a, true);
    return;
  }
  work_ += target_->drawMask(g.mask, m.after(place), rgb, a, true);
}

const TextBlock& StageRenderer::layout(const std::string& text, bool bold, int pixelSize,
                                       int wrapWidth) {
  std::string key = layoutKey(text, bold, pixelSize, wrapWidth, cjk_);
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    FontMeasure measure(fonts_, bold, pixelSize);
    it = blocks_.emplace(key, CachedBlock{layoutText(text, wrapWidth, measure, cjk_), 0}).first;
  }
  it->second.usedInFrame = frame_;
  return it->second.block;
}

const GlyphMask* StageRenderer::textMask(const TextPiece& piece, bool bold, int pixelSize) {
  std::string key = glyphsKey(piece, bold, pixelSize);
  auto it = textMasks_.find(key);
  if (it == textMasks_.end()) {
    TextMask t;
    t.made = renderGlyphs(fonts_, piece, bold, pixelSize, t.glyphs);
    it = textMasks_.emplace(key, std::move(t)).first;
  }
  it->second.usedInFrame = frame_;
  return it->second.made ? &it->second.glyphs : nullptr;
}

// The renderer's layouts and glyphs, kept between frames, for placing a field.
class StageRenderer::Glyphs : public GlyphSource {
 public:
  explicit Glyphs(StageRenderer& r) : r_(r) {}
  const TextBlock& layout(const std::string& text, bool bold, int pixelSize,
                          int wrapWidth) override {
    return r_.layout(text, bold, pixelSize, wrapWidth);
  }
  const GlyphMask* glyphs(const TextPiece& piece, bool bold, int pixelSize) override {
    return r_.textMask(piece, bold, pixelSize);
  }

 private:
  StageRenderer& r_;
};

void StageRenderer::drawText(const TextField& field, const Matrix& m, double alpha) {
  const std::string& text = field.text();
  if (text.empty()) return;
  const TextDesc& d = field.format();
  double k = detailOf(matrixOnGrid(m));
  if (!(k > 0) || !(d.size > 0)) return;
  Glyphs source(*this);
  int pixelSize = fittedPixelSize(d, text, k);
  if (!d.fitGroup.empty() && stage_) {
    auto [it, added] = groupSizes_.try_emplace(d.fitGroup, 0);
    if (added)
      it->second = groupPixelSize(*stage_, d.fitGroup, base_, [&](const TextField& f, double kf) {
        return fittedPixelSize(f.format(), f.text(), kf);
      });
    if (it->second > 0) pixelSize = std::min(pixelSize, it->second);
  }
  FieldText placed = placeFieldText(d, text, k, pixelSize, source);
  for (const PlacedGlyphs& p : placed.pieces)
    drawGlyphs(*p.glyphs, p.x, p.y, p.width, p.height, m, d.color, alpha);
}

// Glyphs are made at their size on the screen, then placed in the field's units; a text that
// had to shrink to fit is searched for its size once while it stays on the screen.
int StageRenderer::fittedPixelSize(const TextDesc& d, const std::string& text, double k) {
  Glyphs source(*this);
  if (!(d.minSize > 0 && d.minSize < d.size)) return fieldPixelSize(d, text, k, source);
  std::string key;
  for (double v : {k, d.x, d.y, d.width, d.height, d.size, d.minSize})
    key += std::to_string(v) + ',';
  key += (d.bold ? "b" : "r") + d.align + d.valign + cjkKey(cjk_) + '|' + text;
  auto [it, added] = fits_.try_emplace(std::move(key));
  if (added) it->second.pixelSize = fieldPixelSize(d, text, k, source);
  it->second.usedInFrame = frame_;
  return it->second.pixelSize;
}

void StageRenderer::drawHtmlText(const TextField& field, const Matrix& m, double alpha) {
  double k = detailOf(matrixOnGrid(m));
  if (!(k > 0)) return;
  const TextDesc& d = field.format();
  for (const TextRun& run : field.runs()) {
    if (run.text.empty() || !(run.size > 0)) continue;
    int pixelSize = static_cast<int>(std::lround(std::clamp(run.size * k, 1.0, 512.0)));
    double pxPerUnit = k / (run.size * k / pixelSize);
    const TextBlock& block = layout(run.text, run.bold, pixelSize, 1 << 24);
    double left = d.x + run.x;
    double top = d.y + run.y;
    for (const TextLine& line : block.lines) {
      for (const TextPiece& piece : line.pieces) {
        const GlyphMask* g = textMask(piece, run.bold, pixelSize);
        if (!g) continue;
        double y = top + (block.ascent - g->baseline) / pxPerUnit;
        drawGlyphs(*g, left + piece.x / pxPerUnit, y, g->mask.width / pxPerUnit,
                   g->mask.height / pxPerUnit, m, run.color, alpha);
      }
    }
    if (run.underline) {
      ShapeDesc bar;
      bar.x = left;
      bar.y = top + block.ascent / pxPerUnit + 1;
      bar.width = run.width;
      bar.height = std::max(run.size / 14, 1 / k);
      bar.color = run.color;
      drawShape(bar, m, alpha);
    }
  }
}

void StageRenderer::drawBitmap(const Bitmap& b, const Matrix& m, double alpha) {
  const auto& data = b.bitmapData();
  if (!data || data->width <= 0 || data->height <= 0 ||
      data->rgba.size() < std::size_t(data->width) * data->height * 4)
    return;
  auto it = bitmaps_.find(data.get());
  if (it != bitmaps_.end() && it->second.data.lock() != data) {
    bitmaps_.erase(it);
    it = bitmaps_.end();
  }
  if (it == bitmaps_.end()) {
    BitmapImage t;
    t.data = data;
    t.image.width = data->width;
    t.image.height = data->height;
    t.image.pixels.resize(std::size_t(data->width) * data->height);
    const std::uint8_t* p = data->rgba.data();
    for (std::uint32_t& out : t.image.pixels) {
      out = premultiply(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2], p[3]);
      p += 4;
    }
    it = bitmaps_.emplace(data.get(), std::move(t)).first;
  }
  it->second.usedInFrame = frame_;
  bool smooth = b.smoothing() && !lowQuality_;
  // Texels sampled without smoothing jump between neighbours: chosen on the grid.
  work_ +=
      target_->drawImage(it->second.image, smooth ? m : matrixOnGrid(m), alpha255(alpha), smooth);
}

StageRenderer::Subtree StageRenderer::hashSubtree(const DisplayObject& o) {
  Subtree t;
  t.hash = hashOwnDrawing(hashMix(0, std::uint64_t(antialias_)), o);
  bool hasChildren = false;
  o.visitChildren([&](const DisplayObject& c) {
    hasChildren = true;
    if (!c.visible() || c.isMask() || !(std::min(c.alpha(), 1.0) > 0)) return;
    const Matrix& lm = c.localMatrix();
    for (double v : {lm.a, lm.b, lm.c, lm.d, lm.tx, lm.ty, std::min(c.alpha(), 1.0)})
      t.hash = hashMix(t.hash, v);
    // A mask's place on the screen does not move with the layer.
    if (c.mask() && c.mask()->stage()) t.cacheable = false;
    // A fit group's size follows fields outside the layer.
    if (auto* text = c.as<TextField>(); text && !text->format().fitGroup.empty())
      t.cacheable = false;
    Subtree inner = hashSubtree(c);
    t.hash = hashMix(t.hash, inner.hash);
    t.cacheable = t.cacheable && inner.cacheable;
  });
  if (hasChildren) subtrees_[&o] = t;
  return t;
}

bool StageRenderer::drawFromLayer(const DisplayObject& o, const Matrix& m, double alpha) {
  auto found = subtrees_.find(&o);
  if (found == subtrees_.end() || !found->second.cacheable) return false;
  Layer& layer = layers_[&o];
  layer.usedInFrame = frame_;
  if (layer.hash != found->second.hash) {
    // Changed soon after it was made: wait longer before the next one.
    int patience = layer.kept && layer.sameDraws < 4 * layer.patience
                       ? std::min(layer.patience * 2, kLayerMostPatience)
                       : std::max(layer.patience / 2, kLayerAfterDraws);
    bool notWorth = layer.notWorth;
    layer = Layer{};
    layer.hash = found->second.hash;
    layer.patience = patience;
    layer.notWorth = notWorth;  // a matter of size and drawing, which seldom changes
    layer.usedInFrame = frame_;
    return false;
  }
  ++layer.sameDraws;
  if (layer.notWorth || layer.sameDraws < layer.patience) return false;
  // Where the layer goes is decided on the grid, so a container creeping by less than a step of
  // it rests.
  Matrix g = matrixOnGrid(m);
  double dx = g.tx - layer.matrix.tx, dy = g.ty - layer.matrix.ty;
  int margin = layerMargin(canvas_.width(), canvas_.height());
  bool fits = layer.kept && g.a == layer.matrix.a && g.b == layer.matrix.b &&
              g.c == layer.matrix.c && g.d == layer.matrix.d && alphaOnGrid(alpha) == layer.alpha &&
              std::abs(dx) <= margin && std::abs(dy) <= margin;
  bool whole = dx == std::round(dx) && dy == std::round(dy);
  // Off by a fraction of a pixel while it moves: drawn anew once it stops.
  bool resting = layer.kept && g.tx == layer.restX && g.ty == layer.restY;
  layer.restingDraws = resting ? layer.restingDraws + 1 : 0;
  layer.restX = g.tx;
  layer.restY = g.ty;
  if (!fits || (!whole && layer.restingDraws >= kLayerRestDraws)) {
    if (!layer.kept && keptLayers() >= kMaxLayers) return false;
    makeLayer(o, m, alpha, layer);
    ++layersMade_;
    dx = dy = 0;
    whole = true;
    layer.restingDraws = 0;
  }
  // Between pixels the copy is a little soft until it rests and is drawn anew.
  Matrix at{1, 0, 0, 1, layer.left + dx, layer.top + dy};
  work_ += target_->drawImage(layer.image, at, 255, !whole);
  betweenPixels_ = betweenPixels_ || !whole;
  layersCopied_ += layer.kept;
  if (layer.notWorth) {
    layer.kept = false;
    layer.image = {};
  }
  return true;
}

void StageRenderer::makeLayer(const DisplayObject& o, const Matrix& m, double alpha, Layer& layer) {
  int margin = layerMargin(canvas_.width(), canvas_.height());
  if (layerCanvas_.width() != canvas_.width() + 2 * margin ||
      layerCanvas_.height() != canvas_.height() + 2 * margin)
    layerCanvas_.resize(canvas_.width() + 2 * margin, canvas_.height() + 2 * margin);
  layerCanvas_.resetClip();
  Matrix shifted = m;
  shifted.tx += margin;
  shifted.ty += margin;
  Canvas* previous = target_;
  long workBefore = work_;
  target_ = &layerCanvas_;
  inLayer_ = true;
  hidden_ = false;  // the cover, if any, is in the layer
  drawContent(o, shifted, alpha);
  inLayer_ = false;
  target_ = previous;
  long drawWork = work_ - workBefore;

  // Kept to what was drawn; the canvas is left clear for the next layer.
  const PixelBox& touched = layerCanvas_.touched();
  Image& all = layerCanvas_.image();
  PixelBox used{all.width, all.height, 0, 0};
  for (int y = touched.y0; y < touched.y1; ++y) {
    const std::uint32_t* row = all.pixels.data() + std::size_t(y) * all.width;
    int x0 = touched.x0, x1 = touched.x1;
    while (x0 < x1 && !row[x0]) ++x0;
    if (x0 == x1) continue;
    while (!row[x1 - 1]) --x1;
    used = {std::min(used.x0, x0), std::min(used.y0, y), std::max(used.x1, x1), y + 1};
  }
  layer.image.width = std::max(used.x1 - used.x0, 0);
  layer.image.height = std::max(used.y1 - used.y0, 0);
  layer.image.pixels.resize(std::size_t(layer.image.width) * layer.image.height);
  for (int y = 0; y < layer.image.height; ++y) {
    const std::uint32_t* from = all.pixels.data() + std::size_t(used.y0 + y) * all.width + used.x0;
    std::copy(from, from + layer.image.width,
              layer.image.pixels.data() + std::size_t(y) * layer.image.width);
  }
  layerCanvas_.clearTouched();
  layer.left = used.x0 - margin;
  layer.top = used.y0 - margin;
  layer.matrix = matrixOnGrid(m);
  layer.alpha = alphaOnGrid(alpha);
  layer.kept = true;
  // A layer that costs about as much to copy as to draw is not kept; copies between pixels
  // cost more.
  long copyWork = long(layer.image.width) * layer.image.height * 3;
  layer.notWorth = layerPolicy_ == Layers::paying && drawWork < 2 * copyWork;
}

int StageRenderer::keptLayers() const {
  int n = 0;
  for (const auto& [object, layer] : layers_) n += layer.kept;
  return n;
}

// Caches not used in this frame go (shapes after a while, layers after a few frames).
void StageRenderer::evictUnused() {
  std::erase_if(textMasks_, [&](const auto& e) { return e.second.usedInFrame != frame_; });
  std::erase_if(blocks_, [&](const auto& e) { return e.second.usedInFrame != frame_; });
  std::erase_if(fits_, [&](const auto& e) { return e.second.usedInFrame != frame_; });
  std::erase_if(shapes_,
                [&](const auto& e) { return frame_ - e.second.usedInFrame > kShapeKeepFrames; });
  std::erase_if(bitmaps_, [&](const auto& e) { return e.second.usedInFrame != frame_; });
  std::erase_if(layers_,
                [&](const auto& e) { return frame_ - e.second.usedInFrame > kLayerKeepFrames; });
}

}  // namespace rt
