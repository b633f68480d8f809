#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/FunctionRef.h"
#include "runtime/display/Geometry.h"
#include "runtime/movie/Symbol.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/FieldText.h"
#include "runtime/render/FontSet.h"
#include "runtime/render/SpanFiller.h"
#include "runtime/render/Tessellate.h"
#include "runtime/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace rt {

class Bitmap;
struct BitmapData;
class DisplayObject;
class Stage;
class TextField;

// Draws the display list into pixels of its own at the output's size: transforms, alpha,
// visibility, each object's shapes (its current frame, its graphics), bitmaps and text fields.
// Shapes are filled by spans with the exact share of each edge pixel they cover (`SpanFiller`),
// so the picture is anti-aliased at its own size; the stage quality "low" draws hard edges and
// never smooths bitmaps. Parts of the display list that stay the same from frame to frame are
// kept as pictures (layers) and copied, moved with their container.
class StageRenderer {
 public:
  StageRenderer();
  // Shows each drawing in the SDL renderer (which must outlive this object).
  explicit StageRenderer(SDL_Renderer* sdl);
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Draws the whole stage at the size of `viewport` and copies it there in the SDL renderer's
  // current target (which is not cleared outside it).
  void draw(const Stage& stage, const SDL_Rect& viewport);
  // Draws the whole stage into picture(), width x height pixels.
  void drawPicture(const Stage& stage, int width, int height);
  // The same, leaving out the objects `leftOut` answers true for, with what they hold, as though
  // they were hidden; what is drawn is laid out as the stage has it (a fit group keeps the size
  // its left-out members give it) and the stage is not changed. Everything is drawn anew: no
  // layer is used or kept.
  void drawPictureWithout(const Stage& stage, int width, int height,
                          FunctionRef<bool(const DisplayObject&)> leftOut);
  // Opaque pixels (alpha 255) of the last drawing.
  const Image& picture() const { return canvas_.image(); }

  void setBackground(std::uint32_t rgb) { background_ = rgb; }
  // Off: hard edges whatever the quality, for slow machines.
  void setAntialiasing(bool on) { antialiasing_ = on; }
  bool antialiasing() const { return antialiasing_; }
  // Whether the last drawing smoothed its edges.
  bool antialiased() const { return lastAntialiased_; }
  // Which containers that stay the same are kept as layers: none (everything is drawn anew
  // every time: screenshots, comparisons), those that cost more to draw than to copy, or all.
  enum class Layers { none, paying, all };
  void setLayers(Layers which) { layerPolicy_ = which; }
  // Containers the last drawing copied from their layers, and layers it made.
  int layersCopied() const { return layersCopied_; }
  int layersMade() const { return layersMade_; }
  // Whether the last drawing copied a layer between pixels (a little soft): drawing the same
  // stage again soon draws it anew, sharp.
  bool drewBetweenPixels() const { return betweenPixels_; }

 private:
  struct TextMask {
    GlyphMask glyphs;
    bool made = false;
    long usedInFrame = 0;
  };
  struct CachedBlock {
    TextBlock block;
    long usedInFrame = 0;
  };
  // The pixel size a plain field's text was fitted to.
  struct CachedFit {
    int pixelSize = 0;
    long usedInFrame = 0;
  };
  class Glyphs;
  struct BitmapImage {
    std::weak_ptr<const BitmapData> data;
    Image image;
    long usedInFrame = 0;
  };
  // A shape's outline and line triangles at one level of detail, in its own coordinates, made
  // once and reused while the shape is drawn at about that size.
  struct CachedShape {
    ShapeDesc shape;  // the geometry it was made from (a hash match is confirmed against it)
    int detailStep = 0;
    std::vector<Point> outline;  // empty: no fill
    Outlines stroke;
    long usedInFrame = 0;
  };
  // What a container and everything under it shows, apart from its own place on the screen.
  struct Subtree {
    std::uint64_t hash = 0;
    bool cacheable = true;  // nothing under it is clipped by a mask
  };
  // A container's drawing kept as a picture.
  struct Layer {
    std::uint64_t hash = 0;
    int sameDraws = 0;  // draws in a row with this hash
    int patience = 2;   // the draws it must stay the same before it is kept
    bool kept = false;
    bool notWorth = false;  // drawn once as a layer and cheaper to draw
    Image image;
    int left = 0, top = 0;        // the picture's corner on the output when drawn
    Matrix matrix;                // the container's matrix when drawn, on the grid (DrawnPlace.h)
    double alpha = 1;             // on the grid
    double restX = 0, restY = 0;  // where it was last drawn, on the grid
    int restingDraws = 0;         // drawn in a row from that spot
    long usedInFrame = 0;
  };

