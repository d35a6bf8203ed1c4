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
//   Tr("关卡 {}", {std::to_string(n)})   // a text put together in code: "Level 3"
//   {Translatable("简单"), ...}           // kept in a table, translated when drawn
//
// scripts/catalog.sh finds the texts for po/holdline.pot by these names and by the
// UI helpers that take a shown text (its keyword list).
#include <initializer_list>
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
// The message in the current language with each {} filled in order, so a translation
// may put the numbers where its own grammar wants them.
std::string Tr(const std::string& message, std::initializer_list<std::string> fill);
// A shown text kept before it reaches a Text (a table, a constant, a choice): marked
// for the catalog, translated by Text::Shown when drawn.
constexpr const char* Translatable(const char* text) { return text; }

}  // namespace engine
