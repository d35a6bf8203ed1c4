// Not a check: a tool for looking at the characters. With HOLDLINE_CHARS_PREVIEW=out.png
// it paints the art, builds rigs in a world, poses them with their clips and renders
// the engine's own draw list to a PNG. HOLDLINE_CHARS_SCENE picks what is shown:
// walkers, critters, fliers, bosses, soldier, guns, battle (default), or items.
//   HOLDLINE_CHARS_PREVIEW=/tmp/chars.png HOLDLINE_CHARS_SCENE=walkers ./test_art
#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/Characters.h"
#include "engine/Render.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace {

using engine::Vector2;
using WEAPON = TheEnumManager::WEAPON;
using ZOMBIE = TheEnumManager::ZOMBIE;

// Paints the quads of a draw list with cairo. The list's coordinates are used as canvas pixels
// without scaling. Each page surface wraps the atlas's own pixels rather than a copy, so the atlas
// must not be cleared or repainted until the surfaces are destroyed. A page without pixels keeps a
// null entry, so that a sprite's page number still indexes the vector.
void DrawList(const engine::DrawList& list, cairo_t* cr) {
  std::vector<cairo_surface_t*> pages;
  for (int i = 0; i < engine::SpriteAtlas::PageCount(); ++i) {
    engine::AtlasPage& p = engine::SpriteAtlas::Page(i);
    pages.push_back(p.pixels.empty()
                        ? nullptr
                        : cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(p.pixels.data()),
                                                              CAIRO_FORMAT_ARGB32, p.width, p.height, p.width * 4));
  }
  // Commands are painted in list order, later ones over earlier ones. A negative page has to be
  // dropped here, before it is cast to an index.
  for (const engine::DrawCommand& c : list.commands) {
    if (c.kind != engine::DrawCommand::Kind::Quad || !c.sprite || c.sprite->page < 0) continue;
    cairo_surface_t* page = pages[static_cast<size_t>(c.sprite->page)];
    if (!page) continue;
    // Map the page rectangle (u0,v0)-(u1,v1) onto the quad: v0 is the top edge,
    // drawn at the quad's top-left corner p[3].
    double du = c.u1 - c.u0, dv = c.v1 - c.v0;
    // The top edge runs from p[3] to p[2] and the left edge from p[3] down to p[0], so rotated
    // quads work as well as upright ones.
    Vector2 o = c.p[3], ex = c.p[2] - c.p[3], ey = c.p[0] - c.p[3];
    cairo_matrix_t m;
    // Dividing by the page size of the rectangle makes one user unit one page pixel. With du = 100
    // and a top edge 200 long the x factor is 2, so column u0 + 100 lands 200 pixels along that
    // edge.
    cairo_matrix_init(&m, ex.x / du, ex.y / du, ey.x / dv, ey.y / dv, o.x, o.y);
    cairo_save(cr);
    cairo_transform(cr, &m);
    cairo_translate(cr, -c.u0, -c.v0);
    // A mirrored sprite has u1 below u0. The matrix does the mirroring through a negative du,
    // while the rectangle takes the smaller corner and positive sizes.
    cairo_rectangle(cr, std::min(c.u0, c.u1), std::min(c.v0, c.v1), std::abs(du), std::abs(dv));
    // The whole page is painted as the source below; without this clip its neighbours in the atlas
    // would show around the sprite.
    cairo_clip(cr);
    // The group keeps the tint away from the background: MULTIPLY then darkens only the sprite,
    // not what is already on the canvas.
    cairo_push_group(cr);
    cairo_set_source_surface(cr, page, 0, 0);
    cairo_paint(cr);
    if (c.color.r < 0.999f || c.color.g < 0.999f || c.color.b < 0.999f) {
      cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
      cairo_set_source_rgb(cr, c.color.r, c.color.g, c.color.b);
      // The page serves as its own mask, so the tint follows the sprite's alpha. An opaque 0.8 red
      // under a tint of 0.5 becomes 0.4.
      cairo_mask_surface(cr, page, 0, 0);
    }
    // Popping the group also brings back the operator from before it, so MULTIPLY does not leak
    // into this paint. The alpha is applied once, to the finished tinted sprite.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, c.color.a);
    cairo_restore(cr);
  }
  // This frees only the cairo wrappers; the pixels still belong to the atlas.
  for (cairo_surface_t* s : pages)
    if (s) cairo_surface_destroy(s);
}

