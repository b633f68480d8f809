#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/FontSet.h"

namespace rt {

// A stretch of a line drawn with one face in one direction, at x from the line's left edge.
struct TextPiece {
  std::string text;
  Face face = Face::latin;
  bool rtl = false;
  int x = 0;
  int width = 0;
};

// Pieces in visual order, left to right.
struct TextLine {
  std::vector<TextPiece> pieces;
  int width = 0;
  bool rtl = false;  // its paragraph reads right to left
};

struct TextBlock {
  std::vector<TextLine> lines;
  int ascent = 0;      // from a line's top to its baseline
  int lineHeight = 0;  // from one line's top to the next
};

// What layout needs to know of the fonts, in pixels of the size being laid out.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int width(std::string_view text, Face face, bool rtl) = 0;
  virtual bool provides(Face face, char32_t cp) = 0;
  virtual int pixelSize() const = 0;
};

// The face of a CJK language's characters: Japanese for "ja", Korean for "ko", Chinese for "zh"
// (any region, any letter case); none for other languages.
std::optional<Face> cjkFaceOfLanguage(std::string_view language);

// Lays a text out in lines of at most `wrapWidth` pixels: line breaks at "\n" and "\r", wrapping
// at spaces and between CJK characters (a word wider than a line stands alone). Each character
// gets a face by script: Arabic; for CJK characters `cjk` when given (the texts' language),
// else Japanese or Korean by the kana and hangul in the text and Chinese otherwise; Latin for
// the rest. A paragraph that starts with Arabic reads right to left, with numbers and Latin words
// inside it left to right.
TextBlock layoutText(std::string_view text, int wrapWidth, TextMeasure& measure,
                     std::optional<Face> cjk = std::nullopt);

}  // namespace rt
