/*
 * Produces the effect and music clips, rendered or silent, and hands them to Resources.
 * RegisterGameSounds goes through PrepareGameSounds to Make, which fills one of two static clip
 * sets on first use; the rendered set comes from LoadOrSynthesizeSounds, which tries the cache
 * file and falls back to SynthesizeAll. Effects come before music in each clip list, so an index
 * below the number of effect recipes means an effect. The sets and the timing record have no lock,
 * so preparation on a worker thread must finish before another thread uses them.
 */
#include "audio/GameSounds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "audio/SoundRecipes.h"
#include "engine/AppPaths.h"
#include "engine/AtlasCache.h"
#include "engine/AudioCache.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

struct ClipSet {
  bool made = false;
  std::vector<std::shared_ptr<engine::AudioClip>> effects;
  std::vector<std::shared_ptr<engine::AudioClip>> music;
};

// Slot 0 is the silent set and slot 1 the synthesized one, so one run can hold both without either
// replacing the other.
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

// Every clip silent but of its real length: effects in identifier order, then music.
std::vector<engine::AudioClip> SilentClips() {
  std::vector<engine::AudioClip> clips;
  for (const EffectRecipe& r : EffectRecipes())
    clips.push_back(Silent(std::string(EnumName(r.eSound)), static_cast<size_t>(synth::SamplesOf(r.fSeconds))));
  for (const MusicRecipe& r : MusicRecipes())
    clips.push_back(Silent(std::string(r.strName), static_cast<size_t>(r.iSamples)));
  return clips;
}

// Renders every clip, the longest (music) first, on a few cores: the art is painted
// on others at the same time.
void SynthesizeAll(std::vector<engine::AudioClip>& clips) {
  const size_t effects = EffectRecipes().size();
  std::vector<size_t> order;
  for (size_t i = effects; i < clips.size(); ++i) order.push_back(i);
  for (size_t i = 0; i < effects; ++i) order.push_back(i);
  // The counter hands out each position once, so no two threads write the same clip, and the
  // vector is never resized while they work.
  std::atomic<size_t> next{0};
  std::atomic<int64_t> effectsUs{0}, musicUs{0};
  auto work = [&] {
    for (size_t k = next++; k < order.size(); k = next++) {
      const size_t i = order[k];
      auto t0 = std::chrono::steady_clock::now();
      // The music name is read from the silent clip being replaced; the new clip is complete, with
      // its own copy of the name, before the assignment overwrites the old one.
      clips[i] = i < effects ? SynthesizeSound(EffectRecipes()[i].eSound) : SynthesizeMusic(clips[i].name);
      // Time is summed as whole microseconds so that the threads can add to an atomic integer: 1.5
      // ms is added as 1500.
      const auto us = static_cast<int64_t>(MsSince(t0) * 1000);
      (i < effects ? effectsUs : musicUs) += us;
    }
  };
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // Up to 4 cores give no helper, 6 give 2, and 7 or more give 3. An unknown core count is
  // reported as 0 and also gives none; the calling thread then renders everything itself.
  const int helpers = std::clamp(cores - 4, 0, 3);
  std::vector<std::thread> threads;
  for (int t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  // The workers use this function's locals by reference, so they must end before it returns and
  // before the totals are read.
  for (std::thread& t : threads) t.join();
  g_time.effectsMs = static_cast<double>(effectsUs.load()) / 1000;
  g_time.musicMs = static_cast<double>(musicUs.load()) / 1000;
  g_time.threads = helpers + 1;
}

// Bumped when the cache file's meaning changes without the program changing.
constexpr int kCacheFormat = 1;

// Loading and saving must use the same key, so anything that changes the rendered sound has to
// change a part of it.
std::string CacheKey() {
  return "sounds " + std::to_string(kCacheFormat) + "; holdline " + engine::AppPaths::Version() + "; build " +
         engine::AtlasCache::ProgramBuild() + "; rate " + std::to_string(synth::kRate);
}

// HOLDLINE_SOUND_CACHE=off makes every start synthesize.
std::string CachePath() {
  // Only the exact text "off" disables the file. The empty path returned then, or when there is no
  // cache folder, means neither read nor write.
  const char* env = std::getenv("HOLDLINE_SOUND_CACHE");
  if (env && std::strcmp(env, "off") == 0) return "";
  const std::string folder = engine::AtlasCache::Folder();
  return folder.empty() ? "" : engine::AudioCache::FileIn(folder);
}

void Make(ClipSet& set, bool synthesize) {
  std::vector<engine::AudioClip> clips;
  // The result can be ignored here, since the clips are filled whether they were loaded or
  // rendered.
  if (synthesize)
    LoadOrSynthesizeSounds(CachePath(), clips);
  else
    clips = SilentClips();
  const size_t effects = EffectRecipes().size();
  for (size_t i = 0; i < clips.size(); ++i)
    (i < effects ? set.effects : set.music).push_back(std::make_shared<engine::AudioClip>(std::move(clips[i])));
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
  // The identifier's number is the index into the recipe table, so the table must keep identifier
  // order; a number outside it gives an empty clip.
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
    // The buffer is exactly one loop long, for "menu" 8 bars of 4 beats at 29400 samples, or
    // 940800, because notes past the end wrap to its start.
    synth::Buffer b(static_cast<size_t>(r.iSamples), 0.0f);
    r.build(b);
    return synth::FinishLoop(std::move(b), std::string(name), r.fLoudnessDb);
  }
  return {};
}

bool LoadOrSynthesizeSounds(const std::string& cachePath, std::vector<engine::AudioClip>& clips) {
  auto t0 = std::chrono::steady_clock::now();
  // The silent clips serve as the template: they carry the names and lengths that loading starts
  // from and the track names SynthesizeAll looks up.
  clips = SilentClips();
  std::string why;
  g_time = {};
  g_time.fromCache = !cachePath.empty() && engine::AudioCache::Load(cachePath, CacheKey(), clips, &why);
  if (!g_time.fromCache) {
    if (!cachePath.empty()) engine::Log::Info("audio: the sound cache " + cachePath + " is not used (" + why + ")");
    SynthesizeAll(clips);
    std::vector<const engine::AudioClip*> all;
    for (const engine::AudioClip& c : clips) all.push_back(&c);
    std::string error;
    // A failed write is only logged, as the rendered clips in memory are complete without it.
    if (!cachePath.empty() && !engine::AudioCache::Save(cachePath, CacheKey(), all, &error))
      engine::Log::Info("audio: the sound cache is not written: " + error);
  }
  g_time.wallMs = MsSince(t0);
  engine::Log::Info(std::string(g_time.fromCache ? "audio: loaded " : "audio: synthesized ") +
                    std::to_string(clips.size()) + " clips in " +
                    std::to_string(static_cast<int>(g_time.wallMs + 0.5)) + " ms" +
                    (g_time.fromCache ? " from " + cachePath : " on " + std::to_string(g_time.threads) + " threads"));
  return g_time.fromCache;
}

SoundSynthesisTime LastSoundSynthesisTime() { return g_time; }
