#include <gtest/gtest.h>

#include "runtime/es/Utf8.h"
#include "runtime/render/TextLayout.h"

namespace {

// Every character 10 pixels wide; the Arabic face has no Latin letters.
class FixedMeasure : public rt::TextMeasure {
 public:
  int width(std::string_view text, rt::Face, bool) override {
    int n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n) rt::es::detail::decodeUtf8(text, pos);
    return 10 * n;
  }
  bool provides(rt::Face face, char32_t cp) override {
    return face != rt::Face::arabic || cp >= 0x600 || cp == ' ';
  }
  int pixelSize() const override { return 10; }
};

// The pieces of each line, left to right.
std::vector<std::vector<std::string>> lines(const std::string& text, int wrap = 1000) {
  FixedMeasure m;
  std::vector<std::vector<std::string>> out;
  for (const auto& line : rt::layoutText(text, wrap, m).lines) {
    out.emplace_back();
    for (const auto& p : line.pieces) out.back().push_back(p.text);
  }
  return out;
}

using Lines = std::vector<std::vector<std::string>>;

TEST(TextLayout, ArabicReadsRightToLeftWithNumbersAndLatinWordsLeftToRight) {
  // Logical: word1 250 word2 -> shown: word2, 250, word1 from the left. Right-to-left pieces
  // keep their logical text (the shaper lays them out) and take the spaces beside them.
  EXPECT_EQ(lines("قطعة 250 نقدية"), (Lines{{" نقدية", "250", "قطعة "}}));
  // A Latin paragraph keeps its order; an Arabic phrase inside it is one piece after it.
  EXPECT_EQ(lines("by ab جد هو!"), (Lines{{"by ab ", "جد هو", "!"}}));
}

TEST(TextLayout, FacesFollowTheScriptAndTheCjkVariantTheText) {
  FixedMeasure m;
  auto faceOf = [&](const std::string& text) {
    return rt::layoutText(text, 1000, m).lines.at(0).pieces.at(0).face;
  };
  EXPECT_EQ(faceOf("选项"), rt::Face::chinese);
  EXPECT_EQ(faceOf("言語オプション"), rt::Face::japanese);  // kana make the Han Japanese
  EXPECT_EQ(faceOf("옵션"), rt::Face::korean);
  EXPECT_EQ(faceOf("Tùy chọn"), rt::Face::latin);
  EXPECT_EQ(faceOf("Настройки"), rt::Face::latin);
}

TEST(TextLayout, CjkCharactersTakeTheFaceOfTheTextsLanguageWhenItIsOne) {
  FixedMeasure m;
  auto faces = [&](const std::string& language) {
    std::vector<rt::Face> out;
    auto cjk = rt::cjkFaceOfLanguage(language);
    for (const char* text : {"言語", "言語オプション", "옵션", "Options"})
      out.push_back(rt::layoutText(text, 1000, m, cjk).lines.at(0).pieces.at(0).face);
    return out;
  };
  using F = rt::Face;
  EXPECT_EQ(faces("ja"), (std::vector{F::japanese, F::japanese, F::japanese, F::latin}));
  EXPECT_EQ(faces("ko"), (std::vector{F::korean, F::korean, F::korean, F::latin}));
  EXPECT_EQ(faces("zh-CN"), (std::vector{F::chinese, F::chinese, F::chinese, F::latin}));
  // Other languages leave it to the text: kana and hangul, else Chinese.
  for (const char* other : {"", "en", "ar", "jav"})
    EXPECT_EQ(faces(other), (std::vector{F::chinese, F::japanese, F::korean, F::latin})) << other;
  EXPECT_EQ(rt::cjkFaceOfLanguage("JA_jp"), F::japanese);
}

TEST(TextLayout, LinesKnowTheDirectionOfTheirParagraph) {
  FixedMeasure m;
  auto block = rt::layoutText("قطعة 250\nby 250", 1000, m);
  ASSERT_EQ(block.lines.size(), 2u);
  EXPECT_TRUE(block.lines[0].rtl);
  EXPECT_FALSE(block.lines[1].rtl);
}

TEST(TextLayout, WrapsAtSpacesAndBetweenCjkCharactersAndKeepsLineBreaks) {
  EXPECT_EQ(lines("aaa bbb ccc", 75), (Lines{{"aaa bbb"}, {"ccc"}}));
  EXPECT_EQ(lines("longword x", 30), (Lines{{"longword"}, {"x"}}));       // too wide: alone
  EXPECT_EQ(lines("一二三四。五", 40), (Lines{{"一二三"}, {"四。五"}}));  // no line starts with 。
  EXPECT_EQ(lines("a\nb\r\n\nc"), (Lines{{"a"}, {"b"}, {}, {"c"}}));
  EXPECT_TRUE(lines("").empty());
}

}  // namespace
