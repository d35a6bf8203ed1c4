#include "shell/Loading.h"

#include <algorithm>

void Loading::Awake() {
  TakeInstanceIfFree();
  if (!imaLoading) imaLoading = GetComponent<Image>();
}

void Loading::OnDestroy() { ReleaseInstance(); }

void Loading::Setup(FADE fade) {
  eFace = fade;
  clCurrentColor = Color(0, 0, 0, fade == FADE::fade_in ? 0.0f : 1.0f);
  Apply();
  fCountTime = fSetTime;
  bAllowAnimation = true;
}

void Loading::Update() {
  if (!bAllowAnimation) return;
  Apply();
  // Unscaled: the cover also runs over a paused game (time scale 0).
  float step = Time::unscaledDeltaTime() * fCountTime;
  bool done;
  if (eFace == FADE::fade_in) {
    clCurrentColor.a = std::min(1.0f, clCurrentColor.a + step);
    done = clCurrentColor.a >= 1.0f;
  } else {
    clCurrentColor.a = std::max(0.0f, clCurrentColor.a - step);
    done = clCurrentColor.a <= 0.0f;
  }
  if (done) {
    bAllowAnimation = false;
    // Land exactly on the end colour rather than one frame short of it.
    Apply();
  }
}

void Loading::Apply() {
  if (!imaLoading) return;
  imaLoading->color = clCurrentColor;
  // Taps are held back only while the old scene is being covered. The cover stays up
  // after the fade-out, clear, and must not swallow the new scene's taps.
  imaLoading->raycastTarget = eFace == FADE::fade_in;
}
