#include "art/CharactersKit.h"
namespace art::chars {
void RegisterBossArt() {}
ZombieRig BuildBoss(engine::World&, engine::Transform*, TheEnumManager::ZOMBIE) { return {}; }
const engine::AnimationClip* BossClip(TheEnumManager::ZOMBIE, std::string_view) { return nullptr; }
}
