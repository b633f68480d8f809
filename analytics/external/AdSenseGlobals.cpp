/*
 * Reads and writes string members of the page's waGlobal object, making sure the object exists in
 * the page before the first access; without a page reads give none and writes do nothing.
 */
#include "analytics/external/AdSenseGlobals.h"

namespace wa::external {

const char* const AdSenseGlobals::waGlobal_js =
    "function(){if(!window.waGlobal){window.waGlobal={};}}";

void AdSenseGlobals::verify() {
  // The creation script runs at most once per instance.
  if (waGlobalVerified_) return;
  executeBlock(waGlobal_js);
  waGlobalVerified_ = true;
}

rt::Value AdSenseGlobals::waGlobal() {
  if (!isAvailable()) return rt::Value();
  verify();
  rt::Value global = getProperty("waGlobal");
  // An answer that is not an object becomes undefined.
  return global.isObject() ? global : rt::Value();
}

std::optional<std::string> AdSenseGlobals::member(const char* path) {
  if (!isAvailable()) return std::nullopt;
  verify();
  rt::Value value = getProperty(path);
  // Undefined or null reads as none; any other value as its string form.
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  return value.toString();
}

void AdSenseGlobals::member(const char* path, const std::string& value) {
  if (!isAvailable()) return;
  verify();
  setProperty(path, rt::Value(value));
}

std::optional<std::string> AdSenseGlobals::sid() {
  return member("waGlobal.sid");
}
void AdSenseGlobals::sid(const std::string& value) {
  member("waGlobal.sid", value);
}
std::optional<std::string> AdSenseGlobals::vid() {
  return member("waGlobal.vid");
}
void AdSenseGlobals::vid(const std::string& value) {
  member("waGlobal.vid", value);
}
std::optional<std::string> AdSenseGlobals::hid() {
  return member("waGlobal.hid");
}
void AdSenseGlobals::hid(const std::string& value) {
  member("waGlobal.hid", value);
}
// dh is read only.
std::optional<std::string> AdSenseGlobals::dh() {
  return member("waGlobal.dh");
}

}  // namespace wa::external
