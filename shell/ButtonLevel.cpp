/*
 * Ties one slot of the map to a level, derives its face from the saved stars, and turns a press
 * into the difficulty popup. Init has to bind the slot first, since SetButton relies on the Unlock
 * and iLevel it leaves behind; a change in stars shows only after another Init. A press passes the
 * chosen level on through the player record, where the popup's ShowInfo reads it.
 */
#include "shell/ButtonLevel.h"

#include <algorithm>
#include <string>

#include "audio/TheSoundManager.h"
#include "core/TutorialGate.h"
#include "host/ADSS.h"
#include "progress/PlayerRecord.h"
#include "shell/MainCode_LevelSelection.h"

using SOUND = TheSoundManager::SOUND;

namespace {
int TotalLevels() { return TheDataManager::Instance ? TheDataManager::Instance->TOTAL_LEVEL_IN_GAME : 0; }
// Gives -1 without a record, so the tests for more than zero stars fail and just level 0 stays
// open.
int StarOf(int level) {
  const auto* record = PlayerRecord();
  return record ? record->GetStar(level) : -1;
}
}  // namespace

void ButtonLevel::Start() {
  if (buButtonLevel) buButtonLevel->AddListener([this] { SetButton(); });
}

bool ButtonLevel::IsRealLevel() const { return iLevel >= 0 && iLevel < TotalLevels(); }

void ButtonLevel::Init(int level) {
  iLevel = level;
  if (txtLevel) txtLevel->color = Color::White();
  Image* face = buButtonLevel ? buButtonLevel->targetGraphic : nullptr;
  // A slot past the last level shows nothing at all.
  if (face) face->SetEnabled(IsRealLevel());
  if (!IsRealLevel()) {
    Unlock = false;
    iStar = -1;
    if (txtLevel) txtLevel->text.clear();
    return;
  }
  if (txtLevel) txtLevel->text = std::to_string(level + 1);
  iStar = StarOf(level);
  MainCode_LevelSelection* map = MainCode_LevelSelection::Instance;
  const Sprite* sprite = nullptr;
  // Sprites are indexed by stars minus one: 2 stars take index 1, and with three sprites 5 stars
  // would be clamped to index 2.
  if (iStar > 0) {
    Unlock = true;
    if (map && !map->SPRITE_OF_LEVEL.empty())
      sprite =
          map->SPRITE_OF_LEVEL[static_cast<size_t>(std::min(iStar, static_cast<int>(map->SPRITE_OF_LEVEL.size())) - 1)];
  } else if (level == 0 || StarOf(level - 1) > 0) {
    Unlock = true;
    if (map) sprite = map->sprCurrentLevelSprite;
  } else {
    Unlock = false;
    if (map) sprite = map->sprLockedLevelSprite;
    if (txtLevel) txtLevel->color = Color(0.75f, 0.75f, 0.75f, 0.75f);
  }
  // With no map or no sprite the button keeps the face it had.
  if (face && sprite) face->sprite = sprite;
}

void ButtonLevel::SetButton() {
  ADSS::Ins()->ShowCustomAd();
  if (!TutorialAllowsInput()) return;
  // An empty slot past the last level is never a level to play, in any mode.
  if (!IsRealLevel()) return;
  // Debug mode lets a press through on a real level that is still locked.
  const bool debug = TheDataManager::Instance && TheDataManager::Instance->eMode == TheDataManager::MODE::Debug;
  if (!Unlock && !debug) {
    TheSoundManager::PlaySound(SOUND::ui_cannot);
    Log::Info("LOCKED!");
    return;
  }
  TheSoundManager::PlaySound(SOUND::ui_click_next);
  if (auto* record = PlayerRecord()) record->iCurrentLevel = iLevel;
  if (MainCode_LevelSelection::Instance) MainCode_LevelSelection::Instance->SetActiveDifficuftPopup(true);
}
