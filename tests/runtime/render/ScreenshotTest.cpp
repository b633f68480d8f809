#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TextSettings.h"
#include "runtime/render/TextFit.h"
#include "runtime/timeline/MovieClip.h"
#include "tests/runtime/render/Picture.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using zt::Picture;
using zt::Rgb;

const Rgb kWhite{255, 255, 255};
const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};

class Screenshot : public ::testing::Test {
 protected:
  ~Screenshot() override { fs::remove_all(dir_); }

  // Starts the movie, runs a tick and writes the stage to a PNG.
  fs::path shoot(zt::Harness& h, const std::string& name = "shot.png", double scale = 1) {
    if (!h.root()) h.start();
    h.step(1);
    fs::path file = dir_ / name;
    EXPECT_TRUE(rt::writeScreenshot(*h.stage(), file.string(), scale)) << file;
    return file;
  }

  fs::path dir_ = zt::makeTempDir();
};

TEST_F(Screenshot, DrawsVisibleBoxesWithAlphaAndSkipsInvisibleOnes) {
  zt::Harness h(R"({"main": "Main", "symbols": [
    {"name": "Main", "children": [
      {"name": "shown", "symbol": "RedBox", "x": 100, "y": 100},
      {"name": "hidden", "symbol": "RedBox", "x": 400, "y": 100, "visible": false},
      {"name": "faint", "symbol": "BlueBox", "x": 100, "y": 300, "alpha": 0.5},
      {"name": "under", "symbol": "Holder", "x": 400, "y": 300, "visible": false}
    ]},
    {"name": "RedBox", "shapes": [{"rect": [0, 0, 100, 100], "color": "#ff0000"}]},
    {"name": "BlueBox", "shapes": [{"rect": [0, 0, 100, 100], "color": "#0000ff"},
                                   {"rect": [0, 0, 100, 100], "color": "#00ff00", "hitOnly": true}]},
    {"name": "Holder", "children": [{"name": "inner", "symbol": "RedBox"}]}
  ]})");
  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  EXPECT_EQ(pic.width(), 800);
  EXPECT_EQ(pic.height(), 480);
  EXPECT_TRUE(pic.at(150, 150).near(kRed));
  EXPECT_TRUE(pic.at(50, 50).near(kWhite));
  EXPECT_EQ(pic.countDifferent(400, 100, 100, 100, kWhite, 8), 0);  // invisible
  EXPECT_EQ(pic.countDifferent(400, 300, 100, 100, kWhite, 8), 0);  // under an invisible parent
  EXPECT_TRUE(pic.at(150, 350).near({128, 128, 255}, 10));          // half blue, no green
}

TEST_F(Screenshot, RotationAndNegativeScalePlaceTheMarker) {
  // The marker sits to the right of its clip's origin: x 40..60, y -5..5.
  const char* json = R"({"main": "Main", "symbols": [
    {"name": "Main", "children": [
      {"name": "turned", "symbol": "Marker", "x": 200, "y": 240, "rotation": 90},
      {"name": "mirrored", "symbol": "Marker", "x": 600, "y": 240, "scaleX": -1},
      {"name": "flipped", "symbol": "Holder", "x": 400, "y": 100, "scaleY": -2}
    ]},
    {"name": "Marker", "shapes": [{"rect": [40, -5, 20, 10], "color": "#0000ff"}]},
    {"name": "Holder", "children": [{"name": "m", "symbol": "Marker", "rotation": -90}]}
  ]})";
  zt::Harness h(json);
  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  // Rotated 90 degrees: the marker points down.
  EXPECT_TRUE(pic.at(200, 290).near(kBlue));
  EXPECT_TRUE(pic.at(250, 240).near(kWhite));
  // Mirrored: it points left.
  EXPECT_TRUE(pic.at(550, 240).near(kBlue));
  EXPECT_TRUE(pic.at(650, 240).near(kWhite));
  // Turned up inside a parent flipped and stretched vertically: it points down, twice as far.
  EXPECT_TRUE(pic.at(400, 200).near(kBlue));
  EXPECT_TRUE(pic.at(400, 100 - 100).near(kWhite));
}

