/*
 * Shows a short message chosen by name and runs the action that belongs to it. SetNote keeps the
 * name in the static NOTE_CONTENT and puts the matching text on the live popup; the done button
 * later compares that same name to pick its action. The name therefore has to stay unchanged while
 * the note is up.
 */
#include "shell/Note.h"

#include "audio/TheSoundManager.h"
#include "progress/TheDataManager.h"
#include "shell/TheUiManager.h"
#include "engine/Language.h"

using SOUND = TheSoundManager::SOUND;

const char* Note::TextOf(const std::string& id) {
  auto note = EnumFromName<NOTE>(id);
  if (!note) return nullptr;
  switch (*note) {
    case NOTE::no_gem: return Translatable("你的宝石不够。\n你想要更多吗？");
    case NOTE::reset_game: return Translatable("您将丢失所有数据！\n 是否继续？");
    case NOTE::no_enought_star: return Translatable("您没有足够的星星来解锁它！");
    case NOTE::no_enought_star_to_upgrade: return Translatable("您的星星不足，无法升级！");
  }
  return nullptr;
}

void Note::Awake() {
  if (!TakeInstance()) return;
}

void Note::OnDestroy() {
  // A Note that doesn't hold Instance must leave the shared name alone, or its end would wipe the
  // name the live popup still needs.
  if (Instance != this) return;
  ReleaseInstance();
  NOTE_CONTENT.clear();
}

void Note::Start() {
  for (Button* b : {buBack, buDone})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void Note::SetNote(const std::string& id) {
  NOTE_CONTENT = id;
  if (!Instance) return;
  if (Instance->buBack) Instance->buBack->gameObject()->SetActive(true);
  const char* text = TextOf(id);
  if (text && Instance->txtContent) Instance->txtContent->text = text;
}

void Note::SetButton(Button* button) {
  TheUiManager* ui = TheUiManager::Instance;
  if (!button || !ui) return;
  if (button == buBack) {
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    ui->HidePopup(TheUiManager::POP_UP::note);
  } else if (button == buDone) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    // Names other than the two handled here have no action, so done just closes the note.
    if (NOTE_CONTENT == EnumName(NOTE::no_gem)) {
      ui->ShowPopup(TheUiManager::POP_UP::shop);
    } else if (NOTE_CONTENT == EnumName(NOTE::reset_game)) {
      if (TheDataManager::Instance) TheDataManager::Instance->ResetGame();
    }
    ui->HidePopup(TheUiManager::POP_UP::note);
  }
}
