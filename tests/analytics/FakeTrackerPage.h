#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "analytics/external/JavascriptProxy.h"
#include "analytics/external/PageBridge.h"
#include "analytics/v4/Bridge.h"

namespace wat {

// A hosting page with the analytics page script: the global `_wat` (when `hasScript`), page
// objects under dotted paths, and the container object of page trackers. The bridge's page
// functions are recognised by identity; every call is logged, a page tracker's functions as
// "tracker[KEY].F(args)".
class FakeTrackerPage : public wa::external::PageBridge {
 public:
  bool hasScript = true;
  bool hasContainer = false;
  // Page objects by dotted path; those in `trackers` have `_getAccount`.
  std::set<std::string> objects;
  std::set<std::string> trackers;
  // The container's entries: key -> where the tracker came from ("new:ACCOUNT" or the path).
  std::map<std::string, std::string> container;
  // Answers of page tracker functions by function name.
  std::map<std::string, rt::Value> answers;
  std::vector<std::string> calls;

  bool available() const override { return true; }

  rt::Value call(const std::string& f, const std::vector<rt::Value>& args) override {
    using wa::external::JavascriptProxy;
    using wa::v4::Bridge;
    if (f == Bridge::_checkWAJS_js) {
      calls.push_back("checkWAJS");
      return hasScript;
    }
    if (f == Bridge::_injectTrackingObject_js) {
      calls.push_back("inject");
      hasContainer = true;
      return {};
    }
    if (f == Bridge::_createTrackingObject_js) {
      calls.push_back("create(" + args.at(0).toString() + ")");
      container[args.at(0).toString()] = "new:" + args.at(0).toString();
      return {};
    }
    if (f == Bridge::_checkValidTrackingObject_js) {
      calls.push_back("checkValid(" + args.at(0).toString() + ")");
      return container.count(args.at(0).toString()) > 0;
    }
    if (f == Bridge::_linkTrackingObject_js) {
      std::string target = args.at(1).toString();
      calls.push_back("link(" + args.at(0).toString() + "," + target + ")");
      container[target] = target;
      return {};
    }
    if (f == JavascriptProxy::hasProperty_js) {
      std::string path = args.at(0).toString();
      calls.push_back("hasProperty(" + path + ")");
      const std::string suffix = "._getAccount";
      if (path.size() > suffix.size() &&
          path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        return trackers.count(path.substr(0, path.size() - suffix.size())) > 0;
      return objects.count(path) > 0 || trackers.count(path) > 0;
    }
    std::string entry = "tracker";
    const std::string head = "window._WATracker[\"";
    if (f.compare(0, head.size(), head) == 0) {
      std::size_t close = f.rfind("\"].");
      entry += "[" + f.substr(head.size(), close - head.size()) + "]." + f.substr(close + 3);
    } else {
      entry = f;
    }
    std::string list;
    for (std::size_t i = 0; i < args.size(); ++i) list += (i ? "," : "") + args[i].toString();
    calls.push_back(entry + "(" + list + ")");
    auto dot = f.rfind('.');
    auto it = answers.find(f.substr(dot + 1));
    return it == answers.end() ? rt::Value() : it->second;
  }
};

}  // namespace wat
