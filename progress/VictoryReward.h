#pragma once
// The reward popup: the one screen through which every reward is shown and collected
// (victory gems with an optional doubling video, check-in days, video gifts, unlock
// notices). Callers open the popup, then hand it the reward with SetReward.
#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "host/TheAdsManager.h"
#include "progress/RewardData.h"

class VictoryReward : public SingletonComponent<VictoryReward> {
 public:
  Transform* m_tranOfRay = nullptr;
  Vector3 vEuler;
  Button* buReceive = nullptr;
  Button* buX2Gem = nullptr;
  Image* imaIcon = nullptr;
  Text* txtContent = nullptr;
  bool bX2Gem = false;
  RewardData* REWARD = nullptr;

  // Null changes nothing.
  static void SetReward(RewardData* reward);
  // The doubling video was watched: the victory gems on show are paid twice.
  static void GetX2Gem();
  void SetButton(Button* button);

  // A watched video's reward is shown here (or the victory gems on show doubled).
  static void PayRewardedVideo(TheAdsManager::REWARED_VIDEO kind);

  // Points the reward records and the ads manager at this popup: unlock notices and
  // video rewards open here, victory gems follow the doubling flag.
  static void ConnectRewardHooks();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// "获得 +{} 宝石! " with the gems, in the current language
std::string VictoryGemText(int gems);
