#include "host/DesktopHost.h"

#include "core/Engine.h"
#include "host/AdMore.h"

void DesktopHost::Call(const std::string& method) {
  World* world = World::CurrentOrNull();
  if (!world) return;
  if (method == "ShowAD_JL") {
    world->SendMessage("ADSS", "RVCallBack", "");
  } else if (method == "ShowAD_Panel") {
    world->SendMessage(AdMore::kObjectName, "isShow", "true");
  }
}
