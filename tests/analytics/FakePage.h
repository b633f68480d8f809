/*
 * Stands in for a hosting page behind the page bridge: a map from dotted paths to values answers
 * calls the way the client's page scripts would. call first applies the two failure switches. It
 * then compares the function text with the known scripts for testing and setting a property,
 * creating the global, and caching DOM facts, and answers each from the map. Any other function is
 * logged verbatim, and one ending in .valueOf or .toString answers with the property named before
 * that suffix.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "analytics/external/HTMLDOM.h"
#include "analytics/external/JavascriptProxy.h"
#include "analytics/external/PageAdGlobals.h"
#include "analytics/external/PageBridge.h"

namespace wat {

// A hosting page modelled by properties under dotted paths. Calls are recognised by the
// identity of the client's page scripts, not by running them; each is logged by a short name.
class FakePage : public wa::external::PageBridge {
 public:
  bool isAvailable = true;
  // When set, every call throws a page security error before anything is logged.
  bool forbidScript = false;
  std::string failure;  // when set, every call fails with this reason
  std::map<std::string, rt::Value> properties;
  std::vector<std::string> calls;

  bool available() const override { return isAvailable; }

  rt::Value call(const std::string& f, const std::vector<rt::Value>& args) override {
    using wa::external::HTMLDOM;
    using wa::external::JavascriptProxy;
    using wa::external::PageAdGlobals;
    if (forbidScript) throw wa::external::PageSecurityError("script access denied");
    // A set failure throws after the security check, so it also fails every script, with nothing
    // logged.
    if (!failure.empty()) throw std::runtime_error(failure);
    if (f == JavascriptProxy::hasProperty_js) {
      calls.push_back("hasProperty(" + args.at(0).toString() + ")");
      // The answer is the stored value's truthiness, so an absent property and one holding a falsy
      // value both test as missing.
      return get(args.at(0).toString()).truthy();
    }
    if (f == JavascriptProxy::setProperty_js) {
      calls.push_back("setProperty(" + args.at(0).toString() + "," + args.at(1).toString() + ")");
      // The value is stored under the path, so later gets and cache calls see it.
      properties[args.at(0).toString()] = args.at(1);
      return {};
    }
    if (f == PageAdGlobals::waGlobal_js) {
      calls.push_back("waGlobal_js");
      // The global is created only when absent, so repeated calls keep one object.
      if (!properties.count("waGlobal")) properties["waGlobal"] = rt::Value(rt::Object::make());
      return {};
    }
    if (f == HTMLDOM::cache_properties_js) {
      calls.push_back("cache_properties_js");
      auto o = rt::Object::make();
      auto put = [&](const char* name, rt::Value v) {
        // Undefined values are skipped, so a missing page property leaves no key in the cached
        // object.
        if (!v.isUndefined()) o->set(name, v);
      };
      put("host", get("document.location.host"));
      put("language", first("navigator.language", "navigator.browserLanguage"));
      put("characterSet", first("document.characterSet", "document.charset"));
      put("colorDepth", get("window.screen.colorDepth"));
      put("location", get("document.location"));
      put("pathname", get("document.location.pathname"));
      put("protocol", get("document.location.protocol"));
      put("search", get("document.location.search"));
      put("referrer", get("document.referrer"));
      put("title", get("document.title"));
      return rt::Value(o);
    }
    calls.push_back(f);
    // For example, "document.title.toString" answers with get("document.title"). The size check
    // requires something before the suffix.
    for (const char* method : {".valueOf", ".toString"}) {
      std::string suffix = method;
      if (f.size() > suffix.size() &&
          f.compare(f.size() - suffix.size(), suffix.size(), suffix) == 0)
        return get(f.substr(0, f.size() - suffix.size()));
    }
    return {};
  }

 private:
  rt::Value get(const std::string& path) const {
    auto it = properties.find(path);
    return it == properties.end() ? rt::Value() : it->second;
  }
  rt::Value first(const std::string& a, const std::string& b) const {
    rt::Value v = get(a);
    // For example, an empty navigator.language falls back to navigator.browserLanguage.
    return v.truthy() ? v : get(b);
  }
};

}  // namespace wat
