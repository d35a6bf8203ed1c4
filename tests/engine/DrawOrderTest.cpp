// The world's draw order: sorting order, then larger z first, then the renderer made
// first. Every frame, while renderers move in depth, change order, go inactive, come
// back, are destroyed and made anew, and while a parent carries its children's depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/Render.h"
#include "engine/World.h"

using namespace engine;

namespace {
// What the world should draw: every active renderer, in the order above.
std::vector<uint64_t> ExpectedObjects(World& world) {
  std::vector<SpriteRenderer*> shown;
  for (SpriteRenderer* r : world.spriteRenderers)
    if (r->sprite && r->IsActiveAndEnabled()) shown.push_back(r);
  std::sort(shown.begin(), shown.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    const float za = a->transform()->WorldMatrix().tz + 0.0f, zb = b->transform()->WorldMatrix().tz + 0.0f;
    if (za != zb) return za > zb;
    return a->Id() < b->Id();
  });
  std::vector<uint64_t> ids;
  for (SpriteRenderer* r : shown) ids.push_back(r->gameObject()->Id());
  return ids;
}

std::vector<uint64_t> DrawnObjects(World& world) {
  DrawList list;
  world.CollectDraw(list);
  std::vector<uint64_t> ids;
  for (const DrawCommand& c : list.commands)
    if (!c.ui) ids.push_back(c.objectId);
  return ids;
}
}  // namespace

TEST(DrawOrder, EveryFrameFollowsOrderDepthAndAge) {
  World world;
  SceneObject* camObj = world.CreateObject("Camera");
  camObj->tag = "MainCamera";
  camObj->AddComponent<Camera>();
  Sprite sprite;
  sprite.w = sprite.h = 20;
  std::mt19937 rng(2024);
  // Few depths and orders, so ties between renderers are common.
  auto depth = [&] { return static_cast<float>(rng() % 5) * 0.25f - 0.5f; };
  std::vector<SceneObject*> carriers;
  for (int i = 0; i < 4; ++i) carriers.push_back(world.CreateObject("carrier" + std::to_string(i)));
  std::vector<SceneObject*> objects;  // alive (checked by handle after each step)
  std::vector<ObjectHandle> handles;
  auto make = [&] {
    Transform* parent = rng() % 2 ? &carriers[rng() % carriers.size()]->transform : nullptr;
    SceneObject* o = world.CreateObject("r" + std::to_string(objects.size()), parent);
    o->transform.localPosition = {static_cast<float>(rng() % 15) - 7, static_cast<float>(rng() % 9) - 4, depth()};
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = &sprite;
    r->sortingOrder = static_cast<int>(rng() % 3);
    objects.push_back(o);
    handles.push_back(o->handle());
  };
  for (int i = 0; i < 120; ++i) make();
  for (int frame = 0; frame < 400; ++frame) {
    const int changes = frame % 50 == 0 ? 60 : static_cast<int>(rng() % 4);  // now and then, most of them
    for (int k = 0; k < changes; ++k) {
      SceneObject* o = objects[rng() % objects.size()];
      switch (rng() % 7) {
        case 0:
        case 1: o->transform.localPosition.z = depth(); break;
        case 2: o->GetComponent<SpriteRenderer>()->sortingOrder = static_cast<int>(rng() % 3); break;
        case 3: o->SetActive(!o->activeSelf()); break;
        case 4: carriers[rng() % carriers.size()]->transform.localPosition.z = depth(); break;
        case 5:
          if (!o->IsDestroyed()) world.Destroy(o);
          break;
        case 6: make(); break;
      }
    }
    world.Step();
    for (size_t i = objects.size(); i-- > 0;)
      if (!world.Get(handles[i])) {
        objects.erase(objects.begin() + static_cast<long>(i));
        handles.erase(handles.begin() + static_cast<long>(i));
      }
    if (objects.empty()) make();
    ASSERT_EQ(DrawnObjects(world), ExpectedObjects(world)) << "frame " << frame;
  }
}
