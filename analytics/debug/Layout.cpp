/*
 * Builds and runs the on-stage debug view of one configuration. init creates the main panel and
 * the console and listens for keys on the stage. The create* calls then place notices and alerts
 * in that panel and echo them to the console. Infos, warnings and hit-request alerts show one per
 * kind, and the rest wait in deques. onRemoval ties the removal of the shown one to a _clear*
 * method that pulls the next. Callbacks hold the layout only weakly, and the layout must be owned
 * by a shared_ptr for weak_from_this and shared_from_this to work.
 */
#include "analytics/debug/Layout.h"

#include <utility>
#include <vector>

#include "analytics/API.h"
#include "analytics/core/GIFRequest.h"
#include "analytics/debug/DebugConfiguration.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"

namespace wa::debug {

namespace {

// addToPanel finds the main panel on the stage by this name.
const std::string kMainPanel = "analytics";

// Code points of a UTF-8 text, each as its bytes.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (unsigned char c : text) {
    // Continuation bytes (10xxxxxx) join the previous entry, so "é" (0xC3 0xA9) stays one entry
    // and line limits count code points, not bytes.
    if ((c & 0xC0) == 0x80 && !out.empty()) {
      out.back() += static_cast<char>(c);
    } else {
      out.emplace_back(1, static_cast<char>(c));
    }
  }
  return out;
}

std::string withoutLineBreaks(std::string text) {
  std::erase(text, '\n');
  return text;
}

}  // namespace

Layout::Layout(const std::shared_ptr<DebugConfiguration>& debug,
               const std::shared_ptr<rt::DisplayObject>& display)
    : _display(display), _debug(debug) {}

Layout::~Layout() {
  // Removes the stage key listener that init registered, if that stage still exists.
  if (auto stage = keyStage_.lock())
    stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, rt::listener(this, nullptr));
}

rt::Stage* Layout::stage() const {
  auto display = _display.lock();
  // Null when the display object is gone or not on a stage; every stage-dependent call then does
  // nothing.
  return display ? display->stage() : nullptr;
}

bool Layout::isAvailable() {
  return stage() != nullptr;
}

void Layout::init() {
  rt::Stage* s = stage();
  if (!s) {
    rt::warnLog("analytics debug panel: the display object is not on a stage");
    return;
  }
  // The panel is 20 units smaller than the stage each way, so an 800 by 600 stage gives 780 by
  // 580.
  auto panel = std::make_shared<Panel>(kMainPanel, static_cast<unsigned>(s->stageWidth() - 20),
                                       static_cast<unsigned>(s->stageHeight() - 20), 0, 0, 0.3,
                                       nullptr, false);
  panel->alignement(Align::top);
  panel->stickToEdge(false);
  panel->title("Web Analytics v" + API::version().toString());
  _mainPanel = panel;
  addToStage(panel);
  bringToFront(panel);
  if (auto debug = _debug.lock(); debug && debug->minimizedOnStart) panel->onToggle();
  createVisualDebug();
  std::weak_ptr<Layout> weak = weak_from_this();
  // The listener captures the layout weakly, so a key press after the layout is gone does nothing.
  s->addEventListener(rt::KeyboardEvent::KEY_DOWN, rt::listener(this, [weak](rt::Event& e) {
                        if (auto self = weak.lock())
                          self->onKey(static_cast<rt::KeyboardEvent&>(e));
                      }));
  // Kept weakly so the destructor can unregister the listener without keeping the stage alive.
  keyStage_ = std::static_pointer_cast<rt::Stage>(s->self());
}

void Layout::destroy() {
  // Clearing debug->layout can drop the last owner of this layout; keep holds it until the call
  // returns.
  auto keep = shared_from_this();
  if (_mainPanel) _mainPanel->close();
  if (auto debug = _debug.lock()) debug->layout = nullptr;
}

void Layout::addToStage(std::shared_ptr<rt::DisplayObject> visual) {
  if (rt::Stage* s = stage()) s->addChild(std::move(visual));
}

void Layout::bringToFront(std::shared_ptr<rt::DisplayObject> visual) {
  if (rt::Stage* s = stage(); s && visual && visual->parent() == s)
    s->setChildIndex(visual, s->numChildren() - 1);
}

