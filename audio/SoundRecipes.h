#pragma once
// How each of the game's sounds is made: one recipe per effect identifier (in
// identifier order) and one per music loop. Lengths are known without rendering,
// so silent stand-ins of the right duration can be made for fast headless runs.
#include <span>
#include <string_view>

#include "audio/SoundSynth.h"
#include "audio/TheSoundManager.h"

struct EffectRecipe {
  TheSoundManager::SOUND eSound;
  float fSeconds;
  float fLoudnessDb;  // level of the loudest 50 ms
  void (*build)(synth::Buffer& out);
};

struct MusicRecipe {
  std::string_view strName;
  int iSamples;       // exact loop length
  float fLoudnessDb;  // RMS over the loop
  void (*build)(synth::Buffer& out);
};

std::span<const EffectRecipe> EffectRecipes();
std::span<const MusicRecipe> MusicRecipes();
