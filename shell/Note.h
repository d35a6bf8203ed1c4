#pragma once
// The note popup: a short message with back and done. Done runs the note's action
// (the gem shop for too few gems, wiping the progress for a reset).
//
//   TheUiManager::Instance->ShowPopup(TheUiManager::POP_UP::note);
//   Note::SetNote(std::string(EnumName(Note::NOTE::no_gem)));
// (TheUiManager::ShowNote does both.)
#include <string>

#include "core/Engine.h"
#include "core/NoteId.h"
#include "core/SingletonComponent.h"

class Note : public SingletonComponent<Note> {
 public:
  using NOTE = NoteId;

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
