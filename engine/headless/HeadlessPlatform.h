#pragma once
// The headless back end: no window or audio device, a fixed 1920 x 1080 screen,
// frames as fast as the CPU allows. It records what was drawn and played so tests
// can assert on it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace engine {

struct RecordedSound {
  std::string clip;
  uint64_t source = 0;
  float volume = 0;
  uint64_t frame = 0;
  bool track = false;  // a source's own track rather than a one-shot
};

class HeadlessAudio : public AudioOut {
 public:
  void PlayOneShot(uint64_t source, const AudioClip& clip, float volume) override;
  void PlayTrack(uint64_t source, const AudioClip& clip, bool loop, float volume) override;
  void StopTrack(uint64_t source) override;
  void SetVolume(uint64_t source, float volume) override;

  bool record = true;
  std::vector<RecordedSound> played;
  std::map<uint64_t, float> volumes;       // last volume set per source
  std::map<uint64_t, std::string> tracks;  // current track per source
  uint64_t totalPlays = 0;
  int CountOf(const std::string& clip) const;
  void Clear() { played.clear(); }
};

struct RecordedSprite {
  std::string sprite;
  Vector2 center;  // virtual pixels
  Color color;
  bool ui = false;
  uint64_t objectId = 0;
};

struct RecordedText {
  std::string text;
  Vector2 center;
  float size = 0;
  bool ui = false;
  uint64_t objectId = 0;
};

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();
  bool PollEvents(std::vector<InputEvent>& out) override;
  void WindowSize(int& width, int& height) override;
  void Present(const DrawList& list) override;
  bool SaveScreenshot(const std::string& path, std::string* error) override;
  AudioOut& Audio() override { return audio_; }
  double Seconds() override;
  bool IsHeadless() const override { return true; }
  bool WantsDraw() const override { return recordDraws; }

  // When on, every frame's draw list is collected and the last one kept.
  bool recordDraws = false;
  const std::vector<RecordedSprite>& sprites() const { return sprites_; }
  const std::vector<RecordedText>& texts() const { return texts_; }
  bool HasText(const std::string& fragment) const;
  HeadlessAudio& audio() { return audio_; }
  int width = 1920, height = 1080;
  uint64_t presented = 0;

 private:
  HeadlessAudio audio_;
  std::vector<RecordedSprite> sprites_;
  std::vector<RecordedText> texts_;
};

}  // namespace engine
