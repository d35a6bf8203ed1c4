/*
 * Supplies wall-clock time, either the system's or a frozen value that moves only on request. Set
 * and Advance switch to the frozen value and UseSystemClock switches back; Now goes through
 * MillisecondsSinceEpoch and so follows the same choice. Parse is independent of that state.
 */
#include "engine/Clock.h"

#include <cctype>
#include <chrono>
#include <cstring>
#include <ctime>

namespace engine {
namespace {
bool g_fixed = false;
int64_t g_fixedMillis = 0;  // milliseconds since 1970 of the frozen local time

int64_t ToMillis(const LocalDateTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  // A negative value lets mktime work out whether daylight saving applies.
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm)) * 1000;
}

LocalDateTime FromMillis(int64_t ms) {
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  localtime_r(&secs, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
}  // namespace

int64_t Clock::MillisecondsSinceEpoch() {
  if (g_fixed) return g_fixedMillis;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime Clock::Now() { return FromMillis(MillisecondsSinceEpoch()); }

void Clock::Set(const LocalDateTime& t) {
  g_fixed = true;
  g_fixedMillis = ToMillis(t);
}

void Clock::Advance(double seconds) {
  if (!g_fixed) {
    // The reading must come before the flag: with g_fixed set, MillisecondsSinceEpoch would return
    // the old stored value.
    g_fixedMillis = MillisecondsSinceEpoch();
    g_fixed = true;
  }
  // Fractions of a millisecond are cut off: 0.0015 seconds adds 1.
  g_fixedMillis += static_cast<int64_t>(seconds * 1000.0);
}

void Clock::UseSystemClock() { g_fixed = false; }

bool Clock::Parse(const std::string& text, LocalDateTime& out) {
  // Exactly one of the three shapes, digit for digit: no sign, space or tail.
  static const char* const kShapes[] = {"dddd-dd-dd", "dddd-dd-ddTdd:dd", "dddd-dd-ddTdd:dd:dd"};
  bool shaped = false;
  for (const char* shape : kShapes) {
    // The shapes are 10, 16 and 19 characters long, so at most one is compared.
    if (text.size() != std::strlen(shape)) continue;
    shaped = true;
    for (size_t i = 0; i < text.size() && shaped; ++i)
      shaped = shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == shape[i];
    if (shaped) break;
  }
  if (!shaped) return false;
  auto number = [&](size_t at, size_t n) { return std::stoi(text.substr(at, n)); };
  LocalDateTime t;
  t.year = number(0, 4);
  t.month = number(5, 2);
  t.day = number(8, 2);
  if (text.size() > 10) {
    t.hour = number(11, 2);
    t.minute = number(14, 2);
  }
  if (text.size() > 16) t.second = number(17, 2);
  const std::chrono::year_month_day date{std::chrono::year(t.year), std::chrono::month(static_cast<unsigned>(t.month)),
                                         std::chrono::day(static_cast<unsigned>(t.day))};
  // ok() knows month lengths and leap years, so 2023-02-29 is refused. A refusal leaves out
  // untouched.
  if (!date.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return false;
  out = t;
  return true;
}

}  // namespace engine
