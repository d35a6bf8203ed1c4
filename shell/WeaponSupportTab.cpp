// The explosives tab of the armory screen: the four supports and their shop panel.
#include "progress/ArmoryKit.h"
#include "progress/TrackSupport.h"
#include "shell/WeaponLayout.h"

using SUPPORT = TheEnumManager::SUPPORT;

namespace weapon_layout {

namespace {
struct SupportEntry {
  SUPPORT kind;
  const char* icon;
  Vector2 pos;
};
// Positions count from the centre of the list frame. Cards of 400 by 270 at ±220 and ±150 leave 40
// between the columns and 30 between the rows, and reach 420 by 285 from the centre, inside the
// frame's 460 by 325.
constexpr SupportEntry kEntries[] = {
    {SUPPORT::grenade, "icon/support_grenade", {-220, 150}},
    {SUPPORT::freeze, "icon/support_freeze", {220, 150}},
    {SUPPORT::poison, "icon/support_poison", {-220, -150}},
    {SUPPORT::big_bomb, "icon/support_big_bomb", {220, -150}},
};

// Unlike the gun and defense lists, this one uses neither a template nor a grid: the cards are
// fixed and go straight into the scene. LIST_TRACK follows the order of kEntries.
void BuildSupportList(Transform* tab, MainCode_Weapon::MainPanelSupport& p) {
  Transform* frame = AddListFrame(tab);
  for (const SupportEntry& e : kEntries) {
    Image* face =
        UiKit::AddImage(frame, "TrackSupport_" + std::string(EnumName(e.kind)), "armory/card", e.pos, {400, 270});
    // The whole card is the button. The icon is made with AddPicture, which takes no taps, so a
    // tap on it still reaches the card.
    Button* b = face->gameObject()->AddComponent<Button>();
    b->targetGraphic = face;
    auto* track = face->gameObject()->AddComponent<TrackSupport>();
    // Ties the card to its support; apart from the icon and position, this is what tells the four
    // cards apart.
    track->eSupport = e.kind;
    Transform* t = face->transform();
    track->txtName = UiKit::AddText(t, "txtName", "", {0, 92}, {360, 54}, 40);
    AddPicture(t, "Icon", e.icon, {0, 4}, {124, 124});
    track->txtCurrentValue = UiKit::AddText(t, "txtCurrentValue", "", {0, -92}, {360, 54}, 40);
    p.LIST_TRACK.push_back(track);
  }
}

void BuildSupportDetail(Transform* tab, MainCode_Weapon::MainPanelSupport& p) {
  Transform* d = AddDetailPanel(tab);
  p.txtName = UiKit::AddText(d, "txtName", "", {0, 232}, {700, 84}, 60);
  p.txtName->outlineWidth = UiKit::kTitleOutline;
  p.imaMainIcon = AddPicture(d, "imaMainIcon", "", {-205, 70}, {220, 220});
  p.txtValue = UiKit::AddText(d, "txtValue", "", {-205, -88}, {300, 60}, 48);
  p.txtContent = UiKit::AddText(d, "txtContent", "", {190, 130}, {440, 60}, 30);
  UiKit::AddText(d, "Hint", "威力在升级面板提升", {190, 30}, {440, 50}, 28);
  p.buBuy = AddPriceButton(d, "buBuy", "购买", {-180, kButtonRowY}, UiKit::Tone::Green, p.txtPriceToBuy);
  // A plain button of the same size as the priced one beside it; it has no price text to fill in.
  p.buUpgrade = UiKit::AddButton(d, "buUpgrade", "升级", {180, kButtonRowY}, UiKit::Tone::Blue, kPriceButtonSize);
}
}  // namespace

SceneObject* BuildSupportTab(Transform* canvas, MainCode_Weapon& c) {
  SceneObject* tab = UiKit::AddNode(canvas, "PanelSupport", {0, 0});
  BuildSupportList(&tab->transform, c.m_MainPanelSupport);
  BuildSupportDetail(&tab->transform, c.m_MainPanelSupport);
  return tab;
}

}  // namespace weapon_layout
