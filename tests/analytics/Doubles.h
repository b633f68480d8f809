#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/debug/DebugConfiguration.h"
#include "analytics/debug/ILayout.h"

namespace wat {

// A visual layer that records every call as "operation:message".
class RecordingLayout : public wa::debug::ILayout {
 public:
  std::vector<std::string> calls;
  // The configuration to detach from on destroy, as the real layer does.
  wa::debug::DebugConfiguration* owner = nullptr;

  void createAlert(const std::string& m) override { calls.push_back("createAlert:" + m); }
  void addToStage(std::shared_ptr<rt::DisplayObject>) override { calls.push_back("addToStage"); }
  void createGIFRequestAlert(const std::string& m, const rt::URLRequest&,
                             wa::core::GIFRequest&) override {
    calls.push_back("createGIFRequestAlert:" + m);
  }
  void createWarning(const std::string& m) override { calls.push_back("createWarning:" + m); }
  void createPanel(const std::string& name, unsigned, unsigned) override {
    calls.push_back("createPanel:" + name);
  }
  void createInfo(const std::string& m) override { calls.push_back("createInfo:" + m); }
  void createFailureAlert(const std::string& m) override {
    calls.push_back("createFailureAlert:" + m);
  }
  void addToPanel(const std::string& name, std::shared_ptr<rt::DisplayObject>) override {
    calls.push_back("addToPanel:" + name);
  }
  void init() override { calls.push_back("init"); }
  void createSuccessAlert(const std::string& m) override {
    calls.push_back("createSuccessAlert:" + m);
  }
  void createVisualDebug() override { calls.push_back("createVisualDebug"); }
  void destroy() override {
    calls.push_back("destroy");
    if (owner) owner->layout = nullptr;
  }
  void bringToFront(std::shared_ptr<rt::DisplayObject>) override {
    calls.push_back("bringToFront");
  }
  bool isAvailable() override { return true; }
};

// A debug configuration that records the info and warning messages sent to it, with their mode
// name ("-" for none), whatever the filter would do with them.
class RecordingDebug : public wa::debug::DebugConfiguration {
 public:
  std::vector<std::string> messages;

  void info(const std::string& m, const wa::debug::VisualDebugMode* mode = nullptr) override {
    messages.push_back("info[" + name(mode) + "] " + m);
    DebugConfiguration::info(m, mode);
  }
  void warning(const std::string& m, const wa::debug::VisualDebugMode* mode = nullptr) override {
    messages.push_back("warning[" + name(mode) + "] " + m);
    DebugConfiguration::warning(m, mode);
  }

 private:
  static std::string name(const wa::debug::VisualDebugMode* mode) {
    return mode ? std::string(mode->toString()) : "-";
  }
};

}  // namespace wat
