/*
 * Declares the visitor record on top of UTMCookie. Each accessor pair reads or writes one fixed
 * field index, and each write goes through setNumber, which re-stamps the record and writes it
 * through any proxy.
 */
#pragma once

#include <string>
#include <utility>

#include "analytics/data/UTMCookie.h"
#include "analytics/utils/Timespan.h"

namespace wa::data {

// The visitor record: identifier, visit times and visit count. Lives two years.
class UTMA : public UTMCookie {
 public:
  explicit UTMA(double domainHash = NaN, double sessionId = NaN, double firstTime = NaN,
                double lastTime = NaN, double currentTime = NaN, double sessionCount = NaN);

  // Indexes 0 to 5 must follow the field order given to the base constructor, which is also the
  // dotted wire order.
  double domainHash() const { return number(0); }
  void domainHash(double value) { setNumber(0, value); }
  double sessionId() const { return number(1); }
  void sessionId(double value) { setNumber(1, value); }
  double firstTime() const { return number(2); }
  void firstTime(double value) { setNumber(2, value); }
  double lastTime() const { return number(3); }
  void lastTime(double value) { setNumber(3, value); }
  double currentTime() const { return number(4); }
  void currentTime(double value) { setNumber(4, value); }
  double sessionCount() const { return number(5); }
  void sessionCount(double value) { setNumber(5, value); }
};

}  // namespace wa::data
