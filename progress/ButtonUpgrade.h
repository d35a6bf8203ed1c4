#pragma once
// One button of the upgrade board: the upgrade's icon (grey until bought) and its
// star cost. A click opens the upgrade on the information board.
#include "core/Engine.h"
#include "core/TheEnumManager.h"
#include "progress/UpgradeData.h"

class ButtonUpgrade : public Component {
 public:
  TheEnumManager::KIND_OF_UPGRADE eUpgrade = TheEnumManager::KIND_OF_UPGRADE::freeze_time50;
  Button* buThis = nullptr;
  UpgradeData* DATA = nullptr;
  Image* imaStar = nullptr;
  Text* txtValue = nullptr;

  // Shows the upgrade's cost and whether it is bought.
  void Init();
  void ClickMe();

  void Awake() override;
  void Start() override;
};
