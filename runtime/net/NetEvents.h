#pragma once

#include <string>

#include "runtime/events/Event.h"

namespace rt {

// A load that failed (refused, not found, timed out, cut short, undecodable, forbidden scheme).
class IOErrorEvent : public Event {
 public:
  static inline const std::string IO_ERROR = "ioError";
  IOErrorEvent(std::string type, std::string text, int errorID = 0)
      : Event(std::move(type)), text(std::move(text)), errorID(errorID) {}
  std::string text;
  int errorID;
};

// A load refused for security reasons. Declared for handlers written against it; nothing here
// raises it (loads are limited to http and https instead).
class SecurityErrorEvent : public Event {
 public:
  static inline const std::string SECURITY_ERROR = "securityError";
  SecurityErrorEvent(std::string type, std::string text, int errorID = 0)
      : Event(std::move(type)), text(std::move(text)), errorID(errorID) {}
  std::string text;
  int errorID;
};

// Bytes arrived so far; bytesTotal is 0 while the size is unknown.
class ProgressEvent : public Event {
 public:
  static inline const std::string PROGRESS = "progress";
  ProgressEvent(std::string type, double bytesLoaded, double bytesTotal)
      : Event(std::move(type)), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}
  double bytesLoaded;
  double bytesTotal;
};

}  // namespace rt
