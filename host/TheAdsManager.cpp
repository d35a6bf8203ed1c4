/*
 * Keeps one ads manager across scene changes and answers a request for a rewarded video with its
 * reward at once.
 */
#include "host/TheAdsManager.h"

#include "core/GameUi.h"
#include "core/TheEventManager.h"

void TheAdsManager::Awake() {
  if (!TakeInstance()) return;
  DontDestroyOnLoad(gameObject());
}

// Takes the instance back after OnDisable gave it up, unless another manager holds it by now.
void TheAdsManager::OnEnable() { TakeInstanceIfFree(); }

void TheAdsManager::OnDisable() {
  // A duplicate on its way out must not take the real manager with it.
  ReleaseInstance();
}

void TheAdsManager::WatchRewardedVideo(REWARED_VIDEO kind) {
  // The popup opens first, so that it is already up when the hook shows the reward.
  if (GameUi::Instance) GameUi::Instance->ShowPopup(PopupId::reward);
  if (PayRewardedVideoHook) PayRewardedVideoHook(kind);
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
