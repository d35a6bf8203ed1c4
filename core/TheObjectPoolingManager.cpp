#include "core/TheObjectPoolingManager.h"

void TheObjectPoolingManager::Awake() {
  if (Instance && Instance != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  iTotalObjectPooling = static_cast<int>(LIST_POOLING_OBECJT.size());
  for (PoolingObject& p : LIST_POOLING_OBECJT) {
    p.world_ = &world();
    p.Init();
  }
}

void TheObjectPoolingManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

TheObjectPoolingManager::PoolingObject* TheObjectPoolingManager::GetObjectPooling(
    TheEnumManager::POOLING_OBJECT key) {
  for (PoolingObject& p : LIST_POOLING_OBECJT)
    if (p.ePoollingObject == key) return &p;
  return nullptr;
}

ObjectHandle TheObjectPoolingManager::PoolingObject::Create() {
  World& w = world_ ? *world_ : World::Current();
  SceneObject* o = w.Instantiate(objPrefab, kParking);
  if (!o) return {};
  o->SetActive(false);
  return o->handle();
}

void TheObjectPoolingManager::PoolingObject::Init() {
  iTotalObject = static_cast<int>(LIST_POOL.size());
  for (ObjectHandle& slot : LIST_POOL) slot = Create();
}

SceneObject* TheObjectPoolingManager::PoolingObject::GetObject() {
  World& w = world_ ? *world_ : World::Current();
  int gone = -1;  // the first entry whose object was destroyed
  for (int i = 0; i < iTotalObject; ++i) {
    SceneObject* o = w.Get(LIST_POOL[static_cast<size_t>(i)]);
    if (!o || o->IsDestroyed()) {
      if (gone < 0) gone = i;
      continue;
    }
    if (!o->activeInHierarchy()) return o;
  }
  ObjectHandle h = Create();
  SceneObject* o = w.Get(h);
  if (!o) return nullptr;
  if (gone >= 0) {
    LIST_POOL[static_cast<size_t>(gone)] = h;  // takes the place of the lost one
  } else {
    LIST_POOL.push_back(h);
    ++iTotalObject;
  }
  return o;
}
