/*
 * Routes each debug message to the attached visual layer and, when traceOutput is on, to the
 * runtime log; info and warning are first filtered when a mode is given. The mode setters store
 * one of the shared VisualDebugMode instances, which filter compares by value and trace by
 * address. active(true) asks the layer to init and records that it did; active(false) asks it to
 * destroy, which also clears layout.
 */
#include "analytics/debug/DebugConfiguration.h"

#include <utility>
#include <vector>

#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "runtime/time/Clock.h"

namespace wa::debug {

void DebugConfiguration::mode(std::string_view name) {
  if (name == "geek") {
    mode_ = &VisualDebugMode::geek;
  } else if (name == "advanced") {
    mode_ = &VisualDebugMode::advanced;
  } else {
    mode_ = &VisualDebugMode::basic;
  }
}

void DebugConfiguration::active(bool value) {
  active_ = value;
  if (value) {
    initializeVisual();
  } else {
    destroyVisual();
  }
}

void DebugConfiguration::initializeVisual() {
  // Without a layout nothing is initialised and visualInitialized stays false.
  if (auto layer = layout) {
    layer->init();
    visualInitialized_ = true;
  }
}

void DebugConfiguration::destroyVisual() {
  // The layer clears `layout` while it is destroyed: hold it until the call returns.
  if (auto layer = layout; layer && visualInitialized_) layer->destroy();
}

bool DebugConfiguration::filter(const VisualDebugMode* mode) const {
  // A message without a mode is never dropped. A message tagged with the configured mode itself is
  // dropped, since equal values pass the >= test.
  if (mode == nullptr) return false;
  return mode->valueOf() >= mode_->valueOf();
}

void DebugConfiguration::info(const std::string& message, const VisualDebugMode* mode) {
  if (filter(mode)) return;
  if (auto layer = layout; layer && showInfos) layer->createInfo(message);
  if (traceOutput) trace(message);
}

void DebugConfiguration::warning(const std::string& message, const VisualDebugMode* mode) {
  if (filter(mode)) return;
  if (auto layer = layout; layer && showWarnings) layer->createWarning(message);
  if (traceOutput) trace("## " + message + " ##");
}

// Alerts, failures and successes skip the mode filter and the showInfos and showWarnings switches.
void DebugConfiguration::alert(const std::string& message) {
  if (auto layer = layout) layer->createAlert(message);
  if (traceOutput) trace("!! " + message + " !!");
}

void DebugConfiguration::failure(const std::string& message) {
  if (auto layer = layout) layer->createFailureAlert(message);
  if (traceOutput) trace("[-] " + message + " !!");
}

void DebugConfiguration::success(const std::string& message) {
  if (auto layer = layout) layer->createSuccessAlert(message);
  if (traceOutput) trace("[+] " + message + " !!");
}

void DebugConfiguration::alertGifRequest(const std::string& message, const rt::URLRequest& request,
                                         core::GIFRequest& gifRequest) {
  if (auto layer = layout) layer->createGIFRequestAlert(message, request, gifRequest);
  if (traceOutput) trace(">> " + message + " <<");
}

void DebugConfiguration::trace(const std::string& text) {
  std::string first;
  std::string others;
  // In geek mode a timer value of 1234 gives the prefix "1234 - " and an indent of seven spaces
  // for the lines after the first.
  if (mode_ == &VisualDebugMode::geek) {
    first = rt::es::numberToString(rt::getTimer()) + " - ";
    others = std::string(first.size(), ' ');
  }
  // A single-line text is logged even when it is empty; empty pieces of a multi-line text are
  // skipped.
  if (text.find('\n') == std::string::npos) {
    rt::trace(first + text);
    return;
  }
  std::size_t start = 0;
  for (bool firstPiece = true;; firstPiece = false) {
    std::size_t end = text.find('\n', start);
    std::string piece = text.substr(start, end == std::string::npos ? end : end - start);
    if (!piece.empty()) rt::trace((firstPiece ? first : others) + piece);
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

}  // namespace wa::debug
