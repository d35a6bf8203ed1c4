#pragma once
// A small synthesizer for the game's effects and music: oscillators with pitch
// glides, noise, envelopes, filters with moving cutoffs, drive, echo and a small
// reverb. Everything works on float buffers at 44100 Hz and ends in Finish(),
// which fades the edges, levels the sound and converts it to 16-bit samples.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace synth {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

Buffer Make(float seconds);
inline int SamplesOf(float seconds) { return static_cast<int>(seconds * kRate + 0.5f); }
inline float Seconds(const Buffer& b) { return static_cast<float>(b.size()) / kRate; }

// Deterministic white noise (xorshift), so every build sounds the same.
class Noise {
 public:
  explicit Noise(uint32_t seed = 1) : s_(seed ? seed : 1) {}
  float Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(static_cast<int32_t>(s_)) * (1.0f / 2147483648.0f);
  }
  float Unit() { return Next() * 0.5f + 0.5f; }  // [0, 1)
  float Range(float a, float b) { return a + (b - a) * Unit(); }

 private:
  uint32_t s_;
};

// A value moving exponentially from `from` to `to` within `time` seconds, then held
// (to <= 0 or time <= 0: constant). Used for pitch glides and filter sweeps.
struct Sweep {
  float from = 1000.0f;
  float to = 0.0f;
  float time = 0.0f;
  Sweep() = default;
  Sweep(float constant) : from(constant) {}  // NOLINT: a plain number is a constant sweep
  Sweep(float f, float t, float seconds) : from(f), to(t), time(seconds) {}
  float At(float t) const;
};

// Attack (linear), decay (exponential, time constant) towards sustain, release
// (linear to silence) once the gate closes.
struct Env {
  float attack = 0.002f;
  float decay = 0.1f;
  float sustain = 0.0f;
  float release = 0.02f;
};

enum class Wave : uint8_t { Sine, Triangle, Saw, Square, Noise };

struct Voice {
  Wave wave = Wave::Sine;
  float gate = 0.1f;  // seconds held before the release starts
  Sweep pitch = Sweep(440.0f);
  float gain = 1.0f;
  Env env;
  float vibratoHz = 0.0f;
  float vibratoSemis = 0.0f;
  float wander = 0.0f;      // random pitch drift, in semitones
  float wanderHz = 8.0f;    // how often the drift picks a new target
  float pulseWidth = 0.5f;  // Square only
  uint32_t seed = 1;        // Noise and wander
};

// One voice, gate + release long (a decay to nothing ends once it is 80 dB down).
Buffer Render(const Voice& v);
// Adds src into dst starting at `at` seconds (clipped to dst's length).
void Mix(Buffer& dst, const Buffer& src, float at = 0.0f, float gain = 1.0f);
// Adds src into dst starting at sample `at`, wrapping around dst's end (loops).
void MixWrapped(Buffer& dst, const Buffer& src, int at, float gain = 1.0f);

// Filters (cutoff or centre in Hz, moving along the sweep from the buffer's start).
void LowPass(Buffer& b, Sweep cutoff, float q = 0.707f);
void HighPass(Buffer& b, Sweep cutoff, float q = 0.707f);
void BandPass(Buffer& b, Sweep centre, float q = 1.0f);
// Sum of band passes at the given formants (a vowel), each with its own weight.
Buffer Formants(const Buffer& src, std::span<const float> hz, std::span<const float> weights, float q);

void Gain(Buffer& b, float g);
// Soft saturation; drive 1 is gentle, 8 is heavy.
void Drive(Buffer& b, float drive);
// Amplitude modulation by a sine (growls, buzzes); depth 0..1.
void Tremolo(Buffer& b, float hz, float depth);
// Feedback echo.
void Echo(Buffer& b, float delay, float feedback, float mix);
// Doubles the length by linear interpolation: a sound rendered twice as fast (all
// pitches doubled, all times halved) comes back at its real speed, for half the work.
// Only for material with little above ~5 kHz (pads, basses, throats).
Buffer Stretch2(const Buffer& b);
// A small room (parallel combs, then all-passes); size around 0.5..1.
void Reverb(Buffer& b, float size, float damping, float mix);

struct Level {
  float peak = 0;  // absolute, 1 = full scale
  float rms = 0;   // over the whole buffer
  float loud = 0;  // the loudest 50 ms window's RMS
};
Level Measure(const Buffer& b);

struct FinishOptions {
  float loudnessDb = -14.0f;  // target for the loudest 50 ms window (dBFS RMS)
  float ceiling = 0.89f;      // about -1 dBFS: nothing goes above it
  float fadeIn = 0.0015f;
  float fadeOut = 0.012f;
  bool limit = true;  // allow a little soft limiting of transients
};
// Removes DC, fades both edges, levels to the target and converts to 16 bits.
engine::AudioClip Finish(Buffer b, std::string name, const FinishOptions& o);
// A loop: no fades (the buffer is periodic), gain only.
engine::AudioClip FinishLoop(Buffer b, std::string name, float loudnessDb, float ceiling = 0.89f);

// Equal-tempered pitch of a MIDI note (69 = A4 = 440 Hz).
float Midi(float note);

}  // namespace synth
