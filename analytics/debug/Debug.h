#pragma once

#include <string>
#include <vector>

#include "analytics/debug/Label.h"
#include "runtime/events/KeyboardEvent.h"

namespace wa::debug {

// The debug console: the last lines written, scrolled by the arrow keys while it has the
// keyboard.
class Debug : public Label {
 public:
  static inline unsigned count = 0;

  explicit Debug(std::uint32_t color = 0, const Align* alignement = &Align::bottom,
                 bool stickToEdge = false);

  void write(const std::string& message, bool bold = false);
  void writeBold(const std::string& message) { write(message, true); }
  void onKey(rt::KeyboardEvent& event);
  void close() { dispose(); }

  // With a parent widget, at most 540 and at most the parent's width.
  unsigned forcedWidth() const override;
  using UISprite::forcedWidth;
  void dispose() override;

  unsigned maxLines = 16;
  const std::vector<std::string>& lines() const { return _lines; }
  std::vector<std::string> _getLinesToDisplay(int direction = 0);

 private:
  std::string shown(int direction);

  unsigned _preferredForcedWidth = 540;
  int _linediff = 0;
  std::vector<std::string> _lines;
};

}  // namespace wa::debug
