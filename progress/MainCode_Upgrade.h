#pragma once
// The upgrade board: one button per upgrade and an information board where the
// selected upgrade is bought with stars or taken back. Stars are never spent:
// a bought upgrade reserves its stars, taking it back frees them.
#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "progress/UpgradeData.h"

class ButtonUpgrade;

class MainCode_Upgrade : public SingletonComponent<MainCode_Upgrade> {
 public:
  // The information board of the selected upgrade.
  struct BoardInfo {
    UpgradeData* DATA = nullptr;
    ButtonUpgrade* m_ButtonUpgrade = nullptr;
    Image* imaIcon = nullptr;
    Image* imaStar = nullptr;
    Text* txtValueStar = nullptr;
    Text* txtName = nullptr;
    Text* txtContent = nullptr;
    Button* buReset = nullptr;    // take back
    Button* buUpgrade = nullptr;  // buy

    void Show(ButtonUpgrade* button);
    void SetButton(Button* button);
  };

  BoardInfo m_BoardInfo;
  Button* buBack = nullptr;
  Text* txtStar_Yellow = nullptr;
  const Sprite* sprStar = nullptr;
  Transform* tranOfYellowCirle = nullptr;

  void SetButton(Button* button);
  // Reserved stars / earned stars.
  void UpdateTextStar();

  // Earned on levels, reserved by bought upgrades, and what is left to buy with.
  static int EarnedStars();
  static int ReservedStars();
  static int FreeStars() { return EarnedStars() - ReservedStars(); }

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
};
