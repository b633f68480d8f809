#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TextSettings.h"
#include "runtime/render/Letterbox.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/render/VisibleState.h"
#include "tests/support/Harness.h"

namespace {

// A box, a caption and a hidden box on the main timeline.
const char* kVisibleStateMovie = R"({"main": "Main", "symbols": [
  {"name": "Main", "children": [
    {"name": "box", "symbol": "Box", "x": 100, "y": 100},
    {"name": "ghost", "symbol": "Box", "x": 400, "y": 100, "visible": false}
  ], "texts": [{"name": "caption", "box": [0, 300, 400, 40], "size": 20, "text": "Play"}]},
  {"name": "Box", "shapes": [{"rect": [0, 0, 50, 50], "color": "#ff0000"}]}
]})";

TEST(VisibleState, ChangesExactlyWhenWhatIsDrawnChanges) {
  struct Case {
    const char* what;
    std::function<void(rt::MovieClip&)> change;
    bool visible;
  };
  const Case cases[] = {
      {"a move", [](rt::MovieClip& m) { m.child<rt::DisplayObject>("box")->setX(101); }, true},
      {"a turn", [](rt::MovieClip& m) { m.child<rt::DisplayObject>("box")->setRotation(5); }, true},
      {"a fade", [](rt::MovieClip& m) { m.child<rt::DisplayObject>("box")->setAlpha(0.5); }, true},
      {"hiding", [](rt::MovieClip& m) { m.child<rt::DisplayObject>("box")->setVisible(false); },
       true},
      {"new text", [](rt::MovieClip& m) { m.child<rt::TextField>("caption")->setText("Quit"); },
       true},
      {"a code-drawn shape",
       [](rt::MovieClip& m) {
         auto shape = std::make_shared<rt::Shape>();
         shape->graphics().beginFill(0x00ff00);
         shape->graphics().drawRect(0, 0, 10, 10);
         m.addChild(shape);
       },
       true},
      {"another text language", [](rt::MovieClip&) { rt::textSettings().language = "ja"; }, true},
      {"the same position again",
       [](rt::MovieClip& m) { m.child<rt::DisplayObject>("box")->setX(100); }, false},
      {"a move of a hidden object",
       [](rt::MovieClip& m) { m.child<rt::DisplayObject>("ghost")->setX(10); }, false},
      {"the same text again",
       [](rt::MovieClip& m) { m.child<rt::TextField>("caption")->setText("Play"); }, false},
  };
  for (const Case& c : cases) {
    zt::Harness h(kVisibleStateMovie);
    h.start();
    h.step(1);
    std::uint64_t before = rt::visibleStateHash(*h.stage());
    h.step(1);
    EXPECT_EQ(rt::visibleStateHash(*h.stage()), before) << "a tick of a still stage";
    c.change(*h.root());
    EXPECT_EQ(rt::visibleStateHash(*h.stage()) != before, c.visible) << c.what;
  }
}

