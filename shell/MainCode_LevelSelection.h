#pragma once
// The level map: boards of fifteen level buttons, one board at a time, the player's
// stars, shortcuts to the shop, video rewards, settings, upgrades and problem report,
// and the difficulty popup of the chosen level, which leads on to the armory. Shortly
// after the map opens on a new day it opens the daily check-in.
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class MainCode_LevelSelection : public SingletonComponent<MainCode_LevelSelection> {
 public:
  static constexpr int kLevelsPerBoard = 15;

  // The chosen level's stars and background, and its three difficulties; a
  // difficulty opens with the stars of the one below it.
  class DifficuftPopup {
   public:
    Button* buClose = nullptr;
    Button* buEasy = nullptr;
    Button* buNormal = nullptr;
    Button* buNightmare = nullptr;
    Button* buStart = nullptr;
    Transform* m_tranOfButtonChoose = nullptr;
    Image* imaStarOfLevel = nullptr;
    Image* sprBackgroundLevel = nullptr;
    Image* sprFrameBackground = nullptr;
    const Sprite* sprButton_Easy = nullptr;
    const Sprite* sprButton_Normal = nullptr;
    const Sprite* sprButton_Normal_lock = nullptr;
    const Sprite* sprButton_Nightmare = nullptr;
    const Sprite* sprButton_Nightmare_lock = nullptr;
    const Sprite* sprButtonDifficuft_Current = nullptr;
    const Sprite* sprButtonDifficuft_Unlocked = nullptr;
    Text* txtLevel = nullptr;
    const Sprite* SPRITE_OF_ZERO_STAR = nullptr;
    std::vector<const Sprite*> LIST_STAR_SPRITE;
    int iCurrentStar = 0;

    void Init();
    void ShowInfo();
    void SetButton(Button* button);

   private:
    void Choose(Button* button, TheEnumManager::DIFFICUFT difficulty);
  };

  SceneObject* POPUP_DIFFICUFT = nullptr;
  DifficuftPopup m_DifficuftPopup;
  Animator* m_animatorOfLevelBoard = nullptr;
  Button* buMapNext = nullptr;
  Button* buMapBack = nullptr;
  Button* buShop = nullptr;
  Button* buVideoReward = nullptr;
  Button* buSetting = nullptr;
  Button* buUpgrade = nullptr;
  Button* buBugReport = nullptr;
  // Back to the menu (also Esc).
  Button* buHome = nullptr;
  Text* txtCountMap = nullptr;
  Text* txtTotalStar = nullptr;
  Transform* GROUP_LEVEL_BUTTONS = nullptr;
  const Sprite* sprCurrentLevelSprite = nullptr;
  const Sprite* sprLockedLevelSprite = nullptr;
  std::vector<const Sprite*> SPRITE_OF_LEVEL;
  Transform* tranRay = nullptr;
  Vector3 vEuler;
  int iIndexOfMap = 0;
  int iTotalLevelButton = 0;
  int iTotalMap = 3;

  void SetActiveDifficuftPopup(bool active);
  // Opens the check-in popup after timedelay real seconds when a new day has come.
  void CheckIn(float timedelay);
  void InitMap(int index);
  void SetButton(Button* button);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine IeInitMap(int index);
  Routine IeShowCheckIn(float timedelay);
  RoutineHandle initMap_;
};
