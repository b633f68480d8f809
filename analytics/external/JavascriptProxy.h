#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/debug/DebugConfiguration.h"
#include "analytics/external/PageBridge.h"
#include "analytics/utils/RuntimeFacts.h"

namespace wa::external {

// Reads and drives the hosting page's script through the bridge. With no page every read is
// none and every write does nothing; bridge failures become warnings, never errors.
class JavascriptProxy {
 public:
  // Page scripts (function expressions the page calls with the given arguments).
  static const char* const setProperty_js;
  static const char* const hasProperty_js;
  static const char* const setPropertyRef_js;

  JavascriptProxy(
      std::shared_ptr<debug::DebugConfiguration> debug,
      std::shared_ptr<PageBridge> bridge = std::make_shared<NoPageBridge>(),
      std::shared_ptr<const utils::RuntimeFacts> facts = std::make_shared<utils::RuntimeFacts>());
  virtual ~JavascriptProxy() = default;

  // The bridge is there and the player is not "External". Warns once when it is not and the
  // debug configuration's `javascript` switch is on.
  bool isAvailable();
  // The page's answer, undefined for none.
  rt::Value call(const std::string& function, const std::vector<rt::Value>& args = {});
  void executeBlock(const std::string& script);

  rt::Value getProperty(const std::string& path);
  std::string getPropertyString(const std::string& path);
  bool hasProperty(const std::string& path);
  void setProperty(const std::string& path, const rt::Value& value);
  void setPropertyByReference(const std::string& path, const std::string& target);

 protected:
  std::shared_ptr<debug::DebugConfiguration> debug_;

 private:
  bool javascript() const;
  // Runs a bridge call, turning its failures into warnings and an undefined answer.
  rt::Value guarded(const std::string& function, const std::vector<rt::Value>& args);

  bool notAvailableWarning_ = true;
  std::shared_ptr<PageBridge> bridge_;
  std::shared_ptr<const utils::RuntimeFacts> facts_;
};

}  // namespace wa::external
