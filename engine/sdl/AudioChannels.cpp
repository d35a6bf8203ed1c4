/*
 * Decides which mixer channel a sound gets, without touching the mixer itself. Each hand-out
 * stamps its slot from one rising counter, and those stamps settle which sound gives way. Busy
 * flags drop only through MarkIdle, ReleaseTrack or Reset, so the owner has to report finished
 * channels.
 */
#include "engine/sdl/AudioChannels.h"

#include <algorithm>

namespace engine {

// Leaves at least one one-shot channel, which AcquireOneShot relies on to find a pick: 4 channels
// with 8 asked for tracks gives 3 track channels and 1 for one-shots.
AudioChannels::AudioChannels(int channels, int trackChannels, int maxCopies)
    : tracks_(std::clamp(trackChannels, 0, std::max(channels - 1, 0))), maxCopies_(std::max(maxCopies, 1)) {
  slots_.resize(static_cast<size_t>(std::max(channels, 1)));
  assigned_.assign(static_cast<size_t>(tracks_), false);
}

void AudioChannels::Reset() {
  for (auto& s : slots_) s = Slot{};
  std::fill(assigned_.begin(), assigned_.end(), false);
}

int AudioChannels::CopiesOf(const void* clip) const {
  int n = 0;
  for (int c = tracks_; c < channels(); ++c) n += slots_[c].busy && slots_[c].clip == clip;
  return n;
}

int AudioChannels::AcquireOneShot(const void* clip, uint64_t source, float scale) {
  int oldestCopy = -1, free = -1, oldest = -1, copies = 0;
  for (int c = tracks_; c < channels(); ++c) {
    const Slot& s = slots_[c];
    if (!s.busy) {
      if (free < 0) free = c;
      continue;
    }
    if (oldest < 0 || s.seq < slots_[oldest].seq) oldest = c;
    if (s.clip == clip) {
      ++copies;
      if (oldestCopy < 0 || s.seq < slots_[oldestCopy].seq) oldestCopy = c;
    }
  }
  // The copy limit comes before free channels: with a limit of 4 and copies stamped 3, 7, 9 and
  // 12, the one stamped 3 is reused even if other channels are free.
  int pick = copies >= maxCopies_ ? oldestCopy : free >= 0 ? free : oldest;
  Slot& s = slots_[pick];
  s.busy = true;
  s.clip = clip;
  s.source = source;
  s.seq = ++seq_;
  s.scale = scale;
  return pick;
}

int AudioChannels::TrackChannel(uint64_t source) const {
  // The assigned flag is needed because a freed slot has source 0 and would match a source
  // numbered 0.
  for (int c = 0; c < tracks_; ++c)
    if (assigned_[c] && slots_[c].source == source) return c;
  return -1;
}

int AudioChannels::AcquireTrack(uint64_t source) {
  if (tracks_ == 0) return -1;
  int pick = TrackChannel(source);
  if (pick < 0) {
    int ended = -1, oldest = -1;
    for (int c = 0; c < tracks_ && pick < 0; ++c) {
      if (!assigned_[c])
        pick = c;
      else if (!slots_[c].busy && (ended < 0 || slots_[c].seq < slots_[ended].seq))
        ended = c;
      else if (oldest < 0 || slots_[c].seq < slots_[oldest].seq)
        oldest = c;
    }
    // An ended track goes before a playing one even if its stamp is newer.
    if (pick < 0) pick = ended >= 0 ? ended : oldest;
  }
  assigned_[pick] = true;
  Slot& s = slots_[pick];
  s.busy = true;
  s.clip = nullptr;
  s.source = source;
  s.seq = ++seq_;
  s.scale = 1;
  return pick;
}

int AudioChannels::ReleaseTrack(uint64_t source) {
  int c = TrackChannel(source);
  if (c < 0) return -1;
  assigned_[c] = false;
  slots_[c] = Slot{};
  return c;
}

void AudioChannels::MarkIdle(int channel) {
  if (channel < 0 || channel >= channels()) return;
  Slot& s = slots_[channel];
  s.busy = false;
  // A track slot keeps its source and stamp, so TrackChannel still finds it and AcquireTrack can
  // rank it among the ended ones.
  if (channel >= tracks_) s = Slot{};
}

}  // namespace engine