TEST_F(Screenshot, CaptionsInEveryScriptProduceInkInTheirBoxAndColour) {
  // One caption per script of the eleven languages, black on white, 28 units high.
  const std::vector<std::string> captions = {"Options",  "الخيارات",   "选项", "Настройки",
                                             "Tùy chọn", "オプション", "옵션", "250 قطعة نقدية"};
  std::string texts;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    texts += std::string(i ? "," : "") + R"({"name": "t)" + std::to_string(i) +
             R"(", "box": [20, )" + std::to_string(10 + 55 * i) +
             R"(, 360, 50], "size": 28, "color": "#000000", "text": ")" + captions[i] + "\"}";
  }
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main", "texts": [)" + texts + "]}]}");
  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  for (std::size_t i = 0; i < captions.size(); ++i) {
    int top = 10 + 55 * static_cast<int>(i);
    EXPECT_GT(pic.countDifferent(20, top, 360, 50, kWhite), 40) << captions[i];
    EXPECT_EQ(pic.countDifferent(400, top, 400, 50, kWhite, 8), 0) << captions[i];
  }
  EXPECT_FALSE(h.log().contains("no font file")) << "a font of the eleven languages is missing";
}

TEST_F(Screenshot, TextAlignsInItsBoxAndFollowsCodeChanges) {
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main", "texts": [
    {"name": "l", "box": [0, 0, 800, 40], "size": 24, "text": "Left"},
    {"name": "c", "box": [0, 100, 800, 40], "size": 24, "align": "center", "text": "Mid"},
    {"name": "r", "box": [0, 200, 800, 40], "size": 24, "align": "right", "text": "Right"},
    {"name": "m", "box": [0, 300, 800, 100], "size": 24, "valign": "bottom", "text": "x",
     "color": "#ff0000", "bold": true}
  ]}]})");
  h.start();
  h.root()->child<rt::TextField>("m")->setText("Low");
  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  auto inkIn = [&](int x, int y, int w, int hh) { return pic.countDifferent(x, y, w, hh, kWhite); };
  EXPECT_GT(inkIn(0, 0, 100, 40), 20);
  EXPECT_EQ(inkIn(100, 0, 700, 40), 0);
  EXPECT_GT(inkIn(350, 100, 100, 40), 20);
  EXPECT_EQ(inkIn(0, 100, 300, 40) + inkIn(500, 100, 300, 40), 0);
  EXPECT_GT(inkIn(700, 200, 100, 40), 20);
  EXPECT_EQ(inkIn(0, 200, 650, 40), 0);
  // Bottom of its box, in red.
  EXPECT_EQ(inkIn(0, 300, 800, 50), 0);
  EXPECT_GT(inkIn(0, 350, 100, 50), 20);
  bool red = false;
  for (int y = 350; y < 400; ++y)
    for (int x = 0; x < 100; ++x) red = red || pic.at(x, y).near(kRed, 40);
  EXPECT_TRUE(red);
}

TEST_F(Screenshot, StartAndEndAlignToTheSidesTheParagraphBeginsAndEndsOn) {
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main", "texts": [
    {"box": [0, 0, 800, 40], "size": 24, "align": "start", "text": "Zindrel"},
    {"box": [0, 100, 800, 40], "size": 24, "align": "end", "text": "Zindrel"},
    {"box": [0, 200, 800, 40], "size": 24, "align": "start", "text": "غضب الإصبع"},
    {"box": [0, 300, 800, 40], "size": 24, "align": "end", "text": "غضب الإصبع"}
  ]}]})");
  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  for (int top : {0, 300}) {  // on the left
    EXPECT_GT(pic.countDifferent(0, top, 150, 40, kWhite), 20) << top;
    EXPECT_EQ(pic.countDifferent(150, top, 650, 40, kWhite), 0) << top;
  }
  for (int top : {100, 200}) {  // on the right
    EXPECT_GT(pic.countDifferent(650, top, 150, 40, kWhite), 20) << top;
    EXPECT_EQ(pic.countDifferent(0, top, 650, 40, kWhite), 0) << top;
  }
}

TEST_F(Screenshot, LongTextWrapsWithinTheBoxWidth) {
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main", "texts": [
    {"box": [0, 0, 200, 200], "size": 20,
     "text": "A game already exists. What do you want to do?"},
    {"box": [400, 0, 200, 200], "size": 20, "text": "已存在一个游戏存档。你想怎么做？"}
  ]}]})");
  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  for (int left : {0, 400}) {
    EXPECT_EQ(pic.countDifferent(left + 200, 0, 200, 200, kWhite, 8), 0) << left;
    EXPECT_GT(pic.countDifferent(left, 30, 200, 25, kWhite), 20) << left;  // a second line
  }
}

