/*
 * Breaks UTF-8 text into paragraphs, gives each character a script kind, a face and a direction,
 * finds break opportunities, and fills lines greedily up to the wrap width. kindOf classifies
 * characters by code point range. resolve gives strong characters their own direction and face and
 * gives neutral ones those of their surroundings, then falls back to Latin wherever the chosen
 * face lacks the glyph. makeLine trims edge spaces, groups characters into measured pieces and
 * reorders the pieces into visual order. Every candidate line is measured anew through
 * TextMeasure, so widths come from whole pieces as the font sizes them, not from sums of
 * characters.
 */
#include "runtime/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "runtime/es/Utf8.h"

namespace rt {

namespace {

enum class Kind { latin, arabic, cjk, neutral, space };

bool inRange(char32_t c, char32_t a, char32_t b) {
  return c >= a && c <= b;
}

bool isArabic(char32_t c) {
  return inRange(c, 0x0600, 0x06FF) || inRange(c, 0x0750, 0x077F) || inRange(c, 0x08A0, 0x08FF) ||
         inRange(c, 0xFB50, 0xFDFF) || inRange(c, 0xFE70, 0xFEFF);
}
bool isArabicDigit(char32_t c) {
  return inRange(c, 0x0660, 0x0669) || inRange(c, 0x06F0, 0x06F9);
}
bool isKana(char32_t c) {
  return inRange(c, 0x3040, 0x30FF) || inRange(c, 0x31F0, 0x31FF);
}
bool isHangul(char32_t c) {
  return inRange(c, 0x1100, 0x11FF) || inRange(c, 0x3130, 0x318F) || inRange(c, 0xAC00, 0xD7AF);
}
bool isCjk(char32_t c) {
  return isKana(c) || isHangul(c) || inRange(c, 0x2E80, 0x2FFF) || inRange(c, 0x3000, 0x303F) ||
         inRange(c, 0x3100, 0x9FFF) || inRange(c, 0xF900, 0xFAFF) || inRange(c, 0xFF00, 0xFFEF) ||
         c >= 0x20000;
}
bool isSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0;
}

// Spaces are tested first because the ideographic space also lies in a range isCjk accepts, and it
// must still count as a space.
Kind kindOf(char32_t c) {
  if (isSpace(c)) return Kind::space;
  if (isArabic(c)) return Kind::arabic;
  if (isCjk(c)) return Kind::cjk;
  // ASCII other than digits and letters is neutral. `c | 0x20` folds an uppercase ASCII letter
  // onto its lowercase one (for example, 'Q' tests as 'q'), while non-letters do not land in 'a'
  // to 'z'.
  bool asciiSymbol =
      c < 0x80 && !((c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'));
  if (asciiSymbol || inRange(c, 0x00A1, 0x00BF) || inRange(c, 0x2000, 0x206F)) return Kind::neutral;
  // Any other character, whatever its script, is treated as Latin.
  return Kind::latin;
}

// CJK punctuation that must not begin a line, and that must not end one.
bool noBreakBefore(char32_t c) {
  // The sets are static, so each is built once on first use.
  static const std::u32string s = U"、。，．！？）」』】〉》：；…ー・!?),.:;%";
  return s.find(c) != std::u32string::npos || inRange(c, 0xFF01, 0xFF01) || c == 0xFF09 ||
         c == 0xFF0C || c == 0xFF0E || c == 0xFF1A || c == 0xFF1B || c == 0xFF1F;
}
bool noBreakAfter(char32_t c) {
  static const std::u32string s = U"（「『【〈《(";
  return s.find(c) != std::u32string::npos;
}

struct Char {
  char32_t cp;
  Kind kind;
  Face face = Face::latin;
  bool rtl = false;
};

// Kana anywhere in the text picks Japanese even when hangul also appears. Any CJK text with
// neither kana nor hangul is given the Chinese face.
Face cjkFace(const std::vector<char32_t>& all) {
  if (std::any_of(all.begin(), all.end(), isKana)) return Face::japanese;
  if (std::any_of(all.begin(), all.end(), isHangul)) return Face::korean;
  return Face::chinese;
}

// Directions and faces of one paragraph's characters.
bool resolve(std::vector<Char>& chars, Face cjk, TextMeasure& m) {
  // Arabic digits have the Arabic kind, so they are strong and take the Arabic face, but they read
  // left to right.
  auto strongRtl = [](const Char& c) { return c.kind == Kind::arabic && !isArabicDigit(c.cp); };
  auto strong = [](const Char& c) { return c.kind != Kind::neutral && c.kind != Kind::space; };
  // The paragraph reads in the direction of its first strong character; a paragraph of only spaces
  // and neutrals reads left to right.
  bool paragraphRtl = false;
  for (const Char& c : chars)
    if (strong(c)) {
      paragraphRtl = strongRtl(c);
      break;
    }
  for (Char& c : chars) {
    if (!strong(c)) continue;
    c.rtl = strongRtl(c);
    c.face = c.kind == Kind::arabic ? Face::arabic : c.kind == Kind::cjk ? cjk : Face::latin;
  }
  // A neutral character takes the direction of the nearest strong characters on both sides when
  // they agree, else the paragraph's. Its face comes from the neighbour that shares that
  // direction, preferring the one before. For example, a space between an Arabic word and a Latin
  // word in a right-to-left paragraph reads right to left and takes the Arabic face.
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (strong(chars[i])) continue;
    const Char* before = nullptr;
    const Char* after = nullptr;
    for (std::size_t j = i; j-- > 0;)
      if (strong(chars[j])) {
        before = &chars[j];
        break;
      }
    for (std::size_t j = i + 1; j < chars.size(); ++j)
      if (strong(chars[j])) {
        after = &chars[j];
        break;
      }
    bool rtl = paragraphRtl;
    if (before && after && before->rtl == after->rtl) rtl = before->rtl;
    chars[i].rtl = rtl;
    const Char* near = before && before->rtl == rtl ? before
                       : after && after->rtl == rtl ? after
                                                    : nullptr;
    chars[i].face = near ? near->face : Face::latin;
  }
  // This runs after every face is chosen, so a neutral that copied a face the font lacks also
  // falls back to Latin.
  for (Char& c : chars)
    if (c.face != Face::latin && !m.provides(c.face, c.cp)) c.face = Face::latin;
  return paragraphRtl;
}

// Pieces of chars[from, to) in logical order, measured.
std::vector<TextPiece> pieces(const std::vector<Char>& chars, std::size_t from, std::size_t to,
                              TextMeasure& m) {
  std::vector<TextPiece> out;
  for (std::size_t i = from; i < to; ++i) {
    const Char& c = chars[i];
    // A new piece starts whenever the face or the direction changes; runs of characters sharing
    // both join into one piece.
    if (out.empty() || out.back().face != c.face || out.back().rtl != c.rtl) {
      out.push_back({});
      out.back().face = c.face;
      out.back().rtl = c.rtl;
    }
    es::detail::appendUtf8(out.back().text, c.cp);
  }
  // Each whole piece is measured once, so kerning and joined letters inside it count in its width.
  for (auto& p : out) p.width = m.width(p.text, p.face, p.rtl);
  return out;
}

// Leading and trailing spaces are dropped; a range of only spaces gives a line with no pieces and
// width 0.
TextLine makeLine(const std::vector<Char>& chars, std::size_t from, std::size_t to,
                  bool paragraphRtl, TextMeasure& m) {
  while (from < to && chars[from].kind == Kind::space) ++from;
  while (to > from && chars[to - 1].kind == Kind::space) --to;
  TextLine line;
  line.rtl = paragraphRtl;
  line.pieces = pieces(chars, from, to, m);
  auto& ps = line.pieces;
  // Reverse the runs that read against the paragraph's direction, in place.
  auto reverseRuns = [&](bool rtlRuns) {
    for (std::size_t i = 0; i < ps.size();) {
      if (ps[i].rtl != rtlRuns) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < ps.size() && ps[j].rtl == rtlRuns) ++j;
      std::reverse(ps.begin() + static_cast<long>(i), ps.begin() + static_cast<long>(j));
      i = j;
    }
  };
  // Reversing every piece puts the first logical piece at the right; re-reversing the
  // left-to-right runs restores their own order. For example, logical [A1, A2, L1, L2], with the A
  // pieces right to left, becomes [L2, L1, A2, A1] and then [L1, L2, A2, A1].
  if (paragraphRtl) {
    std::reverse(ps.begin(), ps.end());
    reverseRuns(false);
  } else {
    reverseRuns(true);
  }
  // Pieces are placed edge to edge from x 0, so a line's width is the sum of its piece widths.
  int x = 0;
  for (auto& p : ps) {
    p.x = x;
    x += p.width;
  }
  line.width = x;
  return line;
}

}  // namespace

