#pragma once

#include <memory>
#include <string>

#include "analytics/debug/ILayout.h"
#include "analytics/debug/VisualDebugMode.h"

namespace wa::debug {

// The debug settings of one tracker and the single channel through which every class of the
// client reports. A message goes to the visual layer when one is attached and to the runtime's
// debug log when traceOutput is on; with neither, it has no effect.
class DebugConfiguration {
 public:
  DebugConfiguration() = default;
  virtual ~DebugConfiguration() = default;

  int showHideKey = 32;  // space bar
  int destroyKey = 8;    // backspace
  bool GIFRequests = false;
  bool showInfos = true;
  double infoTimeout = 1000;
  bool minimizedOnStart = false;
  bool traceOutput = false;
  std::shared_ptr<ILayout> layout;
  double warningTimeout = 1500;
  bool javascript = false;
  bool showWarnings = true;

  bool verbose() const { return verbose_; }
  void verbose(bool value) { verbose_ = value; }

  const VisualDebugMode& mode() const { return *mode_; }
  void mode(const VisualDebugMode& value) { mode_ = &value; }
  // "geek" and "advanced" select those modes; any other text selects basic.
  void mode(std::string_view name);

  bool active() const { return active_; }
  // True initialises the visual layer, false destroys it.
  void active(bool value);
  bool visualInitialized() const { return visualInitialized_; }

  // Messages. info and warning with a mode are dropped unless the mode is below the configured
  // one.
  virtual void info(const std::string& message, const VisualDebugMode* mode = nullptr);
  virtual void warning(const std::string& message, const VisualDebugMode* mode = nullptr);
  virtual void alert(const std::string& message);
  virtual void failure(const std::string& message);
  virtual void success(const std::string& message);
  virtual void alertGifRequest(const std::string& message, const rt::URLRequest& request,
                               core::GIFRequest& gifRequest);

  // The configuration's own log writer: one runtime log line per non-empty line of text, with
  // the runtime's getTimer() as prefix in geek mode.
  void trace(const std::string& text);

 private:
  void initializeVisual();
  void destroyVisual();
  // True when a message of this mode is to be dropped.
  bool filter(const VisualDebugMode* mode) const;

  const VisualDebugMode* mode_ = &VisualDebugMode::basic;
  bool verbose_ = false;
  bool active_ = false;
  bool visualInitialized_ = false;
};

}  // namespace wa::debug
