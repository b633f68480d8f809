#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TextSettings.h"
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

}  // namespace
