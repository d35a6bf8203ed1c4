#pragma once
// Buttons of the publisher's screens that ask the host for ads, and gates that
// unlock a button for good once a rewarded video was watched. The unlock is a
// preference named after the button (1 = unlocked).
#include <string>
#include <utility>
#include <vector>

#include "core/Engine.h"

// Scene-button operations, and a custom ad whenever the object shows.
class ShowAD : public Component {
 public:
  bool isEnableShow = false;
  bool isAddTodesk = false;
  SceneObject* playGo = nullptr;

  void OnEnable() override;
  void ShowYS();
  void ShowCustomAd();
  void Show_JL();
  void 首页();
  void CleanPackageData();
  void StartGame();
  void AddToDesk() {}
  void ShowAD_DuiHua() {}
};

// Every button below it, wired to a click that does nothing of its own.
class showYSAd : public Component {
 public:
  std::vector<Button*> objs;
  void Start() override;
  void OnClick() {}
};

// A button removed once its video was watched (keyed by its parent's name).
class VideoBtn : public Component {
 public:
  void Start() override;
  std::string Key() const;

 private:
  bool CheckUnlocked();
};

// A group of buttons each behind a video, except the first unClockNum.
class ShowJlVideo : public Component {
 public:
  std::vector<Button*> objs;
  int unClockNum = 0;
  const Prefab* VideoImg = nullptr;  // the video mark on a locked button

  // Button name -> the publisher's scene it opens.
  static const std::vector<std::pair<std::string, std::string>>& SceneTable();

  void Awake() override;
  void Start() override;
  void OnClick();
  void OnLoad(const std::string& name);
  void UpdateButton();

 private:
  std::vector<SceneObject*> marks_;  // parallel to objs; null when unmarked
  void Paint(size_t i);
};
