#include "art/CharactersKit.h"
namespace art::chars {
void RegisterFlierArt() {}
ZombieRig BuildFlier(engine::World&, engine::Transform*, TheEnumManager::ZOMBIE) { return {}; }
const engine::AnimationClip* FlierClip(TheEnumManager::ZOMBIE, std::string_view) { return nullptr; }
}
