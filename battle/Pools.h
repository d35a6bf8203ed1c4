#pragma once
// Taking objects from the battle's pools without repeating the null checks: a scene
// without a pool manager (or a key without a pool) simply yields null.
#include "core/Engine.h"
#include "core/TheEnumManager.h"

SceneObject* TakePooled(TheEnumManager::POOLING_OBJECT key);
// Takes a pooled object, places it at a world position and activates it.
SceneObject* SpawnPooled(TheEnumManager::POOLING_OBJECT key, Vector3 position);
