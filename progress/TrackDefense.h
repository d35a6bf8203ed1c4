#pragma once
// One defense line of the armory's list: icon, name, lock marker and equip button.
#include "core/Engine.h"
#include "progress/DefenseData.h"

class TrackDefense : public Component {
 public:
  DefenseData* DEFENSE_DATA = nullptr;
  Image* imaIcon = nullptr;
  Text* txtName = nullptr;
  Button* buEquip = nullptr;
  Button* buThis = nullptr;
  SceneObject* imaLock = nullptr;  // the lock marker
  const Sprite* sprButtonGray = nullptr;
  const Sprite* sprButtonEquiped = nullptr;

  // Nothing for no defense.
  void Init(DefenseData* defense);
  void SetButton(Button* button);
  // Buys the defense with gems.
  void UnlockNow();
  void HandleAddToEquipedDefense(DefenseData* defense);
  void HandleRemoveToEquipedDefense(DefenseData* defense);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
