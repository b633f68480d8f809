#include "runtime/render/StageRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/HashMix.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Tessellate.h"
#include "runtime/render/TextFit.h"

namespace rt {

namespace {

// Largest side and pixel count of the anti-aliasing canvas.
constexpr int kMaxTargetSide = 4096;
constexpr long kMaxTargetPixels = 8L * 1024 * 1024;

SDL_Color color(std::uint32_t rgb, double alpha) {
  auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), a};
}

// Pixels per unit of a transform (the mean of its two scales).
double detailOf(const Matrix& m) {
  return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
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

StageRenderer::StageRenderer(SDL_Renderer* sdl) : sdl_(sdl) {}

StageRenderer::~StageRenderer() {
  for (auto* t : targets_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, t] : textTextures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [k, b] : bitmaps_)
    if (b.texture) SDL_DestroyTexture(b.texture);
}

int StageRenderer::supersampleFor(const Stage& stage, int w, int h) const {
  const std::string& q = stage.quality();
  int f = q == "low" ? 1 : q == "medium" ? 2 : 4;
  f = std::min(f, std::max(1, maxSupersample_));
  while (f > 1 && (w * f > kMaxTargetSide || h * f > kMaxTargetSide ||
                   long(w) * h * f * f > kMaxTargetPixels))
    f /= 2;
  return f;
}

SDL_Texture* StageRenderer::targetTexture(int index, int w, int h) {
  if (targets_[index] && targetW_[index] == w && targetH_[index] == h) return targets_[index];
  if (targets_[index]) SDL_DestroyTexture(targets_[index]);
  targets_[index] =
      SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  targetW_[index] = w;
  targetH_[index] = h;
  if (targets_[index]) SDL_SetTextureBlendMode(targets_[index], SDL_BLENDMODE_NONE);
  return targets_[index];
}

void StageRenderer::draw(const Stage& stage, const SDL_Rect& viewport) {
  ++frame_;
  if (viewport.w <= 0 || viewport.h <= 0) return;
  lowQuality_ = stage.quality() == "low";
  int f = SDL_RenderTargetSupported(sdl_) ? supersampleFor(stage, viewport.w, viewport.h) : 0;
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_Texture* canvas = f > 0 ? targetTexture(0, viewport.w * f, viewport.h * f) : nullptr;
  static bool canvasFailed = false;
  if (f > 0 && !canvas)
    logOnce(canvasFailed, std::string("cannot make the drawing canvas: ") + SDL_GetError());

  Matrix base;
  if (canvas) {
    lastSupersample_ = f;
    SDL_SetRenderTarget(sdl_, canvas);
    base.a = viewport.w * f / Stage::kWidth;
    base.d = viewport.h * f / Stage::kHeight;
  } else {  // straight into the viewport, no anti-aliasing
    lastSupersample_ = 1;
    SDL_RenderSetClipRect(sdl_, &viewport);
    base = {viewport.w / Stage::kWidth, 0, 0, viewport.h / Stage::kHeight, double(viewport.x),
            double(viewport.y)};
  }
  SDL_Color bg = color(background_, 1);
  SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
  if (canvas) {
    SDL_RenderClear(sdl_);
  } else {
    SDL_RenderFillRect(sdl_, &viewport);
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  base_ = base;
  for (const auto& child : stage.children()) drawObject(*child, base, 1);

  if (canvas) {
    SDL_Texture* source = canvas;
    // Four times: halve twice, so every source pixel counts.
    if (f == 4) {
      SDL_Texture* half = targetTexture(1, viewport.w * 2, viewport.h * 2);
      if (half) {
        SDL_SetRenderTarget(sdl_, half);
        SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);
        SDL_RenderCopy(sdl_, canvas, nullptr, nullptr);
        source = half;
      }
    }
    SDL_SetRenderTarget(sdl_, previous);
    SDL_SetTextureScaleMode(source, f > 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderCopy(sdl_, source, nullptr, &viewport);
  } else {
    SDL_RenderSetClipRect(sdl_, nullptr);
  }
  evictUnused();
}

bool StageRenderer::clipToMask(const DisplayObject& o, SDL_Rect& previous, bool& hadClip) {
  Bounds b;
  o.mask()->addBounds(base_.after(o.mask()->concatenatedMatrix()), b);
  hadClip = SDL_RenderIsClipEnabled(sdl_);
  SDL_RenderGetClipRect(sdl_, &previous);
  if (b.empty) return false;
  SDL_Rect r{static_cast<int>(std::floor(b.minX)), static_cast<int>(std::floor(b.minY)), 0, 0};
  r.w = static_cast<int>(std::ceil(b.maxX)) - r.x;
  r.h = static_cast<int>(std::ceil(b.maxY)) - r.y;
  if (hadClip && !SDL_IntersectRect(&previous, &r, &r)) return false;
  if (r.w <= 0 || r.h <= 0) return false;
  SDL_RenderSetClipRect(sdl_, &r);
  return true;
}

void StageRenderer::drawObject(const DisplayObject& o, const Matrix& parent, double parentAlpha) {
  if (!o.visible() || o.isMask()) return;
  double alpha = parentAlpha * std::min(o.alpha(), 1.0);
  if (!(alpha > 0)) return;  // also NaN
  Matrix m = parent.after(o.localMatrix());
  if (!std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty)) return;
  if (o.mask() && o.mask()->stage()) {
    SDL_Rect previous{};
    bool hadClip = false;
    if (clipToMask(o, previous, hadClip)) drawContent(o, m, alpha);
    SDL_RenderSetClipRect(sdl_, hadClip ? &previous : nullptr);
    return;
  }
  drawContent(o, m, alpha);
}

