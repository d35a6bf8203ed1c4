#pragma once
// The bridge object through which screens reach the host: ad requests go out by
// method name, and the host's "RVCallBack" message runs the pending grant.
#include <functional>
#include <string>

#include "core/Engine.h"

class ADSS : public Component {
 public:
  // The grant of the last rewarded request; it stays set, so a repeated answer from
  // the host grants it again.
  std::function<void()> rewardCallback;

  // The one bridge: the existing ADSS of the world, or a new persistent object
  // named "ADSS" (the name the host sends its answers to).
  static ADSS* Ins();

  void ShowCustomAd();
  void ShowAD_JL();
  void ShowRewardVideoAd();
  void RVCallBack();
  void StartGame();
  void CleanPackageData();
  void GameExit();
  void ShowAD_Panel();
  void InvokeYS();
  void DebugName(const std::string&) {}
  void EditorCallBack(std::function<void()>) {}

  void Awake() override;
};
