/*
 * Holds the one shared style, built on first use with fixed colours, a corner radius and the text
 * classes parsed into a stylesheet, and draws the rounded outlines of the widgets with square
 * corners on the edges a stuck widget touches.
 */
#include "analytics/debug/Style.h"

#include "analytics/debug/Align.h"
#include "analytics/debug/UISprite.h"

namespace wa::debug {

// The sheet exists before _init parses the rules into it.
_Style::_Style() : _sheet(std::make_shared<rt::StyleSheet>()) {
  _init();
}

void _Style::_init() {
  // These values replace the header's zero defaults.
  roundedCorner = 6;
  backgroundColor = 0xCCCCCC;
  borderColor = 0x555555;
  infoColor = 0xFFFF99;
  alertColor = 0xFFCC00;
  warningColor = 0xCC0000;
  successColor = 0x00FF00;
  failureColor = 0xFF0000;
  const char* rules[] = {
      "a{text-decoration: underline;}",
      ".uiLabel{color: #000000;font-family: Arial;font-size: 12;margin-left: 2;margin-right: 2;}",
      ".uiWarning{color: #ffffff;font-family: Arial;font-size: 14;font-weight: bold;margin-left: "
      "6;margin-right: 6;}",
      ".uiAlert{color: #ffffff;font-family: Arial;font-size: 14;font-weight: bold;margin-left: "
      "6;margin-right: 6;}",
      ".uiInfo{color: #000000;font-family: Arial;font-size: 14;font-weight: bold;margin-left: "
      "6;margin-right: 6;}",
      ".uiSuccess{color: #ffffff;font-family: Arial;font-size: 12;font-weight: bold;margin-left: "
      "6;margin-right: 6;}",
      ".uiFailure{color: #ffffff;font-family: Arial;font-size: 12;font-weight: bold;margin-left: "
      "6;margin-right: 6;}",
      ".uiAlertAction{color: #ffffff;text-align: center;font-family: Arial;font-size: "
      "12;font-weight: bold;margin-left: 6;margin-right: 6;}",
      ".uiAlertTitle{color: #ffffff;font-family: Arial;font-size: 16;font-weight: "
      "bold;margin-left: 6;margin-right: 6;}",
  };
  _defaultSheet.clear();
  // Rules are joined one per line and kept as text, so defaultSheet returns what was parsed.
  for (const char* rule : rules) _defaultSheet += std::string(rule) + "\n";
  _defaultSheet += "\n";
  _parseSheet(_defaultSheet);
}

void _Style::_parseSheet(const std::string& css) {
  _sheet->parseCSS(css);
}

_Style& Style() {
  // A function-local static: built once, on the first call, and shared by all callers.
  static _Style style;
  return style;
}

void Background::drawRounded(const UISprite& target, rt::Graphics& g, unsigned width,
                             unsigned height) {
  double e = Style().roundedCorner;
  // Either size 0 takes both from the target, e.g. 120 by 0 becomes the target's size.
  if (width == 0 || height == 0) {
    width = static_cast<unsigned>(std::max(0.0, target.width()));
    height = static_cast<unsigned>(std::max(0.0, target.height()));
  }
  const Align& a = target.alignement();
  if (!target.stuckToEdge() || &a == &Align::none || &a == &Align::center) {
    g.drawRoundRect(0, 0, width, height, e, e);
    return;
  }
  struct Corners {
    const Align* align;
    double tl, tr, bl, br;
  };
  // Each entry gives the radius per corner (top-left, top-right, bottom-left, bottom-right):
  // corners on a stuck edge are square, e.g. top squares both top corners and rounds the bottom
  // ones with radius e.
  const Corners table[] = {
      {&Align::top, 0, 0, e, e},        {&Align::bottom, e, e, 0, 0},
      {&Align::left, 0, e, 0, e},       {&Align::right, e, 0, e, 0},
      {&Align::topLeft, 0, 0, 0, e},    {&Align::topRight, 0, 0, e, 0},
      {&Align::bottomLeft, 0, e, 0, 0}, {&Align::bottomRight, e, 0, 0, 0},
  };
  // An alignment missing from the table draws nothing.
  for (const Corners& c : table) {
    if (c.align == &a) g.drawRoundRectComplex(0, 0, width, height, c.tl, c.tr, c.bl, c.br);
  }
}

}  // namespace wa::debug
