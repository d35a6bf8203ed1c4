#pragma once
// Registers every battle template by path: "Zombies/<kind>", "Guns/<gun>",
// "Defenses/<defense>", "Levels/Level_<n>", the pooled projectiles and effects
// ("Pool/<key>"), the boss shots ("Bullets/<boss>") and the direct effect templates
// ("Fx/..."). Call once at start-up, before the content resolves its references.
#include "core/TheEnumManager.h"

namespace engine {
struct Prefab;
}

void RegisterBattlePrefabs(int levelCount);
// The cloud a poison leaves where it lands (it removes itself when the poison ends).
inline constexpr const char* kPoisonCloudPath = "Fx/PoisonCloud";
// The template of a pool key ("Pool/<key name>").
const engine::Prefab* PoolPrefab(TheEnumManager::POOLING_OBJECT key);
