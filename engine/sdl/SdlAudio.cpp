/*
 * Plays clips by converting them to the device format, caching the result as mixer chunks and
 * starting those on channels that channels_ hands out. Playing goes through ChunkFor, then
 * Refresh, then a channel request, and the channel is halted and given its volume before it
 * starts. open_ guards the mixer calls, and CloseInBackground clears it before its thread takes
 * over the device and the cache.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {
// Out-of-range volumes are clamped; with the mixer's maximum of 128, 0.5 gives 64 and 1.7 gives
// 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
  } else {
    ownsSubsystem_ = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      error_ = Mix_GetError();
    } else if (Mix_QuerySpec(&freq_, &format_, &channelsOut_) == 0) {
      error_ = Mix_GetError();
      // open_ stays false on this path, so Close would skip the device; it has to be closed here.
      Mix_CloseAudio();
    } else {
      open_ = true;
    }
  }
  if (!open_) {
    Log::Info("audio: no sound device (" + error_ + "); running silent");
    CloseInBackground();
    return;
  }
  Mix_AllocateChannels(channels_.channels());
  Mix_ReserveChannels(channels_.trackChannels());
  Log::Info("audio: " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + " " +
            std::to_string(freq_) + " Hz, " + std::to_string(channelsOut_) + " channels out, " +
            std::to_string(channels_.channels()) + " mixer channels");
}

SdlAudio::~SdlAudio() {
  // The closing thread works on this object's members, so it must end before they are destroyed.
  if (closing_.joinable())
    closing_.join();
  else
    Close(open_, ownsSubsystem_);
}

void SdlAudio::Close(bool device, bool subsystem) {
  if (device) {
    Mix_HaltChannel(-1);
    ForgetClips();
    Mix_CloseAudio();
  }
  if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::CloseInBackground() {
  if (closing_.joinable() || (!open_ && !ownsSubsystem_)) return;
  // Cleared here, so that every call from now on returns before touching the mixer.
  const bool device = std::exchange(open_, false);
  // Taking both flags hands the closing to the thread, so it is done once.
  const bool subsystem = std::exchange(ownsSubsystem_, false);
  closing_ = std::thread([this, device, subsystem] { Close(device, subsystem); });
}

void SdlAudio::ForgetClips() {
  for (auto& [clip, c] : chunks_)
    if (c.chunk) Mix_FreeChunk(c.chunk);  // halts the channels still playing it
  // Frees the sample buffers too, which is why the chunks reading them are freed first.
  chunks_.clear();
  channels_.Refresh([](int ch) { return Mix_Playing(ch) != 0; });
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClip& clip) {
  auto it = chunks_.find(&clip);
  if (it != chunks_.end()) {
    Cached& c = it->second;
    // A clip freed and another built at the same address must not play the old sound.
    if (c.samples == clip.samples.data() && c.count == clip.samples.size() && c.rate == clip.sampleRate) return c.chunk;
    if (c.chunk) Mix_FreeChunk(c.chunk);
    chunks_.erase(it);
  }
  Cached c;
  c.samples = clip.samples.data();
  c.count = clip.samples.size();
  c.rate = clip.sampleRate;
  if (!clip.samples.empty() && clip.sampleRate > 0) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_, static_cast<Uint8>(channelsOut_), freq_) <
        0) {
      Log::Info("audio: cannot convert clip " + clip.name + ": " + SDL_GetError());
    } else {
      size_t bytes = clip.samples.size() * sizeof(int16_t);
      cvt.len = static_cast<int>(bytes);
      // The conversion runs in place, so the buffer needs room for its largest stage: 1000 mono
      // samples are 2000 bytes, and stereo at the same rate and format needs 4000.
      c.pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
      std::memcpy(c.pcm.data(), clip.samples.data(), bytes);
      cvt.buf = c.pcm.data();
      if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Info("audio: cannot convert clip " + clip.name + ": " + SDL_GetError());
      } else {
        c.pcm.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes);
        // The chunk points into pcm without copying it. Moving the Cached into the map keeps the
        // vector's heap buffer, so the pointer stays good.
        c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
      }
    }
  }
  // Cached even when empty, so a bad clip is reported once rather than every play.
  Mix_Chunk* chunk = c.chunk;
  chunks_.emplace(&clip, std::move(c));
  return chunk;
}

float SdlAudio::SourceVolume(uint64_t source) const {
  auto it = sourceVolume_.find(source);
  return it == sourceVolume_.end() ? 1.0f : it->second;
}

void SdlAudio::PlayOneShot(uint64_t source, const AudioClip& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  channels_.Refresh([](int ch) { return Mix_Playing(ch) != 0; });
  // Remember the shot's own scale so a later SetVolume on the source keeps it.
  float sv = SourceVolume(source);
  // The volume passed in already includes the source's: 0.4 on a source at 0.8 gives scale 0.5,
  // and a later SetVolume of 0.6 plays it at 0.3. A source at zero has no ratio to take, so the
  // scale is 1.
  float scale = sv > 0 ? volume / sv : 1.0f;
  int ch = channels_.AcquireOneShot(&clip, source, scale);
  Mix_HaltChannel(ch);
  Mix_Volume(ch, MixVolume(volume));
  Mix_PlayChannel(ch, chunk, 0);
}

void SdlAudio::PlayTrack(uint64_t source, const AudioClip& clip, bool loop, float volume) {
  // Stored before the open_ check and even if the clip fails, since later one-shots derive their
  // scale from it.
  sourceVolume_[source] = volume;
  if (!open_) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) {
    // A clip that cannot play still replaces the source's old track, which would otherwise go on
    // sounding.
    StopTrack(source);
    return;
  }
  channels_.Refresh([](int ch) { return Mix_Playing(ch) != 0; });
  int ch = channels_.AcquireTrack(source);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  Mix_Volume(ch, MixVolume(volume));
  // The mixer counts repeats after the first play: -1 loops without end, 0 plays once.
  Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
}

void SdlAudio::StopTrack(uint64_t source) {
  if (!open_) return;
  int ch = channels_.ReleaseTrack(source);
  if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::SetVolume(uint64_t source, float volume) {
  sourceVolume_[source] = volume;
  if (!open_) return;
  int ch = channels_.TrackChannel(source);
  if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
  channels_.ForEachOneShot(source,
                           [&](int c, const AudioChannels::Slot& s) { Mix_Volume(c, MixVolume(volume * s.scale)); });
}

}  // namespace engine
