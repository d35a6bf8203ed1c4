/*
 * Builds the battle's objects in code and registers each builder under a path.
 * RegisterBattlePrefabs stores small lambdas that capture just a kind, gun or number; when one
 * runs with a World, it creates the object, adds its sprites and scripts, and wires their fields
 * to each other. The helpers at the top do the shared work of sprites, timers and single-clip
 * animators. Some builders look up other templates or game data as they run, so registration has
 * to be finished before anything is built.
 */
#include "battle/BattlePrefabs.h"

#include <string>

#include "battle/Bullet.h"
#include "battle/CharacterLook.h"
#include "battle/EffectClips.h"
#include "battle/FlyingZombie.h"
#include "battle/Guns.h"
#include "battle/RemoveItem.h"
#include "battle/TextValue.h"
#include "battle/TheEffectManager.h"
#include "battle/TheLevel.h"
#include "battle/TheSupportManager.h"
#include "battle/TimeLife.h"
#include "battle/ZombieBullet.h"
#include "core/Engine.h"
#include "progress/ContentLoader.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"

using ZOMBIE = TheEnumManager::ZOMBIE;
using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;
using POOL = TheEnumManager::POOLING_OBJECT;

namespace {

// Sorting orders of the battlefield, back to front.
constexpr int kBackground = -100, kFrame = 90, kGroundMarks = -20, kDefense = 4, kFire = 8, kEffects = 40,
              kSupport = 42, kBigEffects = 45, kTexts = 100, kFlash = 200;

const Sprite* S(std::string_view name) { return SpriteAtlas::Find(name); }

// A name the atlas does not know falls back to the white sprite, so the object is still drawn;
// Fx/WhiteFlash tests for exactly this fallback.
SpriteRenderer* AddSprite(SceneObject* o, std::string_view sprite, int order, Color color = Color::White()) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = S(sprite);
  if (!r->sprite) r->sprite = SpriteAtlas::White();
  r->sortingOrder = order;
  r->color = color;
  return r;
}

SceneObject* SpriteObject(World& w, const std::string& name, std::string_view sprite, int order,
                          Transform* parent = nullptr) {
  SceneObject* o = w.CreateObject(name, parent);
  AddSprite(o, sprite, order);
  return o;
}

// The pooled pieces and the gun flash keep the default TYPE::Active, while the direct Fx templates
// that use a timer pass TYPE::Destroy. Keep that split when adding a template, because pooled
// objects are meant to be used again.
void Lifetime(SceneObject* o, float seconds, TYPE type = TYPE::Active) {
  auto* t = o->AddComponent<TimeLife>();
  t->fTimeLife = seconds;
  t->eType = type;
}

// The clip becomes the only state and also the default one, so it needs no trigger to play. The
// clip must not be null, since its name is read here.
void Animate(SceneObject* o, const AnimationClip* clip) {
  auto* a = o->AddComponent<Animator>();
  a->AddState(clip->name, clip);
  a->defaultState = clip->name;
}

// Gives the name part of both the "Zombies/" and "Bullets/" paths, so a boss finds its shot by its
// own kind.
std::string KindName(ZOMBIE k) { return std::string(EnumName(k)); }

// ---------------------------------------------------------------- zombies

