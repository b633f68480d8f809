/*
 * Implements Clock's two modes. Real mode measures time since start with steady_clock, reads the
 * wall clock from system_clock and takes the zone offset from localtime_r. Virtual mode derives
 * time since start from counted ticks plus explicit steps, and the wall clock from a base plus
 * that time, with a fixed offset. Date parts and local moments both go through day counts
 * converted to and from proleptic Gregorian dates. The free functions at the end read the clock of
 * the current runtime.
 */
#include "runtime/time/Clock.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

constexpr double kDayMs = 86400000.0;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so that February and its leap day come last; January and
  // February belong to the previous such year.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Worked example for 1970-01-01: y=1969, era=4, yoe=369, doy=306, doe=135080, and
  // 4*146097+135080-719468 gives 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month;  // 1..12
  unsigned day;
};

Civil civilFromDays(std::int64_t z) {
  // Inverse of daysFromCivil: it moves the count to the same March-based eras, each 146097 days,
  // or 400 Gregorian years.
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

LocalDate invalidDate() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {nan, nan, nan, nan, nan, nan, nan, nan, nan};
}

// Parts of a moment given as milliseconds of local time since 1970.
LocalDate partsOfLocalMs(double localMs, double offsetMinutes) {
  // Uses floor so that times before 1970 fall in the previous day with inDay still in 0..kDayMs;
  // -1 ms gives day -1 at 23:59:59.999, which is 1969-12-31.
  const double days = std::floor(localMs / kDayMs);
  const double inDay = localMs - days * kDayMs;
  const Civil c = civilFromDays(static_cast<std::int64_t>(days));
  LocalDate d;
  d.fullYear = static_cast<double>(c.year);
  d.month = c.month - 1.0;
  d.date = c.day;
  // The second fmod keeps negative days in 0..6; day -1 gives fmod(3,7)=3, then (3+7) mod 7 = 3, a
  // Wednesday.
  d.day = std::fmod(std::fmod(days + 4, 7) + 7, 7);  // 1970-01-01 was a Thursday
  d.hours = std::floor(inDay / 3600000.0);
  d.minutes = std::floor(std::fmod(inDay, 3600000.0) / 60000.0);
  d.seconds = std::floor(std::fmod(inDay, 60000.0) / 1000.0);
  d.milliseconds = std::fmod(inDay, 1000.0);
  d.timezoneOffset = -offsetMinutes;
  return d;
}

}  // namespace

Clock::Clock() : realStart_(std::chrono::steady_clock::now()) {}

void Clock::useVirtualTime(const VirtualTimeOptions& options) {
  virtual_ = true;
  options_ = options;
  // The tick count and the steps are reset, so virtual time since start restarts at 0 ms.
  virtualTicks_ = 0;
  virtualStepsMs_ = 0;
  wallAtZeroMs_ = options.wallStartMs;
}

void Clock::useRealTime() {
  virtual_ = false;
  realStart_ = std::chrono::steady_clock::now();
}

// In virtual mode, 90 ticks plus 5 ms of steps give 5 + 90*1000/60 = 1505 ms.
double Clock::elapsedMs() const {
  if (virtual_) {
    // Ticks counted whole so that 60 ticks make exactly 1000 ms.
    return virtualStepsMs_ + static_cast<double>(virtualTicks_) * 1000.0 / kFramesPerSecond;
  }
  const auto span = std::chrono::steady_clock::now() - realStart_;
  return std::chrono::duration<double, std::milli>(span).count();
}

double Clock::getTimer() const {
  return std::floor(elapsedMs());
}

double Clock::wallClockMs() const {
  if (virtual_) return std::floor(wallAtZeroMs_ + elapsedMs());
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

LocalDate Clock::localDateOf(double wallMs) const {
  if (!std::isfinite(wallMs)) return invalidDate();
  if (virtual_) {
    return partsOfLocalMs(wallMs + options_.utcOffsetMinutes * 60000.0, options_.utcOffsetMinutes);
  }
  // localtime_r works in whole seconds; its tm_gmtoff gives the offset east of UTC in seconds,
  // which is applied to the unrounded ms so that the milliseconds survive.
  const double secs = std::floor(wallMs / 1000.0);
  const auto t = static_cast<std::time_t>(secs);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return invalidDate();
  const double offsetMinutes = static_cast<double>(tm.tm_gmtoff) / 60.0;
  return partsOfLocalMs(wallMs + offsetMinutes * 60000.0, offsetMinutes);
}

double Clock::wallMsOfLocal(int fullYear, int month, int date, int hours, int minutes,
                            int seconds) const {
  // Months outside 0..11 roll into the neighbouring years, as the original's Date does.
  const std::int64_t y = fullYear + (month >= 0 ? month / 12 : (month - 11) / 12);
  // Month -1 gives y = fullYear-1 and m = 11 (December), and month 13 gives y+1 and m = 1.
  const int m = ((month % 12) + 12) % 12;
  // date-1 is added as plain days, so date 0 or 32 rolls into the neighbouring month.
  const double localMs = static_cast<double>(daysFromCivil(y, m + 1, 1) + (date - 1)) * kDayMs +
                         hours * 3600000.0 + minutes * 60000.0 + seconds * 1000.0;
  if (virtual_) return localMs - options_.utcOffsetMinutes * 60000.0;
  // Real zone (UTC = local + timezoneOffset): take the offset near that moment, then once more
  // at the moment found, in case the offset changes in between.
  const double guess = localMs + localDateOf(localMs).timezoneOffset * 60000.0;
  return localMs + localDateOf(guess).timezoneOffset * 60000.0;
}

void Clock::advanceVirtualTime(double ms) {
  if (!virtual_) {
    warnLog("clock: advanceVirtualTime ignored in real time");
    return;
  }
  // !(ms >= 0) also rejects NaN, and isfinite rejects +Infinity.
  if (!(ms >= 0) || !std::isfinite(ms)) {
    warnLog("clock: advanceVirtualTime ignored for " + std::to_string(ms) + " ms");
    return;
  }
  virtualStepsMs_ += ms;
}

void Clock::setVirtualWallClock(double wallMs) {
  if (!virtual_ || !std::isfinite(wallMs)) {
    warnLog("clock: setVirtualWallClock ignored");
    return;
  }
  // wallClockMs adds elapsedMs to this base, so it now reads wallMs while elapsed time is
  // unchanged.
  wallAtZeroMs_ = wallMs - elapsedMs();
}

void Clock::tick() {
  ++ticks_;
  // ticks_ counts in both modes, but virtual time moves with ticks only when advancePerTick is
  // set.
  if (virtual_ && options_.advancePerTick) ++virtualTicks_;
}

double getTimer() {
  return Runtime::current().clock().getTimer();
}

double wallClockMs() {
  return Runtime::current().clock().wallClockMs();
}

LocalDate localDate() {
  return Runtime::current().clock().localDate();
}

}  // namespace rt
