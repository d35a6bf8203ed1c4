/*
 * Turns key and pad presses into presses of the HUD's own buttons, once a frame. Update sets the
 * pad pointer's mode and the selection frame first, whatever the state of the battle, and reads
 * the controls only while the battle is being played with no GameUi showing. StepSupport, Throw
 * and ShowSelection all index the same support list, with iSelectedSupport carrying the choice
 * from one frame to the next.
 */
#include "battle/BattleControls.h"

#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheSupportManager.h"
#include "core/ControlPress.h"
#include "core/GameUi.h"
#include "progress/GunData.h"

namespace {

using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;

// The battle's crosshair, pressed by the right trigger; the pointer and A elsewhere.
PadPointer::Mode BattleMode(bool fighting) {
  return fighting ? PadPointer::Mode{PadButton::RightTrigger, SpriteAtlas::Find("ui/crosshair")}
                  : PadPointer::Mode{PadButton::A, SpriteAtlas::Find("ui/pointer")};
}

// Where a support thrown now lands: the pointer, or the middle of the field before
// the pointer was ever moved.
Vector2 PointerInWorld() {
  // Without a main camera the result is the world origin, so a throw would land there.
  Camera* cam = Camera::main();
  if (!cam) return {};
  const InputState& in = World::Current().input();
  const Vector3 screen = in.pointerSeen ? Input::mousePosition()
                                        : Vector3{World::Current().ScreenFromVirtual({960, 540}).x,
                                                  World::Current().ScreenFromVirtual({960, 540}).y, 0};
  const Vector3 w = cam->ScreenToWorldPoint(screen);
  return {w.x, w.y};
}

bool Down(Key k) { return Input::GetKeyDown(k); }
bool Down(PadButton b) { return Input::GetPadButtonDown(b); }

}  // namespace

// Gives the pointer and A back, so the crosshair does not outlive the battle's controls.
void BattleControls::OnDisable() { World::Current().padPointer().SetMode(BattleMode(false)); }

void BattleControls::Update() {
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  // Requires a non-null game, so the code after the early return below uses game without checking
  // it again.
  const bool fighting =
      game && game->eGameStatus == GAME_STATUS::playing && !(GameUi::Instance && GameUi::Instance->isShowing());
  world().padPointer().SetMode(BattleMode(fighting));
  ShowSelection();
  if (!fighting) return;
  constexpr Key kSlotKeys[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4};
  for (size_t i = 0; i < std::size(kSlotKeys) && i < LIST_SLOT.size(); ++i)
    if (Down(kSlotKeys[i]) && LIST_SLOT[i]) PressLikeATap(LIST_SLOT[i]->buChoose);
  if (Down(PadButton::LeftShoulder)) StepGun(-1);
  if (Down(PadButton::RightShoulder)) StepGun(1);
  if (Down(Key::R) || Down(PadButton::X)) PressLikeATap(game->buResetGun);
  if (Down(Key::Tab) || Down(PadButton::Y)) PressLikeATap(game->buCallSupport);
  if (Down(Key::F)) PressLikeATap(game->buSpeed);
  if (Down(PadButton::DpadLeft)) StepSupport(-1);
  if (Down(PadButton::DpadRight)) StepSupport(1);
  if (Down(Key::Q)) Throw(0);
  if (Down(Key::E)) Throw(1);
  if (Down(PadButton::A)) Throw(iSelectedSupport);
}

// The next slot holding a gun, round the equipped ones.
void BattleControls::StepGun(int direction) {
  const int n = static_cast<int>(LIST_SLOT.size());
  if (n == 0 || !Soldier::Instance) return;
  const GunData* current = Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA;
  int at = 0;
  // If no slot holds the current gun, at stays 0 and the search starts beside the first slot.
  for (int i = 0; i < n; ++i)
    if (LIST_SLOT[static_cast<size_t>(i)] && LIST_SLOT[static_cast<size_t>(i)]->GUN_DATA == current) at = i;
  // k stops at n - 1, so the search never comes back to the starting slot; with no other gun,
  // nothing is pressed.
  for (int k = 1; k < n; ++k) {
    // The remainder of a negative number is negative in C++, hence the added n: from slot 0 of 4
    // with direction -1, -1 % 4 is -1, plus 4 gives 3, the last slot.
    ButtonChooseWeapon* slot = LIST_SLOT[static_cast<size_t>(((at + direction * k) % n + n) % n)];
    if (slot && slot->GUN_DATA && slot->gameObject()->activeSelf()) {
      PressLikeATap(slot->buChoose);
      return;
    }
  }
}

void BattleControls::StepSupport(int direction) {
  TheSupportManager* supports = TheSupportManager::Instance;
  const int n = supports ? static_cast<int>(supports->SUPPORT_UI.LIST_UI_SUPPORT.size()) : 0;
  if (n == 0) return;
  iSelectedSupport = ((iSelectedSupport + direction) % n + n) % n;
  // The choice is seen on the support panel.
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  // Pressed only while the panel is inactive, so stepping on through the supports does not press
  // the button again.
  if (game && game->PANEL_SUPPORT && !game->PANEL_SUPPORT->activeSelf()) PressLikeATap(game->buCallSupport);
}

void BattleControls::Throw(int unit) {
  TheSupportManager* supports = TheSupportManager::Instance;
  // Q and E pass 0 and 1 whatever the list holds, so the index is checked here.
  if (!supports || unit < 0 || unit >= static_cast<int>(supports->SUPPORT_UI.LIST_UI_SUPPORT.size())) return;
  // ThrowAt runs only when the press reports success, so a refused button throws nothing.
  if (PressLikeATap(supports->SUPPORT_UI.LIST_UI_SUPPORT[static_cast<size_t>(unit)].buUse))
    supports->ThrowAt(PointerInWorld());
}

void BattleControls::ShowSelection() {
  if (!imaSelection) return;
  TheSupportManager* supports = TheSupportManager::Instance;
  const bool show = Input::PointerFromPad() && supports &&
                    iSelectedSupport < static_cast<int>(supports->SUPPORT_UI.LIST_UI_SUPPORT.size());
  if (imaSelection->gameObject()->activeSelf() != show) imaSelection->gameObject()->SetActive(show);
  if (!show) return;
  // Copies a local position, so the frame sits over the button only if both parents share the same
  // space.
  if (Button* b = supports->SUPPORT_UI.LIST_UI_SUPPORT[static_cast<size_t>(iSelectedSupport)].buUse)
    imaSelection->transform()->localPosition = b->transform()->localPosition;
}
