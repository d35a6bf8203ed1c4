#pragma once
// The desktop host's rewarded videos: how long one lasts and how many pay in a day.
// Both are settings kept in the preferences; so is the count of the day, so that
// quitting and starting again does not start the day again. A day is the calendar
// day of the game's clock (engine::Clock).
//
//   Preference key    values      default
//   "VideoSeconds"    1 .. 600    15
//   "VideosPerDay"    0 .. 1000   10
//   "VideoDay"        "YYYY-MM-DD" of the last paid video
//   "VideosPaid"      videos paid on that day
namespace VideoAllowance {

inline constexpr int kDefaultSeconds = 15;
inline constexpr int kDefaultPerDay = 10;

int Seconds();
int PerDay();
int PaidToday();
int LeftToday();
// A video ran to its end: one fewer is left today.
void CountPaid();

}  // namespace VideoAllowance
