/*
 * Wraps the page bridge: isAvailable decides whether any page call happens, call logs and forwards
 * through guarded, which turns bridge failures into warnings and an undefined answer, and the
 * property helpers build on call with small page scripts that walk dotted paths from window.
 */
#include "analytics/external/JavascriptProxy.h"

#include <utility>

namespace wa::external {

// Splits the path on dots and walks from window to the last part's owner, e.g. "waGlobal.sid"
// assigns window.waGlobal.sid.
const char* const JavascriptProxy::setProperty_js =
    "function(path,value){var p=path.indexOf('.')>0?path.split('.'):[path];"
    "var name=p.pop();var o=window;for(var i=0;i<p.length;i++){o=o[p[i]];}o[name]=value;}";

// Stops with false when an object on the way is null or undefined; the result is the value's
// truthiness, so 0 or empty text also give false.
const char* const JavascriptProxy::hasProperty_js =
    "function(path){var p=path.indexOf('.')>0?path.split('.'):[path];var o=window;"
    "for(var i=0;i<p.length;i++){if(o==null){return false;}o=o[p[i]];}return o?true:false;}";

// Copies the value at the target path onto the property at path.
const char* const JavascriptProxy::setPropertyRef_js =
    "function(path,target){var p=path.indexOf('.')>0?path.split('.'):[path];"
    "var t=target.indexOf('.')>0?target.split('.'):[target];var prop=p.pop();var name=t.pop();"
    "alert('paths:'+p.length+', prop:'+prop);alert('targets:'+t.length+', name:'+name);"
    "var o=window;for(var i=0;i<p.length;i++){o=o[p[i]];}var r=window;"
    "for(var j=0;j<t.length;j++){r=r[t[j]];}o[prop]=r[name];}";

JavascriptProxy::JavascriptProxy(std::shared_ptr<debug::DebugConfiguration> debug,
                                 std::shared_ptr<PageBridge> bridge,
                                 std::shared_ptr<const utils::RuntimeFacts> facts)
    : debug_(std::move(debug)), bridge_(std::move(bridge)), facts_(std::move(facts)) {}

bool JavascriptProxy::javascript() const {
  return debug_ && debug_->javascript;
}

bool JavascriptProxy::isAvailable() {
  bool available = bridge_->available();
  // A player type of "External" counts as no page even when the bridge is there.
  if (available && facts_->playerType == "External") available = false;
  // The warning shows once per instance.
  if (!available && javascript() && notAvailableWarning_) {
    debug_->warning("ExternalInterface is not available.");
    notAvailableWarning_ = false;
  }
  return available;
}

rt::Value JavascriptProxy::guarded(const std::string& function,
                                   const std::vector<rt::Value>& args) {
  try {
    return bridge_->call(function, args);
  } catch (const PageSecurityError&) {
    if (javascript()) {
      debug_->warning(
          "ExternalInterface is not allowed.\nEnsure that allowScriptAccess is set to "
          "\"always\" in the Flash embed HTML.");
    }
  } catch (const std::exception& error) {
    if (javascript()) {
      debug_->warning(std::string("ExternalInterface failed to make the call\nreason: ") +
                      error.what());
    }
  }
  return rt::Value();
}

rt::Value JavascriptProxy::call(const std::string& function, const std::vector<rt::Value>& args) {
  if (!isAvailable()) return rt::Value();
  // Verbose mode logs the call with its arguments joined by commas.
  if (javascript() && debug_->verbose()) {
    std::string list;
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (i > 0) list += ",";
      list += args[i].toString();
    }
    debug_->info("Flash->JS: " + function + "( " + list + " )");
  }
  return guarded(function, args);
}

void JavascriptProxy::executeBlock(const std::string& script) {
  // No log here, unlike call.
  if (isAvailable()) guarded(script, {});
}

rt::Value JavascriptProxy::getProperty(const std::string& path) {
  // Calls the property's valueOf as a page function, e.g. document.title.valueOf.
  return call(path + ".valueOf");
}

std::string JavascriptProxy::getPropertyString(const std::string& path) {
  rt::Value text = call(path + ".toString");
  if (text.isUndefined() || text.isNull()) return std::string();
  return text.toString();
}

bool JavascriptProxy::hasProperty(const std::string& path) {
  return call(hasProperty_js, {rt::Value(path)}).truthy();
}

void JavascriptProxy::setProperty(const std::string& path, const rt::Value& value) {
  call(setProperty_js, {rt::Value(path), value});
}

void JavascriptProxy::setPropertyByReference(const std::string& path, const std::string& target) {
  call(setPropertyRef_js, {rt::Value(path), rt::Value(target)});
}

}  // namespace wa::external
