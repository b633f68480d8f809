/*
 * Gives access to the string members sid, vid, hid and dh of the page's waGlobal object, creating
 * that object in the page once before first use; with no page, reads are none and writes are
 * skipped.
 */
#include "analytics/external/PageAdGlobals.h"

namespace wa::external {

// Creates an empty window.waGlobal only when it is missing, so existing members survive.
const char* const PageAdGlobals::waGlobal_js =
    "function(){if(!window.waGlobal){window.waGlobal={};}}";

void PageAdGlobals::verify() {
  if (waGlobalVerified_) return;
  executeBlock(waGlobal_js);
  waGlobalVerified_ = true;
}

rt::Value PageAdGlobals::waGlobal() {
  if (!isAvailable()) return rt::Value();
  verify();
  rt::Value global = getProperty("waGlobal");
  return global.isObject() ? global : rt::Value();
}

std::optional<std::string> PageAdGlobals::member(const char* path) {
  if (!isAvailable()) return std::nullopt;
  verify();
  // Reads through valueOf; undefined or null become none.
  rt::Value value = getProperty(path);
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  return value.toString();
}

void PageAdGlobals::member(const char* path, const std::string& value) {
  if (!isAvailable()) return;
  verify();
  // Writes go through the dotted-path setter, e.g. waGlobal.sid.
  setProperty(path, rt::Value(value));
}

std::optional<std::string> PageAdGlobals::sid() {
  return member("waGlobal.sid");
}
void PageAdGlobals::sid(const std::string& value) {
  member("waGlobal.sid", value);
}
std::optional<std::string> PageAdGlobals::vid() {
  return member("waGlobal.vid");
}
void PageAdGlobals::vid(const std::string& value) {
  member("waGlobal.vid", value);
}
std::optional<std::string> PageAdGlobals::hid() {
  return member("waGlobal.hid");
}
void PageAdGlobals::hid(const std::string& value) {
  member("waGlobal.hid", value);
}
std::optional<std::string> PageAdGlobals::dh() {
  return member("waGlobal.dh");
}

}  // namespace wa::external
