#pragma once
// Small scene utilities shared by the host bridge and the publisher panel.
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/Engine.h"

class MyHelper {
 public:
  // The first live T of the world; without one, a new object named after the type
  // (the name the host sends its answers to) carrying a T, kept across scene changes.
  template <class T>
  static T* Create() {
    World& w = World::Current();
    if (T* found = w.FindObjectOfType<T>()) return found;
    SceneObject* o = w.CreateObject(TypeName(typeid(T)));
    T* made = o->AddComponent<T>();
    w.DontDestroyOnLoad(o);
    return made;
  }

  // Depth first: a direct child (or path) of that name, else the first hit inside
  // each child in order; null when nothing matches.
  static Transform* FindChild(Transform* trans, std::string_view goName);
  template <class T>
  static T* FindChild(Transform* trans, std::string_view childName) {
    Transform* t = FindChild(trans, childName);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }

  // The name of the UI's current selection, or "" when nothing is selected.
  static std::string EventSystemCurrentObj();

  // Turns trans a step towards pointing its x axis along target (a zero target leaves
  // it alone); the step is frame time x rotationSpeed of the remaining angle.
  static void LookAtTarget(Vector3 target, Transform* trans, float rotationSpeed);

  // The plain class name of a type ("ADSS", not a mangled or qualified name).
  static std::string TypeName(const std::type_info& type);
};
