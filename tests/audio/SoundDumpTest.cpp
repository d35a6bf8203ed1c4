// A listening aid, not a check: with HOLDLINE_SOUND_DIR set, writes every clip as a
// WAV file there and prints each one's level, for `sox FILE -n stat` and a listen.
//
//   HOLDLINE_SOUND_DIR=/tmp/holdline-sounds test_audio --gtest_filter=SoundDump.*
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/GameSounds.h"

namespace {

void Put32(std::ofstream& f, uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::ofstream& f, uint16_t v) {
  f.put(static_cast<char>(v & 0xff));
  f.put(static_cast<char>(v >> 8));
}

bool WriteWav(const std::string& path, const engine::AudioClip& c) {
  std::ofstream f(path, std::ios::binary);
  const auto bytes = static_cast<uint32_t>(c.samples.size() * 2);
  f.write("RIFF", 4);
  Put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, static_cast<uint32_t>(c.sampleRate));
  Put32(f, static_cast<uint32_t>(c.sampleRate) * 2);
  Put16(f, 2);
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, bytes);
  for (int16_t s : c.samples) Put16(f, static_cast<uint16_t>(s));
  return static_cast<bool>(f);
}

void Report(const engine::AudioClip& c) {
  double sum = 0, best = 0, w = 0;
  int peak = 0;
  const size_t win = 2205;
  for (size_t i = 0; i < c.samples.size(); ++i) {
    const double v = c.samples[i];
    sum += v * v;
    w += v * v;
    if (i >= win) w -= static_cast<double>(c.samples[i - win]) * c.samples[i - win];
    best = std::max(best, w);
    peak = std::max(peak, std::abs(static_cast<int>(c.samples[i])));
  }
  auto db = [](double x) { return x > 0 ? 20.0 * std::log10(x / 32768.0) : -200.0; };
  std::printf("%-26s %5.2f s  peak %6.1f dB  rms %6.1f dB  loudest-50ms %6.1f dB\n", c.name.c_str(), c.Length(),
              db(peak), db(std::sqrt(sum / static_cast<double>(c.samples.size()))),
              db(std::sqrt(best / static_cast<double>(std::min(win, c.samples.size())))));
}

}  // namespace

TEST(SoundDump, WriteEveryClip) {
  const char* dir = std::getenv("HOLDLINE_SOUND_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "set HOLDLINE_SOUND_DIR to write the clips";
  std::filesystem::create_directories(dir);
  for (int i = 0; i < EnumCount<TheSoundManager::SOUND>(); ++i) {
    const auto c = SynthesizeSound(static_cast<TheSoundManager::SOUND>(i));
    Report(c);
    EXPECT_TRUE(WriteWav(std::string(dir) + "/" + c.name + ".wav", c));
  }
  for (const std::string& name : GameMusicNames()) {
    auto t0 = std::chrono::steady_clock::now();
    const auto c = SynthesizeMusic(name);
    std::printf("  (%s rendered in %.1f ms)\n", name.c_str(),
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    Report(c);
    EXPECT_TRUE(WriteWav(std::string(dir) + "/music_" + c.name + ".wav", c));
  }
  RegisterGameSounds(true);
  const auto t = LastSoundSynthesisTime();
  std::printf("RegisterGameSounds(true): %s in %.1f ms (effects %.1f ms, music %.1f ms on %d threads)\n",
              t.fromCache ? "read" : "synthesized", t.wallMs, t.effectsMs, t.musicMs, t.threads);
}
