#include "runtime/render/TextFit.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/display/TextField.h"

namespace rt {

int FontMeasure::width(std::string_view text, Face face, bool rtl) {
  TTF_Font* f = fonts_.font(face, bold_, size_);
  if (!f) return 0;
  TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  int w = 0, h = 0;
  std::string s(text);
  if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

bool FontMeasure::provides(Face face, char32_t cp) {
  TTF_Font* f = fonts_.font(face, bold_, size_);
  return f && TTF_GlyphIsProvided32(f, cp);
}

TextFit fitText(const TextField& field, double detail, FontSet& fonts) {
  const TextDesc& d = field.format();
  TextFit fit;
  fit.boxLeft = d.x + kTextGutter;
  fit.boxTop = d.y + kTextGutter;
  fit.boxRight = std::max(d.x + d.width - kTextGutter, fit.boxLeft);
  fit.boxBottom = std::max(d.y + d.height - kTextGutter, fit.boxTop);
  if (field.text().empty() || !(detail > 0) || !(d.size > 0)) return fit;
  int pixelSize = static_cast<int>(std::lround(std::clamp(d.size * detail, 1.0, 512.0)));
  double pxPerUnit = detail / (d.size * detail / pixelSize);
  double innerW = fit.boxRight - fit.boxLeft;
  double innerH = fit.boxBottom - fit.boxTop;
  FontMeasure measure(fonts, d.bold, pixelSize);
  TextBlock block = layoutText(field.text(), static_cast<int>(innerW * pxPerUnit), measure);
  fit.lines = static_cast<int>(block.lines.size());
  if (fit.lines == 0) return fit;
  double total = fit.lines * block.lineHeight / pxPerUnit;
  fit.top = fit.boxTop;
  if (d.valign == "middle") fit.top += (innerH - total) / 2;
  if (d.valign == "bottom") fit.top += innerH - total;
  fit.bottom = fit.top + total;
  fit.left = fit.boxRight;
  fit.right = fit.boxLeft;
  for (const TextLine& line : block.lines) {
    double lineW = line.width / pxPerUnit;
    double left = fit.boxLeft;
    if (d.align == "center") left += (innerW - lineW) / 2;
    if (d.align == "right") left += innerW - lineW;
    fit.left = std::min(fit.left, left);
    fit.right = std::max(fit.right, left + lineW);
  }
  return fit;
}

}  // namespace rt
