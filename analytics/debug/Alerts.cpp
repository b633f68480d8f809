/*
 * Debug overlay messages built on Label. During layout, an alert renders its actions as event
 * links after its text. On a click it runs the matching action, then closes itself if autoClose is
 * set. An action either calls its function or has its alert invoke a method by name. Success and
 * failure alerts take their title, colour and placement from the verbose setting.
 */
#include "analytics/debug/Alerts.h"

#include <utility>

#include "analytics/debug/DebugConfiguration.h"

namespace wa::debug {

AlertAction::AlertAction(std::string name, std::string activator, Callback callback)
    : name(std::move(name)), activator(std::move(activator)), _callback(std::move(callback)) {}

void AlertAction::execute() {
  // An empty function or a monostate callback does nothing. A method name needs a container, which
  // the Alert constructor sets.
  if (auto* fn = std::get_if<std::function<void()>>(&_callback)) {
    if (*fn) (*fn)();
  } else if (auto* method = std::get_if<std::string>(&_callback)) {
    if (container) container->invoke(*method);
  }
}

// Color 0 falls back to the style's alert colour.
Alert::Alert(const std::string& text, std::vector<AlertAction> actions, const std::string& tag,
             std::uint32_t color, const Align* alignement, bool stickToEdge, bool actionOnNextLine)
    : Label(text, tag, color == 0 ? Style().alertColor : color, alignement, stickToEdge),
      actionOnNextLine(actionOnNextLine),
      _actions(std::move(actions)) {
  selectable = true;
  setMouseEnabled(true);
  setMouseChildren(true);
  for (AlertAction& action : _actions) action.container = this;
}

const AlertAction* Alert::getAction(const std::string& activator) const {
  for (const AlertAction& action : _actions)
    if (action.activator == activator) return &action;
  return nullptr;
}

std::string Alert::spaces(int n) {
  if (n < 0) return std::string();
  // Example: spaces(18) gives 19 blocks, 190 blanks.
  return std::string(static_cast<std::size_t>(n + 1) * 10, ' ');
}

void Alert::close() {
  auto keep = self();
  if (parent()) parent()->removeChild(this);
}

void Alert::invoke(const std::string& method) {
  if (method == "close") close();
}

void Alert::layout() {
  Label::layout();
  _defineActions();
}

void Alert::_defineActions() {
  // Each action becomes a link to "event:" plus its activator, labelled with its name, and the
  // links are joined by " | ". The line opens with a line break and a blank, or with " | " when
  // inline.
  std::string line = actionOnNextLine ? "\n " : " | ";
  for (std::size_t i = 0; i < _actions.size(); ++i) {
    if (i > 0) line += " | ";
    line += "<a href=\"event:" + _actions[i].activator + "\">" + _actions[i].name + "</a>";
  }
  appendText(line, "uiAlertAction");
}

void Alert::onLink(rt::TextEvent& event) {
  auto keep = self();
  if (const AlertAction* action = getAction(event.text)) {
    AlertAction copy = *action;  // the action may close the alert
    copy.execute();
  }
  // Runs whether or not an action matched, so any link click closes an auto-closing alert.
  if (autoClose) close();
}

GIFRequestAlert::GIFRequestAlert(const std::string& text, std::vector<AlertAction> actions)
    : Alert(text, std::move(actions), "uiAlert") {}

namespace {

std::string titled(const DebugConfiguration& debug, const std::string& word,
                   const std::string& text) {
  // Verbose mode adds an underlined title padded with 190 blanks and two line breaks. Otherwise
  // the text is left as is.
  if (!debug.verbose()) return text;
  return "<u><span class=\"uiAlertTitle\">" + word + Alert::spaces(18) + "</span></u>\n\n" + text;
}

}  // namespace

// Verbose mode gives a centred box, free of the edge, with actions on their own line. Otherwise
// the alert sits bottom-left, stuck to the edge, with actions inline.
SuccessAlert::SuccessAlert(const DebugConfiguration& debug, const std::string& text,
                           std::vector<AlertAction> actions)
    : Alert(titled(debug, "Success", text), std::move(actions), "uiSuccess", Style().successColor,
            debug.verbose() ? &Align::center : &Align::bottomLeft, !debug.verbose(),
            debug.verbose()) {}

FailureAlert::FailureAlert(const DebugConfiguration& debug, const std::string& text,
                           std::vector<AlertAction> actions)
    : Alert(titled(debug, "Failure", text), std::move(actions), "uiFailure", Style().failureColor,
            debug.verbose() ? &Align::center : &Align::bottomLeft, !debug.verbose(),
            debug.verbose()) {}

}  // namespace wa::debug
