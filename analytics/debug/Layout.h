#pragma once

#include <deque>
#include <memory>
#include <string>

#include "analytics/debug/Alerts.h"
#include "analytics/debug/Debug.h"
#include "analytics/debug/ILayout.h"
#include "analytics/debug/Notices.h"
#include "analytics/debug/Panel.h"
#include "runtime/net/URLRequest.h"

namespace wa::debug {

class DebugConfiguration;

// The on-screen face of the debug channel: a main panel "analytics" on the stage with the
// console, notices one at a time per kind (queued), alerts, and hit-request alerts offered one
// at a time for sending by hand. The show-and-hide key toggles the panel; the destroy key ends
// visual debugging for good.
class Layout : public ILayout, public std::enable_shared_from_this<Layout> {
 public:
  // Holds neither the configuration nor the display object (the configuration holds the
  // layout).
  Layout(const std::shared_ptr<DebugConfiguration>& debug,
         const std::shared_ptr<rt::DisplayObject>& display);
  ~Layout() override;

  void init() override;
  void destroy() override;
  bool isAvailable() override;
  void addToStage(std::shared_ptr<rt::DisplayObject> visual) override;
  void bringToFront(std::shared_ptr<rt::DisplayObject> visual) override;
  void addToPanel(const std::string& name, std::shared_ptr<rt::DisplayObject> visual) override;
  void createPanel(const std::string& name, unsigned width, unsigned height) override;
  void createVisualDebug() override;
  void createInfo(const std::string& message) override;
  void createWarning(const std::string& message) override;
  void createAlert(const std::string& message) override;
  void createSuccessAlert(const std::string& message) override;
  void createFailureAlert(const std::string& message) override;
  void createGIFRequestAlert(const std::string& message, const rt::URLRequest& request,
                             core::GIFRequest& gifRequest) override;

  void onKey(rt::KeyboardEvent& event);
  // Cuts every line longer than width (0: 85) characters into lines of that width.
  std::string _filterMaxChars(const std::string& message, int width = 0) const;

  const std::shared_ptr<Panel>& mainPanel() const { return _mainPanel; }
  std::shared_ptr<Debug> visualDebug;

 private:
  struct GRAlert {
    std::string message;
    rt::URLRequest request;
    core::GIFRequest* ref;
  };
  rt::Stage* stage() const;
  void _clearInfo();
  void _clearWarning();
  void _clearGRAlert();
  // Calls a member when `visual` leaves the stage, unless this layout is gone by then.
  void onRemoval(rt::DisplayObject& visual, void (Layout::*method)());
  void showInfo(const std::string& message);
  void showWarning(const std::string& message);

  int _maxCharPerLine = 85;
  bool _hasInfo = false;
  bool _hasDebug = false;
  bool _hasWarning = false;
  bool _hasGRAlert = false;
  std::weak_ptr<rt::DisplayObject> _display;
  std::deque<std::string> _infoQueue;
  std::deque<std::string> _warningQueue;
  std::shared_ptr<Panel> _mainPanel;
  std::deque<GRAlert> _GRAlertQueue;
  std::weak_ptr<DebugConfiguration> _debug;
  std::weak_ptr<rt::Stage> keyStage_;
};

}  // namespace wa::debug