SceneObject* BuildZombie(World& w, ZOMBIE kind) {
  // May be null when the content has no entry for the kind; the flying test below then goes by the
  // kind itself, and DATA stays null.
  ZombieData* data = GameContent::Current().GetZombie(kind);
  // Tested before flying, so a boss whose data says it flies is still built as a ZombieBoss.
  bool boss = kind == ZOMBIE::boss_mug || kind == ZOMBIE::boss_soldier || kind == ZOMBIE::boss_frog;
  bool flying = data ? data->bIsFlying : (kind == ZOMBIE::ruoi || kind == ZOMBIE::muoi);
  SceneObject* root = w.CreateObject(KindName(kind));
  root->tag = "Zombie";
  Zombie* z = nullptr;
  if (boss) {
    auto* b = root->AddComponent<ZombieBoss>();
    // Looked up while the boss is being built, so the "Bullets/" path must already be registered.
    b->prefabBossBullet = Prefabs::Find("Bullets/" + KindName(kind));
    z = b;
  } else if (flying) {
    auto* f = root->AddComponent<FlyingZombie>();
    f->sprBullet = S("fx/zombie_spit");
    z = f;
  } else {
    z = root->AddComponent<NormalZombie>();
  }
  z->DATA = data;
  // The look builds the visible parts under the root and hands back the anchors that the zombie
  // script needs: centre, freeze anchor, health bar fill and the three item sprites.
  ZombieLook look = BuildZombieLook(w, &root->transform, kind);
  z->_tranOfCenter = look.center;
  z->_tranOfFreeze = look.freezeAnchor;
  z->_tranOfHpBar = look.hpBarFill;
  z->sprItem_Hat = look.hat;
  z->sprItem_Weapon = look.weapon;
  z->sprItem_Shield = look.shield;
  // Freeze and fire marks are drawn 2.4 times as large on a boss, in step with its bigger body.
  float markScale = boss ? 2.4f : 1.0f;
  z->vScaleOfFree = {markScale, markScale, 1};
  z->vScaleOfFire = {markScale, markScale, 1};
  // The muzzle is passed on to the flyer and the boss only; a NormalZombie gets none.
  if (auto* f = dynamic_cast<FlyingZombie*>(z)) f->m_TranOfOriginalBulletPos = look.muzzle;
  if (auto* b = dynamic_cast<ZombieBoss*>(z)) b->m_TranOfOriginalBulletPos = look.muzzle;
  auto* col = root->AddComponent<CircleCollider2D>();
  col->radius = look.colliderRadius;
  col->offset = look.colliderOffset;
  auto* anim = root->AddComponent<Animator>();
  // Not each kind has a clip for each state; a missing one is skipped, so the animator holds just
  // the states that exist.
  for (const char* state : {"move", "attack", "die", "walk", "idle"})
    if (const AnimationClip* c = ZombieLookClip(kind, state)) anim->AddState(state, c);
  z->m_animator = anim;
  return root;
}

// ---------------------------------------------------------------- guns

