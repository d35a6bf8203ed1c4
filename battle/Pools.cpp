/*
 * Looks up the pool for a key and takes an object from it; SpawnPooled positions the object before
 * activating it, so it does not first show at its old place.
 */
#include "battle/Pools.h"

#include "core/TheObjectPoolingManager.h"

SceneObject* TakePooled(TheEnumManager::POOLING_OBJECT key) {
  TheObjectPoolingManager* m = TheObjectPoolingManager::Instance;
  if (!m) return nullptr;
  auto* pool = m->GetObjectPooling(key);
  return pool ? pool->GetObject() : nullptr;
}

SceneObject* SpawnPooled(TheEnumManager::POOLING_OBJECT key, Vector3 position) {
  SceneObject* o = TakePooled(key);
  if (!o) return nullptr;
  o->transform.SetPosition(position);
  o->SetActive(true);
  return o;
}
