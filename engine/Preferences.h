#pragma once
// Typed key-value preferences kept in a JSON file, written atomically on Save().
#include <string>

namespace engine {

class Preferences {
 public:
  // Loads the file. A missing file gives empty preferences; so does a damaged one,
  // which is first kept aside as <path>.corrupt (never replacing an earlier one),
  // with a log line saying so.
  static void Open(const std::string& path);
  static const std::string& Path();
  // What Open found wrong with the file and did about it (the log line); empty when
  // the file was fine or absent. KeptAside: where the damaged file went, if anywhere.
  static const std::string& OpenProblem();
  static const std::string& KeptAside();
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // False (and a log line) when the file cannot be written; memory keeps the values.
  static bool Save(std::string* error = nullptr);
  // Forgets everything in memory without touching the file (tests).
  static void ResetInMemory();
};

}  // namespace engine
