#include "art/CharactersKit.h"
namespace art::chars { void RegisterGunArt() {} }
namespace art {
GunRig BuildGunHand(engine::World&, engine::Transform*, TheEnumManager::WEAPON) { return {}; }
const engine::AnimationClip* GunClip(std::string_view) { return nullptr; }
}