// Where the picture's pixels differ from white, from the left, top, right and bottom.
struct Inked {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
Inked inkedIn(const Picture& pic, int x, int y, int w, int h) {
  Inked ink;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      if (pic.at(i, j).near(kWhite, 64)) continue;
      ink = {std::min(ink.left, i), std::min(ink.top, j), std::max(ink.right, i + 1),
             std::max(ink.bottom, j + 1)};
    }
  return ink;
}

TEST_F(Screenshot, TextTooLargeForItsBoxIsDrawnSmallerWhenTheFieldAllowsIt) {
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main", "texts": [
    {"name": "fixed", "box": [100, 0, 200, 40], "size": 32, "text": "ЭКСТРЕМАЛЬНАЯ"},
    {"name": "shrinks", "box": [100, 100, 200, 40], "size": 32, "minSize": 10,
     "text": "ЭКСТРЕМАЛЬНАЯ"},
    {"name": "wraps", "box": [100, 200, 200, 90], "size": 32, "minSize": 10,
     "text": "TRÒ CHƠI TẠM DỪNG"},
    {"name": "tiny", "box": [100, 350, 60, 40], "size": 32, "minSize": 20,
     "text": "ЭКСТРЕМАЛЬНАЯ"},
    {"name": "moves", "box": [500, 0, 200, 36], "size": 32, "minSize": 10, "text": "gypjq"}
  ]}]})");
  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  Inked fixed = inkedIn(pic, 0, 0, 800, 45);
  Inked shrinks = inkedIn(pic, 0, 95, 800, 50);
  Inked wraps = inkedIn(pic, 0, 195, 800, 100);
  Inked tiny = inkedIn(pic, 0, 345, 800, 50);
  // A word wider than a box that does not allow a smaller size runs out of it.
  EXPECT_GT(fixed.right, 320);
  // Allowed, the word is drawn smaller, inside the box.
  EXPECT_GE(shrinks.left, 100);
  EXPECT_LE(shrinks.right, 300);
  EXPECT_GT(shrinks.right - shrinks.left, 150);  // as large as fits, not the least size
  // Words that wrap into lines the box holds keep their size: two lines of capitals.
  EXPECT_GE(wraps.left, 100);
  EXPECT_LE(wraps.right, 300);
  EXPECT_GT(wraps.bottom - wraps.top, 55);
  // Never below the least size, even when the box is smaller still.
  EXPECT_GT(tiny.right - tiny.left, 120);
  // Descenders that would hang below a box they fit are lifted into it, at the full size.
  Inked moves = inkedIn(pic, 400, 0, 400, 45);
  EXPECT_GE(moves.top, 0);
  EXPECT_LE(moves.bottom, 36);
  EXPECT_EQ(rt::fitText(*h.root()->child<rt::TextField>("moves"), 1).size, 32);

  // The measure sees the ink where it is drawn, to a pixel.
  auto fit = rt::fitText(*h.root()->child<rt::TextField>("shrinks"), 1);
  EXPECT_TRUE(fit.inside());
  EXPECT_LT(fit.size, 32);
  EXPECT_NEAR(fit.ink.minX, shrinks.left, 1);
  EXPECT_NEAR(fit.ink.maxX, shrinks.right, 1);
  EXPECT_NEAR(fit.ink.minY, shrinks.top, 1);
  EXPECT_NEAR(fit.ink.maxY, shrinks.bottom, 1);
  EXPECT_FALSE(rt::fitText(*h.root()->child<rt::TextField>("fixed"), 1).inside());
}

