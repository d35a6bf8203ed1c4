// The gun tab of the armory screen: the scrolling gun list, the detail panel and the
// gun slots.
#include "progress/ArmoryKit.h"
#include "shell/WeaponGridLayout.h"
#include "shell/WeaponLayout.h"

namespace weapon_layout {

namespace {
constexpr int kGunSlots = 4;  // as many as the battle's gun buttons

// Three objects are nested here: the frame, a view 20 smaller on each side, and the content node
// whose origin is the middle of the view's top edge (y = 610 / 2 = 305). The grid lays the entries
// out downwards from that origin.
void BuildGunList(Transform* tab, MainCode_Weapon::MainPanelWeapon& p) {
  Transform* frame = AddListFrame(tab);
  const Vector2 viewSize{kListSize.x - 40, kListSize.y - 40};
  // A see-through face so that drags between the entries scroll too.
  Image* view = UiKit::AddImage(frame, "m_ScrollRect", "", {0, 0}, viewSize, armory::kTransparent);
  auto* scroll = view->gameObject()->AddComponent<ScrollView>();
  SceneObject* content = UiKit::AddNode(view->transform(), "GROUP_CONTAIN", {0, viewSize.y / 2}, {viewSize.x, 0});
  scroll->content = &content->transform;
  auto* grid = content->AddComponent<GridLayout>();
  grid->cellSize = {280, 200};
  grid->columns = 3;
  // The link back from grid to scroll view: Arrange writes contentHeight through it, and skips
  // that step while it is null. The content node itself keeps a height of 0.
  grid->scroll = scroll;
  p.m_ScrollRect = scroll;
  p.GROUP_CONTAIN = &content->transform;
  // The template has to be registered before this lookup; BuildWeaponScene sees to that.
  p.objPrefab = Prefabs::Find(kGunEntryPath);
}

void BuildGunDetail(Transform* tab, MainCode_Weapon::MainPanelWeapon& p) {
  Transform* d = AddDetailPanel(tab);
  DetailHeader head = AddDetailHeader(d, {384, 224}, "imaLevelOfWeapon", "txtUnlocked");
  p.txtWeaponName = head.name;
  p.imaWeaponIcon = head.icon;
  p.imaLevelOfWeapon = head.stars;
  p.txtUnlocked = head.state;

  AddCaption(d, "伤害", {60, 160});
  DoubleBar damage = AddDoubleBar(d, "Damage", {262, 160}, {220, 44}, "ui/bar_fill_red");
  p.imaBarOfDamage = damage.now;
  p.imaBarOfDamage_NextLevel = damage.next;
  AddCaption(d, "射速", {60, 90});
  p.imaBarOfFireRate = AddSingleBar(d, "FireRate", {262, 90}, {220, 44}, "ui/bar_fill_blue");
  AddCaption(d, "弹药", {60, 20});
  p.txtAmmo = UiKit::AddText(d, "txtAmmo", "", {262, 20}, {220, 50}, 40, TextAlign::MiddleLeft);

  // At 330 wide, these two cover x from -345 to -15 and from 15 to 345, a gap of 30. The unlock
  // button in the middle covers -165 to 165 and so overlaps both: it is an alternative to the
  // pair, not a third button beside them.
  p.buUpgrade = AddPriceButton(d, "buUpgrade", "升级", {-180, kButtonRowY}, UiKit::Tone::Green, p.txtPriceToUpgrade);
  p.buBuyAmmo = AddPriceButton(d, "buBuyAmmo", "购买弹药", {180, kButtonRowY}, UiKit::Tone::Blue, p.txtPriceToBuyAmmo);
  p.buUnlockNow = AddPriceButton(d, "buUnlockNow", "立即解锁", {0, kButtonRowY}, UiKit::Tone::Red, p.txtPriceToUnlock);
}

void BuildGunSlots(Transform* tab, MainCode_Weapon::MainEquipedWeapon& slots) {
  UiKit::AddText(tab, "SlotsTitle", "出战武器", {-820, kSlotRowY}, {230, 60}, 40);
  for (int i = 0; i < kGunSlots; ++i) {
    // Four slots at x = -600, -410, -220 and -30; the last one ends at 55, well left of the start
    // button on the same row.
    Button* b = AddSlot(tab, "SubWeapon" + std::to_string(i), {-600.0f + 190.0f * static_cast<float>(i), kSlotRowY},
                        {170, 130}, {150, 86});
    Text* ammo = UiKit::AddText(b->transform(), "txtAmmo", "", {0, -46}, {150, 36}, 28);
    // The ammo text is a child of the slot's button, so it moves and hides with it. List order is
    // slot order.
    slots.LIST_BUTTON_WEAPON_EQUITPED.push_back({nullptr, b, ammo});
  }
}
}  // namespace

SceneObject* BuildGunTab(Transform* canvas, MainCode_Weapon& c) {
  SceneObject* tab = UiKit::AddNode(canvas, "PanelWeapon", {0, 0});
  BuildGunList(&tab->transform, c.m_MainPanelWeapon);
  BuildGunDetail(&tab->transform, c.m_MainPanelWeapon);
  BuildGunSlots(&tab->transform, c.m_mainEquitpedWeapon);
  return tab;
}

}  // namespace weapon_layout
