// Channel bookkeeping (no device) and the SDL_mixer output measured through SDL's
// disk audio driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/sdl/AudioChannels.h"
#include "engine/sdl/SdlAudio.h"

namespace {

using engine::AudioChannels;

TEST(AudioChannels, BurstOfOneClipKeepsOnlyItsNewestCopies) {
  AudioChannels ch;
  int clip = 0, other = 0;
  std::vector<uint64_t> seqs;
  for (int i = 0; i < 30; ++i) {
    int c = ch.AcquireOneShot(&clip, 1);
    ASSERT_GE(c, ch.trackChannels());
    EXPECT_EQ(&clip, ch.slot(c).clip);
    seqs.push_back(ch.slot(c).seq);
    EXPECT_LE(ch.CopiesOf(&clip), AudioChannels::kMaxCopies);
  }
  std::set<uint64_t> playing;
  for (int c = 0; c < ch.channels(); ++c)
    if (ch.slot(c).busy && ch.slot(c).clip == &clip) playing.insert(ch.slot(c).seq);
  EXPECT_EQ(std::set<uint64_t>(seqs.end() - AudioChannels::kMaxCopies, seqs.end()), playing);

  // Another sound is not held back by the burst.
  int c = ch.AcquireOneShot(&other, 2);
  EXPECT_NE(&clip, ch.slot(c).clip);
  EXPECT_EQ(AudioChannels::kMaxCopies, ch.CopiesOf(&clip));
  EXPECT_EQ(1, ch.CopiesOf(&other));
}

TEST(AudioChannels, FullMixerCutsTheOldestOneShotButReusesFinishedChannelsFirst) {
  AudioChannels ch;
  const int oneShots = ch.channels() - ch.trackChannels();
  std::vector<int> clips(static_cast<size_t>(oneShots) + 3);
  std::vector<int> order;  // channel of each clip, oldest first
  for (int i = 0; i < oneShots; ++i) order.push_back(ch.AcquireOneShot(&clips[i], 1));
  EXPECT_EQ(oneShots, static_cast<int>(std::set<int>(order.begin(), order.end()).size()));

  int c = ch.AcquireOneShot(&clips[oneShots], 1);
  EXPECT_EQ(order[0], c);
  EXPECT_EQ(0, ch.CopiesOf(&clips[0]));
  EXPECT_EQ(1, ch.CopiesOf(&clips[oneShots]));
  EXPECT_EQ(order[1], ch.AcquireOneShot(&clips[oneShots + 1], 1));

  // A channel that went quiet is taken before anything still playing is cut.
  int quiet = order[30];
  ch.Refresh([&](int channel) { return channel != quiet; });
  EXPECT_FALSE(ch.slot(quiet).busy);
  EXPECT_EQ(quiet, ch.AcquireOneShot(&clips[oneShots + 2], 1));
  EXPECT_EQ(1, ch.CopiesOf(&clips[2]));
}

TEST(AudioChannels, EachSourceKeepsItsOwnTrackChannel) {
  AudioChannels ch;
  std::vector<int> got;
  for (uint64_t s = 1; s <= 8; ++s) got.push_back(ch.AcquireTrack(s));
  std::set<int> distinct(got.begin(), got.end());
  EXPECT_EQ(8u, distinct.size());
  EXPECT_LT(*distinct.rbegin(), ch.trackChannels());
  EXPECT_EQ(got[2], ch.AcquireTrack(3));  // replacing a track keeps the channel

  // All taken: a source whose track ended gives way before the oldest one.
  ch.MarkIdle(got[4]);
  EXPECT_EQ(got[4], ch.AcquireTrack(9));
  EXPECT_EQ(-1, ch.TrackChannel(5));
  EXPECT_EQ(got[0], ch.AcquireTrack(10));
  EXPECT_EQ(-1, ch.TrackChannel(1));

  EXPECT_EQ(got[1], ch.ReleaseTrack(2));
  EXPECT_EQ(-1, ch.ReleaseTrack(2));
  EXPECT_EQ(got[1], ch.AcquireTrack(11));
}

TEST(AudioChannels, OneShotsOfASourceAreFoundForVolumeChanges) {
  AudioChannels ch;
  int a = 0, b = 0;
  ch.AcquireOneShot(&a, 7, 0.5f);
  ch.AcquireOneShot(&b, 7, 1.0f);
  ch.AcquireOneShot(&a, 8, 1.0f);
  ch.AcquireTrack(7);
  std::vector<float> scales;
  ch.ForEachOneShot(7, [&](int c, const AudioChannels::Slot& s) {
    EXPECT_GE(c, ch.trackChannels());
    scales.push_back(s.scale);
  });
  std::sort(scales.begin(), scales.end());
  EXPECT_EQ((std::vector<float>{0.5f, 1.0f}), scales);
}

// Sets an environment variable for the scope of a test.
class EnvVar {
 public:
  EnvVar(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

engine::AudioClip Tone(int rate, float seconds, float amplitude) {
  engine::AudioClip c;
  c.name = "tone";
  c.sampleRate = rate;
  c.samples.resize(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < c.samples.size(); ++i)
    c.samples[i] = static_cast<int16_t>(amplitude * std::sin(2 * 3.14159265 * 440.0 * i / rate));
  return c;
}

void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(SdlAudio, WithoutADeviceEverythingIsSilentAndSafe) {
  EnvVar driver("SDL_AUDIODRIVER", "no-such-driver");
  engine::SdlAudio audio;
  EXPECT_FALSE(audio.open());
  EXPECT_FALSE(audio.error().empty());
  engine::AudioClip clip = Tone(22050, 0.1f, 1000);
  audio.PlayOneShot(1, clip, 1);
  audio.PlayTrack(1, clip, true, 1);
  audio.SetVolume(1, 0.5f);
  audio.StopTrack(1);
}

TEST(SdlAudio, BurstThroughTheMixerKeepsFourCopies) {
  EnvVar driver("SDL_AUDIODRIVER", "dummy");
  engine::SdlAudio audio;
  ASSERT_TRUE(audio.open()) << audio.error();
  engine::AudioClip shot = Tone(44100, 1.0f, 1000), other = Tone(22050, 1.0f, 1000);
  for (int i = 0; i < 30; ++i) audio.PlayOneShot(1, shot, 1);
  EXPECT_EQ(AudioChannels::kMaxCopies, audio.channels().CopiesOf(&shot));
  audio.PlayOneShot(2, other, 1);
  EXPECT_EQ(1, audio.channels().CopiesOf(&other));
}

// Runs of non-silent frames in a stereo S16 file: start, length and peak of each.
struct Burst {
  size_t start, frames;
  int peakLeft, peakRight;
};
std::vector<Burst> Bursts(const std::vector<int16_t>& pcm, int gap) {
  std::vector<Burst> out;
  size_t frames = pcm.size() / 2, quietSince = 0;
  bool in = false;
  for (size_t f = 0; f < frames; ++f) {
    int l = std::abs(pcm[2 * f]), r = std::abs(pcm[2 * f + 1]);
    if (l > 8 || r > 8) {
      if (!in) out.push_back({f, 0, 0, 0});
      in = true;
      quietSince = f + 1;
      Burst& b = out.back();
      b.frames = f + 1 - b.start;
      b.peakLeft = std::max(b.peakLeft, l);
      b.peakRight = std::max(b.peakRight, r);
    } else if (in && f - quietSince > static_cast<size_t>(gap)) {
      in = false;
    }
  }
  return out;
}

// What the disk driver wrote while `play` drove a device of its own (closed after it).
std::vector<int16_t> Recorded(const std::function<void(engine::SdlAudio&)>& play) {
  auto path = std::filesystem::temp_directory_path() / ("holdline_audio_" + std::to_string(::getpid()) + ".raw");
  {
    EnvVar driver("SDL_AUDIODRIVER", "disk");
    EnvVar file("SDL_DISKAUDIOFILE", path.string());
    engine::SdlAudio audio;
    EXPECT_TRUE(audio.open()) << audio.error();
    if (audio.open()) play(audio);
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  std::vector<int16_t> pcm(bytes.size() / 2);
  std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
  return pcm;
}

TEST(SdlAudio, DiskDriverRecordsConvertedClipsAtTheirVolumes) {
  // Half the device rate: a clip converted at the wrong rate would change length.
  engine::AudioClip tone = Tone(22050, 0.2f, 8000), longTone = Tone(22050, 2.0f, 8000);
  const std::vector<int16_t> pcm = Recorded([&](engine::SdlAudio& audio) {
    audio.PlayOneShot(1, tone, 1.0f);
    Wait(400);
    audio.PlayTrack(2, tone, false, 0.5f);
    Wait(400);
    audio.PlayOneShot(3, longTone, 1.0f);
    Wait(250);
    audio.SetVolume(3, 0.0f);  // reaches the one-shot still playing
    Wait(300);
  });
  std::vector<Burst> bursts = Bursts(pcm, 2000);
  ASSERT_EQ(3u, bursts.size());
  const double clipFrames = 0.2 * 44100;
  EXPECT_NEAR(clipFrames, static_cast<double>(bursts[0].frames), clipFrames * 0.1);
  EXPECT_NEAR(clipFrames, static_cast<double>(bursts[1].frames), clipFrames * 0.1);
  EXPECT_NEAR(8000, bursts[0].peakLeft, 800);
  EXPECT_NEAR(8000, bursts[0].peakRight, 800);  // mono reaches both sides
  EXPECT_NEAR(4000, bursts[1].peakLeft, 400);
  // Silenced after about a quarter of a second, not left to run its two seconds.
  EXPECT_LT(bursts[2].frames, static_cast<size_t>(0.6 * 44100));
  EXPECT_GT(bursts[2].frames, static_cast<size_t>(0.1 * 44100));
}

// Once closing has begun nothing reaches the device: a clip played after it is not in
// what the device wrote, and every call returns at once while the device drains.
TEST(SdlAudio, NothingPlaysOnceTheDeviceCloses) {
  engine::AudioClip before = Tone(44100, 0.2f, 4000), after = Tone(44100, 0.5f, 20000);
  const std::vector<int16_t> pcm = Recorded([&](engine::SdlAudio& audio) {
    audio.PlayTrack(1, before, true, 1.0f);
    Wait(200);
    audio.CloseInBackground();
    EXPECT_FALSE(audio.open());
    audio.PlayOneShot(2, after, 1.0f);
    audio.PlayTrack(1, after, true, 1.0f);
    audio.SetVolume(1, 1.0f);
    audio.StopTrack(1);
    audio.CloseInBackground();  // a second time changes nothing
    Wait(300);
  });
  int peak = 0;
  for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GT(peak, 3000) << "the track played before";
  EXPECT_LT(peak, 6000) << "the loud clip played after closing began";
}

}  // namespace