// Each character's ink is the glyphs' ink within its advance: in the order of the text, side by
// side as drawn (an Arabic word from its right end), a blank with none, together the text's ink,
// each where the picture shows it.
TEST_F(Screenshot, GlyphInksSplitTheInkByCharacter) {
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main", "texts": [
    {"name": "latin", "box": [100, 100, 400, 60], "size": 40, "color": "#000000", "text": "HI OK"},
    {"name": "arabic", "box": [100, 250, 400, 60], "size": 40, "color": "#000000",
     "text": "نقدية"}]}]})");
  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  for (auto [name, text, rtl] : {std::tuple{"latin", std::u32string(U"HI OK"), false},
                                 std::tuple{"arabic", std::u32string(U"نقدية"), true}}) {
    SCOPED_TRACE(name);
    const auto& field = *h.root()->child<rt::TextField>(name);
    rt::TextFit fit = rt::fitText(field, 1);
    std::vector<rt::GlyphInk> glyphs = rt::glyphInks(field, 1);
    std::u32string read;
    rt::Bounds all, last;
    for (const rt::GlyphInk& g : glyphs) {
      read += g.character;
      EXPECT_EQ(g.line, 0);
      EXPECT_EQ(g.ink.empty, g.character == U' ');
      if (g.ink.empty) continue;
      if (!last.empty) {
        EXPECT_GE(rtl ? last.minX - g.ink.maxX : g.ink.minX - last.maxX, -1);
      }
      last = g.ink;
      all.add(g.ink.minX, g.ink.minY);
      all.add(g.ink.maxX, g.ink.maxY);
      auto x = static_cast<int>(g.ink.minX), y = static_cast<int>(g.ink.minY);
      EXPECT_GT(pic.countDifferent(x, y, static_cast<int>(g.ink.maxX) - x,
                                   static_cast<int>(g.ink.maxY) - y, kWhite),
                4);
    }
    EXPECT_EQ(read, text);
    EXPECT_NEAR(all.minX, fit.ink.minX, 1e-9);
    EXPECT_NEAR(all.maxX, fit.ink.maxX, 1e-9);
    EXPECT_NEAR(all.minY, fit.ink.minY, 1e-9);
    EXPECT_NEAR(all.maxY, fit.ink.maxY, 1e-9);
  }
  // Nothing is drawn between the two words.
  auto glyphs = rt::glyphInks(*h.root()->child<rt::TextField>("latin"), 1);
  int gapFrom = static_cast<int>(std::ceil(glyphs[1].ink.maxX)) + 1;
  int gapTo = static_cast<int>(std::floor(glyphs[3].ink.minX)) - 1;
  ASSERT_GT(gapTo, gapFrom);
  EXPECT_EQ(pic.countDifferent(gapFrom, 100, gapTo - gapFrom, 60, kWhite, 8), 0);
}

// Marks stacked high over capitals (Vietnamese "Ồ", "Ỗ") do not lower the line they stand in:
// at every size the "N" that starts each word ends on the row the plain word's "N" ends on.
TEST_F(Screenshot, CapitalsStandOnOneBaselineWhateverMarksRiseAboveThem) {
  for (int size : {18, 20, 22, 24, 27, 30}) {
    SCOPED_TRACE(size);
    std::string texts;
    const char* words[] = {"NGON", "NGỒN", "NỖI"};
    for (int i = 0; i < 3; ++i)
      texts += std::string(i ? "," : "") + R"({"box": [)" + std::to_string(50 + 250 * i) +
               R"(, 100, 200, 80], "size": )" + std::to_string(size) + R"(, "text": ")" + words[i] +
               "\"}";
    zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main", "texts": [)" + texts + "]}]}");
    Picture pic(shoot(h, "baseline" + std::to_string(size) + ".png"));
    ASSERT_TRUE(pic.ok());
    // The first letter's stems: a few columns from the left of each box.
    int plain = inkedIn(pic, 50, 100, size / 4 + 3, 80).bottom;
    EXPECT_GT(plain, 100);
    EXPECT_EQ(inkedIn(pic, 300, 100, size / 4 + 3, 80).bottom, plain);
    EXPECT_EQ(inkedIn(pic, 550, 100, size / 4 + 3, 80).bottom, plain);
  }
}

