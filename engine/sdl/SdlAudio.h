#pragma once
// Sound through SDL_mixer: 44.1 kHz stereo 16-bit, 64 channels, 8 of them reserved for
// sources' own tracks (music, loops). Each clip is converted once to the device
// format and cached by its address (re-converted if its samples were replaced).
//
// When the device cannot be opened the object stays silent and every call is a no-op,
// so the game runs the same without sound; SDL's audio subsystem is then let go at once
// on a thread of its own (its device-watching thread takes up to a tenth of a second
// to end). SDL_AUDIODRIVER=disk with
// SDL_DISKAUDIOFILE=<path> writes the mixed output to a file.
#include <cstdint>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Audio.h"
#include "engine/sdl/AudioChannels.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio : public AudioOut {
 public:
  // Opens the device (initialising SDL's audio subsystem); silent if that fails.
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlayOneShot(uint64_t source, const AudioClip& clip, float volume) override;
  void PlayTrack(uint64_t source, const AudioClip& clip, bool loop, float volume) override;
  void StopTrack(uint64_t source) override;
  void SetVolume(uint64_t source, float volume) override;

  bool open() const { return open_; }
  const std::string& error() const { return error_; }
  // Stops everything and closes the device on a thread of its own (SDL lets the
  // device drain first): from now on every call is a no-op. The destructor waits for it.
  void CloseInBackground();
  const AudioChannels& channels() const { return channels_; }

 private:
  struct Cached {
    Mix_Chunk* chunk = nullptr;
    const int16_t* samples = nullptr;  // what the clip held when converted
    size_t count = 0;
    int rate = 0;
    std::vector<uint8_t> pcm;  // device-format samples the chunk points into
  };
  // Drops every cached chunk (stopping what plays).
  void ForgetClips();
  void Close(bool device, bool subsystem);
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  float SourceVolume(uint64_t source) const;

  bool open_ = false;
  bool ownsSubsystem_ = false;
  std::string error_;
  int freq_ = 0, channelsOut_ = 0;
  uint16_t format_ = 0;
  AudioChannels channels_;
  std::unordered_map<const AudioClip*, Cached> chunks_;
  std::unordered_map<uint64_t, float> sourceVolume_;
  std::thread closing_;  // owns the device and chunks once started
};

}  // namespace engine
