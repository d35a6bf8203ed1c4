#include "host/TheAdsManager.h"

#include "core/TheEventManager.h"
#include "progress/TheDataManager.h"
#include "progress/VictoryReward.h"
#include "shell/TheUiManager.h"

using REWARD = TheEnumManager::REWARD;

void TheAdsManager::Awake() {
  if (Instance && Instance != this) {
    Destroy(gameObject());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(gameObject());
}

void TheAdsManager::OnEnable() {
  if (!Instance) Instance = this;
}

void TheAdsManager::OnDisable() {
  // A duplicate on its way out must not take the real manager with it.
  if (Instance == this) Instance = nullptr;
}

void TheAdsManager::WatchRewardedVideo(REWARED_VIDEO kind) {
  if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(TheUiManager::POP_UP::reward);
  auto grant = [](REWARD r) {
    RewardData* reward = TheDataManager::Instance ? TheDataManager::Instance->GetReward(r) : nullptr;
    VictoryReward::SetReward(reward);
  };
  switch (kind) {
    case REWARED_VIDEO::free_gem: grant(REWARD::ads_free_gem); break;
    case REWARED_VIDEO::gift_1: grant(REWARD::ads_gift_pack_1); break;
    case REWARED_VIDEO::gift_2: grant(REWARD::ads_gift_pack_2); break;
    case REWARED_VIDEO::gift_3: grant(REWARD::ads_gift_pack_3); break;
    case REWARED_VIDEO::gift_4: grant(REWARD::ads_gift_pack_4); break;
    case REWARED_VIDEO::x2Gem: VictoryReward::GetX2Gem(); break;
    default: break;
  }
}

void TheAdsManager::HandleRewardBasedVideoOpening() { TheEventManager::PostEvent_OnAdsOpening(); }
void TheAdsManager::HandleOnAdOpening() { TheEventManager::PostEvent_OnAdsOpening(); }

SceneObject* CreateAdsManager(World& world) {
  if (TheAdsManager::Instance) return TheAdsManager::Instance->gameObject();
  SceneObject* o = world.CreateObject("TheAdsManager");
  o->AddComponent<TheAdsManager>();
  world.DontDestroyOnLoad(o);
  return o;
}
