#include "core/TheObjectPoolingManager.h"

void TheObjectPoolingManager::Awake() {
  if (Instance && Instance != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  iTotalObjectPooling = static_cast<int>(LIST_POOLING_OBECJT.size());
  for (PoolingObject& p : LIST_POOLING_OBECJT) p.Init();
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

SceneObject* TheObjectPoolingManager::PoolingObject::Create() {
  SceneObject* o = World::Current().Instantiate(objPrefab, kParking);
  if (o) o->SetActive(false);
  return o;
}

void TheObjectPoolingManager::PoolingObject::Init() {
  iTotalObject = static_cast<int>(LIST_POOL.size());
  for (SceneObject*& slot : LIST_POOL) slot = Create();
}

SceneObject* TheObjectPoolingManager::PoolingObject::GetObject() {
  for (int i = 0; i < iTotalObject; ++i) {
    SceneObject* o = LIST_POOL[static_cast<size_t>(i)];
    if (o && !o->IsDestroyed() && !o->activeInHierarchy()) return o;
  }
  SceneObject* o = Create();
  if (!o) return nullptr;
  LIST_POOL.push_back(o);
  ++iTotalObject;
  return o;
}
