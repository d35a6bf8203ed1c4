#pragma once
// The one clock of the game: local date and time and milliseconds since 1970.
// Tests (and --clock) can set it; nothing in the simulation reads the wall clock.
#include <cstdint>
#include <string>

namespace engine {

struct LocalDateTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  static LocalDateTime Now();
  static int64_t MillisecondsSinceEpoch();
  // Freezes the clock at a local time; it then advances only with Advance().
  static void Set(const LocalDateTime& t);
  static void Advance(double seconds);
  static void UseSystemClock();
  // Parses "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM[:SS]"; false on any other text and on a
  // date or time that does not exist (2024-02-31, 24:00).
  static bool Parse(const std::string& text, LocalDateTime& out);
};

}  // namespace engine
