#pragma once
// Assets by path ("Levels/Configs/Level_3", "Sounds/sfx_drum"): registered once at
// start-up by whoever creates them, looked up by path and type.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Resources {
 public:
  template <class T>
  static void Register(const std::string& path, std::shared_ptr<T> asset) {
    RegisterRaw(path, std::type_index(typeid(T)), std::static_pointer_cast<void>(std::move(asset)));
  }
  // The asset at path if one of type T is registered there, else null.
  template <class T>
  static T* Load(std::string_view path) {
    return static_cast<T*>(LoadRaw(path, std::type_index(typeid(T))));
  }
  static bool Has(std::string_view path);
  static void Unregister(std::string_view path);
  static void Clear();

 private:
  static void RegisterRaw(const std::string& path, std::type_index type, std::shared_ptr<void> p);
  static void* LoadRaw(std::string_view path, std::type_index type);
};

}  // namespace engine
