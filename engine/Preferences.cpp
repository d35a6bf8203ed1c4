#include "engine/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {
nlohmann::json g_values = nlohmann::json::object();
std::string g_path;
}  // namespace

void Preferences::Open(const std::string& path) {
  g_path = path;
  g_values = nlohmann::json::object();
  auto text = Files::Read(path, 1u << 20);
  if (!text) return;
  try {
    auto j = nlohmann::json::parse(*text);
    if (j.is_object()) g_values = std::move(j);
  } catch (const std::exception& e) {
    Log::Warning("preferences " + path + " unreadable, starting empty: " + e.what());
  }
}

const std::string& Preferences::Path() { return g_path; }

int Preferences::GetInt(const std::string& key, int fallback) {
  auto it = g_values.find(key);
  if (it == g_values.end() || !it->is_number_integer()) return fallback;
  return it->get<int>();
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  auto it = g_values.find(key);
  if (it == g_values.end() || !it->is_number_float()) return fallback;
  return it->get<float>();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  auto it = g_values.find(key);
  if (it == g_values.end() || !it->is_string()) return fallback;
  return it->get<std::string>();
}

void Preferences::SetInt(const std::string& key, int value) { g_values[key] = value; }
void Preferences::SetFloat(const std::string& key, float value) {
  g_values[key] = static_cast<double>(value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
  g_values[key] = value;
}
bool Preferences::HasKey(const std::string& key) { return g_values.contains(key); }
void Preferences::DeleteKey(const std::string& key) { g_values.erase(key); }
void Preferences::DeleteAll() { g_values = nlohmann::json::object(); }

bool Preferences::Save() {
  if (g_path.empty()) return false;
  std::string error;
  if (!Files::WriteAtomic(g_path, g_values.dump(2) + "\n", &error)) {
    Log::Warning("preferences not saved: " + error);
    return false;
  }
  return true;
}

void Preferences::ResetInMemory() {
  g_values = nlohmann::json::object();
  g_path.clear();
}

}  // namespace engine
