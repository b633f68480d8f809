#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/movie/Symbol.h"
#include "runtime/render/FontSet.h"
#include "runtime/render/Tessellate.h"
#include "runtime/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Vertex;

namespace rt {

class Bitmap;
struct BitmapData;
class DisplayObject;
class Stage;
class TextField;

// Draws the display list into an SDL renderer (software for screenshots, accelerated in the
// window): transforms, alpha, visibility, each object's shapes (its current frame, its
// graphics), bitmaps and text fields. The stage quality picks the anti-aliasing: "low" draws
// straight, "medium" at twice the size and "high" and "best" at four times, scaled down
// smoothly; bitmaps are smoothed when they ask for it, except at "low".
class StageRenderer {
 public:
  // Does not own the SDL renderer; it must outlive this object.
  explicit StageRenderer(SDL_Renderer* sdl);
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Draws the whole stage into `viewport` of the current render target (which is not cleared
  // outside it).
  void draw(const Stage& stage, const SDL_Rect& viewport);

  void setBackground(std::uint32_t rgb) { background_ = rgb; }
  // Caps the anti-aliasing factor (1 turns it off), for slow renderers.
  void setMaxSupersample(int factor) { maxSupersample_ = factor; }
  // The factor the last draw used.
  int supersample() const { return lastSupersample_; }

 private:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0, ascent = 0;
    long usedInFrame = 0;
  };
  struct CachedBlock {
    TextBlock block;
    long usedInFrame = 0;
  };
  struct BitmapTexture {
    std::weak_ptr<const BitmapData> data;
    SDL_Texture* texture = nullptr;
    long usedInFrame = 0;
  };
  // A shape's triangles at one level of detail, in its own coordinates, made once and reused
  // while the shape is drawn at about that size (the fill and the outline).
  struct CachedShape {
    ShapeDesc shape;  // the geometry it was made from (a hash match is confirmed against it)
    int detailStep = 0;
    Triangles fill, stroke;
    long usedInFrame = 0;
  };

  int supersampleFor(const Stage& stage, int w, int h) const;
  SDL_Texture* targetTexture(int index, int w, int h);
  void drawObject(const DisplayObject& o, const Matrix& parent, double parentAlpha);
  // The object's own drawing and its children under the matrix m.
  void drawContent(const DisplayObject& o, const Matrix& m, double alpha);
  void drawShape(const ShapeDesc& s, const Matrix& m, double alpha);
  const CachedShape& tessellated(const ShapeDesc& s, double detail);
  void drawText(const TextField& t, const Matrix& m, double alpha);
  void drawHtmlText(const TextField& t, const Matrix& m, double alpha);
  // Narrows the clip to the bounds of the object's mask; false when nothing is left to draw.
  bool clipToMask(const DisplayObject& o, SDL_Rect& previous, bool& hadClip);
  void drawBitmap(const Bitmap& b, const Matrix& m, double alpha);
  void drawTriangles(const Triangles& t, const Matrix& m, std::uint32_t rgb, double alpha);
  void drawQuad(SDL_Texture* texture, double x, double y, double w, double h, const Matrix& m,
                std::uint32_t rgb, double alpha);
  TextTexture* textTexture(const TextPiece& piece, bool bold, int pixelSize);
  const TextBlock& layout(const std::string& text, bool bold, int pixelSize, int wrapWidth);
  void evictUnused();

  SDL_Renderer* sdl_;
  FontSet& fonts_ = FontSet::shared();
  std::uint32_t background_ = 0xffffff;
  int maxSupersample_ = 4;
  int lastSupersample_ = 1;
  bool lowQuality_ = false;
  long frame_ = 0;
  Matrix base_;  // stage to the current render target
  SDL_Texture* targets_[2] = {nullptr, nullptr};
  int targetW_[2] = {0, 0}, targetH_[2] = {0, 0};
  std::map<std::string, TextTexture> textTextures_;
  std::map<std::string, CachedBlock> blocks_;
  std::map<const BitmapData*, BitmapTexture> bitmaps_;
  std::unordered_map<std::uint64_t, CachedShape> shapes_;
  std::vector<SDL_Vertex> vertices_;  // reused for every triangle batch
};

}  // namespace rt
