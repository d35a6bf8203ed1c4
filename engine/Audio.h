#pragma once
// Sound: clips of 16-bit mono samples, sources on scene objects, and the output
// device interface a back end implements (SDL_mixer, or a recorder in headless runs).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<int16_t> samples;
  float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0; }
};

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // A one-shot that overlaps whatever else the source plays.
  virtual void PlayOneShot(uint64_t source, const AudioClip& clip, float volume) = 0;
  // The source's own track (replaces its previous one).
  virtual void PlayTrack(uint64_t source, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void StopTrack(uint64_t source) = 0;
  // Applies to the source's track and to its one-shots still playing.
  virtual void SetVolume(uint64_t source, float volume) = 0;
};

class NullAudio : public AudioOut {
 public:
  void PlayOneShot(uint64_t, const AudioClip&, float) override {}
  void PlayTrack(uint64_t, const AudioClip&, bool, float) override {}
  void StopTrack(uint64_t) override {}
  void SetVolume(uint64_t, float) override {}
};

class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;

  bool mute() const { return mute_; }
  void SetMute(bool m);
  float volume() const { return volume_; }
  void SetVolume(float v);
  // The player's volume for this source, 0..1, on top of volume (which the game
  // itself turns down and up, e.g. around an ad).
  float gain() const { return gain_; }
  void SetGain(float g);
  void Play();
  void Stop();
  void PlayOneShot(const AudioClip* c, float volumeScale = 1.0f);
  // True while the source's own clip plays (one-shots do not count).
  bool isPlaying() const;

 protected:
  void OnDetach() override;

 private:
  float Effective() const { return mute_ ? 0.0f : volume_ * gain_; }
  bool mute_ = false;
  float volume_ = 1.0f;
  float gain_ = 1.0f;
  bool playing_ = false;
  double startedAt_ = 0;
  const AudioClip* playingClip_ = nullptr;
};

}  // namespace engine