  void drawStage(const Stage& stage, int width, int height);
  bool leftOut(const DisplayObject& o) const;
  // Whether this drawing keeps and uses layers.
  bool layered() const { return layerPolicy_ != Layers::none && !leftOut_; }
  void drawObject(const DisplayObject& o, const Matrix& parent, double parentAlpha);
  // The object's own drawing and its children under the matrix m.
  void drawContent(const DisplayObject& o, const Matrix& m, double alpha);
  void drawShape(const ShapeDesc& s, const Matrix& m, double alpha);
  const CachedShape& tessellated(const ShapeDesc& s, double detail);
  void drawText(const TextField& t, const Matrix& m, double alpha);
  // The pixel size a plain field's text fits its box at, at k pixels a unit.
  int fittedPixelSize(const TextDesc& d, const std::string& text, double k);
  void drawHtmlText(const TextField& t, const Matrix& m, double alpha);
  void drawGlyphs(const GlyphMask& g, double x, double y, double w, double h, const Matrix& m,
                  std::uint32_t rgb, double alpha);
  // Narrows the clip to the bounds of the object's mask; false when nothing is left to draw.
  bool clipToMask(const DisplayObject& o);
  void drawBitmap(const Bitmap& b, const Matrix& m, double alpha);
  const GlyphMask* textMask(const TextPiece& piece, bool bold, int pixelSize);
  const TextBlock& layout(const std::string& text, bool bold, int pixelSize, int wrapWidth);

  void findCover(const DisplayObject& o, const Matrix& parent, double parentAlpha, bool clipped);
  // Layers: hashes of the containers, then each container drawn from its layer when it can be.
  Subtree hashSubtree(const DisplayObject& o);
  bool drawFromLayer(const DisplayObject& o, const Matrix& m, double alpha);
  void makeLayer(const DisplayObject& o, const Matrix& m, double alpha, Layer& layer);
  int keptLayers() const;
  void evictUnused();

  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* output_ = nullptr;
  int outputW_ = 0, outputH_ = 0;
  FontSet& fonts_ = FontSet::shared();
  std::uint32_t background_ = 0xffffff;
  bool antialiasing_ = true;
  bool lastAntialiased_ = true;
  bool antialias_ = true;  // this drawing's
  bool lowQuality_ = false;
  std::optional<Face> cjk_;                // the face of CJK characters, from the text language
  const Stage* stage_ = nullptr;           // the stage being drawn
  std::map<std::string, int> groupSizes_;  // this drawing's fit groups and their pixel sizes
  Layers layerPolicy_ = Layers::paying;
  // What drawPictureWithout leaves out, while it draws.
  const FunctionRef<bool(const DisplayObject&)>* leftOut_ = nullptr;
  long frame_ = 0;
  Matrix base_;  // stage to the canvas
  Canvas canvas_;
  Canvas* target_ = &canvas_;  // the canvas or a layer being made
  Canvas layerCanvas_;
  bool inLayer_ = false;
  long work_ = 0;  // pixel operations, to tell whether a layer pays
  int layersCopied_ = 0, layersMade_ = 0;
  bool betweenPixels_ = false;
  SpanFiller filler_;
  // The cover: the last opaque box over the whole canvas (shape `coverShape_`, counted from 1,
  // of `cover_`), the objects down to it, and whether drawing has not reached it yet.
  const DisplayObject* cover_ = nullptr;
  int coverShape_ = 0;
  std::vector<const DisplayObject*> coverPath_, path_;
  bool hidden_ = false;
  std::map<std::string, TextMask> textMasks_;
  std::map<std::string, CachedBlock> blocks_;
  std::map<std::string, CachedFit> fits_;
  std::map<const BitmapData*, BitmapImage> bitmaps_;
  std::unordered_map<std::uint64_t, CachedShape> shapes_;
  std::unordered_map<const DisplayObject*, Subtree> subtrees_;
  std::unordered_map<const DisplayObject*, Layer> layers_;
};

}  // namespace rt