// A picture drawn leaving objects out, as though hidden: a backdrop over the whole stage, or the
// long caption of a row of two captions of one fit group, which still holds the other down. A box
// holding a square may be kept as a layer.
TEST(PictureWithout, LeavesObjectsOutAsHiddenWhileTheStageStaysAsItIs) {
  zt::Harness h(R"({"main": "Main", "symbols": [
    {"name": "Main", "children": [
      {"name": "backdrop", "symbol": "Backdrop"},
      {"name": "box", "symbol": "Box", "x": 100, "y": 100},
      {"name": "a", "symbol": "Caption", "x": 0, "y": 300},
      {"name": "b", "symbol": "Caption", "x": 400, "y": 300}]},
    {"name": "Backdrop", "shapes": [{"rect": [0, 0, 800, 480], "color": "#203040"}]},
    {"name": "Box", "children": [{"name": "square", "symbol": "Square"}]},
    {"name": "Square", "shapes": [{"rect": [0, 0, 50, 50], "color": "#ff0000"}]},
    {"name": "Caption", "texts": [{"name": "t", "box": [0, 0, 400, 60], "size": 48, "minSize": 10,
                                   "color": "#ffffff", "fitGroup": "row", "text": "HARD"}]}
  ]})");
  h.start();
  auto backdrop = h.root()->child<rt::DisplayObject>("backdrop");
  auto b = h.root()->child<rt::MovieClip>("b");
  b->child<rt::TextField>("t")->setText("ЭКСТРЕМАЛЬНАЯ");
  using Pixels = std::vector<std::uint32_t>;
  auto drawn = [&](rt::StageRenderer& renderer, const rt::DisplayObject* leftOut = nullptr) {
    if (leftOut)
      renderer.drawPictureWithout(*h.stage(), 800, 480,
                                  [&](const rt::DisplayObject& o) { return &o == leftOut; });
    else
      renderer.drawPicture(*h.stage(), 800, 480);
    return renderer.picture().pixels;
  };
  auto at = [](const Pixels& pixels, int x, int y) { return pixels[y * 800 + x] & 0xffffff; };
  // The pixels of the stage's rectangle from x0, y0 to x1, y1.
  auto area = [](const Pixels& pixels, int x0, int y0, int x1, int y1) {
    Pixels out;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) out.push_back(pixels[y * 800 + x]);
    return out;
  };
  rt::StageRenderer fresh;
  fresh.setLayers(rt::StageRenderer::Layers::none);
  Pixels whole = drawn(fresh);

  // The backdrop left out: the renderer's background where it was, the box on it.
  Pixels noBackdrop = drawn(fresh, backdrop.get());
  EXPECT_EQ(at(noBackdrop, 50, 50), 0xffffffu);
  EXPECT_EQ(at(noBackdrop, 125, 125), 0xff0000u);

  // The long caption left out: its place shows the backdrop; "HARD" is drawn as in the whole
  // picture, at the size its partner holds it to, not the larger one it has with it hidden.
  Pixels noB = drawn(fresh, b.get());
  EXPECT_EQ(area(noB, 400, 300, 800, 360), Pixels(400 * 60, at(whole, 450, 200) | 0xff000000u));
  EXPECT_EQ(area(noB, 0, 300, 400, 360), area(whole, 0, 300, 400, 360));
  b->setVisible(false);
  EXPECT_NE(area(drawn(fresh), 0, 300, 400, 360), area(whole, 0, 300, 400, 360));
  b->setVisible(true);

  // The stage is as it was, and a renderer keeping layers leaves out alike and keeps them.
  EXPECT_EQ(drawn(fresh), whole);
  rt::StageRenderer kept;
  kept.setLayers(rt::StageRenderer::Layers::all);
  for (int draw = 0; draw < 8; ++draw) drawn(kept);
  ASSERT_GT(kept.layersCopied(), 0);
  EXPECT_EQ(drawn(kept, backdrop.get()), noBackdrop);
  EXPECT_EQ(drawn(kept), whole);
  EXPECT_GT(kept.layersCopied(), 0);
}

