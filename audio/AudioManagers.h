#pragma once
// Creates the persistent audio object: a root "AudioManagers" surviving scene loads,
// with one child per manager, each on its own AudioSource (so muting the music never
// mutes the effects). Register the clips first (RegisterGameSounds): the managers
// look them up when they are created. Returns the root; when both managers already
// exist it creates nothing and returns the existing root.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

engine::SceneObject* CreateAudioManagers(engine::World& world);
