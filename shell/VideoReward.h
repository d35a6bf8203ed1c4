#pragma once
// The video-reward popup: four gift packs, claimed one after another, each for a
// watched rewarded video. The next pack to claim is counted per run, not saved.
#include <string>

#include "core/Engine.h"

class VideoReward : public Component {
 public:
  Button* buClose = nullptr;
  Button* buWacthAds1 = nullptr;
  Button* buWacthAds2 = nullptr;
  Button* buWacthAds3 = nullptr;
  Button* buWacthAds4 = nullptr;
  // The next pack to claim, 1..4; 5 once all are claimed.
  static inline int iIndex = 1;

  // Lights the button of the next pack and its video mark, and writes each card's
  // title and items in the current language.
  void SetUp();
  // Pack k's title ("礼包 2") and its items, one a line, in the current language.
  static std::string PackTitle(int k);
  static std::string PackItems(int k);
  void SetButton(Button* button);
  void ButtonWatchAds(int k);
  // The video was watched: the next pack opens in the reward popup.
  static void Grant();

  void Start() override;
  void OnEnable() override;

 private:
  Button* WatchButton(int k) const;
};
