#pragma once
// A line on an offer's screen telling how many rewarded videos still pay today. It
// shows only while the host sets a daily limit (the desktop host) and follows the
// count as videos are watched.
#include "core/Engine.h"

class VideosLeft : public Component {
 public:
  SceneObject* objShow = nullptr;  // hidden while the host sets no limit
  Text* txtValue = nullptr;

  void Refresh();

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  int shown_ = -2;
};

// The line in a dark strip at `pos` of `parent`.
VideosLeft* AddVideosLeft(Transform* parent, Vector2 pos, Vector2 size);