TEST_F(Screenshot, TextWidthIsTheWidthOfTheTextAsDrawn) {
  zt::Harness h(R"({"main": "Main", "symbols": [
    {"name": "Main", "children": [{"name": "big", "symbol": "Word", "y": 300, "scaleX": 2,
                                   "scaleY": 2}],
     "texts": [
      {"name": "word", "box": [0, 0, 800, 40], "size": 24, "align": "center", "color": "#000000",
       "text": "Zindrel"},
      {"name": "twice", "box": [0, 50, 800, 40], "size": 24, "text": "Zindrel Zindrel"},
      {"name": "arabic", "box": [0, 100, 800, 40], "size": 24, "text": "غضب الإصبع"},
      {"name": "fixed", "box": [0, 150, 200, 40], "size": 32, "text": "ЭКСТРЕМАЛЬНАЯ"},
      {"name": "fitted", "box": [0, 200, 200, 40], "size": 32, "minSize": 10,
       "text": "ЭКСТРЕМАЛЬНАЯ"},
      {"name": "wrapped", "box": [400, 150, 200, 120], "size": 24,
       "text": "A game already exists. What do you want to do?"},
      {"name": "html", "box": [0, 400, 800, 40], "size": 10}]},
    {"name": "Word", "texts": [{"name": "t", "box": [0, 0, 400, 40], "size": 24,
                                "text": "Zindrel"}]}
  ]})");
  h.start();
  auto width = [&](const char* name) { return h.root()->child<rt::TextField>(name)->textWidth(); };
  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  // The word's ink, centred in its box, spans its width but for the letters' side bearings.
  Inked word = inkedIn(pic, 0, 0, 800, 40);
  double w = width("word");
  EXPECT_NEAR(word.right - word.left, w, 4);
  EXPECT_NEAR((word.right + word.left) / 2.0, 400, 1.5);
  EXPECT_GT(width("twice"), 2 * w);
  EXPECT_LT(width("twice"), 2 * w + 12);
  EXPECT_GT(width("arabic"), 60);
  // In the field's own units, whatever its scale on the stage.
  EXPECT_NEAR(h.root()->child<rt::MovieClip>("big")->child<rt::TextField>("t")->textWidth(), w,
              1.5);
  // A text fitted to its box is as wide as drawn, smaller; one that may not shrink runs out.
  EXPECT_GT(width("fixed"), 196);
  EXPECT_LE(width("fitted"), 196);
  EXPECT_GT(width("fitted"), 150);
  // Lines wrap inside their box: the widest line.
  EXPECT_LE(width("wrapped"), 196);
  EXPECT_GT(width("wrapped"), 100);
  // HTML text by its runs; no text, no width.
  auto html = h.root()->child<rt::TextField>("html");
  html->setHtmlText("<b>ab</b>cd");
  const auto& runs = html->runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_DOUBLE_EQ(html->textWidth(), runs[1].x + runs[1].width - runs[0].x);
  html->setText("");
  EXPECT_EQ(html->textWidth(), 0);
}

TEST_F(Screenshot, FieldsOfAFitGroupShareTheSizeTheLongestFitsAt) {
  // A row of three like captions, one long; a caption of no group beside them.
  zt::Harness h(R"({"main": "Main", "symbols": [
    {"name": "Main", "children": [
      {"name": "a", "symbol": "Caption", "x": 0, "y": 0},
      {"name": "b", "symbol": "Caption", "x": 200, "y": 0},
      {"name": "c", "symbol": "Caption", "x": 400, "y": 0}],
     "texts": [{"name": "alone", "box": [600, 0, 200, 40], "size": 32, "minSize": 10,
                "text": "HARD"}]},
    {"name": "Caption", "texts": [{"name": "t", "box": [0, 0, 200, 40], "size": 32,
                                   "minSize": 10, "fitGroup": "row", "text": "HARD"}]}
  ]})");
  h.start();
  auto field = [&](const char* name) {
    return h.root()->child<rt::MovieClip>(name)->child<rt::TextField>("t");
  };
  field("c")->setText("ЭКСТРЕМАЛЬНАЯ");
  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  double shared = rt::fitText(*field("c"), 1).size;
  EXPECT_LT(shared, 32);
  for (const char* name : {"a", "b"}) EXPECT_EQ(rt::fitText(*field(name), 1).size, shared) << name;
  EXPECT_EQ(rt::fitText(*h.root()->child<rt::TextField>("alone"), 1).size, 32);
  // Drawn so: "HARD" in the row is as tall as the long word's capitals, lower than alone.
  Inked row = inkedIn(pic, 200, 0, 200, 45), longest = inkedIn(pic, 400, 0, 200, 45),
        alone = inkedIn(pic, 600, 0, 200, 45);
  EXPECT_NEAR(row.bottom - row.top, longest.bottom - longest.top, 1);
  EXPECT_GT(alone.bottom - alone.top, row.bottom - row.top + 3);

  // A member at opacity 0 still holds the others down; one that leaves the stage or hides no
  // longer does.
  h.root()->child<rt::MovieClip>("c")->setAlpha(0);
  EXPECT_EQ(rt::fitText(*field("a"), 1).size, shared);
  field("c")->setVisible(false);
  EXPECT_EQ(rt::fitText(*field("a"), 1).size, 32);
}

