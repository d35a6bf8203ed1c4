#pragma once
// The language of the player-visible texts. The texts the game is written with are
// Chinese and are the message ids of the gettext catalog (po/en.po, compiled to
// <dir>/en/LC_MESSAGES/holdline.mo when the game is built); Chinese needs no catalog
// and is shown exactly as written. The system's locale is never consulted: the
// language is the player's setting (engine::Settings) or --lang.
//
//   Language::SetCatalogDir(dir);
//   Language::Use("en");
//   label->text = "开始游戏";            // drawn as "Play" (Text::Shown)
//   Tr("波: ") + std::to_string(n)       // a text put together in code
#include <string>

namespace engine {

class Language {
 public:
  // Where the catalogs are: by default <installed data>/locale, else the build's.
  static void SetCatalogDir(const std::string& dir);
  static const std::string& CatalogDir();
  // "zh" or "en"; false (and nothing changed) for another code or, for English, when
  // its catalog cannot be found.
  static bool Use(const std::string& code);
  static const std::string& Current();
  // The text in the current language: itself in Chinese or when the catalog lacks it.
  static const char* Translate(const char* text);
  // Whether the English catalog has this text.
  static bool HasTranslation(const char* text);
  // Changes whenever the language does (0 while Chinese), so shown texts can be kept.
  static int Generation();
};

inline std::string Tr(const std::string& text) { return Language::Translate(text.c_str()); }

}  // namespace engine
