// The defense tab of the armory screen: the defense lines, their detail panel and the
// defense slots.
#include "progress/ArmoryKit.h"
#include "shell/WeaponGridLayout.h"
#include "shell/WeaponLayout.h"

namespace weapon_layout {

namespace {
constexpr int kDefenseSlots = 3;  // one for each line of the catalog

// The content node starts near the frame's top, at y = 650 / 2 - 30 = 295, with no height of its
// own: the grid hangs the rows down from that point. Three cells of 280 with two gaps of 16 take
// 872 of the node's width of 880. The grid gets no scroll view here, so Arrange stops after
// placing the entries.
void BuildDefenseList(Transform* tab, MainCode_Weapon::MainPanelDefense& p) {
  Transform* frame = AddListFrame(tab);
  SceneObject* content = UiKit::AddNode(frame, "GROUP_CONTAIN", {0, kListSize.y / 2 - 30}, {kListSize.x - 40, 0});
  auto* grid = content->AddComponent<GridLayout>();
  grid->cellSize = {280, 300};
  grid->columns = 3;
  p.GROUP_CONTAIN = &content->transform;
  // Depends on RegisterEntryTemplates having run, which BuildWeaponScene does before it builds a
  // tab.
  p.objPrefab = Prefabs::Find(kDefenseEntryPath);
  UiKit::AddText(frame, "Hint", "防线叠加抵挡僵尸，木屋防线始终出战", {0, -200}, {820, 50}, 32);
}

void BuildDefenseDetail(Transform* tab, MainCode_Weapon::MainPanelDefense& p) {
  Transform* d = AddDetailPanel(tab);
  DetailHeader head = AddDetailHeader(d, {220, 220}, "imaLevelOfDefense", "txtUnlockState");
  p.txtWeaponName = head.name;
  p.imaWeaponIcon = head.icon;
  p.imaLevelOfDefense = head.stars;
  p.txtUnlockState = head.state;

  AddCaption(d, "防御", {60, 130});
  DoubleBar defense = AddDoubleBar(d, "Defense", {262, 130}, {220, 44}, "ui/bar_fill_green");
  p.imaBarOfDefense = defense.now;
  p.imaBarOfDefenseNextLevel = defense.next;

  // Upgrade and unlock take exactly the same place, so they cover each other whenever both are
  // active.
  p.buUpgrade = AddPriceButton(d, "buUpgrade", "升级", {0, kButtonRowY}, UiKit::Tone::Green, p.txtPriceToUpgrade);
  p.buUnlockNow = AddPriceButton(d, "buUnlockNow", "立即解锁", {0, kButtonRowY}, UiKit::Tone::Red, p.txtPriteToUnlock);
  // Repairing has no rule yet: the button exists but stays off screen.
  p.buFix = UiKit::AddButton(d, "buFix", "修理", {180, kButtonRowY}, UiKit::Tone::Blue, kPriceButtonSize);
  p.buFix->gameObject()->SetActive(false);
}

void BuildDefenseSlots(Transform* tab, MainCode_Weapon::MainEquipedDefense& slots) {
  UiKit::AddText(tab, "SlotsTitle", "出战防线", {-820, kSlotRowY}, {230, 60}, 40);
  slots.sprEmpty = SpriteAtlas::Find("armory/slot_empty");
  for (int i = 0; i < kDefenseSlots; ++i) {
    // With a step of 190 the slots sit at x = -600, -410 and -220, which leaves 20 between frames
    // 170 wide.
    Button* b = AddSlot(tab, "SubDefense" + std::to_string(i), {-600.0f + 190.0f * static_cast<float>(i), kSlotRowY},
                        {170, 130}, {110, 110});
    // The slot's own image shows the defense in it.
    b->targetGraphic->sprite = slots.sprEmpty;
    // AddSlot leaves the face transparent, so without this the empty-slot sprite would not show.
    b->targetGraphic->color = Color::White();
    b->targetGraphic->preserveAspect = true;
    // Pushed in order, so an index in the list equals the number in the object's name. The first
    // member starts out null.
    slots.LIST_BUTTON_DEFENSE_EQUITPED.push_back({nullptr, b});
  }
}
}  // namespace

SceneObject* BuildDefenseTab(Transform* canvas, MainCode_Weapon& c) {
  SceneObject* tab = UiKit::AddNode(canvas, "PanelDefense", {0, 0});
  BuildDefenseList(&tab->transform, c.m_MainPanelDefense);
  BuildDefenseDetail(&tab->transform, c.m_MainPanelDefense);
  BuildDefenseSlots(&tab->transform, c.m_mainEquitpedDefense);
  return tab;
}

}  // namespace weapon_layout
