/*
 * Replaces window and sound device with records: audio calls append to a play log and per-source
 * maps, and Present turns a draw list into the sprite and text lists that HasText searches. The
 * play log grows until cleared, while the draw lists hold just the last frame presented.
 */
#include "engine/headless/HeadlessPlatform.h"

#include <chrono>

#include "engine/World.h"

namespace engine {

void HeadlessAudio::PlayOneShot(uint64_t source, const AudioClip& clip, float volume) {
  ++totalPlays;
  // The total above counts even with recording off. A play logged while no world exists gets frame
  // 0.
  if (!record) return;
  uint64_t frame = World::CurrentOrNull() ? World::Current().time().FrameCount() : 0;
  played.push_back({clip.name, source, volume, frame, false});
}

void HeadlessAudio::PlayTrack(uint64_t source, const AudioClip& clip, bool, float volume) {
  ++totalPlays;
  // Both maps are updated even with recording off; loop is ignored, so a track stays listed until
  // StopTrack.
  tracks[source] = clip.name;
  volumes[source] = volume;
  if (!record) return;
  uint64_t frame = World::CurrentOrNull() ? World::Current().time().FrameCount() : 0;
  played.push_back({clip.name, source, volume, frame, true});
}

void HeadlessAudio::StopTrack(uint64_t source) { tracks.erase(source); }
void HeadlessAudio::SetVolume(uint64_t source, float volume) { volumes[source] = volume; }

int HeadlessAudio::CountOf(const std::string& clip) const {
  int n = 0;
  for (auto& p : played) n += (p.clip == clip);
  return n;
}

HeadlessPlatform::HeadlessPlatform() = default;

bool HeadlessPlatform::PollEvents(std::vector<InputEvent>&) { return true; }

void HeadlessPlatform::WindowSize(int& w, int& h) {
  w = width;
  h = height;
}

void HeadlessPlatform::Present(const DrawList& list) {
  ++presented;
  sprites_.clear();
  texts_.clear();
  for (const auto& c : list.commands) {
    // Averages two corners taken as opposite: (100, 50) and (300, 150) give (200, 100).
    Vector2 center = (c.p[0] + c.p[2]) * 0.5f;
    if (c.kind == DrawCommand::Kind::Text) {
      texts_.push_back({c.text ? *c.text : std::string(), center, c.fontSize, c.ui, c.objectId});
    } else {
      // Every kind but text lands here, with an empty name when the command has no sprite.
      sprites_.push_back({c.sprite ? c.sprite->name : std::string(), center, c.color, c.ui, c.objectId});
    }
  }
}

bool HeadlessPlatform::HasText(const std::string& fragment) const {
  for (auto& t : texts_)
    if (t.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool HeadlessPlatform::SaveScreenshot(const std::string&, std::string* error) {
  if (error) *error = "the headless back end draws nothing; run without --headless";
  return false;
}

double HeadlessPlatform::Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
