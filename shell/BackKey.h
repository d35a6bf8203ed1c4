#pragma once
// Esc (the phone's back key, the pad's B) as a player expects: it closes the popup on
// top, or pauses a running battle. Screens with a back action of their own (the map's
// home button) handle the key themselves when no popup is up; this runs after them.
// P and the pad's Start pause a battle and close its pause popup.
#include "core/Engine.h"
#include "shell/TheUiManager.h"

class BackKey : public Component {
 public:
  void OnEnable() override;

 private:
  Routine IeWatch();
  void Back();
  void PauseKey();
  TheUiManager::POP_UP TopPopup(SceneObject*& top) const;
};
