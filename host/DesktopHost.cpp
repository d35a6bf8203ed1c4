/*
 * Acts on two requests, the rewarded video and the publisher's panel; other names have no effect.
 * A video starts only if none is playing and today's allowance is not used up. Its reward travels
 * back as a message to the ADSS object, which runs the pending grant.
 */
#include "host/DesktopHost.h"

#include "core/Engine.h"
#include "core/TheEventManager.h"
#include "host/AdMore.h"
#include "host/VideoAllowance.h"
#include "host/VideoBreak.h"
#include "host/VideoTexts.h"

namespace {
void PlayVideo(World& world) {
  if (VideoBreak::Instance && VideoBreak::Instance->IsPlaying()) return;
  if (VideoAllowance::LeftToday() <= 0) {
    // Said, not silently refused: the offer stays on screen and may be pressed.
    TheEventManager::PostEvent_OnPlayerNotice(VideoTexts::NoneLeftToday(VideoAllowance::PerDay()));
    return;
  }
  CreateVideoBreak(world);
  VideoBreak::Instance->Play(VideoAllowance::Seconds(), [&world] {
    // Counted before the message goes out, so the grant runs with this video already recorded.
    VideoAllowance::CountPaid();
    world.SendMessage("ADSS", "RVCallBack", "");
  });
}
}  // namespace

void DesktopHost::Call(const std::string& method) {
  World* world = World::CurrentOrNull();
  if (!world) return;
  if (method == "ShowAD_JL") {
    PlayVideo(*world);
  } else if (method == "ShowAD_Panel") {
    world->SendMessage(AdMore::kObjectName, "isShow", "true");
  }
}

int DesktopHost::VideosLeftToday() { return VideoAllowance::LeftToday(); }
