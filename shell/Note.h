#pragma once
// The note popup: a short message with back and done. Done runs the note's action
// (the gem shop for too few gems, wiping the progress for a reset).
//
//   TheUiManager::Instance->ShowPopup(TheUiManager::POP_UP::note);
//   Note::SetNote(std::string(EnumName(Note::NOTE::no_gem)));
#include <string>

#include "core/Engine.h"
#include "core/TheEnumManager.h"

class Note : public Component {
 public:
  enum class NOTE : int32_t { no_gem = 0, reset_game = 1, no_enought_star = 2, no_enought_star_to_upgrade = 3 };

  static inline Note* Instance = nullptr;
  // The name of the note shown last.
  static inline std::string NOTE_CONTENT;
  Button* buBack = nullptr;
  Button* buDone = nullptr;
  Text* txtContent = nullptr;

  // Call right after showing the popup, with a NOTE member name. An unknown name
  // keeps the text; without a note popup only the name is stored.
  static void SetNote(const std::string& id);
  // The message of a note, or null for an unknown name.
  static const char* TextOf(const std::string& id);
  void SetButton(Button* button);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

template <>
struct EnumNames<Note::NOTE> {
  static constexpr std::string_view names[] = {"no_gem", "reset_game", "no_enought_star",
                                               "no_enought_star_to_upgrade"};
};
