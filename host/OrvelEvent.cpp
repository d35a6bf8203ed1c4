/*
 * Turns one host answer into scene events. Each OrvelEventByAnd that is enabled makes the single
 * manager send a request, and a "-1" runs the event of every one found in the world, not just the
 * one that asked.
 */
#include "host/OrvelEvent.h"

#include <tuple>
#include <vector>

#include "core/MyHelper.h"
#include "host/HostBridge.h"

OrvelEventByAndMgr* OrvelEventByAndMgr::Ins() { return MyHelper::Create<OrvelEventByAndMgr>(); }

void OrvelEventByAndMgr::SendRequest() {
  Log::Info("OrvelEventByAndMgr刷新");
  HostReporter::SendRequest();
}

void OrvelEventByAndMgr::Answer(const std::string& value) {
  Log::Info(value);
  if (value != "-1") return;
  std::vector<OrvelEventByAnd*> events;
  world().FindObjectsOfType(events);
  // An event may destroy an object later in the list, so each is checked just before its turn.
  for (OrvelEventByAnd* e : events)
    if (!e->IsDestroyed()) e->UEInveke();
}

void OrvelEventByAnd::OnEnable() { OrvelEventByAndMgr::Ins()->SendRequest(); }

void OrvelEventByAnd::UEInveke() {
  if (ue) ue();
  if (isClose) gameObject()->SetActive(false);
}

bool OrvelEventByAnd::canShowAd() {
  const LocalDateTime now = Clock::Now();
  return std::tie(now.year, now.month, now.day, now.hour, now.minute, now.second) >
         std::make_tuple(2024, 10, 15, 18, 0, 0);
}
