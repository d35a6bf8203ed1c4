// The battle scene: camera, managers and pools, the soldier, the support manager and
// the HUD. The level itself is instantiated by the controller when it starts.
#include <string>

#include "battle/BattleControls.h"
#include "battle/BattlePrefabs.h"
#include "battle/CharacterLook.h"
#include "battle/HandOfWeapon.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheEffectManager.h"
#include "battle/TheSpriteManager.h"
#include "battle/TheSupportManager.h"
#include "battle/TheZombieManager.h"
#include "battle/TimeLife.h"
#include "core/TheObjectPoolingManager.h"
#include "progress/ContentLoader.h"
#include "shell/Scenes.h"
#include "core/UiKit.h"
#include "engine/Language.h"

using POOL = TheEnumManager::POOLING_OBJECT;
using SUPPORT = TheEnumManager::SUPPORT;

namespace {

// Initial pool sizes: enough for a busy battle so steady play creates nothing.
struct PoolSize {
  POOL key;
  int count;
};
// A count of 0 still registers the prefab under its key, with no objects asked for up front.
constexpr PoolSize kPools[] = {
    {POOL::bullet, 30},
    {POOL::exploison_bullet, 40},
    {POOL::bullet_of_shotgun, 12},
    {POOL::bullet_of_bazoka, 4},
    {POOL::blood_of_zombie, 30},
    {POOL::zombie_blood_exploison, 30},
    {POOL::bullet_fire, 24},
    {POOL::smock_of_bazoka, 80},
    {POOL::main_exploison, 12},
    {POOL::support_grenade, 2},
    {POOL::support_freeze, 2},
    {POOL::support_bigbom, 2},
    {POOL::support_poison, 2},
    {POOL::effect_freeze, 30},
    {POOL::bullet_of_zombie, 20},
    {POOL::main_exploison_small, 0},
    {POOL::fire_of_enemies, 30},
    {POOL::remove_item, 12},
    {POOL::text_blood, 60},
    {POOL::freeze_range, 3},
    {POOL::bullet_bezier_of_zombie, 0},
};

// Puts the zombie, pool, sprite and effect managers on one object and fills the first two with
// their data, so that no lookup by file name is left to them for these assets.
void BuildManagers(World& w) {
  SceneObject* m = w.CreateObject("BattleManagers");
  auto* zm = m->AddComponent<TheZombieManager>();
  zm->LIST_ZOMBIE_IN_GAME = GameContent::Pointers(GameContent::Current().zombies);
  // Every zombie in the content gets a bullet sprite entry under its type: the stone for
  // boss_frog, the spit for the others. A new zombie type therefore needs no change here unless it
  // throws something else.
  for (ZombieData* z : zm->LIST_ZOMBIE_IN_GAME) {
    const char* sprite = z->eZombie == TheEnumManager::ZOMBIE::boss_frog ? "fx/boss_stone" : "fx/zombie_spit";
    zm->LIST_SPRITE_BULLET.push_back({z->eZombie, SpriteAtlas::Find(sprite)});
  }
  auto* pools = m->AddComponent<TheObjectPoolingManager>();
  for (const PoolSize& p : kPools)
    pools->LIST_POOLING_OBECJT.push_back(TheObjectPoolingManager::PoolingObject::Of(p.key, PoolPrefab(p.key), p.count));
  // These effects are plain prefab fields and have no entry in the pool table above.
  pools->prefabBigBlood = Prefabs::Find("Fx/BigBlood");
  pools->prefabBloodBoss = Prefabs::Find("Fx/BloodBoss");
  pools->prefabExplosionBoss = Prefabs::Find("Fx/ExplosionBoss");
  pools->preabFireOfHome_level1 = Prefabs::Find("Fx/FireOfHome_1");
  pools->preabFireOfHome_level2 = Prefabs::Find("Fx/FireOfHome_2");
  pools->preabFireOfHome_level3 = Prefabs::Find("Fx/FireOfHome_3");
  pools->prefabWhitOfBigBom = Prefabs::Find("Fx/WhiteFlash");
  m->AddComponent<TheSpriteManager>();
  m->AddComponent<TheEffectManager>();
}

// Builds the soldier's root, its animation and its look, then joins them in the Soldier component.
// The returned pointer is a convenience; the object stays in the world without it.
Soldier* BuildSoldier(World& w) {
  SceneObject* root = w.CreateObject("Soldier");
  // x = -7 is left of the x = -6 line where the HUD's left strip ends.
  root->transform.localPosition = {-7.0f, -0.3f, -0.3f};
  auto* skel = root->AddComponent<SkeletonAnimation>();
  // A clip that isn't found is skipped, so the skeleton may lack that animation.
  for (const char* name : {"idle", "move", "shoot"})
    if (const AnimationClip* c = SoldierLookClip(name)) skel->AddAnimation(name, c);
  // Built under the root, so the whole look follows the soldier's transform.
  SoldierLook look = BuildSoldierLook(w, &root->transform);
  auto* s = root->AddComponent<Soldier>();
  s->m_SkeAnim = skel;
  s->_tranOfSoldier = &root->transform;
  // A look without a separate body uses the root, so this pointer is never null.
  s->_tranOfBody = look.body ? look.body : &root->transform;
  s->objHandToThrow = look.throwArm;
  s->sprSpriteOfItemsSupport = look.throwItem;
  return s;
}

// ---------------------------------------------------------------- HUD

// The left strip (left of the x = -6 world line) holds the slots, supports, the
// panel toggle and reload, below the soldier; the rest of the HUD sits in a top strip.
constexpr float kLeftColumn[2] = {-872, -688};
// Weapons and supports share this grid. Index % 2 picks the column and index / 2 the row: index 2
// lands at (-872, -318) and index 3 at (-688, -318).
constexpr float kSlotRows[2] = {-178, -318};
// With columns 184 apart and rows 140 apart, this size leaves gaps of 16 and 12.
constexpr Vector2 kSlotSize{168, 128};

Button* IconButton(Transform* parent, const std::string& name, std::string_view icon, Vector2 pos, Vector2 size,
                   UiKit::Tone tone) {
  // The icon is a square of 0.8 of the button's height: 76.8 on a 96 button. It moves to the first
  // child place, so a label on the button is drawn over it.
  Button* b = UiKit::AddButton(parent, name, "", pos, tone, size);
  Image* img = UiKit::AddImage(&b->gameObject()->transform, "Icon", icon, {0, 8}, {size.y * 0.8f, size.y * 0.8f});
  img->preserveAspect = true;
  img->raycastTarget = false;
  img->transform()->SetSiblingIndex(0);
  return b;
}

// Makes the four gun buttons and returns their components in slot order, which is also their
// iIndexOfWeapon. The caller hands this list to BattleControls.
std::vector<ButtonChooseWeapon*> BuildWeaponSlots(SceneObject* panel) {
  std::vector<ButtonChooseWeapon*> slots;
  for (int i = 0; i < 4; ++i) {
    Vector2 pos{kLeftColumn[i % 2], kSlotRows[i / 2]};
    Button* b = UiKit::AddButton(&panel->transform, "Slot" + std::to_string(i), "", pos, UiKit::Tone::Gray, kSlotSize);
    // First child: the gun icon; second child: the ammo text.
    if (Text* label = UiKit::ButtonLabel(b)) label->gameObject()->SetActive(false);
    // This gun is just the picture the slot starts with.
    Image* icon = UiKit::AddImage(&b->gameObject()->transform, "Icon", "icon/gun_colt_python", {0, 10}, {150, 86});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    // The button may already have a label child, hidden above but still counted. Moving the icon
    // to 0 and the ammo text to 1 keeps the child order noted above whatever AddButton made.
    icon->transform()->SetSiblingIndex(0);
    Text* ammo = UiKit::AddText(&b->gameObject()->transform, "Ammo", "", {0, -44}, {160, 40}, 30);
    ammo->transform()->SetSiblingIndex(1);
    auto* slot = b->gameObject()->AddComponent<ButtonChooseWeapon>();
    slot->iIndexOfWeapon = i;
    slot->buChoose = b;
    slots.push_back(slot);
  }
  return slots;
}

// Makes the support manager, the marker it moves around the field, and four buttons on the panel.
// The manager and marker are world objects of their own, so hiding the panel doesn't switch them
// off.
TheSupportManager* BuildSupports(World& w, SceneObject* panel) {
  SceneObject* mgrObj = w.CreateObject("SupportManager");
  SceneObject* marker = w.CreateObject("SupportMarker");
  auto* r = marker->AddComponent<SpriteRenderer>();
  r->sprite = SpriteAtlas::Find("item/aim_marker");
  r->sortingOrder = 41;
  // Parked far from the field, which lies around the origin, until a support is being aimed.
  marker->transform.localPosition = {100, 100, 0};
  auto* mgr = mgrObj->AddComponent<TheSupportManager>();
  mgr->m_tranOfPointOfSupport = &marker->transform;
  // The order here sets both the place in the grid and the index in LIST_UI_SUPPORT: grenade and
  // freeze on top, poison and big_bomb below.
  const SUPPORT kinds[4] = {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb};
  for (int i = 0; i < 4; ++i) {
    Vector2 pos{kLeftColumn[i % 2], kSlotRows[i / 2]};
    // The enum's name is also part of the icon's name, so renaming a value means renaming its
    // picture.
    std::string name(EnumName(kinds[i]));
    Button* b =
        IconButton(&panel->transform, "Support_" + name, "icon/support_" + name, pos, kSlotSize, UiKit::Tone::Blue);
    // The label shrinks into the lower right corner, clear of most of the icon.
    if (Text* label = UiKit::ButtonLabel(b)) {
      label->transform()->localPosition = {44, -40, 0};
      label->transform()->size = {80, 44};
      label->fontSize = 36;
    }
    TheSupportManager::SupportUI::Unit u;
    u.eSupport = kinds[i];
    u.buUse = b;
    mgr->SUPPORT_UI.LIST_UI_SUPPORT.push_back(u);
  }
  return mgr;
}

// Builds the canvas and fills the controller's fields as it goes. Elements are added from back to
// front, so moving a call can change what covers what.
void BuildHud(World& w) {
  SceneObject* canvas = UiKit::AddCanvas(w, "HudCanvas", 10);
  Transform* c = &canvas->transform;
  // The controller sits on its own object, not on the canvas, and shares it with BattleControls.
  SceneObject* ctrlObj = w.CreateObject("GameController");
  auto* game = ctrlObj->AddComponent<MainCode_Gameplay>();

  // Top strip.
  game->buPause = IconButton(c, "buPause", "ui/pause", {-900, 486}, {96, 96}, UiKit::Tone::Blue);
  UiKit::Bar hp = UiKit::AddBar(c, "DefenseBar", {-640, 486}, {380, 46}, Color::Bytes(90, 200, 80));
  game->imaHpBar = hp.fill;
  // Same place and size as the bar, and added after it, so the numbers are drawn on top.
  game->txtHp = UiKit::AddText(c, "DefenseText", "0/0", {-640, 486}, {380, 46}, 32);
  game->txtWave = UiKit::AddText(c, "WaveText", Tr("波: {}/{}", {"0", "0"}), {-280, 490}, {260, 60}, 44);
  game->m_ZombieWaveBar.m_Sldier =
      UiKit::AddSlider(c, "ZombieProgress", {90, 490}, {420, 30}, Color::Bytes(230, 70, 60));
  // The bar and its label hang under one node, so the controller can show or hide both through
  // objBarObject.
  SceneObject* boss = UiKit::AddNode(c, "BossBar", {660, 490}, {560, 60});
  UiKit::Bar bossBar = UiKit::AddBar(&boss->transform, "Bar", {60, 0}, {420, 36}, Color::Bytes(200, 40, 200));
  UiKit::AddText(&boss->transform, "Label", "BOSS", {-215, 0}, {110, 50}, 34);
  game->m_BossHpBar.objBarObject = boss;
  game->m_BossHpBar.imaBar = bossBar.fill;
  // The magazine under the pause button.
  game->m_WeaponShell.imaShellBlack =
      UiKit::AddImage(c, "ShellEmpty", "ui/shell_colt_python", {-780, 396}, {340, 56}, Color::Bytes(40, 40, 40));
  // Replaces the tint given at creation. This dark copy lies exactly under the bright one and
  // shows through where the bright one isn't filled.
  game->m_WeaponShell.imaShellBlack->color = Color(0.25f, 0.25f, 0.25f, 1);
  game->m_WeaponShell.imaBar =
      UiKit::AddImage(c, "ShellBar", "ui/shell_colt_python", {-780, 396}, {340, 56}, Color::Bytes(240, 200, 80));
  // Filled lets the bright copy be drawn in part, so it can shrink as the magazine empties.
  game->m_WeaponShell.imaBar->type = Image::Type::Filled;
  game->m_WeaponShell.imaShellBlack->raycastTarget = game->m_WeaponShell.imaBar->raycastTarget = false;
  // Under the magazine, in the strip where touches never fire.
  game->buSpeed = UiKit::AddButton(c, "buSpeed", "1×", {kLeftColumn[0], 300}, UiKit::Tone::Blue, {168, 90});
  game->objLastWave =
      UiKit::AddImage(c, "LastWave", "ui/last_wave", {0, 330}, {620, 130}, Color::Bytes(160, 30, 30))->gameObject();
  UiKit::AddText(&game->objLastWave->transform, "Text", "最后一波!", {0, 0}, {600, 120}, 64);
  auto* banner = game->objLastWave->AddComponent<TimeLife>();
  banner->fTimeLife = 3.0f;
  game->txtTestMode = UiKit::AddText(c, "TestMode", "测试模式", {0, 420}, {300, 44}, 30);

  // Left strip, below the soldier.
  game->PANEL_WEAPON = UiKit::AddNode(c, "PanelWeapon", {0, 0});
  // On the controller's object, so it keeps working while either panel is hidden.
  auto* controls = ctrlObj->AddComponent<BattleControls>();
  controls->LIST_SLOT = BuildWeaponSlots(game->PANEL_WEAPON);
  game->PANEL_SUPPORT = UiKit::AddNode(c, "PanelSupport", {0, 0});
  BuildSupports(w, game->PANEL_SUPPORT);
  // The support the pad throws, framed over its button.
  controls->imaSelection =
      UiKit::AddImage(&game->PANEL_SUPPORT->transform, "PadSelection", "ui/pad_select", {0, 0}, {188, 148});
  // The frame is 188 by 148 around buttons of 168 by 128, a border of 10. It lies over the button
  // it marks, so presses have to pass through it.
  controls->imaSelection->raycastTarget = false;
  controls->imaSelection->gameObject()->SetActive(false);
  // Both panels fill the same places in the grid, so just one may be active; the battle opens with
  // the weapons.
  game->PANEL_SUPPORT->SetActive(false);
  // Outside both panels, as this button must stay reachable whichever one is shown.
  game->buCallSupport =
      UiKit::AddButton(c, "buCallSupport", "1/2", {kLeftColumn[0], -452}, UiKit::Tone::Green, {168, 100});
  game->buResetGun = IconButton(c, "buResetGun", "ui/reload", {kLeftColumn[1], -452}, {168, 100}, UiKit::Tone::Blue);
}

}  // namespace

// Builds the fixed parts of the battle into an empty world. The three builders don't pass each
// other anything; what they make is joined through component fields within each builder.
void BuildGameplayScene(World& w) {
  // Every hit starts a short routine on its zombie; keep their frames off the heap.
  ReserveRoutineFrames(512, 384);
  SceneObject* cam = w.CreateObject("Main Camera");
  // The tag marks this as the main camera for code that looks it up by tag.
  cam->tag = "MainCamera";
  // Set back along z, so that objects near z = 0 lie in front of the camera.
  cam->transform.localPosition = {0, 0, -10};
  cam->AddComponent<Camera>();
  cam->AddComponent<EffectCamera>();
  BuildManagers(w);
  BuildSoldier(w);
  BuildHud(w);
}