TEST(VisibleState, ACodeDrawnShapeRedrawnInPlaceIsDrawnAnewByAKeptRenderer) {
  // The renderer keeps each shape's triangles between frames; a shape whose geometry changes
  // under the same object must not be drawn from the kept ones.
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main"}]})");
  h.start();
  h.stage()->setQuality("high");
  auto shape = std::make_shared<rt::Shape>();
  h.root()->addChild(shape);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  auto red = [&](int x, int y) {
    auto* p = static_cast<std::uint32_t*>(surface->pixels);
    return (p[y * surface->pitch / 4 + x] & 0xffffff) == 0xff0000;
  };
  {
    rt::StageRenderer renderer(sdl);
    for (double left : {100.0, 500.0}) {
      shape->graphics().clear();
      shape->graphics().beginFill(0xff0000);
      shape->graphics().drawCircle(left, 200, 40);
      renderer.draw(*h.stage(), SDL_Rect{0, 0, 800, 480});
      SDL_RenderPresent(sdl);
      EXPECT_TRUE(red(int(left), 200)) << left;
      EXPECT_FALSE(red(int(600 - left), 200)) << left;
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

TEST(VisibleState, TextsKeptInLayersFollowTheTextLanguage) {
  zt::Harness h(R"({"main": "Main", "symbols": [
    {"name": "Main", "children": [{"name": "sign", "symbol": "Sign", "x": 100, "y": 100}]},
    {"name": "Sign", "shapes": [{"rect": [0, 0, 400, 160], "color": "#203040"}],
     "texts": [{"box": [0, 0, 400, 160], "size": 120, "color": "#ffffff", "text": "言語化"}]}
  ]})");
  h.start();
  auto drawn = [&](rt::StageRenderer& renderer) {
    renderer.drawPicture(*h.stage(), 800, 480);
    return renderer.picture().pixels;
  };
  rt::StageRenderer kept;
  kept.setLayers(rt::StageRenderer::Layers::all);
  rt::textSettings().language = "zh";
  for (int draw = 0; draw < 8; ++draw) drawn(kept);
  ASSERT_GT(kept.layersCopied(), 0);
  rt::textSettings().language = "ja";
  rt::StageRenderer fresh;
  fresh.setLayers(rt::StageRenderer::Layers::none);
  EXPECT_EQ(drawn(kept), drawn(fresh));
}

// ---- The window's judgement (PictureChange): the visible state on the renderer's grid ----

// A box, a lamp whose frame 2 is another colour, a caption, and a row of two captions of one fit
// group, one of them at opacity 0 (it still sizes the other).
const char* kWindowMovie = R"({"main": "Main", "symbols": [
  {"name": "Main", "children": [
    {"name": "box", "symbol": "Box", "x": 100, "y": 100},
    {"name": "lamp", "symbol": "Lamp", "x": 300, "y": 100},
    {"name": "shown", "symbol": "Member", "x": 0, "y": 400},
    {"name": "faded", "symbol": "Member", "x": 400, "y": 400, "alpha": 0}
  ], "texts": [{"name": "caption", "box": [0, 300, 400, 40], "size": 20, "text": "Play"}]},
  {"name": "Box", "shapes": [{"rect": [0, 0, 50, 50], "color": "#ff0000"}]},
  {"name": "Member", "texts": [{"name": "t", "box": [0, 0, 200, 40], "size": 32, "minSize": 8,
                                "fitGroup": "row", "text": "HARD"}]},
  {"name": "Lamp", "frames": 2, "stops": [1, 2], "shapes": [
    {"ellipse": [0, 0, 40, 40], "color": "#f0f0f0", "first": 1, "last": 1},
    {"ellipse": [0, 0, 40, 40], "color": "#d04040", "first": 2, "last": 2}]}
]})";

// Window outputs: a quarter of the stage, the stage, a letterboxed one, 1.5 and 4 times it.
constexpr int kOutputs[][2] = {{200, 120}, {800, 480}, {1000, 700}, {1200, 720}, {3200, 1920}};

// The largest difference of a colour channel between two pictures of one size.
int largestDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift : {0, 8, 16})
      most = std::max(most, std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)));
  return most;
}

// A square drawn by code in a colour.
void paint(rt::Shape& shape, std::uint32_t rgb) {
  shape.graphics().clear();
  shape.graphics().beginFill(rgb);
  shape.graphics().drawRect(500, 100, 40, 40);
}

