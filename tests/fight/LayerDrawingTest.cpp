#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/render/StageRenderer.h"
#include "tests/support/game/FightSupport.h"

namespace {

int channelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16})
    most = std::max(most, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
  return most;
}

struct Difference {
  long pixels = 0;    // differing by more than rounding
  long offEdges = 0;  // of those, where the fresh picture has no edge as strong nearby
  double mean = 0;    // of every pixel's largest channel difference
};

// How a drawing from layers differs from one drawn anew: a layer copied between pixels is a
// little soft, so differences may only sit on edges, and be no larger than the edge's step.
Difference compare(const rt::Image& kept, const rt::Image& fresh) {
  Difference d;
  int w = fresh.width, h = fresh.height;
  auto at = [&](int x, int y) { return fresh.pixels[std::size_t(y) * w + x]; };
  double sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int diff = channelDifference(kept.pixels[std::size_t(y) * w + x], at(x, y));
      sum += diff;
      if (diff <= 4) continue;
      ++d.pixels;
      int step = 0;
      for (int j = std::max(y - 1, 0); j <= std::min(y + 1, h - 1); ++j)
        for (int i = std::max(x - 1, 0); i <= std::min(x + 1, w - 1); ++i)
          step = std::max(step, channelDifference(at(i, j), at(x, y)));
      if (diff > step + 4) ++d.offEdges;
    }
  d.mean = sum / (double(w) * h);
  return d;
}

// A busy fight on level 6 (the finger circling, the camera following it, sixteen watchers, the
// enemy) drawn each frame with every container that stays the same kept as a layer, and drawn
// anew: the same picture but for a softness on some edges while layers move between pixels.
TEST(LayerDrawing, AFightDrawnFromLayersLooksAsDrawnAnew) {
  zt::GameHarness game;
  zt::startFight(game, 6);
  rt::StageRenderer kept, fresh;
  kept.setLayers(rt::StageRenderer::Layers::all);
  fresh.setLayers(rt::StageRenderer::Layers::none);
  int framesWithLayers = 0;
  for (int frame = 0; frame < 150; ++frame) {
    double angle = 0.06 * frame;
    // Still for a while now and then, so layers come to rest.
    if (frame % 50 < 35)
      zt::holdFinger(game, 400 + 180 * std::cos(angle), 240 + 110 * std::sin(angle));
    game.step();
    kept.drawPicture(*game.player().stage(), 800, 480);
    fresh.drawPicture(*game.player().stage(), 800, 480);
    framesWithLayers += kept.layersCopied() > 0;
    Difference d = compare(kept.picture(), fresh.picture());
    ASSERT_LE(d.offEdges, 20) << "frame " << frame;  // a few where two edges meet
    ASSERT_LT(d.pixels, 800 * 480 / 100) << "frame " << frame;
    ASSERT_LT(d.mean, 0.5) << "frame " << frame;
  }
  EXPECT_GT(framesWithLayers, 100);
}

}  // namespace
