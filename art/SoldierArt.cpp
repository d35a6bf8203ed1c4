#include "art/CharactersKit.h"
namespace art::chars { void RegisterSoldierArt() {} }
namespace art {
SoldierRig BuildSoldierRig(engine::World&, engine::Transform*) { return {}; }
const engine::AnimationClip* SoldierClip(std::string_view) { return nullptr; }
}
