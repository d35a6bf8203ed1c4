#pragma once
// The battle scene's pools of short-lived objects (bullets, effects, texts), keyed
// by POOLING_OBJECT. A free object is an inactive one; an object returns to its pool
// by deactivating itself. Pools grow by one when all objects are busy, never shrink.
// A pool holds handles: an object destroyed elsewhere (with a parent it was lent to,
// say) is noticed and replaced, never read. Each object tells its pool when it goes
// active or inactive, so a pool finds its first free object without asking every one.
//
// Configure LIST_POOLING_OBECJT (key, template, initial size as LIST_POOL's length)
// before the manager awakes: inside a scene or template builder (Awake runs after
// the whole tree is built), or on an inactive object that is activated afterwards.
#include <cstdint>
#include <vector>

#include "core/Engine.h"
#include "core/TheEnumManager.h"

class TheObjectPoolingManager : public Component {
 public:
  struct PoolingObject {
    TheEnumManager::POOLING_OBJECT ePoollingObject = TheEnumManager::POOLING_OBJECT::bullet;
    const Prefab* objPrefab = nullptr;
    // Its length as configured is the initial size; Init replaces the entries.
    std::vector<ObjectHandle> LIST_POOL;
    int iTotalObject = 0;

    // A pool of `count` slots (the configured size) for a template.
    static PoolingObject Of(TheEnumManager::POOLING_OBJECT key, const Prefab* prefab, int count) {
      PoolingObject p;
      p.ePoollingObject = key;
      p.objPrefab = prefab;
      p.LIST_POOL.assign(static_cast<size_t>(count < 0 ? 0 : count), ObjectHandle{});
      return p;
    }

    void Init();
    // A free object, inactive, for the caller to place and activate; null only when
    // the pool has no template.
    SceneObject* GetObject();

   private:
    friend class TheObjectPoolingManager;
    ObjectHandle Create();
    // Slot i's object is free (inactive), lost or on its way out; the first word that
    // may hold a set bit.
    void Mark(size_t slot, bool mayBeFree);
    void Watch(size_t slot);
    World* world_ = nullptr;  // the manager's world
    TheObjectPoolingManager* manager_ = nullptr;
    uint32_t index_ = 0;  // in the manager's list
    std::vector<uint64_t> mayBeFree_;
    size_t firstWord_ = 0;
  };

  static inline TheObjectPoolingManager* Instance = nullptr;
  std::vector<PoolingObject> LIST_POOLING_OBECJT;
  int iTotalObjectPooling = 0;

  // Instantiated directly, not pooled.
  const Prefab* prefabBigBlood = nullptr;
  const Prefab* prefabBloodBoss = nullptr;
  const Prefab* prefabExplosionBoss = nullptr;
  const Prefab* preabFireOfHome_level1 = nullptr;
  const Prefab* preabFireOfHome_level2 = nullptr;
  const Prefab* preabFireOfHome_level3 = nullptr;
  const Prefab* prefabWhitOfBigBom = nullptr;

  // The first pool with that key, or null.
  PoolingObject* GetObjectPooling(TheEnumManager::POOLING_OBJECT key);

  // Parked objects wait here, outside the camera.
  static constexpr Vector3 kParking{100, 100, 0};

  void Awake() override;
  void OnDestroy() override;

 private:
  static void ObjectChanged(void* manager, SceneObject& o, uint64_t tag);
};
