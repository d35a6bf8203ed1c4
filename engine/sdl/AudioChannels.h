#pragma once
// Mixer channel bookkeeping, kept apart from SDL_mixer so tests can drive it without a
// device. Channels [0, trackChannels) are reserved for sources' own tracks; the rest
// take one-shots.
//
// One-shots never get dropped: a clip already playing maxCopies times gives up its
// oldest copy; when every one-shot channel is busy the oldest one-shot is cut. So the
// newest sound of a burst always plays.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class AudioChannels {
 public:
  static constexpr int kMaxCopies = 4;
  static constexpr int kTrackChannels = 8;
  static constexpr int kChannels = 64;

  struct Slot {
    bool busy = false;
    const void* clip = nullptr;  // what plays there (one-shots)
    uint64_t source = 0;         // who asked (0 for a free track channel)
    uint64_t seq = 0;            // when it was handed out; smaller is older
    float scale = 1;             // one-shot volume relative to its source's volume
  };

  AudioChannels(int channels = kChannels, int trackChannels = kTrackChannels, int maxCopies = kMaxCopies);

  // The channel a one-shot of clip should play on (stop whatever is there first).
  int AcquireOneShot(const void* clip, uint64_t source, float scale = 1);
  // The source's track channel, handing one out if it has none: a free channel, else
  // one whose track ended, else the one held longest.
  int AcquireTrack(uint64_t source);
  // -1 when the source holds no track channel.
  int TrackChannel(uint64_t source) const;
  // Frees the source's track channel; returns it, or -1.
  int ReleaseTrack(uint64_t source);
  // The mixer stopped playing on channel (a track stays assigned to its source).
  void MarkIdle(int channel);
  // Polls isPlaying(channel) for every busy channel and marks the silent ones idle.
  template <class F>
  void Refresh(F&& isPlaying) {
    for (int c = 0; c < channels(); ++c)
      if (slots_[c].busy && !isPlaying(c)) MarkIdle(c);
  }

  int CopiesOf(const void* clip) const;
  // Calls fn(channel, slot) for each busy one-shot channel the source plays on.
  template <class F>
  void ForEachOneShot(uint64_t source, F&& fn) const {
    for (int c = tracks_; c < channels(); ++c)
      if (slots_[c].busy && slots_[c].source == source) fn(c, slots_[c]);
  }
  const Slot& slot(int channel) const { return slots_[static_cast<size_t>(channel)]; }
  int channels() const { return static_cast<int>(slots_.size()); }
  int trackChannels() const { return tracks_; }
  int maxCopies() const { return maxCopies_; }
  void Reset();

 private:
  std::vector<Slot> slots_;
  std::vector<bool> assigned_;  // track channels held by a source
  int tracks_;
  int maxCopies_;
  uint64_t seq_ = 0;
};

}  // namespace engine
