/*
 * Keeps every line written to the console and shows at most maxLines of them in the label. write
 * splits text into lines, and onKey moves the offset _linediff; both redraw through shown and
 * _getLinesToDisplay.
 */
#include "analytics/debug/Debug.h"

#include <algorithm>

namespace wa::debug {

Debug::Debug(std::uint32_t color, const Align* alignement, bool stickToEdge)
    : Label("", "uiLabel", color, alignement, stickToEdge) {
  // Debug has its own count, so this name replaces the "Label" name the base constructor gave.
  setName("Debug" + std::to_string(count));
  ++count;
  selectable = true;
  addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &Debug::onKey);
}

void Debug::write(const std::string& message, bool bold) {
  std::size_t start = 0;
  while (true) {
    std::size_t end = message.find('\n', start);
    std::string piece = message.substr(start, end == std::string::npos ? end : end - start);
    // Bold wraps each line on its own, so no tag spans a line break.
    _lines.push_back(bold ? "<b>" + piece + "</b>" : piece);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // If shown returns empty, Label::text keeps the text already shown.
  text(shown(0));
}

std::vector<std::string> Debug::_getLinesToDisplay(int direction) {
  long n = static_cast<long>(_lines.size());
  if (n - 1 <= static_cast<long>(maxLines)) return _lines;
  if (_linediff < 1 || direction < 0) _linediff += direction;
  long start = n - static_cast<long>(maxLines) + _linediff;
  // A start before the first line shows nothing.
  if (start < 0) return {};
  long end = std::min(n, start + static_cast<long>(maxLines));
  if (start >= end) return {};
  return std::vector<std::string>(_lines.begin() + start, _lines.begin() + end);
}

std::string Debug::shown(int direction) {
  std::string out;
  auto lines = _getLinesToDisplay(direction);
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

void Debug::onKey(rt::KeyboardEvent& event) {
  int direction = 0;
  if (event.keyCode == 40) {
    direction = 1;  // down arrow
  } else if (event.keyCode == 38) {
    direction = -1;  // up arrow
  } else {
    return;
  }
  text(shown(direction));
}

// A parent that reports 0 gives 0, which _draw reads as no forced width.
unsigned Debug::forcedWidth() const {
  if (auto* p = dynamic_cast<const UISprite*>(parent()))
    return std::min(_preferredForcedWidth, p->forcedWidth());
  return UISprite::forcedWidth();
}

void Debug::dispose() {
  removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &Debug::onKey);
  Label::dispose();
}

}  // namespace wa::debug
