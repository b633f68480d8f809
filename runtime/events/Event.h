/*
 * Carries an event's type string and bubbling flag through dispatch. EventDispatcher, as a friend,
 * writes the target and current-target pointers while delivering. Handlers read those pointers and
 * may call stopPropagation to end a bubbling path.
 */
#pragma once

#include <string>

namespace rt {

class EventDispatcher;

// The base event. Types are plain strings as in the original ("enterFrame", "click", ...).
class Event {
 public:
  static inline const std::string ENTER_FRAME = "enterFrame";
  static inline const std::string COMPLETE = "complete";
  static inline const std::string ACTIVATE = "activate";
  static inline const std::string DEACTIVATE = "deactivate";
  static inline const std::string ADDED_TO_STAGE = "addedToStage";
  static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
  static inline const std::string RESIZE = "resize";

  explicit Event(std::string type, bool bubbles = false)
      : type_(std::move(type)), bubbles_(bubbles) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  // Only sets the flag: dispatchEvent checks it before each object of a bubbling path, so the
  // listeners left on the current object still run.
  void stopPropagation() { stopped_ = true; }
  bool propagationStopped() const { return stopped_; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  bool stopped_ = false;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace rt