TEST(WindowJudgement, DrawsEveryChangeOfThePictureAndNoCreepBelowItAtEveryWindowSize) {
  struct Case {
    const char* what;
    // `pixel`: one pixel of the output in stage units.
    std::function<void(rt::MovieClip&, double pixel)> change;
    bool drawn;
  };
  auto box = [](rt::MovieClip& m) { return m.child<rt::DisplayObject>("box"); };
  auto faded = [](rt::MovieClip& m) { return m.child<rt::MovieClip>("faded"); };
  const Case cases[] = {
      {"a move by a pixel", [&](rt::MovieClip& m, double px) { box(m)->setX(100 + px); }, true},
      {"a move by a 256th of a pixel",
       [&](rt::MovieClip& m, double px) { box(m)->setX(100 + px / 256); }, true},
      {"a turn by a tenth of a degree", [&](rt::MovieClip& m, double) { box(m)->setRotation(0.1); },
       true},
      {"a fade by a level", [&](rt::MovieClip& m, double) { box(m)->setAlpha(254 / 255.0); }, true},
      {"hiding", [&](rt::MovieClip& m, double) { box(m)->setVisible(false); }, true},
      {"another frame",
       [](rt::MovieClip& m, double) { m.child<rt::MovieClip>("lamp")->gotoAndStop(2); }, true},
      {"another text",
       [](rt::MovieClip& m, double) { m.child<rt::TextField>("caption")->setText("Quit"); }, true},
      {"a colour a level bluer",
       [](rt::MovieClip& m, double) { paint(*m.child<rt::Shape>("paint"), 0xff0001); }, true},
      {"a long text in a fit group's member at opacity 0 (its partner shrinks)",
       [&](rt::MovieClip& m, double) {
         faded(m)->child<rt::TextField>("t")->setText("ЭКСТРЕМАЛЬНАЯ");
       },
       true},
      {"a move of a fit group's member at opacity 0",
       [&](rt::MovieClip& m, double) { faded(m)->setX(300); }, false},
      {"a creep by a thousandth of a pixel",
       [&](rt::MovieClip& m, double px) { box(m)->setX(100 + px / 1000); }, false},
      {"a growth by a ten millionth",
       [&](rt::MovieClip& m, double) { box(m)->setScaleX(1 + 1e-7); }, false},
      {"a fade by a millionth", [&](rt::MovieClip& m, double) { box(m)->setAlpha(1 - 1e-6); },
       false},
  };
  for (const Case& c : cases) {
    for (auto [width, height] : kOutputs) {
      zt::Harness h(kWindowMovie);
      h.start();
      auto shape = std::make_shared<rt::Shape>();
      shape->setName("paint");
      paint(*shape, 0xff0000);
      h.root()->addChild(shape);
      h.step(1);
      rt::StageRenderer renderer;
      rt::PictureChange window;
      EXPECT_TRUE(window.mustDraw(*h.stage(), width, height, renderer)) << "the first picture";
      h.step(1);
      EXPECT_FALSE(window.mustDraw(*h.stage(), width, height, renderer)) << "a still tick";
      double pixel = rt::Stage::kWidth / rt::Letterbox::fit(width, height).width;
      c.change(*h.root(), pixel);
      EXPECT_EQ(window.mustDraw(*h.stage(), width, height, renderer), c.drawn)
          << c.what << " at " << width << " x " << height;
    }
  }
}

// What the grid does not tell apart is drawn alike, to a level of anti-aliasing: a group of a
// turned ellipse, a caption at its own size (its glyphs snap to whole pixels), a caption scaled
// 1.45 and a picture drawn without smoothing (its texels jump) slides by steps of about a
// thousandth of a pixel over more than half a pixel, so every snap and texel changes somewhere
// inside a step of the grid.
TEST(WindowJudgement, PicturesTheGridCallsTheSameDifferByALevelAtMost) {
  zt::Harness h(R"({"main": "Main", "symbols": [
    {"name": "Main", "children": [{"name": "group", "symbol": "Group", "x": 100, "y": 50}]},
    {"name": "Group", "shapes": [{"ellipse": [0, 0, 160, 60], "color": "#3060c0"}],
     "children": [{"name": "turned", "symbol": "Oval", "x": 200, "y": 0, "rotation": 30},
                  {"name": "big", "symbol": "Caption", "x": 0, "y": 220, "scaleX": 1.45,
                   "scaleY": 1.45}],
     "texts": [{"name": "caption", "box": [0, 100, 300, 40], "size": 20, "text": "Still Home"}]},
    {"name": "Oval", "shapes": [{"ellipse": [0, 0, 120, 50], "color": "#c04030"}]},
    {"name": "Caption",
     "texts": [{"name": "txx", "box": [0, 0, 300, 40], "size": 20, "text": "Costume"}]}
  ]})");
  h.start();
  h.step(1);
  auto group = h.root()->child<rt::MovieClip>("group");
  auto data = std::make_shared<rt::BitmapData>();
  data->width = data->height = 8;
  for (int i = 0; i < 64; ++i)
    for (std::uint8_t v : {std::uint8_t((i * 37) & 0xff), std::uint8_t((i * 91) & 0xff),
                           std::uint8_t(i * 4), std::uint8_t(255)})
      data->rgba.push_back(v);
  auto picture = std::make_shared<rt::Bitmap>(data);
  picture->setSmoothing(false);
  picture->setX(400);
  picture->setScaleX(7);
  picture->setScaleY(7);
  group->addChild(picture);

  rt::StageRenderer fresh;
  fresh.setLayers(rt::StageRenderer::Layers::none);
  std::uint64_t lastHash = 0;
  std::vector<std::uint32_t> last;
  int alike = 0, apart = 0;
  for (int step = 0; step < 600; ++step) {
    group->setX(100 + step / 997.0);
    std::uint64_t hash = rt::visibleStateHash(*h.stage(), 800, 480, rt::StatePrecision::grid);
    fresh.drawPicture(*h.stage(), 800, 480);
    if (step > 0 && hash == lastHash) {
      ++alike;
      ASSERT_LE(largestDifference(fresh.picture().pixels, last), 1) << "at step " << step;
    }
    apart += step > 0 && hash != lastHash;
    lastHash = hash;
    last = fresh.picture().pixels;
  }
  EXPECT_GT(alike, 400);
  EXPECT_GT(apart, 100);
}