std::optional<Face> cjkFaceOfLanguage(std::string_view language) {
  auto is = [&](std::string_view code) {
    // Accepts exactly two letters, or two letters followed by '-' or '_'. "ja-JP" and "JA_jp"
    // match; "jpn" matches nothing.
    if (language.size() < 2 || (language.size() > 2 && language[2] != '-' && language[2] != '_'))
      return false;
    return (language[0] | 0x20) == code[0] && (language[1] | 0x20) == code[1];
  };
  if (is("ja")) return Face::japanese;
  if (is("ko")) return Face::korean;
  if (is("zh")) return Face::chinese;
  return std::nullopt;
}

TextBlock layoutText(std::string_view text, int wrapWidth, TextMeasure& m,
                     std::optional<Face> cjkOfLanguage) {
  std::vector<char32_t> all;
  for (std::size_t pos = 0; pos < text.size();) all.push_back(es::detail::decodeUtf8(text, pos));
  // A face given by the language overrides the guess made from the text's own kana and hangul.
  Face cjk = cjkOfLanguage ? *cjkOfLanguage : cjkFace(all);

  TextBlock block;
  std::vector<std::vector<char32_t>> paragraphs(1);
  for (std::size_t i = 0; i < all.size(); ++i) {
    // A CRLF pair is one line break: the CR is skipped, and the following LF starts the new
    // paragraph.
    if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') continue;
    if (all[i] == '\n' || all[i] == '\r') {
      paragraphs.emplace_back();
      continue;
    }
    paragraphs.back().push_back(all[i]);
  }
  // Empty text yields no lines, but "\n" yields two empty paragraphs and so two empty lines.
  if (all.empty()) paragraphs.clear();

  for (const auto& para : paragraphs) {
    std::vector<Char> chars;
    for (char32_t c : para) chars.push_back({c, kindOf(c)});
    bool rtl = resolve(chars, cjk, m);

    // Break opportunities: after a run of spaces, and around CJK characters.
    std::vector<std::size_t> breaks;
    // A break at i falls between characters i-1 and i. CJK edges skip breaks before closing
    // punctuation, after opening punctuation, and before a space.
    for (std::size_t i = 1; i < chars.size(); ++i) {
      const Char &a = chars[i - 1], &b = chars[i];
      bool afterSpace = a.kind == Kind::space && b.kind != Kind::space;
      bool cjkEdge = (a.kind == Kind::cjk || b.kind == Kind::cjk) && b.kind != Kind::space &&
                     !noBreakBefore(b.cp) && !noBreakAfter(a.cp);
      if (afterSpace || cjkEdge) breaks.push_back(i);
    }
    breaks.push_back(chars.size());

    // Greedy fill: the first segment of a line is taken without measuring, so a segment wider than
    // wrapWidth stands alone. Each later segment is kept only if the line up to it still fits.
    std::size_t lineStart = 0, fitEnd = 0;
    for (std::size_t b : breaks) {
      if (fitEnd == lineStart) {  // the first word of a line always stays on it
        fitEnd = b;
        continue;
      }
      TextLine candidate = makeLine(chars, lineStart, b, rtl, m);
      if (candidate.width <= wrapWidth) {
        fitEnd = b;
        continue;
      }
      // The line that fitted is laid out again up to its last fitting break, and the segment that
      // overflowed opens the next line.
      block.lines.push_back(makeLine(chars, lineStart, fitEnd, rtl, m));
      lineStart = fitEnd;
      fitEnd = b;
    }
    block.lines.push_back(makeLine(chars, lineStart, fitEnd, rtl, m));
  }

  // The same line box for every face, so mixed scripts share a baseline and Arabic or CJK
  // fonts with tall ascents do not spread the lines apart.
  block.ascent = static_cast<int>(std::lround(m.pixelSize() * 0.95));
  // At 20 pixels, the ascent is 19 and each line takes 24.
  block.lineHeight = static_cast<int>(std::lround(m.pixelSize() * 1.2));
  return block;
}

}  // namespace rt
