/*
 * Runs a countdown over the screen and calls the payer only when it reaches its end. Play starts a
 * routine that counts the text down, while Update fills the bar from the unscaled clock. The last
 * second and Close both end in Finish, which hides the break and posts the closing event.
 */
#include "host/VideoBreak.h"

#include <algorithm>

#include "audio/TheSoundManager.h"
#include "core/TheEventManager.h"
#include "host/VideoTexts.h"
#include "core/UiKit.h"

namespace {
constexpr int kCanvasOrder = 900;  // over the popups and the tutorial, under the notices
constexpr Vector2 kPanel{1000, 620};
}  // namespace

void VideoBreak::Awake() {
  if (!TakeInstance()) return;
  DontDestroyOnLoad(gameObject());
}

void VideoBreak::Start() {
  if (buClose) buClose->AddListener([this] { Close(); });
}

void VideoBreak::OnDestroy() { ReleaseInstance(); }

void VideoBreak::Play(int seconds, std::function<void()> watched) {
  if (playing_) return;
  playing_ = true;
  // At least one second, which also keeps Update from dividing by zero.
  seconds_ = std::max(1, seconds);
  watched_ = std::move(watched);
  startedAt_ = world().time().UnscaledTime();
  if (objBreak) objBreak->SetActive(true);
  if (txtSeconds) txtSeconds->text = VideoTexts::SecondsLeft(seconds_);
  if (imaProgress) imaProgress->fillAmount = 0;
  TheEventManager::PostEvent_OnAdsOpening();
  play_ = StartRoutine(IePlay());
}

// Real time: a popup that paused the game does not stop the video.
Routine VideoBreak::IePlay() {
  // For 3 seconds the text reads 3, 2, 1, and the video ends after the third wait.
  for (int left = seconds_; left > 0; --left) {
    if (txtSeconds) txtSeconds->text = VideoTexts::SecondsLeft(left);
    co_await WaitForSecondsRealtime(1.0f);
  }
  Finish(true);
}

void VideoBreak::Update() {
  if (!playing_ || !imaProgress) return;
  const double elapsed = world().time().UnscaledTime() - startedAt_;
  imaProgress->fillAmount = std::clamp(static_cast<float>(elapsed / seconds_), 0.0f, 1.0f);
}

void VideoBreak::Close() {
  if (!playing_) return;
  // Left running, the countdown would still reach Finish(true) and could end, and pay for, a video
  // started later.
  StopRoutine(play_);
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_back);
  Finish(false);
  TheEventManager::PostEvent_OnPlayerNotice(VideoTexts::kClosedEarly);
}

void VideoBreak::Finish(bool watched) {
  playing_ = false;
  if (objBreak) objBreak->SetActive(false);
  TheEventManager::PostEvent_OnAdsClosed();
  // Moved out and cleared before the call, with playing_ already false, so the callback may itself
  // call Play without its new callback being lost.
  std::function<void()> pay = std::move(watched_);
  watched_ = nullptr;
  if (watched && pay) pay();
}

SceneObject* CreateVideoBreak(World& world) {
  if (VideoBreak::Instance) return VideoBreak::Instance->gameObject();
  SceneObject* root = UiKit::AddCanvas(world, "VideoBreak", kCanvasOrder);
  UiKit::PopupFrame f = UiKit::AddPopupFrame(&root->transform, "Break", VideoTexts::kTitle, kPanel);
  f.dimmer->color.a = 0.85f;
  Transform* p = &f.panel->gameObject()->transform;
  Image* video = UiKit::AddImage(p, "Video", "icon/video", {0, 95}, {150, 150});
  video->raycastTarget = false;
  Text* seconds = UiKit::AddText(p, "txtSeconds", "", {0, -30}, {700, 80}, UiKit::kTitleFont);
  UiKit::Bar bar = UiKit::AddBar(p, "Progress", {0, -115}, {700, 44}, Color::Bytes(120, 210, 90), 0);
  UiKit::AddText(p, "Hint", VideoTexts::kHint, {0, -196}, {820, 100}, 32);
  // Hides the frame and not the canvas root, so the component on the root stays active and can
  // start its routine.
  f.root->SetActive(false);

  auto* b = root->AddComponent<VideoBreak>();
  b->objBreak = f.root;
  b->txtSeconds = seconds;
  b->imaProgress = bar.fill;
  b->buClose = f.close;
  return root;
}
