/*
 * Works out the per-user folders from the environment on first use, keeps them in two globals and
 * asks for their creation on every request. A setter replaces the stored path, so it has to run
 * before the getter calls it should affect.
 */
#include "engine/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Files.h"

namespace engine {
namespace {
std::string g_data, g_config;

// An empty variable counts as unset. With no HOME either, the data folder becomes
// ./.local/share/holdline, relative to the working folder.
std::string XdgDir(const char* var, const char* fallback) {
  const char* v = std::getenv(var);
  std::string base;
  if (v && *v) {
    base = v;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/" + fallback;
  }
  return base + "/holdline";
}
}  // namespace

const std::string& AppPaths::DataDir() {
  if (g_data.empty()) g_data = XdgDir("XDG_DATA_HOME", ".local/share");
  Files::MakeDirs(g_data);
  return g_data;
}

const std::string& AppPaths::ConfigDir() {
  if (g_config.empty()) g_config = XdgDir("XDG_CONFIG_HOME", ".config");
  Files::MakeDirs(g_config);
  return g_config;
}

// An empty string makes the next DataDir call derive the path from the environment again.
void AppPaths::SetDataDir(const std::string& dir) { g_data = dir; }
void AppPaths::SetConfigDir(const std::string& dir) { g_config = dir; }

std::string AppPaths::InstalledDataDir() {
#ifdef HOLDLINE_INSTALLED_DATA
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "";
  return (exe.parent_path() / HOLDLINE_INSTALLED_DATA).lexically_normal().string();
#else
  return "";
#endif
}

std::string AppPaths::Version() {
#ifdef HOLDLINE_VERSION
  return HOLDLINE_VERSION;
#else
  return "0.0.0";
#endif
}

}  // namespace engine
