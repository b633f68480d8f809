#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/es/Value.h"

namespace wa::external {

// Raised by a bridge whose page forbids script access.
struct PageSecurityError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The way to the script of a hosting web page. The game runs in no page, so its bridge is
// never available; tests model a page behind this interface.
class PageBridge {
 public:
  virtual ~PageBridge() = default;
  virtual bool available() const = 0;
  // Calls a page function, given by name or as the text of a function expression, with the
  // arguments; returns the page's answer (undefined for none). Throws PageSecurityError when the
  // page forbids script access, another std::exception when the call fails.
  virtual rt::Value call(const std::string& function, const std::vector<rt::Value>& args) = 0;
};

// The bridge of a program that runs outside any web page.
class NoPageBridge : public PageBridge {
 public:
  bool available() const override { return false; }
  rt::Value call(const std::string&, const std::vector<rt::Value>&) override { return {}; }
};

}  // namespace wa::external
