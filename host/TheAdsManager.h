#pragma once
// The one place the game asks for interstitials and rewarded videos. No ad network is
// attached: interstitials do nothing, a rewarded video is always ready, and watching
// one grants its reward at once through the reward popup. Real playback is asked of
// the host (ADSS) by the screens that need it. Survives scene changes.
#include <cstdint>
#include <functional>
#include <string>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class TheAdsManager : public SingletonComponent<TheAdsManager> {
 public:
  enum class REWARED_VIDEO : int32_t {
    Null = 0,
    free_gem = 1,
    gift_1 = 2,
    gift_2 = 3,
    gift_3 = 4,
    gift_4 = 5,
    x2Gem = 6,
  };

  // Network settings, kept for when a network is attached; nothing reads them yet.
  bool bEnableAdmob = false;
  bool bEnableOrvel = false;
  bool bTestMode = false;
  std::string strTestDevice;
  std::string strAdmobAppID;
  std::string strBannerID;
  std::string strInterstitialID;
  std::string strRewardedVideoID;
  std::string strOrvelAdsID;

  std::string CURRENT_ADS_NETWORK;
  bool bIsInit = false;
  REWARED_VIDEO eRewaredVideo = REWARED_VIDEO::Null;
  bool bShowOneTime = false;

  void ShowFullAds() {}
  void ShowFullAdsOneTimeInGame() {}
  bool isReadyRewardedVideoAd() const { return true; }
  // Opens the reward popup and shows (or doubles) the reward of the kind.
  void WatchRewardedVideo(REWARED_VIDEO kind);
  // What shows the reward of a watched video (VictoryReward::PayRewardedVideo, set
  // with the reward popup); nothing is paid when unset.
  static inline std::function<void(REWARED_VIDEO)> PayRewardedVideoHook;
  // What a network would call when its video or interstitial opens.
  void HandleRewardBasedVideoOpening();
  void HandleOnAdOpening();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

template <>
struct EnumNames<TheAdsManager::REWARED_VIDEO> {
  static constexpr std::string_view names[] = {"Null", "free_gem", "gift_1", "gift_2", "gift_3", "gift_4", "x2Gem"};
};

// The ads manager on its own object, kept across scene changes; the existing one
// when there already is a manager.
SceneObject* CreateAdsManager(World& world);
