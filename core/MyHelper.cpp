/*
 * Scene lookups by name, a gradual turn and readable type names, none of them keeping state
 * between calls.
 */
#include "core/MyHelper.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>

Transform* MyHelper::FindChild(Transform* trans, std::string_view goName) {
  if (!trans) return nullptr;
  if (Transform* direct = trans->Find(goName)) return direct;
  for (Transform* child : trans->children())
    if (Transform* hit = FindChild(child, goName)) return hit;
  return nullptr;
}

std::string MyHelper::EventSystemCurrentObj() {
  World* w = World::CurrentOrNull();
  SceneObject* selected = w ? w->ui().currentSelected() : nullptr;
  return selected ? selected->name : std::string();
}

// The target is a direction from the origin, not a place to look at: the position of trans plays
// no part.
void MyHelper::LookAtTarget(Vector3 target, Transform* trans, float rotationSpeed) {
  if (!trans || target == Vector3{}) return;
  const float wanted = std::atan2(target.y, target.x) * kRad2Deg;
  const float current = trans->GetRotation();
  // Clamped so that a long frame stops at the wanted angle. From 10 to 50 degrees, a frame of 0.02
  // s at speed 5 gives t = 0.1 and a new angle of 14.
  const float t = Mathf::Clamp01(Time::deltaTime() * rotationSpeed);
  trans->SetRotation(current + Mathf::DeltaAngle(current, wanted) * t);
}

std::string MyHelper::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the raw
  // name is used.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && plain ? plain.get() : type.name();
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}