void Layout::addToPanel(const std::string& name, std::shared_ptr<rt::DisplayObject> visual) {
  rt::Stage* s = stage();
  auto panel = s ? std::dynamic_pointer_cast<Panel>(s->getChildByName(name)) : nullptr;
  // With no stage or no Panel of that name, the visual is dropped and the miss is traced.
  if (!panel) {
    rt::trace("panel \"" + name + "\" not found");
    return;
  }
  panel->addData(std::move(visual));
}

void Layout::createPanel(const std::string& name, unsigned width, unsigned height) {
  auto panel = std::make_shared<Panel>(name, width, height, 0, 0, 1, &Align::center);
  addToStage(panel);
}

void Layout::createVisualDebug() {
  // Runs once; later calls keep the existing console.
  if (visualDebug) return;
  visualDebug = std::make_shared<Debug>(0, nullptr, false);
  visualDebug->alignement(Align::bottom);
  visualDebug->stickToEdge = true;
  addToPanel(kMainPanel, visualDebug);
  _hasDebug = true;
}

void Layout::onRemoval(rt::DisplayObject& visual, void (Layout::*method)()) {
  std::weak_ptr<Layout> weak = weak_from_this();
  visual.addEventListener(rt::Event::REMOVED_FROM_STAGE,
                          rt::listener(this, [weak, method, &visual](rt::Event& e) {
                            // Only the visual's own removal counts, not an event whose target is
                            // another object.
                            if (e.target() != &visual) return;
                            if (auto self = weak.lock()) ((*self).*method)();
                          }));
}

void Layout::createInfo(const std::string& message) {
  // Queued while an info is showing or there is no stage; _clearInfo takes the next one when the
  // shown info leaves the stage.
  if (_hasInfo || !isAvailable()) {
    _infoQueue.push_back(message);
    return;
  }
  showInfo(message);
}

void Layout::showInfo(const std::string& message) {
  std::string wrapped = _filterMaxChars(message);
  _hasInfo = true;
  auto debug = _debug.lock();
  // Without a configuration the timeout is 0, and such a notice stays until its hide link is
  // clicked.
  auto info = std::make_shared<Info>(wrapped, debug ? static_cast<int>(debug->infoTimeout) : 0);
  addToPanel(kMainPanel, info);
  onRemoval(*info, &Layout::_clearInfo);
  // The console gets infos plainly and warnings in bold.
  if (visualDebug) visualDebug->write(wrapped);
}

void Layout::createWarning(const std::string& message) {
  if (_hasWarning || !isAvailable()) {
    _warningQueue.push_back(message);
    return;
  }
  showWarning(message);
}

void Layout::showWarning(const std::string& message) {
  std::string wrapped = _filterMaxChars(message);
  _hasWarning = true;
  auto debug = _debug.lock();
  auto warning =
      std::make_shared<Warning>(wrapped, debug ? static_cast<int>(debug->warningTimeout) : 0);
  addToPanel(kMainPanel, warning);
  onRemoval(*warning, &Layout::_clearWarning);
  if (visualDebug) visualDebug->writeBold(wrapped);
}

void Layout::_clearInfo() {
  _hasInfo = false;
  if (_infoQueue.empty()) return;
  std::string next = std::move(_infoQueue.front());
  _infoQueue.pop_front();
  // Going through createInfo checks the stage again, so without one the message goes back to the
  // end of the queue.
  createInfo(next);
}

void Layout::_clearWarning() {
  _hasWarning = false;
  if (_warningQueue.empty()) return;
  std::string next = std::move(_warningQueue.front());
  _warningQueue.pop_front();
  createWarning(next);
}

void Layout::createAlert(const std::string& message) {
  std::string wrapped = _filterMaxChars(message);
  // Alerts are not queued; each one is added at once with a single Close action.
  auto alert = std::make_shared<Alert>(
      wrapped, std::vector<AlertAction>{AlertAction("Close", "close", std::string("close"))},
      "uiAlert", 0, &Align::center, false, true);
  addToPanel(kMainPanel, alert);
  if (visualDebug) visualDebug->writeBold(wrapped);
}

