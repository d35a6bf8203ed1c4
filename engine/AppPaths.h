#pragma once
// Where the application keeps its data (saves) and configuration (preferences).
#include <string>

namespace engine {

class AppPaths {
 public:
  // $XDG_DATA_HOME/holdline (default ~/.local/share/holdline) unless overridden.
  static const std::string& DataDir();
  // $XDG_CONFIG_HOME/holdline (default ~/.config/holdline) unless overridden.
  static const std::string& ConfigDir();
  static void SetDataDir(const std::string& dir);
  static void SetConfigDir(const std::string& dir);
  static std::string Version();
  // The installed game's own data (share/holdline beside bin/), found from where
  // the running program is, whatever the working folder; "" when unknown.
  static std::string InstalledDataDir();
};

}  // namespace engine
