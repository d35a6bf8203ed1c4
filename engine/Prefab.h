#pragma once
// Templates ("prefabs"): factory functions that build a fresh object tree.
// They are registered by path and instantiated through World::Instantiate.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;
class World;

struct Prefab {
  std::string path;
  std::function<SceneObject*(World&)> build;  // returns the root of the new tree
};

class Prefabs {
 public:
  // Registers a template under its path (also reachable through Resources).
  static const Prefab* Register(const std::string& path, std::function<SceneObject*(World&)> build);
  static const Prefab* Find(const std::string& path);
};

}  // namespace engine
