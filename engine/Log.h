#pragma once
// The debug log: lines go to stderr unless turned off, and can be recorded so
// tests can assert on the game's own log lines.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);  // always printed, even when muted

  static void SetEnabled(bool on);
  static bool Enabled();
  // Recording keeps every line (enabled or not) until StopRecording.
  static void StartRecording();
  static void StopRecording();
  static const std::vector<std::string>& Recorded();
  static bool Contains(std::string_view fragment);
  static int Count(std::string_view exactLine);
};

}  // namespace engine