SceneObject* BuildGun(World& w, WEAPON weapon) {
  SceneObject* hand = w.CreateObject("hand_" + std::string(EnumName(weapon)));
  HandOfWeapon* h = nullptr;
  // Both shotguns share one script, and a weapon without a case of its own gets Gun_Normal, so a
  // new plain gun needs no change here.
  switch (weapon) {
    case WEAPON::shotgun:
    case WEAPON::shotgun2barrel: h = hand->AddComponent<Gun_Shotgun>(); break;
    case WEAPON::firegun: h = hand->AddComponent<Gun_Fire>(); break;
    case WEAPON::stun_gun: {
      auto* e = hand->AddComponent<Gun_Electric>();
      // "Fx/ElectricLine" is registered after the guns, so this lookup works only if the gun is
      // built once RegisterBattlePrefabs has finished.
      e->objElectricLinePrefab = Prefabs::Find("Fx/ElectricLine");
      h = e;
      break;
    }
    case WEAPON::bazoka: {
      auto* b = hand->AddComponent<Gun_Bazoka>();
      // Waypoint paths in world space; the last point becomes the touched point.
      auto path = [&](const char* name, std::initializer_list<Vector2> pts) {
        // The path root gets no parent, so moving or turning the hand leaves the waypoints where
        // they are. The points become its children p0, p1 and so on, in flight order.
        SceneObject* g = w.CreateObject(name);
        int i = 0;
        for (Vector2 p : pts)
          w.CreateObject("p" + std::to_string(i++), &g->transform)->transform.localPosition = {p.x, p.y, 0};
        return &g->transform;
      };
      // The three paths leave from the same point, (-6.3, 2), and differ in reach: their last
      // points lie at x 8, 3 and -1.
      b->GROUP_PATH_FAR = path("PathFar", {{-6.3f, 2.0f}, {-3.0f, 4.4f}, {1.5f, 5.0f}, {5.5f, 3.8f}, {8, 0}});
      b->GROUP_PATH_NEAR = path("PathNear", {{-6.3f, 2.0f}, {-3.5f, 3.8f}, {0, 4.0f}, {3, 0}});
      b->GROUP_PATH_CLOSER = path("PathCloser", {{-6.3f, 2.0f}, {-4.6f, 3.0f}, {-1, 0}});
      h = b;
      break;
    }
    default: h = hand->AddComponent<Gun_Normal>(); break;
  }
  GunLook look = BuildGunLook(w, &hand->transform, weapon);
  // The flash is preferred as the beam and gets a short timer of 0.08 seconds; a look without a
  // flash uses its muzzle object instead, with no timer. With neither, objBeam is left as it was.
  if (look.flash) {
    Lifetime(look.flash, 0.08f);
    h->objBeam = look.flash;
  } else if (look.muzzle) {
    h->objBeam = look.muzzle->gameObject();
  }
  auto* anim = hand->AddComponent<Animator>();
  for (const char* state : {"idle", "shake", "reload"})
    if (const AnimationClip* c = GunLookClip(state)) anim->AddState(state, c);
  // The isShooting value picks the state: 0 leads to reload and 1 to idle. The shake state has no
  // transition here.
  anim->AddTransition("isShooting", 0, "reload");
  anim->AddTransition("isShooting", 1, "idle");
  h->m_animator = anim;
  return hand;
}

// ---------------------------------------------------------------- levels

SceneObject* BuildLevel(World& w, int number) {
  // The number only goes into the root's name; the background, frame, home line and start target
  // are built the same for each level.
  SceneObject* root = w.CreateObject("Level_" + std::to_string(number));
  auto* level = root->AddComponent<TheLevel>();
  SceneObject* bg = w.CreateObject("Background", &root->transform);
  level->BACKGROUND = AddSprite(bg, "bg/level_1", kBackground);
  SceneObject* frame = w.CreateObject("BackgroundFrame", &root->transform);
  level->BACKGROUND_FRAME = AddSprite(frame, "bg/frame_1", kFrame);
  // The default line: always there, drawn by the level itself.
  SceneObject* home = SpriteObject(w, "DefenseLine", "defense/home", kDefense, &root->transform);
  home->transform.localPosition = {-5.5f, -5.4f, 0};
  // A tall, thin trigger strip centred at x -5.2, slightly to the field side of the home line's
  // picture at -5.5. It sits on the root, next to TheLevel.
  auto* trigger = root->AddComponent<BoxCollider2D>();
  trigger->isTrigger = true;
  trigger->offset = {-5.2f, -1.2f};
  trigger->size = {0.5f, 12.0f};
  // The start target in the open field.
  SceneObject* target = SpriteObject(w, "StartTarget", "ui/start_target", kDefense + 1, &root->transform);
  target->transform.localPosition = {2.8f, -0.6f, 0};
  auto* start = target->AddComponent<StartLevel>();
  // The bar's background and fill share one position, so only their sorting orders, 6 and 7, keep
  // the fill on top.
  SceneObject* barBg = SpriteObject(w, "HpBarBg", "ui/hp_bar_bg", kDefense + 2, &target->transform);
  barBg->transform.localPosition = {-0.4f, 0.85f, 0};
  SceneObject* bar = SpriteObject(w, "HpBar", "ui/hp_bar_fill", kDefense + 3, &target->transform);
  bar->transform.localPosition = {-0.4f, 0.85f, 0};
  // The fill starts at the scale StartLevel itself holds for the bar, so the two agree from the
  // first frame.
  bar->transform.localScale = start->vHpScale;
  start->_tranOfHpBar = &bar->transform;
  return root;
}

