#include "engine/Language.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "engine/AppPaths.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {
constexpr const char* kDomain = "holdline";
// Installed beside the game's data, else where the build compiled it.
std::string DefaultDir() {
  const std::string installed = AppPaths::InstalledDataDir();
  if (!installed.empty() && Files::Exists(installed + "/locale")) return installed + "/locale";
#ifdef HOLDLINE_BUILD_LOCALE_DIR
  return HOLDLINE_BUILD_LOCALE_DIR;
#else
  return "locale";
#endif
}
std::string g_dir = DefaultDir();
std::string g_code = "zh";
int g_generation = 0;
int g_uses = 0;
}  // namespace

void Language::SetCatalogDir(const std::string& dir) { g_dir = dir; }
const std::string& Language::CatalogDir() { return g_dir; }
const std::string& Language::Current() { return g_code; }
int Language::Generation() { return g_generation; }

bool Language::Use(const std::string& code) {
  if (code == "zh") {
    g_code = code;
    g_generation = 0;
    return true;
  }
  if (code != "en") return false;
  const std::string mo = g_dir + "/en/LC_MESSAGES/" + kDomain + ".mo";
  if (g_dir.empty() || !Files::Exists(mo)) {
    Log::Warning("no English catalog at " + mo + "; the texts stay Chinese");
    return false;
  }
  // Messages only, in a locale every system has: numbers and everything else stay
  // as they are, and LANGUAGE (not the player's locale) picks the catalog.
  std::setlocale(LC_MESSAGES, "C.UTF-8");
  setenv("LANGUAGE", "en", 1);
  bindtextdomain(kDomain, g_dir.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
  std::setlocale(LC_MESSAGES, "C.UTF-8");  // makes gettext forget what it looked up before
  g_code = code;
  g_generation = ++g_uses;
  return true;
}

const char* Language::Translate(const char* text) {
  if (g_generation == 0 || !text || !*text) return text;
  return dgettext(kDomain, text);
}

bool Language::HasTranslation(const char* text) {
  if (!text || !*text) return true;
  if (g_generation == 0) return false;
  const char* t = dgettext(kDomain, text);
  return t != text && std::strcmp(t, text) != 0;
}

std::string Tr(const std::string& message, std::initializer_list<std::string> fill) {
  std::string text = Language::Translate(message.c_str());
  size_t at = 0;
  for (const std::string& value : fill) {
    at = text.find("{}", at);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    at += value.size();
  }
  return text;
}

}  // namespace engine
