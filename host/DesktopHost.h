#pragma once
// The host of the desktop game. There is no ad network on a desktop: a rewarded
// video is a countdown break (VideoBreak) that pays, through the usual
// "RVCallBack" answer, only when it runs to its end, and only so many a day
// (VideoAllowance). The publisher's panel is the game's own sign-in / draw /
// stamina panel. Every other request has nothing behind it.
#include "host/HostBridge.h"

class DesktopHost : public HostBridge {
 public:
  void Call(const std::string& method) override;
  void Call(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  int VideosLeftToday() override;
};
