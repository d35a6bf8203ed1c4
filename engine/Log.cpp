/*
 * Writes log lines to stderr and, while recording, keeps a copy of each in memory. Info, Warning
 * and Error all go through Emit, whose lock keeps lines from different threads whole.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
bool g_enabled = true;
bool g_recording = false;
std::vector<std::string> g_lines;
std::mutex g_emit;  // start-up logs from its worker threads too

void Emit(const char* prefix, std::string_view line, bool force) {
  std::lock_guard<std::mutex> lock(g_emit);
  // Kept before the mute check and without the prefix, so a test looks for "x" even where stderr
  // shows "warning: x".
  if (g_recording) g_lines.emplace_back(line);
  if (!g_enabled && !force) return;
  // A string_view need not end in a zero byte, so its length goes in as the precision.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}
}  // namespace

void Log::Info(std::string_view line) { Emit("", line, false); }
void Log::Warning(std::string_view line) { Emit("warning: ", line, false); }
void Log::Error(std::string_view line) { Emit("error: ", line, true); }
void Log::SetEnabled(bool on) { g_enabled = on; }
bool Log::Enabled() { return g_enabled; }
void Log::StartRecording() {
  g_lines.clear();
  g_recording = true;
}
void Log::StopRecording() { g_recording = false; }
const std::vector<std::string>& Log::Recorded() { return g_lines; }
bool Log::Contains(std::string_view fragment) {
  for (const auto& l : g_lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}
int Log::Count(std::string_view exactLine) {
  int n = 0;
  for (const auto& l : g_lines) n += (l == exactLine);
  return n;
}

}  // namespace engine