// A line's root stays at the origin; its picture keeps its own place along
// the line under that root.
SceneObject* BuildDefense(World& w, std::string_view name, std::string_view sprite, Vector3 at) {
  SceneObject* o = w.CreateObject(std::string(name));
  // Drawn one order above the level's own home line, so a placed defense covers it where they
  // overlap.
  SpriteObject(w, "Picture", sprite, kDefense + 1, &o->transform)->transform.localPosition = at;
  return o;
}

// ---------------------------------------------------------------- projectiles and effects

SceneObject* BuildBullet(World& w, const char* name, std::string_view sprite, float speed) {
  // The sprite renderer is added before the Bullet script, whose Awake looks for one on the same
  // object.
  SceneObject* o = SpriteObject(w, name, sprite, kEffects);
  o->AddComponent<Bullet>()->fSpeed = speed;
  return o;
}

// The timer equals the clip's length, so the object goes when its four frames are over. The first
// frame is set as the sprite at once, so something fitting shows before the animator's first
// update.
SceneObject* BuildFrames(World& w, const char* name, const char* prefix, float length, float scale, int order) {
  SceneObject* o = SpriteObject(w, name, std::string(prefix) + "0", order);
  o->transform.localScale = {scale, scale, 1};
  Animate(o, effects::Frames(std::string(name) + ".clip", effects::Sequence(prefix, 4), length, true));
  Lifetime(o, length);
  return o;
}

// The kind's name serves twice: grenade gives the object "item_grenade" and the sprite
// "item/grenade".
SceneObject* BuildSupportItem(World& w, SUPPORT kind, float speed) {
  std::string name(EnumName(kind));
  SceneObject* o = SpriteObject(w, "item_" + name, "item/" + name, kSupport);
  auto* item = o->AddComponent<ItemOfSupport>();
  item->eSupport = kind;
  item->fSpeed = speed;
  return o;
}

SceneObject* BuildBossShot(World& w, ZOMBIE boss) {
  switch (boss) {
    case ZOMBIE::boss_soldier: {
      SceneObject* o = SpriteObject(w, "shot_boss_soldier", "fx/boss_fire", kEffects);
      o->AddComponent<BulletBoss_Soldier>();
      return o;
    }
    case ZOMBIE::boss_frog: {
      SceneObject* o = SpriteObject(w, "shot_boss_frog", "fx/boss_stone", kEffects);
      auto* b = o->AddComponent<BulletBoss_Frog>();
      b->fSpeed = 0.9f;
      b->iDamage = 25;
      return o;
    }
    // Also reached by the kinds that are no boss, since a "Bullets/" path is registered for each
    // zombie kind; those would get the mug's shot.
    default: {
      SceneObject* o = SpriteObject(w, "shot_boss_mug", "fx/boss_bullet", kEffects);
      // The mug shares the frog's script and is told apart by eZombie, with a faster but weaker
      // shot: speed 1.2 against 0.9, damage 18 against 25.
      auto* b = o->AddComponent<BulletBoss_Frog>();
      b->eZombie = ZOMBIE::boss_mug;
      b->fSpeed = 1.2f;
      b->iDamage = 18;
      return o;
    }
  }
}

void Reg(const std::string& path, std::function<SceneObject*(World&)> fn) { Prefabs::Register(path, std::move(fn)); }

}  // namespace

// Must spell the path just as the pool lambda in RegisterBattlePrefabs does; a key that was never
// passed to that lambda has no template under this path.
const Prefab* PoolPrefab(POOL key) { return Prefabs::Find("Pool/" + std::string(EnumName(key))); }

