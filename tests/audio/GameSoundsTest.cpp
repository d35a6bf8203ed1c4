// The synthesized clips: one per identifier, clean edges, no clipping, levels in a
// common range, no two alike; music loops that wrap without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/GameSounds.h"
#include "engine/Resources.h"

using SOUND = TheSoundManager::SOUND;
using engine::AudioClip;
using engine::Resources;

namespace {

struct Stats {
  int peak = 0;
  int clipped = 0;      // samples at full scale
  float loudDb = -200;  // loudest 50 ms, dBFS RMS
};

Stats Analyse(const AudioClip& c) {
  Stats s;
  const size_t win = 2205;
  double w = 0, best = 0;
  for (size_t i = 0; i < c.samples.size(); ++i) {
    const int v = c.samples[i];
    s.peak = std::max(s.peak, std::abs(v));
    s.clipped += v >= 32767 || v <= -32767;
    w += static_cast<double>(v) * v;
    if (i >= win) w -= static_cast<double>(c.samples[i - win]) * c.samples[i - win];
    best = std::max(best, w);
  }
  const double rms = std::sqrt(best / static_cast<double>(std::min(win, c.samples.size()))) / 32768.0;
  s.loudDb = rms > 0 ? static_cast<float>(20.0 * std::log10(rms)) : -200.0f;
  return s;
}

const AudioClip* Effect(SOUND s) { return Resources::Load<AudioClip>("Sounds/" + std::string(EnumName(s))); }

class GameSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterGameSounds(true); }
  void SetUp() override { RegisterGameSounds(true); }  // another suite may have swapped in silent clips
};

}  // namespace

TEST_F(GameSounds, EveryIdentifierAndTrackIsRegisteredInBothModes) {
  for (bool synthesize : {false, true}) {
    SCOPED_TRACE(synthesize ? "synthesized" : "silent");
    RegisterGameSounds(synthesize);
    for (int i = 0; i < EnumCount<SOUND>(); ++i) {
      const auto sound = static_cast<SOUND>(i);
      const AudioClip* clip = Effect(sound);
      ASSERT_NE(clip, nullptr) << EnumName(sound);
      EXPECT_EQ(clip->name, EnumName(sound));
      EXPECT_EQ(clip->sampleRate, 44100);
      EXPECT_GT(clip->Length(), 0.05f) << clip->name;
      EXPECT_LT(clip->Length(), 3.0f) << clip->name;
      bool silent = true;
      for (int16_t v : clip->samples) silent = silent && v == 0;
      EXPECT_EQ(silent, !synthesize) << clip->name;
    }
    for (const std::string& name : GameMusicNames()) {
      const AudioClip* clip = Resources::Load<AudioClip>("Music/" + name);
      ASSERT_NE(clip, nullptr) << name;
      EXPECT_EQ(clip->name, name);
      EXPECT_GE(clip->Length(), 16.0f) << name;
      EXPECT_LE(clip->Length(), 30.0f) << name;
    }
  }
  // Silent stand-ins last exactly as long as the real clips.
  RegisterGameSounds(false);
  std::vector<size_t> silentLengths;
  for (int i = 0; i < EnumCount<SOUND>(); ++i) silentLengths.push_back(Effect(static_cast<SOUND>(i))->samples.size());
  RegisterGameSounds(true);
  for (int i = 0; i < EnumCount<SOUND>(); ++i)
    EXPECT_EQ(Effect(static_cast<SOUND>(i))->samples.size(), silentLengths[static_cast<size_t>(i)]);
}

TEST_F(GameSounds, RegisteringAgainKeepsTheSameClipsAlive) {
  const AudioClip* before = Effect(SOUND::sfx_drum);
  Resources::Clear();
  EXPECT_EQ(Effect(SOUND::sfx_drum), nullptr);
  RegisterGameSounds(true);
  EXPECT_EQ(Effect(SOUND::sfx_drum), before);  // not made again, and never freed
  EXPECT_EQ(before->name, "sfx_drum");
}

TEST_F(GameSounds, EffectsAreCleanAndLevelled) {
  float quietest = 0, loudest = -200;
  for (int i = 0; i < EnumCount<SOUND>(); ++i) {
    const AudioClip& c = *Effect(static_cast<SOUND>(i));
    SCOPED_TRACE(c.name);
    const Stats s = Analyse(c);
    EXPECT_EQ(s.clipped, 0);
    EXPECT_LE(s.peak, 29500);  // below -0.9 dBFS
    EXPECT_GE(s.peak, 8000);
    // Clicks at the edges: the first and last samples sit at (almost) zero and the
    // edges rise gradually.
    const size_t n = c.samples.size();
    EXPECT_LE(std::abs(c.samples.front()), 100);
    EXPECT_LE(std::abs(c.samples.back()), 100);
    for (size_t k = 0; k < 8; ++k) {
      EXPECT_LE(std::abs(c.samples[k]), 1600) << "start " << k;
      EXPECT_LE(std::abs(c.samples[n - 1 - k]), 1600) << "end " << k;
    }
    quietest = std::min(quietest, s.loudDb);
    loudest = std::max(loudest, s.loudDb);
    EXPECT_GE(s.loudDb, -20.0f);
    EXPECT_LE(s.loudDb, -7.0f);
  }
  // Menu clicks, guns and explosions stay within a sensible spread of each other.
  EXPECT_LE(loudest - quietest, 12.0f);
}

TEST_F(GameSounds, NoTwoEffectsAlike) {
  // Normalised correlation of every pair over their common length: a recipe
  // registered twice, or two that differ only in a seed, would show up near 1.
  const int count = EnumCount<SOUND>();
  std::vector<std::vector<float>> clips;
  for (int i = 0; i < count; ++i) {
    const AudioClip& c = *Effect(static_cast<SOUND>(i));
    std::vector<float> v(c.samples.begin(), c.samples.end());
    clips.push_back(std::move(v));
  }
  for (int a = 0; a < count; ++a)
    for (int b = a + 1; b < count; ++b) {
      const auto& x = clips[static_cast<size_t>(a)];
      const auto& y = clips[static_cast<size_t>(b)];
      const size_t n = std::min(x.size(), y.size());
      double xy = 0, xx = 0, yy = 0;
      for (size_t i = 0; i < n; ++i) {
        xy += static_cast<double>(x[i]) * y[i];
        xx += static_cast<double>(x[i]) * x[i];
        yy += static_cast<double>(y[i]) * y[i];
      }
      const double corr = xx > 0 && yy > 0 ? std::fabs(xy) / std::sqrt(xx * yy) : 0;
      EXPECT_LT(corr, 0.9) << EnumName(static_cast<SOUND>(a)) << " vs " << EnumName(static_cast<SOUND>(b));
    }
}

TEST_F(GameSounds, MusicLoopsAreLevelledAndSeamless) {
  for (const std::string& name : GameMusicNames()) {
    SCOPED_TRACE(name);
    const AudioClip& c = *Resources::Load<AudioClip>("Music/" + name);
    const Stats s = Analyse(c);
    EXPECT_EQ(s.clipped, 0);
    EXPECT_GE(s.peak, 8000);
    // Across the seam the wave moves no more than it does between neighbouring
    // samples inside the loop.
    const auto& v = c.samples;
    int largestStep = 0;
    for (size_t i = 1; i < v.size(); ++i) largestStep = std::max(largestStep, std::abs(v[i] - v[i - 1]));
    const int seam = std::abs(v.front() - v.back());
    EXPECT_LE(seam, largestStep / 2);
    EXPECT_LE(seam, 1500);
  }
}
