#pragma once
// The game's sound resources. Call RegisterGameSounds once at start-up, before the
// sound and music managers are created:
//
//   RegisterGameSounds(!headless);   // synthesized for play, silent for fast runs
//   CreateAudioManagers(world);      // audio/AudioManagers.h
//
// Every effect is registered under "Sounds/" + its identifier's name and every
// music loop under "Music/" + its name, as engine::AudioClip, the clip's own name
// being the identifier's (or track's) name. With synthesize = false the clips are
// silent but keep their real durations. Calling it again is cheap: clips are made
// once per mode, kept for the whole run (so pointers held by the managers stay
// valid) and registered again, which also restores them after Resources::Clear().
#include <string>
#include <string_view>
#include <vector>

#include "audio/TheSoundManager.h"
#include "engine/Audio.h"

void RegisterGameSounds(bool synthesize);
// Makes the clips without registering them: pure computation that touches nothing
// else, so start-up may run it on a worker thread while the art is painted (then
// call RegisterGameSounds on the main thread).
void PrepareGameSounds(bool synthesize);

// The music loops' names, in order ("menu", "battle").
const std::vector<std::string>& GameMusicNames();

// Renders one effect or loop now (checks and tools; the game uses the resources).
engine::AudioClip SynthesizeSound(TheSoundManager::SOUND sound);
engine::AudioClip SynthesizeMusic(std::string_view name);  // empty clip for an unknown name

// Every synthesized clip, effects in identifier order then the music loops: read from
// the cache file at cachePath when it holds this build's sound, else rendered on a
// few cores and written there ("" = no file). True when they came from the file.
// RegisterGameSounds(true) does this with the file in the cache folder
// (HOLDLINE_SOUND_CACHE=off: no file).
bool LoadOrSynthesizeSounds(const std::string& cachePath, std::vector<engine::AudioClip>& clips);

// The last LoadOrSynthesizeSounds: rendering time summed over its threads (zero
// when read from the file) and its wall-clock time.
struct SoundSynthesisTime {
  double effectsMs = 0;
  double musicMs = 0;
  double wallMs = 0;
  int threads = 0;
  bool fromCache = false;
};
SoundSynthesisTime LastSoundSynthesisTime();
