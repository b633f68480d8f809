#pragma once

#include <memory>
#include <string>

#include "analytics/debug/Label.h"
#include "runtime/timer/Timer.h"

namespace wa::debug {

// Short-lived notices: they remove themselves after their timeout (0: never) or when their
// "hide" link is clicked.
class Notice : public Label {
 public:
  void onComplete(rt::Event& event) { close(); }
  void onLink(rt::TextEvent& event) override;
  void close();

 protected:
  Notice(const std::string& text, double timeout, const std::string& tag, std::uint32_t color,
         bool stickToEdge);

  std::shared_ptr<rt::Timer> _timer;
};

// Information, along the top edge.
class Info : public Notice {
 public:
  Info(const std::string& text, double timeout);
};

// A warning, 32 units below the top.
class Warning : public Notice {
 public:
  Warning(const std::string& text, double timeout);
};

}  // namespace wa::debug
