/*
 * Holds the settings as one JSON object in memory, shared by the static calls. Open replaces it
 * from disk; the getters and setters touch only memory, and changes reach the file when Save
 * writes the whole object back to the path given to Open. A getter answers with the caller's
 * fallback when the key is absent or its value has the wrong type or range.
 */
#include "engine/Preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {
constexpr std::size_t kMaxBytes = 1u << 20;
// Stays a JSON object throughout: assigning by key would throw on an array or a plain number.
nlohmann::json g_values = nlohmann::json::object();
std::string g_path;
std::string g_problem;
std::string g_kept;

// Why the text is not a preferences file, or "" when it is one.
std::string Damage(const std::string& text, nlohmann::json& out) {
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return std::string("not JSON: ") + e.what();
  }
  if (!out.is_object()) return "not a JSON object";
  return "";
}
}  // namespace

void Preferences::Open(const std::string& path) {
  g_path = path;
  // Cleared before reading, so a missing or damaged file leaves empty settings rather than those
  // of the path opened before.
  g_values = nlohmann::json::object();
  g_problem.clear();
  g_kept.clear();
  Files::RemoveStaleTemps(path);
  if (!Files::Exists(path)) return;
  std::string why;
  nlohmann::json j;
  auto text = Files::Read(path, kMaxBytes);
  if (Files::IsFolder(path)) {
    why = "a folder, not a file";
  } else if (!text) {
    std::error_code ec;
    // file_size returns the largest value when it fails, so ec must be clear before the size is
    // believed.
    why = std::filesystem::file_size(path, ec) > kMaxBytes && !ec ? "larger than 1 MiB" : "cannot be read";
  } else {
    why = Damage(*text, j);
  }
  if (why.empty()) {
    g_values = std::move(j);
    return;
  }
  // The damaged file is kept before going on with defaults, since a later Save writes to the same
  // path.
  std::string kept = g_kept = Files::KeepAside(path, ".corrupt");
  g_problem = "preferences " + path + " damaged (" + why + "), " +
              (kept.empty() ? "could not be kept aside" : "kept as " + kept) + "; using the defaults";
  Log::Warning(g_problem);
}

const std::string& Preferences::Path() { return g_path; }
const std::string& Preferences::OpenProblem() { return g_problem; }
const std::string& Preferences::KeptAside() { return g_kept; }

int Preferences::GetInt(const std::string& key, int fallback) {
  auto it = g_values.find(key);
  if (it == g_values.end() || !it->is_number_integer()) return fallback;
  // A number past the int range is as good as absent.
  if (it->is_number_unsigned()) {
    // Checked while still unsigned: 18446744073709551615 read as int64_t would turn into -1 and
    // pass the range test below.
    auto u = it->get<uint64_t>();
    return u <= static_cast<uint64_t>(INT32_MAX) ? static_cast<int>(u) : fallback;
  }
  auto n = it->get<int64_t>();
  return n >= INT32_MIN && n <= INT32_MAX ? static_cast<int>(n) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  auto it = g_values.find(key);
  if (it == g_values.end() || !it->is_number_float()) return fallback;
  double d = it->get<double>();
  // Float's largest value is about 3.4e38; a double such as 1e39 gives the fallback instead of an
  // out-of-range conversion.
  return d >= -3.0e38 && d <= 3.0e38 ? static_cast<float>(d) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  auto it = g_values.find(key);
  if (it == g_values.end() || !it->is_string()) return fallback;
  return it->get<std::string>();
}

void Preferences::SetInt(const std::string& key, int value) { g_values[key] = value; }
void Preferences::SetFloat(const std::string& key, float value) { g_values[key] = static_cast<double>(value); }
void Preferences::SetString(const std::string& key, const std::string& value) { g_values[key] = value; }
bool Preferences::HasKey(const std::string& key) { return g_values.contains(key); }
void Preferences::DeleteKey(const std::string& key) { g_values.erase(key); }
void Preferences::DeleteAll() { g_values = nlohmann::json::object(); }

bool Preferences::Save(std::string* error) {
  // There is no path before Open or after ResetInMemory.
  if (g_path.empty()) return false;
  std::string why;
  // Texts that are not UTF-8 are written with replacement characters, never thrown.
  std::string text = g_values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (!Files::WriteAtomic(g_path, text, &why)) {
    Log::Warning("preferences not saved: " + why);
    if (error) *error = why;
    return false;
  }
  return true;
}

void Preferences::ResetInMemory() {
  g_values = nlohmann::json::object();
  g_path.clear();
  g_problem.clear();
  g_kept.clear();
}

}  // namespace engine
