// The preferences file: whatever prefs.json holds, opening it gives values of the
// asked types, and what Save writes opens again without a problem.
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    engine::Log::SetEnabled(false);
    return fuzz::ScratchDir("prefs");
  }();
  const std::string path = dir + "/prefs.json";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::Preferences::Open(path);
  for (const char* key : {"firsttime", "Sound", "Music", "Coin", "TiLi", "beforeTime"}) {
    (void)engine::Preferences::GetInt(key);
    (void)engine::Preferences::GetFloat(key);
    (void)engine::Preferences::GetString(key);
  }
  // A text the player's input may put there, not UTF-8 at all.
  engine::Preferences::SetString("fuzz", std::string(reinterpret_cast<const char*>(data), size < 16 ? size : 16));
  if (!engine::Preferences::Save()) fuzz::Broken();
  engine::Preferences::Open(path);
  if (!engine::Preferences::OpenProblem().empty() || !engine::Preferences::HasKey("fuzz")) fuzz::Broken();
  engine::Preferences::ResetInMemory();
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(e.path(), ec);
  return 0;
}