void StageRenderer::drawContent(const DisplayObject& o, const Matrix& m, double alpha) {
  if (auto* text = o.as<TextField>()) {
    if (text->isHtml()) {
      drawHtmlText(*text, m, alpha);
    } else {
      drawText(*text, m, alpha);
    }
  } else if (auto* bitmap = o.as<Bitmap>()) {
    drawBitmap(*bitmap, m, alpha);
  } else {
    o.visitShapes([&](const ShapeDesc& s) {
      if (!s.hitOnly) drawShape(s, m, alpha);
    });
  }
  o.visitChildren([&](const DisplayObject& c) { drawObject(c, m, alpha); });
}

void StageRenderer::drawTriangles(const Triangles& t, const Matrix& m, std::uint32_t rgb,
                                  double alpha) {
  if (t.indices.empty()) return;
  SDL_Color c = color(rgb, alpha);
  if (c.a == 0) return;
  vertices_.resize(t.points.size());
  for (std::size_t i = 0; i < t.points.size(); ++i) {
    Point p = m.apply(t.points[i]);
    vertices_[i] = {{float(p.x), float(p.y)}, c, {0, 0}};
  }
  // Opaque fills skip blending, which software renderers pay for per pixel.
  SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(sdl_, nullptr, vertices_.data(), int(vertices_.size()), t.indices.data(),
                     int(t.indices.size()));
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
    entry.fill = {};
    entry.stroke = {};
    std::vector<Point> outline = shapeOutline(s, stepDetail);
    if (s.fill && s.closed) triangulate(outline, entry.fill);
    // At least one pixel wide on the screen.
    if (s.strokeWidth > 0)
      strokePath(outline, s.closed, std::max(s.strokeWidth, 1 / stepDetail), stepDetail,
                 entry.stroke);
  }
  entry.usedInFrame = frame_;
  return entry;
}

void StageRenderer::drawShape(const ShapeDesc& s, const Matrix& m, double alpha) {
  double detail = detailOf(m);
  if (!(detail > 0) || !std::isfinite(detail)) return;
  // Upright boxes are plain rectangle fills, far cheaper than triangles in software.
  bool upright = m.b == 0 && m.c == 0;
  if (upright && s.kind == ShapeDesc::Kind::rect && s.radius <= 0 && s.fill && s.strokeWidth <= 0) {
    SDL_Color c = color(s.color, alpha * s.alpha);
    if (c.a == 0) return;
    Point a = m.apply({s.x, s.y}), b = m.apply({s.x + s.width, s.y + s.height});
    SDL_FRect r{float(std::min(a.x, b.x)), float(std::min(a.y, b.y)), float(std::abs(b.x - a.x)),
                float(std::abs(b.y - a.y))};
    SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &r);
    return;
  }
  const CachedShape& t = tessellated(s, detail);
  drawTriangles(t.fill, m, s.color, alpha * s.alpha);
  drawTriangles(t.stroke, m, s.stroke, alpha * s.strokeAlpha);
}

void StageRenderer::drawQuad(SDL_Texture* texture, double x, double y, double w, double h,
                             const Matrix& m, std::uint32_t rgb, double alpha) {
  SDL_Color c = color(rgb, alpha);
  if (c.a == 0) return;
  Point corners[4] = {m.apply({x, y}), m.apply({x + w, y}), m.apply({x + w, y + h}),
                      m.apply({x, y + h})};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = {{float(corners[i].x), float(corners[i].y)}, c, {uv[i][0], uv[i][1]}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, texture, v, 4, indices, 6);
}

const TextBlock& StageRenderer::layout(const std::string& text, bool bold, int pixelSize,
                                       int wrapWidth) {
  std::string key =
      std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + '|' + text;
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    FontMeasure measure(fonts_, bold, pixelSize);
    it = blocks_.emplace(key, CachedBlock{layoutText(text, wrapWidth, measure), 0}).first;
  }
  it->second.usedInFrame = frame_;
  return it->second.block;
}