template <class A>
static void createReport(Layout& layout, const std::shared_ptr<DebugConfiguration>& debug,
                         const std::string& message) {
  bool verbose = debug && debug->verbose();
  // Verbose mode wraps the message at 85 and labels the button Close; otherwise the text is kept
  // as it is and the button reads X.
  std::string text = verbose ? layout._filterMaxChars(message) : message;
  AlertAction close(verbose ? "Close" : "X", "close", std::string("close"));
  // Used when the configuration is gone, so the alert gets default settings.
  DebugConfiguration fallback;
  auto alert =
      std::make_shared<A>(debug ? *debug : fallback, text, std::vector<AlertAction>{close});
  layout.addToPanel(kMainPanel, alert);
  if (layout.visualDebug) {
    std::string line = alert->text();
    // In verbose mode the console line is flattened and cut at 66, so a 100-character text gives
    // lines of 66 and 34.
    if (verbose) line = layout._filterMaxChars(withoutLineBreaks(line), 66);
    layout.visualDebug->writeBold(line);
  }
}

void Layout::createSuccessAlert(const std::string& message) {
  createReport<SuccessAlert>(*this, _debug.lock(), message);
}

void Layout::createFailureAlert(const std::string& message) {
  createReport<FailureAlert>(*this, _debug.lock(), message);
}

void Layout::createGIFRequestAlert(const std::string& message, const rt::URLRequest& request,
                                   core::GIFRequest& ref) {
  if (_hasGRAlert) {
    // The queue keeps a copy of the request but only a pointer to the GIFRequest, which has to
    // outlive the queued entry and its alert.
    _GRAlertQueue.push_back({message, request, &ref});
    return;
  }
  _hasGRAlert = true;
  std::string wrapped = _filterMaxChars(message);
  core::GIFRequest* sender = &ref;
  // OK sends the stored copy of the request through the GIFRequest; Cancel only closes the alert.
  std::vector<AlertAction> actions{AlertAction("OK", "ok", std::function<void()>([sender, request] {
                                                 sender->sendRequest(request);
                                               })),
                                   AlertAction("Cancel", "cancel", std::string("close"))};
  auto alert = std::make_shared<GIFRequestAlert>(wrapped, std::move(actions));
  addToPanel(kMainPanel, alert);
  onRemoval(*alert, &Layout::_clearGRAlert);
  if (visualDebug) {
    auto debug = _debug.lock();
    std::string line = wrapped;
    if (debug && debug->verbose()) line = _filterMaxChars(withoutLineBreaks(line), 66);
    visualDebug->write(line);
  }
}

void Layout::_clearGRAlert() {
  _hasGRAlert = false;
  if (_GRAlertQueue.empty()) return;
  GRAlert next = std::move(_GRAlertQueue.front());
  _GRAlertQueue.pop_front();
  createGIFRequestAlert(next.message, next.request, *next.ref);
}

std::string Layout::_filterMaxChars(const std::string& message, int width) const {
  // A width of 0 uses _maxCharPerLine, which is 85.
  std::size_t limit = static_cast<std::size_t>(width == 0 ? _maxCharPerLine : width);
  std::string out;
  std::size_t start = 0;
  bool firstLine = true;
  auto emit = [&](const std::string& line) {
    if (!firstLine) out += '\n';
    out += line;
    firstLine = false;
  };
  while (true) {
    std::size_t end = message.find('\n', start);
    std::vector<std::string> chars =
        characters(message.substr(start, end == std::string::npos ? end : end - start));
    std::size_t at = 0;
    // With a limit of 85, a line of 200 code points becomes 85, 85 and 30. A line of exactly 170
    // becomes 85 and 85, with no empty tail.
    while (chars.size() - at > limit && limit > 0) {
      std::string piece;
      for (std::size_t i = at; i < at + limit; ++i) piece += chars[i];
      emit(piece);
      at += limit;
    }
    std::string rest;
    for (std::size_t i = at; i < chars.size(); ++i) rest += chars[i];
    emit(rest);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

void Layout::onKey(rt::KeyboardEvent& event) {
  auto debug = _debug.lock();
  if (!debug) return;
  // The show-and-hide key toggles only the main panel's visibility.
  if (event.keyCode == debug->showHideKey) {
    if (_mainPanel) _mainPanel->setVisible(!_mainPanel->visible());
  } else if (event.keyCode == debug->destroyKey) {
    destroy();
  }
}

}  // namespace wa::debug