// A clip to apply to a root at time t. The clip may be null, and such an entry is left in its
// built pose.
struct Posed {
  engine::SceneObject* root;
  const engine::AnimationClip* clip;
  float t;
};

// Builds the chosen scene while noting a clip and time for each rig, then poses them all, collects
// the draw list and paints it. A scene name that matches no branch gives the battle.
TEST(CharactersPreview, WritesPictureWhenAsked) {
  const char* out = std::getenv("HOLDLINE_CHARS_PREVIEW");
  if (!out) GTEST_SKIP() << "set HOLDLINE_CHARS_PREVIEW=path.png to render the characters";
  const char* sceneEnv = std::getenv("HOLDLINE_CHARS_SCENE");
  std::string scene = sceneEnv ? sceneEnv : "battle";
  // True asks for real pixels; with registered but unpainted sprites DrawList would skip the quads
  // and leave only the background.
  art::PrepareCharacterArt(true);

  engine::World world;
  engine::SceneObject* cam = world.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<engine::Camera>();
  std::vector<Posed> posed;
  // The height also goes into z, so depth follows the place on the field. The scale is set on the
  // root, which the clips leave alone.
  auto zombie = [&](ZOMBIE kind, Vector2 at, const char* state, float t, float scale = 1) {
    engine::SceneObject* root = world.CreateObject("Zombie");
    root->transform.localPosition = {at.x, at.y, at.y};
    root->transform.localScale = {scale, scale, 1};
    art::BuildZombieRig(world, &root->transform, kind);
    posed.push_back({root, art::ZombieClip(kind, state), t});
  };
  // The gun hand is a child of the body, so it moves with the soldier's clip, and aim turns it in
  // degrees. Body and hand get separate entries because their clips apply to different roots.
  auto soldier = [&](Vector2 at, WEAPON gun, const char* state, float t, float aim, const char* gunState = nullptr,
                     float gunT = 0) {
    engine::SceneObject* root = world.CreateObject("Soldier");
    root->transform.localPosition = {at.x, at.y, 0};
    art::SoldierRig rig = art::BuildSoldierRig(world, &root->transform);
    posed.push_back({root, art::SoldierClip(state), t});
    engine::SceneObject* hand = world.CreateObject("Hand", rig.body);
    hand->transform.localPosition = {-0.847f, 1.696f, 0};
    hand->transform.localRotation = aim;
    art::GunRig g = art::BuildGunHand(world, &hand->transform, gun);
    // The soldier's clip time doubles as the switch for the muzzle flash: 0.6 shows it, 0.0 does
    // not.
    if (g.flash && t > 0.5f) g.flash->SetActive(true);
    if (gunState) posed.push_back({hand, art::GunClip(gunState), gunT});
    return rig;
  };

  const ZOMBIE walkers[] = {ZOMBIE::zombie_1, ZOMBIE::zombie_2, ZOMBIE::zombie_3,
                            ZOMBIE::zombie_4, ZOMBIE::zombie_5, ZOMBIE::zombie_6};
  if (scene == "walkers") {
    // A half height of 5.4 on a 1920 x 1080 canvas is 100 pixels per unit and 9.6 units to each
    // side, enough for the last column at 7 + 1.3.
    camera->orthographicSize = 5.4f;
    for (int i = 0; i < 6; ++i) {
      float x = -8 + i * 3.0f;
      zombie(walkers[i], {x, 2.0f}, "move", 0.0f);
      zombie(walkers[i], {x + 1.3f, 2.0f}, "move", 0.3f);
      zombie(walkers[i], {x, -1.5f}, "attack", 0.4f);
      zombie(walkers[i], {x + 1.3f, -1.5f}, "attack", 0.5f);
      zombie(walkers[i], {x, -5.0f}, "die", 0.0f);
      zombie(walkers[i], {x + 1.0f, -5.0f}, "die", 0.9f);
    }
  } else if (scene == "items") {
    camera->orthographicSize = 3.2f;
    const char* hats[] = {"Hat_Ong", "Hat_MuBaoHiem", "Hat_MuThep", "Hat_MuPhot", "Hat_MatNaGo", "Hat_Viking"};
    const char* weapons[] = {"weapon_GayGo", "Weapon_ChuyThep", "Weapon_ChuyGo", "Weapon_Cole"};
    const char* shields[] = {"shield_wood", "shield_steel"};
    for (int i = 0; i < 12; ++i) {
      engine::SceneObject* root = world.CreateObject("Zombie");
      Vector2 at{-4.8f + (i % 6) * 1.9f, i < 6 ? 0.4f : -2.8f};
      root->transform.localPosition = {at.x, at.y, at.y};
      ZOMBIE k = walkers[i % 6];
      art::ZombieRig rig = art::BuildZombieRig(world, &root->transform, k);
      // The extra i / 6 shifts the second row by one hat, so no kind wears the same one twice:
      // zombie_1 gets hat 0 at i = 0 and hat 1 at i = 6. Hats are set before the clips run because
      // the pose depends on the sprite's pivot.
      rig.hat->sprite = engine::SpriteAtlas::Find(std::string("item/hat/") + hats[(i + i / 6) % 6]);
      rig.weapon->sprite = engine::SpriteAtlas::Find(std::string("item/weapon/") + weapons[i % 4]);
      // Every third zombie, i = 2, 5, 8 and 11, goes without a shield.
      if (i % 3 != 2) rig.shield->sprite = engine::SpriteAtlas::Find(std::string("item/shield/") + shields[i % 2]);
      posed.push_back({root, art::ZombieClip(k, i < 6 ? "move" : "attack"), i < 6 ? 0.2f : 0.1f * (i - 6)});
    }
  } else if (scene == "critters") {
    camera->orthographicSize = 3.0f;
    const ZOMBIE kinds[] = {ZOMBIE::dog, ZOMBIE::spdier_blue, ZOMBIE::spider_yellow};
    for (int i = 0; i < 3; ++i) {
      float y = 1.2f - i * 1.6f;
      zombie(kinds[i], {-4, y}, "move", 0.0f);
      zombie(kinds[i], {-2, y}, "move", 0.2f);
      zombie(kinds[i], {0.2f, y}, "attack", 0.3f);
      zombie(kinds[i], {2.4f, y}, "die", 0.0f);
      zombie(kinds[i], {4.4f, y}, "die", 0.8f);
    }
  } else if (scene == "fliers") {
    camera->orthographicSize = 2.7f;
    const ZOMBIE kinds[] = {ZOMBIE::ruoi, ZOMBIE::muoi};
    for (int i = 0; i < 2; ++i) {
      float y = 1.1f - i * 2.2f;
      zombie(kinds[i], {-3.5f, y}, "move", 0.0f);
      zombie(kinds[i], {-1.5f, y}, "move", 0.04f);
      zombie(kinds[i], {0.5f, y}, "attack", 0.2f);
      zombie(kinds[i], {2.5f, y}, "die", 0.5f);
    }
  } else if (scene == "bosses") {
    camera->orthographicSize = 5.4f;
    const ZOMBIE kinds[] = {ZOMBIE::boss_mug, ZOMBIE::boss_soldier, ZOMBIE::boss_frog};
    for (int i = 0; i < 3; ++i) {
      float x = -7 + i * 6.0f;
      zombie(kinds[i], {x, 1.0f}, "idle", 0.0f);
      // Bosses name this state walk, where the other kinds have move.
      zombie(kinds[i], {x + 2.6f, 1.0f}, "walk", 0.3f);
      zombie(kinds[i], {x, -4.5f}, "attack", 0.3f);
      zombie(kinds[i], {x + 2.6f, -4.5f}, "die", 0.0f);
    }
  } else if (scene == "soldier" || scene == "guns") {
    camera->orthographicSize = scene == "soldier" ? 2.7f : 5.4f;
    const WEAPON guns[] = {WEAPON::colt_python, WEAPON::shotgun, WEAPON::shotgun2barrel, WEAPON::fn_p90,
                           WEAPON::ak47,        WEAPON::m16,     WEAPON::m134,           WEAPON::firegun,
                           WEAPON::bazoka,      WEAPON::stun_gun};
    if (scene == "soldier") {
      soldier({-3.6f, -1.6f}, WEAPON::ak47, "idle", 0.0f, 0, "reload", 1.0f);
      soldier({-1.2f, -1.6f}, WEAPON::m134, "shoot", 0.6f, 20, "shake", 0.02f);
      art::SoldierRig r = soldier({1.2f, -1.6f}, WEAPON::bazoka, "move", 0.2f, -15);
      art::SoldierRig t = soldier({3.6f, -1.6f}, WEAPON::shotgun, "idle", 0.0f, 0);
      if (t.throwArm) {
        t.throwArm->SetActive(true);
        t.throwItem->sprite = engine::SpriteAtlas::Find("item/grenade");
        // The gun hand hides while he throws.
        t.body->Find("Hand")->gameObject()->SetActive(false);
      }
      (void)r;
    } else {
      for (int i = 0; i < 10; ++i)
        soldier({-8.0f + (i % 5) * 3.6f, i < 5 ? 0.6f : -4.6f}, guns[i], "idle", i % 2 ? 0.6f : 0.0f, 0);
    }
  } else {  // a battle: many walkers, a few of everything, the soldier
    camera->orthographicSize = 5.4f;
    soldier({-7, -0.3f}, WEAPON::ak47, "idle", 0.6f, 5);
    uint32_t seed = 7;
    // The fixed seed gives the same crowd on every run. The product wraps at 32 bits; the upper 24
    // bits over 2^24 give a value from 0 up to but not including 1.
    auto rnd = [&] {
      seed = seed * 1664525u + 1013904223u;
      return (seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 60; ++i) {
      ZOMBIE k = walkers[i % 6];
      float x = -4.8f + rnd() * 14, y = -4.7f + rnd() * 7;
      // Those left of -4 are near the soldier and attack. Zombies 0, 17, 34 and 51 are drawn at
      // 1.5 times the size.
      zombie(k, {x, y}, x < -4 ? "attack" : "move", rnd() * 2, i % 17 == 0 ? 1.5f : 1.0f);
    }
    zombie(ZOMBIE::dog, {1, -3.8f}, "move", 0.1f);
    zombie(ZOMBIE::spdier_blue, {4, -2.2f}, "move", 0.2f);
    zombie(ZOMBIE::spider_yellow, {6, 0.5f}, "move", 0.1f);
    zombie(ZOMBIE::ruoi, {3, 2.2f}, "move", 0.1f);
    zombie(ZOMBIE::muoi, {6, -1}, "move", 0.1f);
    zombie(ZOMBIE::boss_frog, {7, -3.0f}, "idle", 0.5f);
  }
  // Posing waits until the rigs are complete, items included, and must come before the draw list
  // is collected.
  for (const Posed& p : posed)
    if (p.clip) p.clip->apply(*p.root, p.t);
  // HOLDLINE_CHARS_VIEW="x,y,halfHeight" zooms the camera.
  if (const char* view = std::getenv("HOLDLINE_CHARS_VIEW")) {
    float x = 0, y = 0, size = 5.4f;
    // All three numbers are needed, otherwise the scene's own camera stays. "1.5,-2,2" centres on
    // (1.5, -2) and shows 2 units above and below it.
    if (std::sscanf(view, "%f,%f,%f", &x, &y, &size) == 3) {
      cam->transform.localPosition = {x, y, 0};
      camera->orthographicSize = size;
    }
  }

  engine::DrawList list;
  engine::CollectWorldDraw(world, list);
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
  cairo_t* cr = cairo_create(surf);
  cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, 0, 1080);
  cairo_pattern_add_color_stop_rgb(bg, 0, 0.55, 0.6, 0.45);
  cairo_pattern_add_color_stop_rgb(bg, 1, 0.42, 0.47, 0.32);
  cairo_set_source(cr, bg);
  cairo_paint(cr);
  cairo_pattern_destroy(bg);
  DrawList(list, cr);
  cairo_destroy(cr);
  // A path that cannot be written fails the test instead of passing without a picture.
  EXPECT_EQ(cairo_surface_write_to_png(surf, out), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surf);
}

}  // namespace