StageRenderer::TextTexture* StageRenderer::textTexture(const TextPiece& piece, bool bold,
                                                       int pixelSize) {
  std::string key = std::to_string(int(piece.face)) + (bold ? "b" : "r") + (piece.rtl ? "<" : ">") +
                    std::to_string(pixelSize) + '|' + piece.text;
  auto it = textTextures_.find(key);
  if (it == textTextures_.end()) {
    TextTexture t;
    TTF_Font* f = fonts_.font(piece.face, bold, pixelSize);
    if (f) {
      TTF_SetFontDirection(f, piece.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
      SDL_Surface* surface = TTF_RenderUTF8_Blended(f, piece.text.c_str(), {255, 255, 255, 255});
      if (surface) {
        t.texture = SDL_CreateTextureFromSurface(sdl_, surface);
        t.width = surface->w;
        t.height = surface->h;
        t.ascent = TTF_FontAscent(f);
        SDL_FreeSurface(surface);
        if (t.texture) {
          SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
        }
      }
    }
    it = textTextures_.emplace(key, t).first;
  }
  it->second.usedInFrame = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void StageRenderer::drawText(const TextField& field, const Matrix& m, double alpha) {
  const std::string& text = field.text();
  if (text.empty()) return;
  const TextDesc& d = field.format();
  double k = detailOf(m);
  if (!(k > 0) || !(d.size > 0)) return;
  // Glyphs are made at their size on the screen, then placed in the field's units.
  int pixelSize = static_cast<int>(std::lround(std::clamp(d.size * k, 1.0, 512.0)));
  double scale = d.size * k / pixelSize;  // what rounding the size left over
  constexpr double gutter = kTextGutter;
  double innerW = std::max(d.width - 2 * gutter, 0.0);
  double innerH = std::max(d.height - 2 * gutter, 0.0);
  double pxPerUnit = k / scale;
  int wrap = static_cast<int>(innerW * pxPerUnit);
  const TextBlock& block = layout(text, d.bold, pixelSize, wrap);

  double total = block.lines.size() * block.lineHeight / pxPerUnit;
  double top = d.y + gutter;
  if (d.valign == "middle") top += (innerH - total) / 2;
  if (d.valign == "bottom") top += innerH - total;
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    double lineW = line.width / pxPerUnit;
    double left = d.x + gutter;
    if (d.align == "center") left += (innerW - lineW) / 2;
    if (d.align == "right") left += innerW - lineW;
    double lineTop = top + i * block.lineHeight / pxPerUnit;
    for (const TextPiece& piece : line.pieces) {
      TextTexture* t = textTexture(piece, d.bold, pixelSize);
      if (!t) continue;
      double y = lineTop + (block.ascent - t->ascent) / pxPerUnit;
      drawQuad(t->texture, left + piece.x / pxPerUnit, y, t->width / pxPerUnit,
               t->height / pxPerUnit, m, d.color, alpha);
    }
  }
}

void StageRenderer::drawHtmlText(const TextField& field, const Matrix& m, double alpha) {
  double k = detailOf(m);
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
        TextTexture* t = textTexture(piece, run.bold, pixelSize);
        if (!t) continue;
        double y = top + (block.ascent - t->ascent) / pxPerUnit;
        drawQuad(t->texture, left + piece.x / pxPerUnit, y, t->width / pxPerUnit,
                 t->height / pxPerUnit, m, run.color, alpha);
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
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bitmaps_.erase(it);
    it = bitmaps_.end();
  }
  if (it == bitmaps_.end()) {
    BitmapTexture t;
    t.data = data;
    t.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  data->width, data->height);
    if (t.texture) {
      SDL_UpdateTexture(t.texture, nullptr, data->rgba.data(), data->width * 4);
      SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
    it = bitmaps_.emplace(data.get(), t).first;
  }
  it->second.usedInFrame = frame_;
  if (!it->second.texture) return;
  bool smooth = b.smoothing() && !lowQuality_;
  SDL_SetTextureScaleMode(it->second.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  drawQuad(it->second.texture, 0, 0, data->width, data->height, m, 0xffffff, alpha);
}

// Textures and layouts not used in this frame go.
void StageRenderer::evictUnused() {
  for (auto it = textTextures_.begin(); it != textTextures_.end();) {
    if (it->second.usedInFrame == frame_) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = textTextures_.erase(it);
  }
  std::erase_if(blocks_, [&](const auto& e) { return e.second.usedInFrame != frame_; });
  std::erase_if(shapes_,
                [&](const auto& e) { return frame_ - e.second.usedInFrame > kShapeKeepFrames; });
  for (auto it = bitmaps_.begin(); it != bitmaps_.end();) {
    if (it->second.usedInFrame == frame_) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = bitmaps_.erase(it);
  }
}

}  // namespace rt
