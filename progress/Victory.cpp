/*
 * Runs the victory popup as a timed routine started on enabling: stars are worked out and recorded
 * first, then lit one by one, and the reward popup opens last. The colour of the Continue image is
 * the signal between the routine and SetButton: gray means still counting, white lets the player
 * leave. Disabling the popup saves the player data and stops the routine.
 */
#include "progress/Victory.h"

#include <string>

#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"
#include "core/GameUi.h"
#include "host/ADSS.h"
#include "host/TheAdsManager.h"
#include "progress/TheDataManager.h"
#include "progress/VictoryReward.h"
#include "engine/Language.h"

using SOUND = TheSoundManager::SOUND;
using REWARD = TheEnumManager::REWARD;

void Victory::Start() {
  for (Button* b : {buContinue, buRate})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void Victory::Update() {
  vEuler.z -= 0.2f;  // per frame, on purpose: the battle under the popup is frozen
  if (m_tranOfRay) m_tranOfRay->localRotation = vEuler.z;
}

void Victory::OnEnable() {
  bShowRate = false;
  TheSoundManager::PlaySound(SOUND::ui_wood_board);
  MusicManager::Stop();
  TheSoundManager::PlaySound(SOUND::ui_victory);
  StartRoutine(IeWin());
}

void Victory::OnDisable() {
  if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
  StopAllRoutines();
}

// IeWin and SetButton both come through here, so the image that is coloured is also the one that
// is tested.
Image* Victory::ContinueImage() const {
  if (!buContinue) return nullptr;
  return buContinue->targetGraphic ? buContinue->targetGraphic : buContinue->GetComponent<Image>();
}

Routine Victory::IeWin() {
  if (Image* img = ContinueImage()) img->color = Color::Gray();
  TheDataManager* data = TheDataManager::Instance;
  int stars = 0;
  RewardData* reward = nullptr;
  if (data) {
    auto& record = data->THE_DATA_PLAYER();
    stars = data->CalculateStar();
    // Levels are stored from 0 and shown from 1, so index 4 reads as level 5.
    if (txtLevel) txtLevel->text = Tr("关卡 {}", {std::to_string(record.iCurrentLevel + 1)});
    // Recorded before the first wait, so closing the popup during the count does not lose the
    // stars. Other modes and a result of zero stars leave the record alone.
    if (data->eMode == TheDataManager::MODE::Release && stars > 0) record.SetStar(record.iCurrentLevel, stars);
    // Easy is the fallback for a difficulty that matches neither test below.
    REWARD kind = REWARD::victory_gem_easy;
    if (record.CURRENT_DIFFICUFT == TheEnumManager::DIFFICUFT::normal) kind = REWARD::victory_gem_normal;
    if (record.CURRENT_DIFFICUFT == TheEnumManager::DIFFICUFT::nightmare) kind = REWARD::victory_gem_nightmate;
    reward = data->GetReward(kind);
  }
  for (Image* star : LIST_STAR)
    if (star) star->gameObject()->SetActive(false);

  // With two stars the routine waits 1.0 + 2 * 0.5 + 1.2 = 3.2 seconds before Continue turns
  // white.
  co_await WaitForSecondsRealtime(1.0f);
  constexpr SOUND kStarSounds[] = {SOUND::sfx_gun_ak, SOUND::sfx_gun_ar15, SOUND::sfx_gun_shotgun};
  // The limit of 3 matches kStarSounds; a missing star image is skipped but its sound still plays.
  for (int i = 0; i < stars && i < 3; ++i) {
    co_await WaitForSecondsRealtime(0.5f);
    if (i < static_cast<int>(LIST_STAR.size()) && LIST_STAR[static_cast<size_t>(i)])
      LIST_STAR[static_cast<size_t>(i)]->gameObject()->SetActive(true);
    TheSoundManager::PlaySound(kStarSounds[i]);
  }
  co_await WaitForSecondsRealtime(1.2f);

  if (Image* img = ContinueImage()) img->color = Color::White();
  TheSoundManager::PlaySound(SOUND::ui_wood_board);
  // The popup opens first because SetReward needs a living VictoryReward instance to fill. A null
  // reward, as when there is no data manager, fills in nothing.
  if (GameUi::Instance) GameUi::Instance->ShowPopup(PopupId::reward);
  VictoryReward::SetReward(reward);
}

void Victory::SetButton(Button* button) {
  if (!button) return;
  if (button == buContinue) {
    ADSS::Ins()->ShowCustomAd();
    Image* img = ContinueImage();
    if (!img || img->color != Color::White()) return;  // still counting
    MusicManager::Play();
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (TheAdsManager::Instance) TheAdsManager::Instance->ShowFullAds();
    if (GameUi::Instance) GameUi::Instance->LoadScene(SceneId::LevelSelection);
  } else if (button == buRate) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (GameUi::Instance && TheDataManager::Instance)
      GameUi::Instance->LoadLink(TheDataManager::Instance->GAME_INFO().strLinkLike);
  }
}
