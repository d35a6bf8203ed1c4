/*
 * Builds a dark strip with one line of text and keeps it current by asking the host for the count
 * on each update, touching the scene only when that count changes.
 */
#include "host/VideosLeft.h"

#include "host/HostBridge.h"
#include "host/VideoAllowance.h"
#include "host/VideoTexts.h"
#include "core/UiKit.h"

void VideosLeft::Refresh() {
  const int left = HostBridge::VideosLeft();
  // shown_ starts at -2, so a first count of -1 still registers as a change.
  if (left == shown_) return;
  shown_ = left;
  if (objShow) objShow->SetActive(left >= 0);
  if (txtValue && left >= 0) txtValue->text = VideoTexts::LeftToday(left, VideoAllowance::PerDay());
}

VideosLeft* AddVideosLeft(Transform* parent, Vector2 pos, Vector2 size) {
  SceneObject* node = UiKit::AddNode(parent, "VideosLeft", pos, size);
  Image* strip = UiKit::AddPanel(&node->transform, "Strip", {0, 0}, size, true);
  strip->raycastTarget = false;
  Text* text = UiKit::AddText(&strip->gameObject()->transform, "txtValue", "", {0, 0}, size - Vector2{40, 16}, 36);
  auto* label = node->AddComponent<VideosLeft>();
  label->objShow = strip->gameObject();
  label->txtValue = text;
  return label;
}
