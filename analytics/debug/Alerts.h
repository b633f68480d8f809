#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "analytics/debug/Label.h"

namespace wa::debug {

class Alert;
class DebugConfiguration;

// One clickable action of an alert: its label, the word its link carries, and what it does
// (a function, or the name of a method of its alert).
class AlertAction {
 public:
  using Callback = std::variant<std::monostate, std::function<void()>, std::string>;

  AlertAction(std::string name, std::string activator, Callback callback);

  void execute();

  std::string name;
  std::string activator;
  Alert* container = nullptr;

 private:
  Callback _callback;
};

// A message with actions; it closes itself after any of them.
class Alert : public Label {
 public:
  Alert(const std::string& text, std::vector<AlertAction> actions,
        const std::string& tag = "uiAlert", std::uint32_t color = 0,
        const Align* alignement = &Align::center, bool stickToEdge = false,
        bool actionOnNextLine = true);

  const AlertAction* getAction(const std::string& activator) const;
  bool isValidAction(const std::string& activator) const { return getAction(activator); }
  // n + 1 blocks of ten blanks; empty below 0.
  static std::string spaces(int n);
  void close();
  // Runs the alert's method of that name ("close"); other names do nothing.
  void invoke(const std::string& method);

  void layout() override;
  void onLink(rt::TextEvent& event) override;

  bool autoClose = true;
  bool actionOnNextLine;
  const std::vector<AlertAction>& actions() const { return _actions; }

 private:
  void _defineActions();

  std::vector<AlertAction> _actions;
};

// A hit request offered for sending ("OK") or dropping ("Cancel").
class GIFRequestAlert : public Alert {
 public:
  GIFRequestAlert(const std::string& text, std::vector<AlertAction> actions);
};

// Success and failure reports: a titled box in the centre in verbose mode, otherwise a line in
// the bottom-left corner.
class SuccessAlert : public Alert {
 public:
  SuccessAlert(const DebugConfiguration& debug, const std::string& text,
               std::vector<AlertAction> actions);
};

class FailureAlert : public Alert {
 public:
  FailureAlert(const DebugConfiguration& debug, const std::string& text,
               std::vector<AlertAction> actions);
};

}  // namespace wa::debug
