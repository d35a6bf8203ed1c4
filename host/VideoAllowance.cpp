/*
 * Works out how many videos still pay today. The stored count is valid only with its stored day,
 * so a new date makes it zero without any write.
 */
#include "host/VideoAllowance.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Clock.h"
#include "engine/Preferences.h"

namespace VideoAllowance {
namespace {
constexpr const char* kSeconds = "VideoSeconds";
constexpr const char* kPerDay = "VideosPerDay";
constexpr const char* kDay = "VideoDay";
constexpr const char* kPaid = "VideosPaid";

std::string Today() {
  const engine::LocalDateTime t = engine::Clock::Now();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
  return text;
}
}  // namespace

// Clamped on every read: a stored 0 gives 1 second, 5000 gives 600.
int Seconds() { return std::clamp(engine::Preferences::GetInt(kSeconds, kDefaultSeconds), 1, 600); }
int PerDay() { return std::clamp(engine::Preferences::GetInt(kPerDay, kDefaultPerDay), 0, 1000); }

int PaidToday() {
  if (engine::Preferences::GetString(kDay) != Today()) return 0;
  return std::max(0, engine::Preferences::GetInt(kPaid));
}

int LeftToday() { return std::max(0, PerDay() - PaidToday()); }

void CountPaid() {
  // Read before the day is written: with 7 left from yesterday, the other order would store 8
  // instead of 1.
  const int paid = PaidToday() + 1;
  engine::Preferences::SetString(kDay, Today());
  engine::Preferences::SetInt(kPaid, paid);
  engine::Preferences::Save();
}

}  // namespace VideoAllowance
