// The difficulty popup of the level map.
#include <algorithm>
#include <string>

#include "audio/TheSoundManager.h"
#include "core/TutorialGate.h"
#include "host/ADSS.h"
#include "progress/LevelData.h"
#include "progress/PlayerRecord.h"
#include "shell/MainCode_LevelSelection.h"
#include "shell/Note.h"
#include "shell/TheUiManager.h"
#include "engine/Language.h"

using Popup = MainCode_LevelSelection::DifficuftPopup;
using DIFFICUFT = TheEnumManager::DIFFICUFT;
using SOUND = TheSoundManager::SOUND;

namespace {
bool DebugMode() { return TheDataManager::Instance && TheDataManager::Instance->eMode == TheDataManager::MODE::Debug; }

// A missing sprite leaves the button's present face in place.
void SetFace(Button* button, const Sprite* sprite) {
  if (button && button->targetGraphic && sprite) button->targetGraphic->sprite = sprite;
}

// Copies a local position, so the frame and the buttons must share one parent.
void MoveOnto(Transform* frame, Button* button) {
  if (frame && button) frame->localPosition = button->transform()->localPosition;
}

// Files count from 1, so level 0 loads Level_1. A level without a file of its own gets the
// default, and the result can still be null.
LevelData* ConfigOf(int level) {
  if (auto* d = Resources::Load<LevelData>("Levels/Configs/Level_" + std::to_string(level + 1))) return d;
  return Resources::Load<LevelData>("Levels/Configs/Level_default");
}
}  // namespace

// One handler serves all five buttons and tells them apart by the captured pointer. The listeners
// also keep this, so the popup data must outlive them.
void Popup::Init() {
  for (Button* b : {buClose, buEasy, buNormal, buNightmare, buStart})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

// Reads the level from the player record, so the pressed map button must have stored it before
// this runs. It also caches iCurrentStar, which Choose uses for its lock test.
void Popup::ShowInfo() {
  auto* record = PlayerRecord();
  const int level = record ? record->iCurrentLevel : 0;
  if (txtLevel) txtLevel->text = Tr("关卡 {}", {std::to_string(level + 1)});
  iCurrentStar = record ? record->GetStar(level) : -1;

  // One star opens normal and two open nightmare. Choose repeats these limits, so change both
  // together.
  const bool normalOpen = iCurrentStar >= 1, nightmareOpen = iCurrentStar >= 2;
  SetFace(buNormal, normalOpen ? sprButton_Normal : sprButton_Normal_lock);
  SetFace(buNightmare, nightmareOpen ? sprButton_Nightmare : sprButton_Nightmare_lock);

  // The hardest difficulty open to the level's stars.
  const DIFFICUFT preselected = nightmareOpen ? DIFFICUFT::nightmare : normalOpen ? DIFFICUFT::normal : DIFFICUFT::easy;
  // Stored at once, so pressing start without choosing plays the framed difficulty. Any earlier
  // choice is replaced each time this runs.
  if (record) record->CURRENT_DIFFICUFT = preselected;
  MoveOnto(m_tranOfButtonChoose, preselected == DIFFICUFT::nightmare ? buNightmare
                                 : preselected == DIFFICUFT::normal  ? buNormal
                                                                     : buEasy);

  if (imaStarOfLevel) {
    const int n = static_cast<int>(LIST_STAR_SPRITE.size());
    // The list begins at one star: 2 stars take index 1, and more stars than sprites take the last
    // one. Without a record the count is -1 and gives the zero-star sprite.
    imaStarOfLevel->sprite = iCurrentStar < 1 || n == 0
                                 ? SPRITE_OF_ZERO_STAR
                                 : LIST_STAR_SPRITE[static_cast<size_t>(std::min(iCurrentStar, n) - 1)];
  }
  // With no config at all, the preview keeps the pictures it had.
  if (LevelData* config = ConfigOf(level)) {
    if (sprBackgroundLevel) sprBackgroundLevel->sprite = config->sprBackground;
    if (sprFrameBackground) sprFrameBackground->sprite = config->sprBackgroundFrame;
  }
}

void Popup::SetButton(Button* button) {
  if (!button || !TutorialAllowsInput()) return;
  if (button == buClose) {
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    if (MainCode_LevelSelection::Instance) MainCode_LevelSelection::Instance->SetActiveDifficuftPopup(false);
  } else if (button == buEasy) {
    Choose(buEasy, DIFFICUFT::easy);
  } else if (button == buNormal) {
    Choose(buNormal, DIFFICUFT::normal);
  } else if (button == buNightmare) {
    Choose(buNightmare, DIFFICUFT::nightmare);
  } else if (button == buStart) {
    // Nothing is passed to the next scene here; the level and difficulty are already in the player
    // record.
    ADSS::Ins()->ShowCustomAd();
    Log::Info("START");
    TheSoundManager::PlaySound(SOUND::sfx_gun_shotgun);
    if (TheUiManager::Instance) TheUiManager::Instance->LoadScene(TheUiManager::SCENE::Weapon);
  }
}

// With 1 star normal is accepted and nightmare refused; debug mode skips the test. A refusal
// leaves both the stored difficulty and the frame as they were.
void Popup::Choose(Button* button, DIFFICUFT difficulty) {
  const bool locked = !DebugMode() && ((difficulty == DIFFICUFT::normal && iCurrentStar <= 0) ||
                                       (difficulty == DIFFICUFT::nightmare && iCurrentStar <= 1));
  if (locked) {
    TheSoundManager::PlaySound(SOUND::ui_cannot);
    if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(TheUiManager::POP_UP::note);
    Note::SetNote(std::string(EnumName(Note::NOTE::no_enought_star)));
    Log::Info("LOCKED");
    return;
  }
  TheSoundManager::PlaySound(SOUND::ui_click_next);
  if (auto* record = PlayerRecord()) record->CURRENT_DIFFICUFT = difficulty;
  MoveOnto(m_tranOfButtonChoose, button);
}
