#pragma once
// Scene events the host can fire: every OrvelEventByAnd asks the one manager to
// ask the host, and a "-1" answer runs each one's event (and closes those that ask).
#include <functional>
#include <string>

#include "host/HostReporter.h"

class OrvelEventByAndMgr : public HostReporter {
 public:
  static inline int curIndex = 0;

  // The one manager: the existing one, or a new persistent object named after it.
  static OrvelEventByAndMgr* Ins();

  void orvelSetOrvelEvent(const std::string& value) { Answer(value); }
  // Asks the host again (each event object does when it is enabled).
  void SendRequest() override;

 protected:
  Kind kind() const override { return {"SetOrvelEvent", "orvelSetOrvelEvent", "OrvelEventByAndMgr已就绪"}; }
  void Answer(const std::string& value) override;
};

class OrvelEventByAnd : public Component {
 public:
  std::function<void()> ue;  // the scene's event
  bool isClose = false;      // close this object once the event ran

  void OnEnable() override;
  void UEInveke();
  // Whether the publisher's ads may be shown yet; nothing asks.
  static bool canShowAd();
};
