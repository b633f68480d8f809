#pragma once

#include <chrono>
#include <cstdint>

namespace rt {

// The local date and time parts of a moment, as the original's Date gives them. NaN throughout
// for a moment that is not a finite number.
struct LocalDate {
  double fullYear = 0;
  double month = 0;  // 0..11
  double date = 0;   // day of the month, 1..31
  double day = 0;    // day of the week, 0 Sunday..6 Saturday
  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  double milliseconds = 0;
  double timezoneOffset = 0;  // minutes, UTC minus local time
};

struct VirtualTimeOptions {
  // The wall clock when virtual time starts (2020-01-01 12:00 UTC).
  double wallStartMs = 1577880000000.0;
  // Local time = UTC + this; fixed, so virtual dates do not depend on the machine's zone.
  double utcOffsetMinutes = 0;
  // Each tick advances virtual time by one nominal frame (1000/60 ms).
  bool advancePerTick = true;
};

// The runtime's clocks. Real mode reads the machine; virtual mode (tests, reproducible runs)
// moves only when told: by advanceVirtualTime or by tick(), which the runtime calls at the start
// of every tick.
class Clock {
 public:
  static constexpr double kFramesPerSecond = 60;

  Clock();

  // Switches to virtual time, starting at 0 ms since start (call before the game starts).
  void useVirtualTime(const VirtualTimeOptions& options = {});
  void useRealTime();
  bool isVirtual() const { return virtual_; }

  // Milliseconds since start, with fractions (virtual ticks are 16.67 ms).
  double elapsedMs() const;
  // Whole milliseconds since start (the original's getTimer).
  double getTimer() const;
  // Whole milliseconds since 1970 UTC.
  double wallClockMs() const;
  LocalDate localDate() const { return localDateOf(wallClockMs()); }
  LocalDate localDateOf(double wallMs) const;
  // The moment of a local date and time (month 0..11), in this clock's zone.
  double wallMsOfLocal(int fullYear, int month, int date, int hours = 12, int minutes = 0,
                       int seconds = 0) const;

  // Virtual mode only (logged and ignored otherwise, and for NaN or negative steps).
  void advanceVirtualTime(double ms);
  // Moves the wall clock to `wallMs` without touching the time since start.
  void setVirtualWallClock(double wallMs);

  // Start of a tick: counts it and, in virtual mode, advances one nominal frame.
  void tick();
  std::uint64_t ticks() const { return ticks_; }

 private:
  bool virtual_ = false;
  std::chrono::steady_clock::time_point realStart_;
  std::uint64_t ticks_ = 0;
  VirtualTimeOptions options_;
  std::uint64_t virtualTicks_ = 0;
  double virtualStepsMs_ = 0;
  double wallAtZeroMs_ = 0;
};

// The current runtime's clock.
double getTimer();
double wallClockMs();
LocalDate localDate();

}  // namespace rt
