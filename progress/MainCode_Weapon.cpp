/*
 * Runs the armory scene from start to exit. Start() wires the tabs, fills the three panels, puts
 * the already equipped guns and defenses into their slots, and then locks the other tabs if the
 * tutorial is running. Tabs and panels reach shared parts through Instance, and the player record
 * is saved when the controller is disabled.
 */
#include "progress/MainCode_Weapon.h"

#include "audio/TheSoundManager.h"
#include "core/GameUi.h"
#include "progress/ArmoryKit.h"
#include "progress/PlayerRecord.h"
#include "progress/TheWeaponManager.h"

using SOUND = TheSoundManager::SOUND;
using SCENE = SceneId;

// Unselected tabs stand a little higher than the open one.
constexpr Vector3 kRaisedTab{0, 0.15f, 0};

void MainCode_Weapon::Awake() {
  // Start() opens the first tab through ButtonThis(), which gives up without an Instance, so it is
  // claimed here.
  TakeInstanceIfFree();
  if (GameUi::Instance) GameUi::Instance->SetCameraForPopupCanvas(Camera::main());
}

void MainCode_Weapon::OnDestroy() { ReleaseInstance(); }

void MainCode_Weapon::Start() {
  SetupPanels();
  for (Button* b : {buBack, buStart})
    if (b) b->AddListener([this, b] { SetButton(b); });
  m_MainPanelWeapon.Init();
  m_MainPanelDefense.Init();
  m_MainPanelSupport.Init();
  SetupEquipList();
  // The armory tutorial keeps the player on the gun tab. It starts while the gun list
  // is filled (a first visit unlocks a gun), so this comes after the lists.
  if (armory::WeaponTutorialRunning())
    for (size_t i = 1; i < LIST_PANEL_MANAGER.size(); ++i)
      if (Button* b = LIST_PANEL_MANAGER[i].buPanel) b->interactable = false;
}

void MainCode_Weapon::OnDisable() { SavePlayerRecord(); }

void MainCode_Weapon::SetupPanels() {
  for (size_t i = 0; i < LIST_PANEL_MANAGER.size(); ++i) {
    PanelManager& tab = LIST_PANEL_MANAGER[i];
    if (!tab.buPanel) continue;
    // The resting place must be stored before the first ButtonThis() call, because that call moves
    // the buttons relative to it.
    tab.vOriginalPosOfButton = tab.buPanel->transform()->GetPosition();
    // The index is captured instead of a reference, so the listener finds its tab again through
    // the list on each press.
    tab.buPanel->AddListener([this, i] { LIST_PANEL_MANAGER[i].ButtonThis(); });
  }
  if (!LIST_PANEL_MANAGER.empty()) LIST_PANEL_MANAGER.front().ButtonThis();
}

void MainCode_Weapon::PanelManager::ButtonThis() {
  TheSoundManager::PlaySound(SOUND::ui_click_next);
  MainCode_Weapon* owner = MainCode_Weapon::Instance;
  if (!owner) return;
  for (PanelManager& tab : owner->LIST_PANEL_MANAGER) {
    // Tabs are told apart by address, so this must be called on an element of the list; on a copy
    // no tab would match and every panel would close.
    const bool on = &tab == this;
    if (tab.buPanel) {
      armory::SetColor(tab.buPanel->targetGraphic, on ? Color::White() : armory::kTabGray);
      // The offset is added to the stored position, not the current one, so repeated presses do
      // not push a tab higher: a button at y 2.0 goes to 2.15 and stays there.
      tab.buPanel->transform()->SetPosition(on ? tab.vOriginalPosOfButton : tab.vOriginalPosOfButton + kRaisedTab);
    }
    if (tab.objPanel) tab.objPanel->SetActive(on);
  }
}

void MainCode_Weapon::SetButton(Button* button) {
  if (!armory::InputAllowed() || !button) return;
  GameUi* ui = GameUi::Instance;
  if (button == buBack) {
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    if (ui) ui->LoadScene(SCENE::LevelSelection);
  } else if (button == buStart) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    TheSoundManager::PlaySound(SOUND::sfx_zombie_gruzz_boss);
    if (ui) ui->LoadScene(SCENE::Gameplay);
  }
}

void MainCode_Weapon::SetupEquipList() {
  if (TheWeaponManager* wm = TheWeaponManager::Instance) {
    // A copy: equipping posts events whose handlers touch the list.
    const std::vector<GunData*> guns = wm->LIST_EQUIPED_WEAPON;
    // Guns beyond the number of slots are left without one.
    for (GunData* gun : guns) m_mainEquitpedWeapon.AddEquipedWeapon(gun);
    for (DefenseData* d : wm->LIST_DEFENSE)
      if (d && d->DATA().bEquiped) m_mainEquitpedDefense.AddEquipedDefense(d);
  }
}

const Sprite* MainCode_Weapon::StarSprite(TheEnumManager::ITEM_LEVEL level) const {
  // With seven sprites the indexes 0 to 6 are valid, and 7 gives null.
  const int i = ToInt(level);
  if (i < 0 || i >= static_cast<int>(LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.size())) return nullptr;
  return LIST_STAR_SPRITE_FOR_WEAPON_LEVEL[static_cast<size_t>(i)];
}
