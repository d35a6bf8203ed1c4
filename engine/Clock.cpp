#include "engine/Clock.h"

#include <chrono>
#include <cstdio>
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
    g_fixedMillis = MillisecondsSinceEpoch();
    g_fixed = true;
  }
  g_fixedMillis += static_cast<int64_t>(seconds * 1000.0);
}

void Clock::UseSystemClock() { g_fixed = false; }

bool Clock::Parse(const std::string& text, LocalDateTime& out) {
  LocalDateTime t;
  char tail = 0;
  int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day,
                      &t.hour, &t.minute, &t.second, &tail);
  if (n == 3 || n == 5 || n == 6) {
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60)
      return false;
    if (n == 3) t.hour = t.minute = t.second = 0;
    if (n == 5) t.second = 0;
    out = t;
    return true;
  }
  return false;
}

}  // namespace engine
