#include "audio/GameSounds.h"

#include <chrono>
#include <memory>

#include "audio/SoundRecipes.h"
#include "engine/Resources.h"

namespace {

struct ClipSet {
  bool made = false;
  std::vector<std::shared_ptr<engine::AudioClip>> effects;
  std::vector<std::shared_ptr<engine::AudioClip>> music;
};

ClipSet& Set(bool synthesized) {
  static ClipSet sets[2];
  return sets[synthesized ? 1 : 0];
}

SoundSynthesisTime g_time;

engine::AudioClip Silent(std::string name, size_t samples) {
  engine::AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = synth::kRate;
  clip.samples.assign(samples, 0);
  return clip;
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void Make(ClipSet& set, bool synthesize) {
  auto t0 = std::chrono::steady_clock::now();
  for (const EffectRecipe& r : EffectRecipes()) {
    std::string name(EnumName(r.eSound));
    set.effects.push_back(std::make_shared<engine::AudioClip>(
        synthesize ? SynthesizeSound(r.eSound)
                   : Silent(std::move(name), static_cast<size_t>(synth::SamplesOf(r.fSeconds)))));
  }
  auto t1 = std::chrono::steady_clock::now();
  for (const MusicRecipe& r : MusicRecipes())
    set.music.push_back(std::make_shared<engine::AudioClip>(
        synthesize ? SynthesizeMusic(r.strName) : Silent(std::string(r.strName), static_cast<size_t>(r.iSamples))));
  if (synthesize) g_time = {std::chrono::duration<double, std::milli>(t1 - t0).count(), MsSince(t1)};
  set.made = true;
}

}  // namespace

void PrepareGameSounds(bool synthesize) {
  ClipSet& set = Set(synthesize);
  if (!set.made) Make(set, synthesize);
}

void RegisterGameSounds(bool synthesize) {
  PrepareGameSounds(synthesize);
  ClipSet& set = Set(synthesize);
  for (const auto& clip : set.effects) engine::Resources::Register("Sounds/" + clip->name, clip);
  for (const auto& clip : set.music) engine::Resources::Register("Music/" + clip->name, clip);
}

const std::vector<std::string>& GameMusicNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const MusicRecipe& r : MusicRecipes()) n.emplace_back(r.strName);
    return n;
  }();
  return names;
}

engine::AudioClip SynthesizeSound(TheSoundManager::SOUND sound) {
  const int i = ToInt(sound);
  auto recipes = EffectRecipes();
  if (i < 0 || i >= static_cast<int>(recipes.size())) return {};
  const EffectRecipe& r = recipes[static_cast<size_t>(i)];
  synth::Buffer b = synth::Make(r.fSeconds);
  r.build(b);
  synth::FinishOptions o;
  o.loudnessDb = r.fLoudnessDb;
  return synth::Finish(std::move(b), std::string(EnumName(sound)), o);
}

engine::AudioClip SynthesizeMusic(std::string_view name) {
  for (const MusicRecipe& r : MusicRecipes()) {
    if (r.strName != name) continue;
    synth::Buffer b(static_cast<size_t>(r.iSamples), 0.0f);
    r.build(b);
    return synth::FinishLoop(std::move(b), std::string(name), r.fLoudnessDb);
  }
  return {};
}

SoundSynthesisTime LastSoundSynthesisTime() { return g_time; }
