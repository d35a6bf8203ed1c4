#pragma once
// Typed key-value preferences kept in a JSON file, written atomically on Save().
#include <string>

namespace engine {

class Preferences {
 public:
  // Loads the file (a missing or unreadable file gives empty preferences).
  static void Open(const std::string& path);
  static const std::string& Path();
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();
  // Forgets everything in memory without touching the file (tests).
  static void ResetInMemory();
};

}  // namespace engine
