#pragma once
// The host of the desktop game. There is no ad network on a desktop, so a rewarded
// video counts as watched the moment it is asked for (the game's doubling and
// free-gem offers then pay at once), and the publisher's panel is the game's own
// sign-in / draw / stamina panel. Every other request has nothing behind it.
#include "host/HostBridge.h"

class DesktopHost : public HostBridge {
 public:
  void Call(const std::string& method) override;
  void Call(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};
