// The armory scene: camera and controller, the top bar (back, title, gems), the three
// tabs with their panels and the button on to the battle.
#include <string>

#include "progress/ArmoryKit.h"
#include "progress/Board.h"
#include "shell/Scenes.h"
#include "shell/WeaponLayout.h"
#include "engine/Language.h"

using namespace weapon_layout;

namespace {

struct TabLook {
  const char* label;
  const char* icon;
  Vector2 iconSize;
};
// The order has to match the builder table in BuildWeaponScene, since one index picks both the
// button's look and the panel it is paired with.
constexpr TabLook kTabs[] = {
    {Translatable("枪械"), "icon/gun_ak47", {96, 56}},
    {Translatable("防线"), "icon/defense_metal", {64, 64}},
    {Translatable("爆炸物"), "icon/support_grenade", {64, 64}},
};
constexpr Vector2 kTabSize{300, 96};
constexpr float kTabY = 372;

void BuildBoard(Transform* root) {
  Image* frame = UiKit::AddPanel(root, "BoardGem", {770, 478}, {330, 96}, true);
  // The frame ignores taps; the plus image below carries the board's button.
  frame->raycastTarget = false;
  Transform* f = frame->transform();
  auto* board = frame->gameObject()->AddComponent<Board>();
  AddPicture(f, "Gem", "icon/gem", {-118, 0}, {80, 80});
  board->txtValue = UiKit::AddText(f, "txtValue", "0", {2, 0}, {170, 70}, 48);
  Image* plus =
      UiKit::AddImage(f, "buButtonThis", "icon/plus", {124, 0}, {70, 70}, UiKit::ToneTint(UiKit::Tone::Green));
  board->buButtonThis = plus->gameObject()->AddComponent<Button>();
  // The image sits on the button's own object, yet the button still has to be told which graphic
  // is its face.
  board->buButtonThis->targetGraphic = plus;
}

void BuildTopBar(Transform* root, MainCode_Weapon& c) {
  c.buBack = UiKit::AddButton(root, "buBack", "返回", {-820, 478}, UiKit::Tone::Gray, {240, 104});
  AddPicture(root, "TitlePlate", "ui/ribbon", {0, 470}, {620, 166});
  UiKit::AddText(root, "Title", "武器库", {0, 486}, {500, 100}, 76)->outlineWidth = UiKit::kTitleOutline;
  BuildBoard(root);
}

// Expects i to be a valid index of kTabs. The buttons land at x = -770, -450 and -130, which
// leaves 20 between faces 300 wide. Icon and text are children of the face, so their positions
// count from its centre.
Button* BuildTabButton(Transform* root, int i) {
  const TabLook& look = kTabs[i];
  Image* face = UiKit::AddImage(root, "buPanel" + std::to_string(i), "armory/tab",
                                {-770.0f + 320.0f * static_cast<float>(i), kTabY}, kTabSize, UiKit::kPanelTint);
  Button* b = face->gameObject()->AddComponent<Button>();
  b->targetGraphic = face;
  AddPicture(face->transform(), "Icon", look.icon, {-92, 2}, look.iconSize);
  UiKit::AddText(face->transform(), "Text", look.label, {34, 2}, {190, 70}, 44);
  return b;
}

}  // namespace

// The order of steps matters: the gun and defense tabs look their entry templates up while they
// are built, so registration comes first, and the builders store their widgets in the controller,
// so it must exist before them.
void BuildWeaponScene(World& world) {
  RegisterEntryTemplates();
  SceneObject* camObj = UiKit::AddMainCamera(world);
  // The controller wakes first: the entries placed in the scene look for it.
  auto* c = camObj->AddComponent<MainCode_Weapon>();
  // Levels count from 1 but the list from 0, so level n has its stars at index n - 1.
  for (int level = 1; level <= 7; ++level)
    c->LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.push_back(SpriteAtlas::Find("ui/level_stars_" + std::to_string(level)));

  SceneObject* canvas = UiKit::AddSceneCanvas(world, "armory/bg", Color::Bytes(46, 40, 34));
  Transform* root = &canvas->transform;

  BuildTopBar(root, *c);
  // Same order as kTabs: guns, defenses, supports.
  SceneObject* (*const tabs[])(Transform*, MainCode_Weapon&) = {BuildGunTab, BuildDefenseTab, BuildSupportTab};
  for (int i = 0; i < 3; ++i) {
    MainCode_Weapon::PanelManager tab;
    tab.buPanel = BuildTabButton(root, i);
    tab.objPanel = tabs[i](root, *c);
    // Pushed once both halves are set, so an entry in the list holds a button together with its
    // own panel.
    c->LIST_PANEL_MANAGER.push_back(tab);
  }
  c->buStart = UiKit::AddButton(root, "buStart", "开始战斗", {750, kSlotRowY}, UiKit::Tone::Green, {380, 130});
}
