/*
 * Lays out a text field's plain or HTML text without fonts and sizes its box to it. The parse step
 * turns the tag subset and entities into styled Pieces through the field's StyleSheet. relayout
 * places those as TextRuns line by line, rebuilds the plain text, and then calls fit, which
 * resizes the box when autoSize is set. Pointer listeners are added once: a press gives the field
 * the stage's focus, and a click on a link run dispatches a LINK event.
 */
#include "runtime/display/TextField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/display/Stage.h"
#include "runtime/es/Text.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TextEvent.h"
#include "runtime/render/DrawnPlace.h"
#include "runtime/render/TextFit.h"

namespace rt {

namespace {

// Inset in units between the box edge and the text on every side.
constexpr double kGutter = 2;
constexpr double kLineFactor = 1.2;

// Advance of a text in units: code points times a share of the size.
double advance(const std::string& text, double size, bool bold) {
  std::size_t points = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++points;
  // Five points at size 10 give 30 units, or 35 bold.
  return points * size * (bold ? 0.7 : 0.6);
}

// The value of attribute `name` in a tag's inside ("span class='x'"), or empty.
std::string attribute(const std::string& inside, const std::string& name) {
  std::string low = es::toLowerAscii(inside);
  std::size_t at = 0;
  // A match counts only when whitespace precedes it, so "dataclass=" is passed over when looking
  // for "class".
  while ((at = low.find(name, at)) != std::string::npos) {
    bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(low[at - 1]));
    std::size_t eq = at + name.size();
    while (eq < low.size() && low[eq] == ' ') ++eq;
    if (startsWord && eq < low.size() && low[eq] == '=') {
      std::size_t v = eq + 1;
      while (v < low.size() && low[v] == ' ') ++v;
      if (v < low.size() && (low[v] == '"' || low[v] == '\'')) {
        // Lowercasing keeps the length, so indices found in low point at the same characters of
        // inside, whose value keeps its case.
        std::size_t end = inside.find(low[v], v + 1);
        if (end != std::string::npos) return inside.substr(v + 1, end - v - 1);
      }
      // An unquoted value, or one whose quote never closes, runs from v to the next whitespace.
      std::size_t end = v;
      while (end < inside.size() && !std::isspace(static_cast<unsigned char>(inside[end]))) ++end;
      return inside.substr(v, end - v);
    }
    at += name.size();
  }
  return std::string();
}

struct Span {
  std::string tag;
  TextStyle style;
  std::string href;
};

struct Piece {
  std::string text;  // "\n" alone is a line break
  TextStyle style;
  std::string href;
};

// Parses the HTML subset into pieces of one style each.
std::vector<Piece> parse(const std::string& html, const StyleSheet* sheet) {
  std::vector<Piece> out;
  std::vector<Span> stack;
  // Merges the open tags from outermost to innermost, so inner styles win and the innermost link
  // applies.
  auto current = [&] {
    Span s;
    for (const Span& e : stack) {
      s.style.merge(e.style);
      if (!e.href.empty()) s.href = e.href;
    }
    return s;
  };
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    Span s = current();
    out.push_back({pending, s.style, s.href});
    pending.clear();
  };
  auto lineBreak = [&] {
    flush();
    out.push_back({"\n", {}, {}});
  };
  auto ruleOf = [&](const std::string& selector) {
    const TextStyle* st = sheet ? sheet->getStyle(selector) : nullptr;
    return st ? *st : TextStyle{};
  };
  for (std::size_t i = 0; i < html.size();) {
    char c = html[i];
    if (c == '\n' || c == '\r') {
      lineBreak();
      i += (c == '\r' && i + 1 < html.size() && html[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    if (c == '&') {
      static const std::pair<const char*, const char*> entities[] = {
          {"&lt;", "<"},    {"&gt;", ">"},   {"&amp;", "&"},
          {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\xC2\xA0"}};
      bool done = false;
      for (auto [name, value] : entities) {
        std::string_view n(name);
        if (html.compare(i, n.size(), n) == 0) {
          pending += value;
          i += n.size();
          done = true;
          break;
        }
      }
      // An unknown entity leaves '&' as text, and the rest is read on as ordinary characters.
      if (!done) pending += html[i++];
      continue;
    }
    if (c == '<') {
      std::size_t close = html.find('>', i);
      std::string inside = close == std::string::npos ? "" : html.substr(i + 1, close - i - 1);
      bool closing = !inside.empty() && inside[0] == '/';
      std::string body = closing ? inside.substr(1) : inside;
      std::size_t nameEnd = 0;
      while (nameEnd < body.size() && std::isalpha(static_cast<unsigned char>(body[nameEnd])))
        ++nameEnd;
      std::string name = es::toLowerAscii(body.substr(0, nameEnd));
      // The name must end at a non-alphanumeric character: "<b2>" and "<bold>" are not tags.
      bool known =
          close != std::string::npos &&
          (name == "span" || name == "b" || name == "u" || name == "a" || name == "br" ||
           name == "p") &&
          (nameEnd == body.size() || !std::isalnum(static_cast<unsigned char>(body[nameEnd])));
      if (!known) {
        // Only the '<' is taken; what follows is scanned again as text.
        pending += html[i++];  // not markup: shown as it is
        continue;
      }
      i = close + 1;
      if (name == "br") {
        lineBreak();
        continue;
      }
      if (closing) {
        flush();
        // A closing tag pops the innermost open tag of its name and every tag above it; one with
        // no open match only splits the text.
        auto it = std::find_if(stack.rbegin(), stack.rend(),
                               [&](const Span& s) { return s.tag == name; });
        if (it != stack.rend()) stack.erase(std::next(it).base(), stack.end());
        // Only the closing </p> breaks the line; an opening <p> does not.
        if (name == "p") lineBreak();
        continue;
      }
      flush();
      Span s;
      s.tag = name;
      if (name == "b") s.style.bold = true;
      if (name == "u") s.style.underline = true;
      if (name == "a") {
        // A link takes the sheet's "a" rule as its style; a class rule is merged over it next.
        s.style = ruleOf("a");
        s.href = attribute(body, "href");
      }
      std::string cls = attribute(body, "class");
      if (!cls.empty()) s.style.merge(ruleOf("." + cls));
      // A self-closed tag pushes nothing, so its style and link apply to no text.
      if (!body.empty() && body.back() == '/') continue;  // self-closed
      stack.push_back(std::move(s));
      continue;
    }
    pending += html[i++];
  }
  flush();
  return out;
}

}  // namespace

void TextField::visitShapes(ShapeVisitor fn) const {
  ShapeDesc box;
  box.kind = ShapeDesc::Kind::rect;
  box.x = format_.x;
  box.y = format_.y;
  box.width = format_.width;
  box.height = format_.height;
  box.hitOnly = true;
  fn(box);
}

void TextField::setHtmlText(std::string html) {
  html_ = std::move(html);
  relayout();
  bool link =
      std::any_of(runs_.begin(), runs_.end(), [](const TextRun& r) { return !r.href.empty(); });
  // Listening is never removed, even when later text has no links.
  if (link) listenToPointer();
}

void TextField::setStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
  sheet_ = std::move(sheet);
  if (isHtml()) relayout();
}

void TextField::setAutoSize(std::string mode) {
  autoSize_ = std::move(mode);
  fit();
}

void TextField::setSelectable(bool v) {
  selectable_ = v;
  if (v) listenToPointer();
}

// Runs are placed left to right with no wrapping. Each line takes the height of its tallest run,
// or the format size times 1.2 when it has none. With runs of size 10 and 20 on one line, both get
// that line's y and height 24.
void TextField::relayout() {
  runs_.clear();
  std::string plain;
  double y = kGutter;
  double x = kGutter;
  double lineHeight = 0;
  std::size_t lineStart = 0;
  auto endLine = [&] {
    if (lineHeight == 0) lineHeight = format_.size * kLineFactor;
    for (std::size_t k = lineStart; k < runs_.size(); ++k) {
      runs_[k].y = y;
      runs_[k].height = lineHeight;
    }
    y += lineHeight;
    x = kGutter;
    lineHeight = 0;
    lineStart = runs_.size();
  };
  for (const Piece& p : parse(html_, sheet_.get())) {
    if (p.text == "\n") {
      plain += '\n';
      endLine();
      continue;
    }
    TextRun r;
    r.text = p.text;
    r.size = p.style.fontSize.value_or(format_.size);
    r.color = p.style.color.value_or(format_.color);
    r.bold = p.style.bold.value_or(format_.bold);
    r.underline = p.style.underline.value_or(false);
    r.href = p.href;
    r.x = x;
    r.width = advance(r.text, r.size, r.bold);
    x += r.width;
    lineHeight = std::max(lineHeight, r.size * kLineFactor);
    plain += r.text;
    runs_.push_back(std::move(r));
  }
  endLine();
  // text_ becomes the visible text: entities decoded, tags dropped, breaks as "\n".
  text_ = std::move(plain);
  fit();
}

double TextField::textWidth() const {
  if (isHtml()) {
    if (runs_.empty()) return 0;
    double left = runs_.front().x, right = left;
    for (const TextRun& r : runs_) {
      left = std::min(left, r.x);
      right = std::max(right, r.x + r.width);
    }
    return right - left;
  }
  if (text_.empty()) return 0;
  // Laid out as on the stage: at its scale there, glyphs being made at their pixel size.
  double scale = detailOf(concatenatedMatrix());
  // A zero or non-finite scale falls back to 1.
  TextFit fit = fitText(*this, scale > 0 && std::isfinite(scale) ? scale : 1);
  return fit.lines > 0 ? fit.right - fit.left : 0;
}

// An auto-sized box takes the size of its text, keeping the edge its mode names.
void TextField::fit() {
  if (autoSize_ == "none") return;
  double width = 0, height = 0;
  if (isHtml()) {
    for (const TextRun& r : runs_) {
      // Run positions include the top-left gutter, which is taken off here and added back on both
      // sides below.
      width = std::max(width, r.x + r.width - kGutter);
      height = std::max(height, r.y + r.height - kGutter);
    }
    if (runs_.empty()) height = format_.size * kLineFactor;
  } else {
    std::size_t start = 0, lines = 0;
    while (true) {
      std::size_t end = text_.find('\n', start);
      // Each "\n" starts a line, so "ab\n" counts two lines, the second one empty.
      std::string line = text_.substr(start, end == std::string::npos ? end : end - start);
      width = std::max(width, advance(line, format_.size, format_.bold));
      ++lines;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    height = lines * format_.size * kLineFactor;
  }
  double newWidth = width + 2 * kGutter;
  // With width 100 and a new width of 60, "center" moves x right by 20 and "right" by 40; any
  // other mode keeps x.
  if (autoSize_ == "center") format_.x += (format_.width - newWidth) / 2;
  if (autoSize_ == "right") format_.x += format_.width - newWidth;
  format_.width = newWidth;
  format_.height = height + 2 * kGutter;
}

void TextField::listenToPointer() {
  // Guarded so the two listeners are added once per field, whichever of setHtmlText or
  // setSelectable comes first.
  if (listening_) return;
  listening_ = true;
  addEventListener(MouseEvent::MOUSE_DOWN, listener(&html_, [this](Event&) {
                     // selectable_ is read at press time, so turning it off later stops the focus
                     // change.
                     if (selectable_ && stage()) stage()->setFocus(self());
                   }));
  addEventListener(MouseEvent::CLICK, listener(&runs_, [this](Event&) { onClick(); }));
}

void TextField::onClick() {
  double px = mouseX(), py = mouseY();
  for (const TextRun& r : runs_) {
    if (r.href.empty()) continue;
    // Run positions are relative to the box, so the box origin is added before testing against the
    // mouse coordinates.
    double left = format_.x + r.x, top = format_.y + r.y;
    if (px < left || px >= left + r.width || py < top || py >= top + r.height) continue;
    const std::string scheme = "event:";
    // The first run hit decides: a link without the "event:" scheme does nothing, and no later run
    // is tried.
    if (r.href.compare(0, scheme.size(), scheme) != 0) return;
    TextEvent e(TextEvent::LINK, r.href.substr(scheme.size()));
    dispatchEvent(e);
    return;
  }
}

}  // namespace rt
