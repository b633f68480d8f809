#pragma once

#include <optional>
#include <string>

#include "analytics/external/JavascriptProxy.h"

namespace wa::external {

// The page's shared advertising globals (`waGlobal` and its members sid, vid, hid, dh). None
// without a page; the global is created in the page once, before the first use.
class PageAdGlobals : public JavascriptProxy {
 public:
  static const char* const waGlobal_js;

  using JavascriptProxy::JavascriptProxy;

  // The page object, undefined without a page.
  rt::Value waGlobal();
  std::optional<std::string> sid();
  void sid(const std::string& value);
  std::optional<std::string> vid();
  void vid(const std::string& value);
  std::optional<std::string> hid();
  void hid(const std::string& value);
  std::optional<std::string> dh();

 private:
  void verify();
  std::optional<std::string> member(const char* path);
  void member(const char* path, const std::string& value);

  bool waGlobalVerified_ = false;
};

}  // namespace wa::external
