/*
 * Checks the rigs, animation clips and sprite registration of the zombies, the soldier and his
 * guns. Each case registers the sprites without painting them, builds rigs under a root in its own
 * world, applies clips at chosen times and looks at the transforms and renderers that result.
 * Tables of kinds and guns drive the loops, and a kind's family decides which parts and states are
 * expected. The atlas is shared by the whole process, so it is cleared before and after every
 * case. Only the last case paints, to look at the pixels themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/Art.h"
#include "art/Characters.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace {

using engine::SceneObject;
using engine::SpriteAtlas;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using WEAPON = TheEnumManager::WEAPON;
using ZOMBIE = TheEnumManager::ZOMBIE;

// Decides which parts a rig must have and which states are tried; two kinds of one family are held
// to the same rules.
enum class Family { Walker, Critter, Flier, Boss };

struct KindCase {
  ZOMBIE kind;
  Family family;
};
// The loops over kinds see only what is listed here, so a new kind needs a row to be tested at
// all.
const KindCase kKinds[] = {
    {ZOMBIE::zombie_1, Family::Walker},
    {ZOMBIE::zombie_2, Family::Walker},
    {ZOMBIE::zombie_3, Family::Walker},
    {ZOMBIE::zombie_4, Family::Walker},
    {ZOMBIE::zombie_5, Family::Walker},
    {ZOMBIE::zombie_6, Family::Walker},
    {ZOMBIE::dog, Family::Critter},
    {ZOMBIE::spdier_blue, Family::Critter},
    {ZOMBIE::spider_yellow, Family::Critter},
    {ZOMBIE::ruoi, Family::Flier},
    {ZOMBIE::muoi, Family::Flier},
    {ZOMBIE::boss_mug, Family::Boss},
    {ZOMBIE::boss_soldier, Family::Boss},
    {ZOMBIE::boss_frog, Family::Boss},
};

const WEAPON kGuns[] = {WEAPON::colt_python, WEAPON::shotgun, WEAPON::shotgun2barrel, WEAPON::fn_p90, WEAPON::ak47,
                        WEAPON::m16,         WEAPON::m134,    WEAPON::firegun,        WEAPON::bazoka, WEAPON::stun_gun};

struct StateCase {
  const char* name;
  bool loops;
};
// Bosses have an idle and attack once per play, while the other families loop their attack. No
// death loops. Walkers and critters share the default branch.
std::vector<StateCase> States(Family f) {
  switch (f) {
    case Family::Boss: return {{"walk", true}, {"idle", true}, {"attack", false}, {"die", false}};
    case Family::Flier: return {{"move", true}, {"attack", true}, {"die", false}};
    default: return {{"move", true}, {"attack", true}, {"die", false}};
  }
}
const char* MoveState(Family f) { return f == Family::Boss ? "walk" : "move"; }

void Renderers(SceneObject* root, std::vector<SpriteRenderer*>& out) {
  root->GetComponentsInChildren<SpriteRenderer>(out, true);
}

// Every local pose under a root, to compare two poses.
std::vector<float> Pose(SceneObject* root) {
  // Walks the tree with a stack, giving six numbers for each transform and a seventh where it has
  // a renderer. Two results can be compared index by index only if no part was added or removed in
  // between.
  std::vector<float> v;
  std::vector<Transform*> stack{&root->transform};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    v.insert(v.end(), {t->localPosition.x, t->localPosition.y, t->localPosition.z, t->localRotation, t->localScale.x,
                       t->localScale.y});
    // Alpha belongs to the pose because death fades the parts; without it a leftover fade would go
    // unnoticed.
    if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>()) v.push_back(r->color.a);
    for (Transform* c : t->children()) stack.push_back(c);
  }
  return v;
}

// Every case starts from an empty atlas registered headless, as the game's bots run.
class CharactersTest : public ::testing::Test {
 protected:
  // False registers names and sizes but paints nothing, which is enough for rigs and clips and
  // much faster.
  void SetUp() override {
    SpriteAtlas::Clear();
    art::PrepareCharacterArt(false);
  }
  void TearDown() override { SpriteAtlas::Clear(); }

  SceneObject* Root(Vector3 at) {
    SceneObject* o = world.CreateObject("Root");
    o->transform.localPosition = at;
    return o;
  }
  // gtest makes a new fixture for each case, so each starts with an empty world. Within a case,
  // the roots of earlier loop turns stay in it.
  engine::World world;
};

// Builds one rig per kind and checks it against its family: item slots for walkers only, a health
// bar for all but bosses, a muzzle for bosses and fliers.
TEST_F(CharactersTest, EveryKindBuildsItsRig) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(std::string(EnumName(c.kind)));
    // Off the origin, so that heights must be measured from the root and not from world zero.
    SceneObject* root = Root({2, -1, -1});
    art::ZombieRig rig = art::BuildZombieRig(world, &root->transform, c.kind);
    ASSERT_NE(rig.visual, nullptr);
    EXPECT_EQ(rig.visual->transform.parent(), &root->transform);
    ASSERT_NE(rig.center, nullptr);
    ASSERT_NE(rig.freezeAnchor, nullptr);
    EXPECT_TRUE(rig.center->IsChildOf(&root->transform));
    EXPECT_TRUE(rig.freezeAnchor->IsChildOf(&root->transform));
    EXPECT_GT(rig.colliderRadius, 0.2f);

    bool walker = c.family == Family::Walker, boss = c.family == Family::Boss;
    EXPECT_EQ(rig.hat != nullptr, walker);
    EXPECT_EQ(rig.weapon != nullptr, walker);
    EXPECT_EQ(rig.shield != nullptr, walker);
    EXPECT_EQ(rig.hpBarFill != nullptr, !boss);
    bool shoots = boss || c.family == Family::Flier;
    // An assert, because the muzzle is dereferenced just below.
    ASSERT_EQ(rig.muzzle != nullptr, shoots);
    if (shoots) {
      // Shots leave from the front: zombies face the soldier on the left.
      EXPECT_LT(rig.muzzle->GetPosition().x, rig.center->GetPosition().x);
      EXPECT_TRUE(rig.muzzle->IsChildOf(&root->transform));
    }
    if (c.family != Family::Flier) {
      // Ground kinds stand on their feet (the root); the chest is above them.
      float h = rig.center->GetPosition().y - root->transform.GetPosition().y;
      EXPECT_GT(h, 0.2f);
      EXPECT_LT(h, 3.0f);
    }

    std::vector<SpriteRenderer*> rs;
    Renderers(root, rs);
    for (SpriteRenderer* r : rs) {
      // Kinds without slots have null here, which equals no renderer, so every one of their parts
      // must have a sprite.
      bool slot = r == rig.hat || r == rig.weapon || r == rig.shield;
      if (slot)
        EXPECT_EQ(r->sprite, nullptr) << "items are the game's to set";
      else
        EXPECT_NE(r->sprite, nullptr) << r->gameObject()->name << " names a sprite that is not registered";
      // Zombies keep to orders 10 to 19 and gun hands to 30 to 39, so the two never share an
      // order.
      EXPECT_GE(r->sortingOrder, 10);
      EXPECT_LE(r->sortingOrder, 19);
    }
  }
}

// The zombie shows its health by writing the bar's x scale alone, so the left end must stay put
// without any move. That holds only if the bar scales about that end.
TEST_F(CharactersTest, HpBarShrinksTowardsItsLeftEnd) {
  SceneObject* root = Root({0, 0, 0});
  art::ZombieRig rig = art::BuildZombieRig(world, &root->transform, ZOMBIE::zombie_1);
  auto* fill = rig.hpBarFill->gameObject()->GetComponent<SpriteRenderer>();
  ASSERT_NE(fill, nullptr);
  ASSERT_NE(fill->sprite, nullptr);
  const engine::Sprite& s = *fill->sprite;
  // Turns the sprite's two ends into world x. With a pivot of 0.5 and a width of 1 they are -0.5
  // and 0.5, and half the scale would move the left one to -0.25; with a pivot of 0 it stays at 0.
  auto edges = [&] {
    float w = s.WorldWidth();
    Vector3 left = rig.hpBarFill->TransformPoint({-s.pivotX * w, 0, 0});
    Vector3 right = rig.hpBarFill->TransformPoint({(1 - s.pivotX) * w, 0, 0});
    return std::pair{left.x, right.x};
  };
  auto [left, right] = edges();
  rig.hpBarFill->localScale = {0.5f, 0.9f, 1};  // what the zombie writes at half health
  auto [left2, right2] = edges();
  EXPECT_NEAR(left2, left, 1e-4f);
  // The scale is written outright, not multiplied, so half the width also shows that the bar was
  // built with an x scale of 1.
  EXPECT_NEAR(right2 - left2, (right - left) * 0.5f, 1e-4f);
  // Over the head, roughly centred on the zombie.
  EXPECT_NEAR((left + right) / 2, root->transform.GetPosition().x, 0.3f);
  EXPECT_GT(rig.hpBarFill->GetPosition().y, rig.center->GetPosition().y + 0.5f);
}

// A clip must be a pure function of time: it may not add to the pose it finds, nor leave a part as
// another clip set it. It may not touch the root either, which holds the zombie's place and size.
TEST_F(CharactersTest, ClipsPoseOnlyThePartsAndDependOnTimeAlone) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(std::string(EnumName(c.kind)));
    SceneObject* root = Root({3, -2, -2});
    root->transform.localScale = {1.5f, 1.5f, 1};  // a special zombie
    art::BuildZombieRig(world, &root->transform, c.kind);
    // An unknown state gives null rather than a fallback clip, so callers must check.
    EXPECT_EQ(art::ZombieClip(c.kind, "no_such_state"), nullptr);
    for (const StateCase& st : States(c.family)) {
      SCOPED_TRACE(st.name);
      const engine::AnimationClip* clip = art::ZombieClip(c.kind, st.name);
      ASSERT_NE(clip, nullptr);
      ASSERT_TRUE(clip->apply);
      EXPECT_GT(clip->length, 0.05f);
      EXPECT_EQ(clip->loop, st.loops);
      clip->apply(*root, 0);
      std::vector<float> at0 = Pose(root);
      clip->apply(*root, clip->length * 0.5f);
      clip->apply(*root, clip->length);
      clip->apply(*root, 0);
      // Exact equality is right, since the same time must run the same arithmetic. A clip that
      // added 5 degrees per call would stand at 5 in the first snapshot and at 20 after three more
      // calls.
      EXPECT_EQ(Pose(root), at0) << "a pose must not build on the previous one";
      EXPECT_EQ(root->transform.localPosition, (Vector3{3, -2, -2}));
      EXPECT_EQ(root->transform.localScale, (Vector3{1.5f, 1.5f, 1}));
      EXPECT_EQ(root->transform.localRotation, 0.0f);
    }
    // Nor on another state's: whatever the last one turned, moved or scaled is put back.
    for (const StateCase& to : States(c.family)) {
      // Takes a reference pose, then tries every state before it, the same one included: 9 pairs
      // for three states and 16 for a boss's four. A part this clip fails to write would keep the
      // earlier clip's value and differ.
      const engine::AnimationClip* clip = art::ZombieClip(c.kind, to.name);
      clip->apply(*root, clip->length * 0.3f);
      const std::vector<float> alone = Pose(root);
      for (const StateCase& from : States(c.family)) {
        SCOPED_TRACE(std::string(from.name) + " then " + to.name);
        const engine::AnimationClip* before = art::ZombieClip(c.kind, from.name);
        before->apply(*root, before->length * 0.7f);
        clip->apply(*root, clip->length * 0.3f);
        EXPECT_EQ(Pose(root), alone);
      }
    }
  }
}

// A rig is reused for the next zombie without being rebuilt, so the move clip has to write full
// alpha back to every part that the death faded.
TEST_F(CharactersTest, DeathFadesEverythingAndTheNextLifeIsVisibleAgain) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(std::string(EnumName(c.kind)));
    SceneObject* root = Root({0, 0, 0});
    art::ZombieRig rig = art::BuildZombieRig(world, &root->transform, c.kind);
    // A walker's hat gets a sprite, so the fade is also tried on a filled slot; weapon and shield
    // stay empty and are checked all the same.
    if (rig.hat) rig.hat->sprite = SpriteAtlas::White();
    const engine::AnimationClip* die = art::ZombieClip(c.kind, "die");
    die->apply(*root, die->length);
    std::vector<SpriteRenderer*> rs;
    Renderers(root, rs);
    for (SpriteRenderer* r : rs) EXPECT_EQ(r->color.a, 0.0f) << r->gameObject()->name;
    // Taken again from the pool: the first pose of its walk shows it whole.
    art::ZombieClip(c.kind, MoveState(c.family))->apply(*root, 0);
    for (SpriteRenderer* r : rs) EXPECT_EQ(r->color.a, 1.0f) << r->gameObject()->name;
  }
}

// The same clip runs at the same time for both sprites, so only the pivot can change the height.
// The clip reads the sprite when applied, so a new hat takes its place at the next pose.
TEST_F(CharactersTest, HatSitsOnTheCrownAndAMaskOverTheFace) {
  SceneObject* root = Root({0, 0, 0});
  art::ZombieRig rig = art::BuildZombieRig(world, &root->transform, ZOMBIE::zombie_4);
  const engine::AnimationClip* move = art::ZombieClip(ZOMBIE::zombie_4, "move");
  // Made here and not taken from the atlas, as only the pivot matters. The rig keeps plain
  // pointers to them, so they must live as long as the clips are applied.
  engine::Sprite hat, mask;
  hat.pivotY = 0.12f;  // sits on the head by its lower edge
  mask.pivotY = 0.5f;  // worn over the face by its centre
  rig.hat->sprite = &hat;
  move->apply(*root, 0);
  float crown = rig.hat->transform()->GetPosition().y;
  rig.hat->sprite = &mask;
  move->apply(*root, 0);
  float face = rig.hat->transform()->GetPosition().y;
  EXPECT_LT(face, crown - 0.1f);
  EXPECT_GT(face, rig.center->GetPosition().y);
}

TEST_F(CharactersTest, EveryGunSitsInTheHandsAndFollowsTheAim) {
  for (WEAPON w : kGuns) {
    SCOPED_TRACE(std::string(EnumName(w)));
    SceneObject* hand = Root({-7.8f, 1.4f, 0});
    art::GunRig gun = art::BuildGunHand(world, &hand->transform, w);
    ASSERT_NE(gun.muzzle, nullptr);
    ASSERT_NE(gun.flash, nullptr);
    // The flash starts hidden and is switched on from outside the rig.
    EXPECT_FALSE(gun.flash->activeSelf());
    EXPECT_TRUE(gun.flash->transform.IsChildOf(gun.muzzle));
    Vector3 m = gun.muzzle->GetPosition();
    EXPECT_GT(m.x, -7.8f + 0.35f);
    EXPECT_NEAR(m.y, 1.4f, 0.3f);
    // Both hands hold the gun: the back hand is on the rear grip.
    Transform* fore = hand->transform.Find("Kick/ArmBUpper/ArmBFore");
    // The parts are found by path, so renaming a node in the gun rig breaks this lookup.
    Transform* body = hand->transform.Find("Kick/Gun");
    ASSERT_NE(fore, nullptr);
    ASSERT_NE(body, nullptr);
    // The point 0.34 along the forearm must meet the gun's own origin to within 0.02 units, or the
    // hand comes off the grip.
    EXPECT_LT(Vector3::Distance(fore->TransformPoint({0.34f, 0, 0}), body->GetPosition()), 0.02f);
    std::vector<SpriteRenderer*> rs;
    Renderers(hand, rs);
    for (SpriteRenderer* r : rs) {
      EXPECT_NE(r->sprite, nullptr) << r->gameObject()->name;
      EXPECT_GE(r->sortingOrder, 30);
      EXPECT_LE(r->sortingOrder, 39);
    }
    // The game aims by turning the hand root; the barrel turns with it.
    hand->transform.localRotation = 30;
    // A muzzle level with the hand and 0.35 ahead of it rises by 0.35 * sin 30 = 0.175 when turned
    // by 30 degrees, just over the 0.15 asked for.
    EXPECT_GT(gun.muzzle->GetPosition().y, 1.4f + 0.15f);
    for (const char* name : {"idle", "shake", "reload"}) {
      const engine::AnimationClip* clip = art::GunClip(name);
      ASSERT_NE(clip, nullptr) << name;
      clip->apply(*hand, clip->length * 0.5f);
      // The hand root is what the clip is given and also what holds the aim, so recoil and reload
      // may move only the parts below it.
      EXPECT_EQ(hand->transform.localRotation, 30.0f) << name << " must leave the aim alone";
    }
  }
  EXPECT_NEAR(art::GunClip("shake")->length, 0.12f, 0.02f);
  EXPECT_NEAR(art::GunClip("reload")->length, 2.0f, 0.01f);
  EXPECT_TRUE(art::GunClip("idle")->loop);
  EXPECT_FALSE(art::GunClip("reload")->loop);
}

TEST_F(CharactersTest, SoldierHangsHisHandsAtTheShoulder) {
  SceneObject* root = Root({-7, -0.3f, 0});
  art::SoldierRig s = art::BuildSoldierRig(world, &root->transform);
  ASSERT_NE(s.body, nullptr);
  ASSERT_NE(s.throwArm, nullptr);
  ASSERT_NE(s.throwItem, nullptr);
  EXPECT_FALSE(s.throwArm->activeSelf());
  // This is the point where the hand is hung. Its local x of -0.847 must still come out within 0.3
  // of the root, so the body's own placement has to make up for it.
  Vector3 shoulder = s.body->TransformPoint({-0.847f, 1.696f, 0}) - root->transform.GetPosition();
  EXPECT_GT(shoulder.y, 1.4f);
  EXPECT_LT(shoulder.y, 1.9f);
  EXPECT_NEAR(shoulder.x, 0, 0.3f);

  for (const char* name : {"idle", "move", "shoot"}) {
    const engine::AnimationClip* clip = art::SoldierClip(name);
    ASSERT_NE(clip, nullptr) << name;
    // Played without looping, an animation ends where it starts.
    clip->apply(*root, 0);
    std::vector<float> start = Pose(root);
    clip->apply(*root, clip->length);
    std::vector<float> end = Pose(root);
    // Must hold before the loop, which indexes both vectors by the size of the first.
    ASSERT_EQ(start.size(), end.size());
    for (size_t i = 0; i < start.size(); ++i) EXPECT_NEAR(start[i], end[i], 1e-3f) << name;
  }
  // A shot shoves him back, away from the zombies.
  const engine::AnimationClip* shoot = art::SoldierClip("shoot");
  shoot->apply(*root, 0);
  float x0 = s.body->GetPosition().x;
  shoot->apply(*root, 0.03f);
  EXPECT_LT(s.body->GetPosition().x, x0 - 0.02f);
  EXPECT_EQ(art::SoldierClip("no_such_animation"), nullptr);
}

TEST_F(CharactersTest, RegistrationHappensOnceAndAgainAfterAClearedAtlas) {
  std::vector<std::string> names = art::CharacterSpriteNames();
  ASSERT_FALSE(names.empty());
  // A set drops repeats, so a name listed twice makes it smaller than the list.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "duplicate names";
  size_t count = SpriteAtlas::SpriteCount();
  // Only the two repeated calls are recorded, so messages from the first registration in SetUp
  // cannot fail the check.
  engine::Log::StartRecording();
  art::PrepareCharacterArt(false);
  art::RegisterCharacterArt();  // outside a collection: nothing to add, nothing to complain about
  engine::Log::StopRecording();
  EXPECT_EQ(SpriteAtlas::SpriteCount(), count);
  EXPECT_FALSE(engine::Log::Contains("painter"));
  for (const std::string& n : names) EXPECT_NE(SpriteAtlas::Find(n), nullptr) << n;
  // Registration has to follow the state of the atlas. A flag set once per process would leave
  // every name missing after this clear.
  SpriteAtlas::Clear();
  art::PrepareCharacterArt(false);
  for (const std::string& n : names) EXPECT_NE(SpriteAtlas::Find(n), nullptr) << n;
}

// Painting is slow-ish, so every painted check is in this one case.
TEST_F(CharactersTest, PaintedPartsAreVisibleAndNotCutAtTheirEdges) {
  // SetUp has already registered the sprites without pixels, and preparing a filled atlas again
  // adds nothing, so it must be emptied before painting.
  SpriteAtlas::Clear();
  art::PrepareCharacterArt(true);
  for (const std::string& name : art::CharacterSpriteNames()) {
    const engine::Sprite* s = SpriteAtlas::Find(name);
    ASSERT_NE(s, nullptr) << name;
    const engine::AtlasPage& page = SpriteAtlas::Page(s->page);
    ASSERT_FALSE(page.pixels.empty()) << name;
    int w = static_cast<int>(s->w), h = static_cast<int>(s->h);
    // Returns the top byte of an ARGB pixel, with x and y counted from the sprite's corner. Sprite
    // units are taken as page pixels, which fits art painted at full size; another paint scale
    // would need engine::PageRect.
    auto alpha = [&](int x, int y) {
      return page.pixels[static_cast<size_t>(s->y + y) * page.width + static_cast<size_t>(s->x + x)] >> 24;
    };
    int solid = 0;
    uint32_t rim = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t a = alpha(x, y);
        if (a > 200) ++solid;
        // Keeps the strongest alpha of the outermost ring, so a single hard pixel is enough to
        // fail. The limit of 48 out of 255 leaves room for soft edges.
        if (x == 0 || y == 0 || x == w - 1 || y == h - 1) rim = std::max(rim, a);
      }
    // A shape running over its rectangle leaves a hard edge in the outer ring.
    EXPECT_LT(rim, 48u) << name << " is cut at its edge";
    // The shadow is let off this check only; its rim is tested like the others. Elsewhere more
    // than a fortieth of the area must be solid: an 80 x 50 sprite needs at least 101 such pixels.
    if (name != "zombie/shadow") {
      EXPECT_GT(solid, w * h / 40) << name << " is nearly empty";
    }
  }
}

}  // namespace