TEST_F(Screenshot, HanCharactersTakeTheGlyphFormsOfTheTextLanguage) {
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main", "texts": [
    {"box": [0, 0, 480, 200], "size": 150, "text": "言語化"}
  ]}]})");
  h.start();
  // The pixels of 言語化 drawn for each language (Japanese and Korean forms differ in 化).
  auto drawnFor = [&](const std::string& language) {
    rt::textSettings().language = language;
    fs::path file = shoot(h, "shot-" + language + ".png");
    Picture pic(file);
    std::vector<bool> inked;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 480; ++x) inked.push_back(!pic.at(x, y).near(kWhite, 64));
    return inked;
  };
  auto differing = [](const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  };
  auto unsaid = drawnFor(""), ja = drawnFor("ja"), ko = drawnFor("ko"), zh = drawnFor("zh-CN"),
       en = drawnFor("en");
  EXPECT_EQ(differing(zh, unsaid), 0);  // by its characters alone: the Chinese forms
  EXPECT_EQ(differing(en, unsaid), 0);
  EXPECT_GT(differing(ja, zh), 1000);
  EXPECT_GT(differing(ko, zh), 1000);
  EXPECT_GT(differing(ko, ja), 200);
}

TEST_F(Screenshot, QualityLowHasHardEdgesAndHighSmoothsThem) {
  const char* json = R"({"main": "Main", "symbols": [
    {"name": "Main", "children": [{"name": "d", "symbol": "Tri", "x": 100, "y": 100}]},
    {"name": "Tri", "shapes": [{"polygon": [[0, 0], [300, 100], [0, 200]], "color": "#000000"}]}
  ]})";
  auto greys = [](const Picture& pic) {
    int n = 0;
    for (int y = 100; y < 300; ++y)
      for (int x = 100; x < 400; ++x) {
        Rgb c = pic.at(x, y);
        if (c.r > 40 && c.r < 215) ++n;
      }
    return n;
  };
  zt::Harness low(json);
  low.start();
  low.stage()->setQuality("LOW");
  Picture hard(shoot(low, "low.png"));
  zt::Harness high(json);
  high.start();
  high.stage()->setQuality("high");
  Picture smooth(shoot(high, "high.png"));
  ASSERT_TRUE(hard.ok() && smooth.ok());
  EXPECT_EQ(greys(hard), 0);
  EXPECT_GT(greys(smooth), 200);  // along both slanted edges
  EXPECT_TRUE(smooth.at(150, 200).near({0, 0, 0}));
}

TEST_F(Screenshot, DrawsGraphicsAndBitmapsMadeByCode) {
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main"}]})");
  auto root = h.start();
  auto sprite = std::make_shared<rt::Sprite>();
  sprite->graphics().beginFill(0x00ff00);
  sprite->graphics().drawRect(0, 0, 100, 50);
  sprite->graphics().endFill();
  sprite->graphics().lineStyle(4, 0x0000ff);
  sprite->graphics().moveTo(0, 100);
  sprite->graphics().lineTo(200, 100);
  sprite->setX(50);
  sprite->setY(50);
  root->addChild(sprite);

  auto data = std::make_shared<rt::BitmapData>();
  data->width = 2;
  data->height = 1;
  data->rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red, blue
  auto bitmap = std::make_shared<rt::Bitmap>(data);
  bitmap->setX(400);
  bitmap->setY(300);
  bitmap->setScaleX(100);
  bitmap->setScaleY(100);
  root->addChild(bitmap);

  Picture pic(shoot(h));
  ASSERT_TRUE(pic.ok());
  EXPECT_TRUE(pic.at(100, 75).near({0, 255, 0}));
  EXPECT_TRUE(pic.at(150, 150).near(kBlue, 30));  // the line, 4 wide at y 150
  EXPECT_TRUE(pic.at(150, 160).near(kWhite));
  EXPECT_TRUE(pic.at(450, 350).near(kRed));
  EXPECT_TRUE(pic.at(550, 350).near(kBlue));
  EXPECT_EQ(sprite->width(), 200);  // the drawing counts for bounds
}

TEST_F(Screenshot, ScaleEnlargesThePicture) {
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main",
    "shapes": [{"rect": [700, 400, 100, 80], "color": "#ff0000"}]}]})");
  Picture pic(shoot(h, "big.png", 2));
  ASSERT_TRUE(pic.ok());
  EXPECT_EQ(pic.width(), 1600);
  EXPECT_EQ(pic.height(), 960);
  EXPECT_TRUE(pic.at(1590, 950).near(kRed));
  EXPECT_TRUE(pic.at(1390, 790).near(kWhite));
}

TEST_F(Screenshot, AFileThatCannotBeWrittenIsLoggedAndAnswersFalse) {
  zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main"}]})");
  h.start();
  std::string file = (dir_ / "no-such-folder" / "shot.png").string();
  EXPECT_FALSE(rt::writeScreenshot(*h.stage(), file));
  EXPECT_TRUE(h.log().contains("screenshot: cannot write " + file + ": No such file"));
}

}  // namespace