void RegisterBattlePrefabs(int levelCount) {
  // Casting the counter to the enum relies on its values running from 0 without gaps. Each lambda
  // copies kind, because the loop variable is gone by the time a builder runs.
  for (int i = 0; i < EnumCount<ZOMBIE>(); ++i) {
    auto kind = static_cast<ZOMBIE>(i);
    Reg("Bullets/" + KindName(kind), [kind](World& w) { return BuildBossShot(w, kind); });
    Reg("Zombies/" + KindName(kind), [kind](World& w) { return BuildZombie(w, kind); });
  }
  for (int i = 0; i < EnumCount<WEAPON>(); ++i) {
    auto weapon = static_cast<WEAPON>(i);
    Reg("Guns/" + std::string(EnumName(weapon)), [weapon](World& w) { return BuildGun(w, weapon); });
  }
  // At least Level_1 is registered, even for a count of zero or below.
  for (int n = 1; n <= std::max(levelCount, 1); ++n)
    Reg("Levels/Level_" + std::to_string(n), [n](World& w) { return BuildLevel(w, n); });
  // The three lines stand side by side, 0.45 apart, from home at x -5.5 through metal at -5.05 to
  // thorn at -4.6, nearest to the field.
  Reg("Defenses/home", [](World& w) { return BuildDefense(w, "home", "defense/home", {-5.5f, -5.4f, 0}); });
  Reg("Defenses/metal", [](World& w) { return BuildDefense(w, "metal", "defense/metal", {-5.05f, -5.4f, 0}); });
  Reg("Defenses/thorn", [](World& w) { return BuildDefense(w, "thorn", "defense/thorn", {-4.6f, -5.4f, 0}); });

  auto pool = [](POOL key, std::function<SceneObject*(World&)> fn) {
    Reg("Pool/" + std::string(EnumName(key)), std::move(fn));
  };
  pool(POOL::bullet, [](World& w) { return BuildBullet(w, "bullet", "fx/bullet", 45); });
  pool(POOL::bullet_of_shotgun, [](World& w) { return BuildBullet(w, "pellet", "fx/pellet", 40); });
  // The flame carries two scripts: Bullet flies it to the target and ends it, while BulletFire
  // only turns and grows it.
  pool(POOL::bullet_fire, [](World& w) {
    SceneObject* o = BuildBullet(w, "flame", "fx/flame_puff", 16);
    o->AddComponent<BulletFire>();
    return o;
  });
  // The rocket has no Bullet script, as BulletBazoka moves it along a path. It is drawn at order
  // 41 and its smoke at 39, so the trail stays behind it.
  pool(POOL::bullet_of_bazoka, [](World& w) {
    SceneObject* o = SpriteObject(w, "rocket", "fx/rocket", kEffects + 1);
    o->AddComponent<BulletBazoka>();
    return o;
  });
  pool(POOL::smock_of_bazoka, [](World& w) {
    SceneObject* o = SpriteObject(w, "smoke", "fx/smoke", kEffects - 1);
    o->AddComponent<SmockOfBazoka>();
    return o;
  });
  pool(POOL::exploison_bullet,
       [](World& w) { return BuildFrames(w, "hit", "fx/explosion_small_", 0.3f, 1.1f, kEffects); });
  pool(POOL::main_exploison,
       [](World& w) { return BuildFrames(w, "boom", "fx/explosion_big_", 0.6f, 1.3f, kBigEffects); });
  // Uses the big explosion's frames again, at a smaller scale and over a shorter time.
  pool(POOL::main_exploison_small,
       [](World& w) { return BuildFrames(w, "boom_small", "fx/explosion_big_", 0.45f, 0.7f, kBigEffects); });
  pool(POOL::support_grenade, [](World& w) { return BuildSupportItem(w, SUPPORT::grenade, 1.4f); });
  pool(POOL::support_freeze, [](World& w) { return BuildSupportItem(w, SUPPORT::freeze, 1.4f); });
  pool(POOL::support_poison, [](World& w) { return BuildSupportItem(w, SUPPORT::poison, 1.4f); });
  pool(POOL::support_bigbom, [](World& w) { return BuildSupportItem(w, SUPPORT::big_bomb, 1.6f); });
  // The fade and the timer are both given 3 seconds; a shorter timer would cut the fade off, and a
  // longer one would keep an invisible object active. Change the two together.
  pool(POOL::blood_of_zombie, [](World& w) {
    SceneObject* o = SpriteObject(w, "blood_pool", "fx/blood_pool", kGroundMarks);
    Animate(o, effects::FadeOut("blood_pool.fade", 3.0f));
    Lifetime(o, 3.0f);
    return o;
  });
  pool(POOL::zombie_blood_exploison, [](World& w) {
    SceneObject* o = SpriteObject(w, "blood_splat", "fx/blood_splat", kEffects);
    Animate(o, effects::PulseFade("blood_splat.pulse", 0.4f, 1.2f, 0.45f));
    Lifetime(o, 0.45f);
    return o;
  });
  // Has neither a timer nor a clip, so the mark stays until other code takes it away. The burning
  // mark below flickers but has no timer either.
  pool(POOL::effect_freeze, [](World& w) { return SpriteObject(w, "freeze_mark", "fx/freeze_mark", 18); });
  pool(POOL::fire_of_enemies, [](World& w) {
    SceneObject* o = SpriteObject(w, "fire_on_zombie", "fx/fire_on_zombie", 18);
    Animate(o, effects::Flicker("fire_on_zombie.flicker", 0.12f, 0.5f));
    return o;
  });
  pool(POOL::bullet_of_zombie, [](World& w) {
    SceneObject* o = SpriteObject(w, "zombie_shot", "fx/zombie_spit", kEffects);
    o->AddComponent<ZombieBullet>()->fSpeed = 6;
    return o;
  });
  pool(POOL::bullet_bezier_of_zombie, [](World& w) {
    SceneObject* o = SpriteObject(w, "zombie_arc_shot", "fx/zombie_spit", kEffects);
    o->AddComponent<ZombieBullet_Bezier>();
    return o;
  });
  // The script, clip and timer sit on the root and the sprite on a child. RemoveItem holds the
  // child's renderer, so the white square set here can be swapped for the picture of the item that
  // falls.
  pool(POOL::remove_item, [](World& w) {
    SceneObject* o = w.CreateObject("dropped_item");
    SceneObject* body = SpriteObject(w, "body", "white", 17, &o->transform);
    o->AddComponent<RemoveItem>()->sprItems = body->GetComponent<SpriteRenderer>();
    Animate(o, effects::FallAway("dropped_item.fall", 1.6f, 0.9f));
    Lifetime(o, 0.9f);
    return o;
  });
  // Same split as the dropped item: TextValue on the root reaches the text through m_TextMesh,
  // while the clip and the 0.8 second timer work on the root.
  pool(POOL::text_blood, [](World& w) {
    SceneObject* o = w.CreateObject("damage_number");
    SceneObject* body = w.CreateObject("body", &o->transform);
    auto* t = body->AddComponent<TextMesh>();
    t->fontSize = 34;
    t->color = Color::Bytes(255, 236, 120);
    t->outline = Color::Bytes(120, 20, 10);
    t->outlineWidth = 3;
    t->sortingOrder = kTexts;
    o->AddComponent<TextValue>()->m_TextMesh = t;
    Animate(o, effects::FloatUp("damage_number.rise", 0.9f, 0.8f));
    Lifetime(o, 0.8f);
    return o;
  });
  pool(POOL::freeze_range, [](World& w) {
    // Over the blast it comes with, so the landing reads as cold, not as fire.
    SceneObject* o = SpriteObject(w, "freeze_range", "fx/freeze_range", kBigEffects + 1);
    Animate(o, effects::PulseFade("freeze_range.pulse", 0.5f, 1.0f, 1.0f));
    Lifetime(o, 1.0f);
    return o;
  });

  // The LineRenderer is added before ElectricLine, so that script's Awake can find it even though
  // line_renderer is set only afterwards.
  Reg("Fx/ElectricLine", [](World& w) {
    SceneObject* o = w.CreateObject("electric_line");
    auto* line = o->AddComponent<LineRenderer>();
    line->width = 0.45f;
    line->sortingOrder = kEffects + 2;
    auto* e = o->AddComponent<ElectricLine>();
    e->line_renderer = line;
    e->maThunder1 = S("fx/lightning_1");
    e->maThunder2 = S("fx/lightning_2");
    return o;
  });
  Reg("Fx/BigBlood", [](World& w) {
    SceneObject* o = w.CreateObject("big_blood");
    o->AddComponent<EffectBigBlood>()->NumberOfBlood = 8;
    return o;
  });
  // The pooled blood's sprite at 2.6 times the size and for twice as long, 6 seconds instead of 3,
  // and destroyed at the end rather than reused.
  Reg("Fx/BloodBoss", [](World& w) {
    SceneObject* o = SpriteObject(w, "boss_blood", "fx/blood_pool", kGroundMarks);
    o->transform.localScale = {2.6f, 2.6f, 1};
    Animate(o, effects::FadeOut("boss_blood.fade", 6.0f));
    Lifetime(o, 6.0f, TYPE::Destroy);
    return o;
  });
  Reg("Fx/ExplosionBoss", [](World& w) {
    SceneObject* o = SpriteObject(w, "boss_boom", "fx/explosion_big_0", kBigEffects + 1);
    o->transform.localScale = {2.6f, 2.6f, 1};
    Animate(o, effects::Frames("boss_boom.clip", effects::Sequence("fx/explosion_big_", 4), 0.8f, true));
    Lifetime(o, 0.8f, TYPE::Destroy);
    return o;
  });
  for (int n = 1; n <= 3; ++n)
    Reg("Fx/FireOfHome_" + std::to_string(n), [n](World& w) {
      SceneObject* o = SpriteObject(w, "fire_of_home_" + std::to_string(n), "fx/fire_home_" + std::to_string(n), kFire);
      // Spreads the three fires down the home line, 2.4 apart: n = 1, 2 and 3 give y 1.2, -1.2 and
      // -3.6.
      o->transform.localPosition = {-5.5f, 1.2f - 2.4f * static_cast<float>(n - 1), 0};
      Animate(o, effects::Flicker("fire_of_home.flicker", 0.08f, 0.6f));
      return o;
    });
  // The poison's gas over its reach, for as long as the poison lasts; low on the
  // ground, so the zombies walking in it stay in sight.
  Reg(kPoisonCloudPath, [](World& w) {
    // Order -18 puts the gas over the blood pools at -20 and under everything from the defense
    // lines up.
    SceneObject* o = SpriteObject(w, "poison_cloud", "fx/poison_cloud", kGroundMarks + 2);
    const SupportData* poison =
        TheWeaponManager::Instance ? TheWeaponManager::Instance->GetSupport(SUPPORT::poison) : nullptr;
    // Read each time a cloud is built, so it follows the poison's current time. Without a manager,
    // without data or with a time of zero or less, the cloud lasts 4 seconds. The clip and the
    // timer share the value and so end together.
    const float last = poison && poison->GetTime() > 0 ? poison->GetTime() : 4.0f;
    Animate(o, effects::Linger("poison_cloud.linger", last));
    Lifetime(o, last, TYPE::Destroy);
    return o;
  });
  Reg("Fx/WhiteFlash", [](World& w) {
    SceneObject* o = SpriteObject(w, "white_flash", "fx/white_flash", kFlash);
    // Only the plain white fallback needs stretching to cover the view; a real flash picture keeps
    // its own size.
    if (o->GetComponent<SpriteRenderer>()->sprite == SpriteAtlas::White()) o->transform.localScale = {500, 300, 1};
    Animate(o, effects::FadeOut("white_flash.fade", 0.5f));
    Lifetime(o, 0.5f, TYPE::Destroy);
    return o;
  });
}
