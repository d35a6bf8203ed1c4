#pragma once
// The keyboard and the gamepad in a battle. Each key or pad button stands for a HUD
// control and presses it as a tap would (core/ControlPress.h), so every handler and
// the tutorial's gate see the same press as from a finger; a support is spent through
// its button and let go at the pointer at once, as a touch released there lets it go.
// Aiming and firing need nothing here: the pad pointer (engine/PadPointer.h) is the
// crosshair while the battle is played, and its trigger (or Return) holds it down.
//
//   keys: 1-4 a gun slot, R reload, Tab the panel, Q / E the first / second support,
//         F double speed (P, Esc and the pause: shell/BackKey)
//   pad:  LB / RB the gun before / after, X reload, Y the panel, d-pad left / right
//         picks the support, A throws it (Start, B and the pause: shell/BackKey)
#include <vector>

#include "core/Engine.h"

class ButtonChooseWeapon;

class BattleControls : public Component {
 public:
  std::vector<ButtonChooseWeapon*> LIST_SLOT;  // the HUD's gun slots, in slot order
  int iSelectedSupport = 0;                    // the support A throws, in panel order
  Image* imaSelection = nullptr;               // framed over it while the pad is in use

  void Update() override;
  void OnDisable() override;

 private:
  void StepGun(int direction);
  void StepSupport(int direction);
  void Throw(int unit);
  void ShowSelection();
};
