#pragma once
// The desktop host's rewarded video: a break of its own over every screen, a
// countdown the player sits through. Only a countdown that reaches its end counts as
// watched; closing it early (the close button or Esc) pays nothing. Game sound is
// off while it runs, as during any ad. Survives scene changes.
#include <functional>

#include "core/Engine.h"
#include "core/SingletonComponent.h"

class VideoBreak : public SingletonComponent<VideoBreak> {
 public:
  SceneObject* objBreak = nullptr;  // what shows while a video runs
  Text* txtSeconds = nullptr;
  Image* imaProgress = nullptr;  // filled as the video runs
  Button* buClose = nullptr;

  // Starts a video of `seconds`; `watched` runs once it reaches its end. Nothing
  // happens while another video runs.
  void Play(int seconds, std::function<void()> watched);
  bool IsPlaying() const { return playing_; }
  // Stops the video early: nothing is paid.
  void Close();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine IePlay();
  void Finish(bool watched);

  RoutineHandle play_;
  std::function<void()> watched_;
  bool playing_ = false;
  int seconds_ = 0;
  double startedAt_ = 0;
};

// The break's persistent object, over the popups and the tutorial (once per world).
SceneObject* CreateVideoBreak(World& world);
