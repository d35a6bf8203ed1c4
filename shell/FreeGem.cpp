/*
 * Shows the worth of the free-gem reward on a button and, on a press, gives the ad service a
 * callback that starts the rewarded video.
 */
#include "shell/FreeGem.h"

#include <string>

#include "host/ADSS.h"
#include "host/TheAdsManager.h"
#include "progress/TheDataManager.h"

void FreeGem::Start() {
  RewardData* reward =
      TheDataManager::Instance ? TheDataManager::Instance->GetReward(TheEnumManager::REWARD::ads_free_gem) : nullptr;
  buThis = GetComponent<Button>();
  if (buThis) buThis->AddListener([this] { SetButton(); });
  if (txtValue && reward) txtValue->text = "+" + std::to_string(reward->iValue);
  // Comes last, once the listener and the text are in place.
  gameObject()->SetActive(false);
}

void FreeGem::OnEnable() {
  TheAdsManager* ads = TheAdsManager::Instance;
  if (!ads || !ads->isReadyRewardedVideoAd()) gameObject()->SetActive(false);
}

void FreeGem::SetButton() {
  ADSS* adss = ADSS::Ins();
  // Set before the ad is asked for. It captures nothing, so it stays valid even if this button is
  // gone when it runs.
  adss->rewardCallback = [] {
    if (TheAdsManager::Instance) TheAdsManager::Instance->WatchRewardedVideo(TheAdsManager::REWARED_VIDEO::free_gem);
  };
  adss->ShowAD_JL();
}
