#pragma once
// One gun of the armory's list: its icon, name, lock and equip button. Selecting it
// shows the gun in the detail panel; it keeps its gun's equipped flag in step with
// the gun slots through the equip events.
#include "core/Engine.h"
#include "progress/GunData.h"

class TrackWeapon : public Component {
 public:
  GunData* GUN_DATA = nullptr;
  Button* buThis = nullptr;
  Button* buEquip = nullptr;
  const Sprite* sprButtonGray = nullptr;
  const Sprite* sprButtonEquiped = nullptr;
  Text* txtName = nullptr;
  Image* imaIcon = nullptr;
  Image* imaLock = nullptr;

  // Shows the gun (unlocking it first when enough levels are won).
  void Init(GunData* gun);
  void SetButton(Button* button);
  // Buys the gun with gems.
  void UnlockNow();
  void HandleAddToEquipedWeaponList(GunData* gun);
  void HandleRemoveFromListEquipedList(GunData* gun);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
