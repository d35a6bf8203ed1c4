/*
 * Turns a source's state into calls on the world's audio device, keyed by the source's Id. Mute,
 * volume and gain combine into one level, sent again when one of them changes.
 */
#include "engine/Audio.h"

#include "engine/World.h"

namespace engine {

void AudioSource::SetMute(bool m) {
  if (mute_ == m) return;
  mute_ = m;
  world().audio().SetVolume(Id(), Effective());
}

void AudioSource::SetVolume(float v) {
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  world().audio().SetVolume(Id(), Effective());
}

void AudioSource::SetGain(float g) {
  gain_ = g < 0 ? 0 : (g > 1 ? 1 : g);
  world().audio().SetVolume(Id(), Effective());
}

void AudioSource::Play() {
  // Without a clip, a track started earlier keeps playing.
  if (!clip) return;
  playing_ = true;
  playingClip_ = clip;
  startedAt_ = world().time().UnscaledTime();
  world().audio().PlayTrack(Id(), *clip, loop, Effective());
}

void AudioSource::Stop() {
  if (playing_) world().audio().StopTrack(Id());
  playing_ = false;
  playingClip_ = nullptr;
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
  if (!c) return;
  world().audio().PlayOneShot(Id(), *c, Effective() * volumeScale);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !playingClip_) return false;
  if (loop) return true;
  // The end is worked out from unscaled time: a 2-second clip started at 10.0 counts as finished
  // from 12.0, though playing_ stays true.
  return world().time().UnscaledTime() - startedAt_ < playingClip_->Length();
}

void AudioSource::OnDetach() {
  if (playing_) world().audio().StopTrack(Id());
}

}  // namespace engine
