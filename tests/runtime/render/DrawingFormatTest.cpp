/*
 * Checks that loadMovieJson reads the drawing attributes of a symbol's shapes and texts, and that
 * it refuses out-of-range or ill-typed values with a MovieError naming the symbol.
 */
#include <gtest/gtest.h>

#include "runtime/movie/Movie.h"

namespace {

// Builds a movie whose main and only symbol is "M", splicing the given shape list and text entry
// in as raw JSON.
std::string movieWith(const std::string& shape, const std::string& text = "{}") {
  return R"({"main": "M", "symbols": [{"name": "M", "shapes": [)" + shape + R"(], "texts": [)" +
         text + "]}]}";
}

TEST(DrawingFormat, ReadsOutlinesCornersOpacityAndTextPlacement) {
  auto movie = rt::loadMovieJson(movieWith(
      R"({"rect": [0, 0, 10, 10], "color": "#102030", "alpha": 0.5, "stroke": "#ffffff",
          "radius": 3}, {"polygon": [[0, 0], [5, 5], [9, 0]], "fill": false, "closed": false,
          "stroke": "#000000", "strokeWidth": 4, "strokeAlpha": 0.25})",
      R"({"valign": "middle", "bold": true})"));
  const auto& s = movie->symbol("M")->shapes;
  EXPECT_EQ(s[0].color, 0x102030u);
  EXPECT_EQ(s[0].alpha, 0.5);
  EXPECT_EQ(s[0].stroke, 0xffffffu);
  EXPECT_EQ(s[0].strokeWidth, 1);  // a stroke colour alone gives a 1-unit line
  EXPECT_EQ(s[0].radius, 3);
  EXPECT_FALSE(s[1].fill);
  EXPECT_FALSE(s[1].closed);
  EXPECT_EQ(s[1].strokeWidth, 4);
  EXPECT_EQ(s[1].strokeAlpha, 0.25);
  // The text entry becomes the symbol's first child rather than staying in a separate list.
  const auto& t = *movie->symbol("M")->children.at(0).text;
  EXPECT_EQ(t.valign, "middle");
  EXPECT_TRUE(t.bold);
}

TEST(DrawingFormat, RefusesWhatCannotBeDrawn) {
  struct Case {
    std::string shape, text, message;
  };
  // The open-line case differs from the accepted polygon above only in leaving fill unset.
  const std::vector<Case> cases = {
      {R"({"rect": [0, 0, 1, 1], "alpha": 2})", "{}", "\"alpha\" must lie in 0..1"},
      {R"({"rect": [0, 0, 1, 1], "stroke": "white"})", "{}", "\"stroke\" must look like #rrggbb"},
      {R"({"rect": [0, 0, 1, 1], "strokeWidth": -1})", "{}", "must not be negative"},
      {R"({"ellipse": [0, 0, 1, 1], "radius": 2})", "{}", "rounds the corners of a rect"},
      {R"({"polygon": [[0, 0], [1, 1], [2, 0]], "closed": false})", "{}", "open line"},
      {R"({"rect": [0, 0, 1, 1]})", R"({"valign": "center"})", "top, middle or bottom"},
      {R"({"rect": [0, 0, 1, 1]})", R"({"bold": 1})", "\"bold\" must be true or false"},
  };
  // Each case must throw, so reaching ADD_FAILURE means a bad value was accepted.
  for (const auto& c : cases) {
    try {
      rt::loadMovieJson(movieWith(c.shape, c.text));
      ADD_FAILURE() << "accepted " << c.shape << " " << c.text;
    } catch (const rt::MovieError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // The message must also name the symbol, so that a bad value can be found in a larger movie.
      EXPECT_NE(std::string(e.what()).find("symbol M"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