// A container kept as a layer that comes to rest between pixels, or creeps on to its rest for
// ever, is drawn anew, sharp, and then not again: the window's frames with the window's renderer
// (every container kept as a layer).
TEST(WindowJudgement, ALayerThatComesToRestBetweenPixelsEndsSharpAndIsNotDrawnAgain) {
  const char* movie = R"({"main": "Main", "symbols": [
    {"name": "Main", "children": [{"name": "panel", "symbol": "Panel", "x": 100, "y": 100}]},
    {"name": "Panel", "shapes": [{"rect": [0, 0, 300, 120], "color": "#1b2433"}],
     "children": [{"name": "coin", "symbol": "Coin", "x": 20, "y": 20}]},
    {"name": "Coin", "shapes": [{"ellipse": [0, 0, 80, 80], "color": "#e0b030"}]}
  ]})";
  struct Case {
    const char* what;
    std::function<double(double x, int frame)> move;  // the panel's next x
  };
  const Case cases[] = {
      // 0.37 of a pixel a frame for 40 frames, then still at 114.8.
      {"a slide", [](double x, int frame) { return frame < 40 ? x + 0.37 : x; }},
      // 8 % of the gap a frame towards 140.3, for ever.
      {"an ease", [](double x, int) { return x + (140.3 - x) * 0.08; }},
  };
  for (const Case& c : cases) {
    zt::Harness h(movie);
    h.start();
    h.step(1);
    auto panel = h.root()->child<rt::DisplayObject>("panel");
    rt::StageRenderer renderer;
    renderer.setLayers(rt::StageRenderer::Layers::all);
    rt::PictureChange window;
    int copied = 0, lateDraws = 0;
    for (int frame = 0; frame < 600; ++frame) {
      panel->setX(c.move(panel->x(), frame));
      h.step(1);
      if (!window.mustDraw(*h.stage(), 800, 480, renderer)) continue;
      renderer.drawPicture(*h.stage(), 800, 480);
      copied += renderer.layersCopied();
      // The ease comes within a step of the grid of its rest in about 120 frames.
      lateDraws += frame >= 160;
    }
    EXPECT_GT(copied, 0) << c.what << ": the panel was drawn from its layer";
    EXPECT_EQ(lateDraws, 0) << c.what;
    rt::StageRenderer fresh;
    fresh.setLayers(rt::StageRenderer::Layers::none);
    fresh.drawPicture(*h.stage(), 800, 480);
    EXPECT_LE(largestDifference(renderer.picture().pixels, fresh.picture().pixels), 1) << c.what;
  }
}

}  // namespace
