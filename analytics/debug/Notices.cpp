/*
 * Gives a Label a limited life: a notice removes itself from its parent when its timer completes
 * or its "hide" link is clicked.
 */
#include "analytics/debug/Notices.h"

namespace wa::debug {

Notice::Notice(const std::string& text, double timeout, const std::string& tag, std::uint32_t color,
               bool stickToEdge)
    : Label(text, tag, color, &Align::top, stickToEdge) {
  // A timeout of 0 creates no timer, so the notice stays until its link is clicked.
  if (timeout != 0) {
    _timer = std::make_shared<rt::Timer>(timeout, 1);
    _timer->addEventListener(rt::TimerEvent::TIMER_COMPLETE, this, &Notice::onComplete);
    _timer->start();
  }
}

void Notice::onLink(rt::TextEvent& event) {
  if (event.text == "hide") close();
}

void Notice::close() {
  // keep holds the notice alive while its parent, which may be its last owner, removes it.
  auto keep = self();
  if (parent()) parent()->removeChild(this);
}

Info::Info(const std::string& text, double timeout)
    : Notice(text, timeout, "uiInfo", Style().infoColor, true) {}

Warning::Warning(const std::string& text, double timeout)
    : Notice(text, timeout, "uiWarning", Style().warningColor, false) {
  margin.top = 32;
}

}  // namespace wa::debug
