// The music loops: chords, bass, drums and a lead written as short patterns. Each
// distinct note is rendered once and copied wherever it recurs, and notes that ring
// past the end of the loop wrap into its start, so the loop has no seam.
#include <cmath>
#include <map>
#include <tuple>

#include "audio/SoundRecipes.h"

using namespace synth;

namespace {

enum class Instrument { Pad, Bass, Pluck, Stab, Lead, RockBass };

Buffer RenderNote(Instrument ins, float midi, float seconds) {
  const float f = Midi(midi);
  switch (ins) {
    // Pad and bass are dark enough to be made at double speed and stretched back.
    case Instrument::Pad: {
      Voice v;
      v.wave = Wave::Saw;
      v.pitch = 2.0f * f;
      v.gate = seconds * 0.5f;
      v.gain = 0.5f;
      v.env = {0.175f, 0.4f, 0.7f, 0.35f};
      v.vibratoHz = 0.6f;
      v.vibratoSemis = 0.06f;  // a slow drift instead of a second detuned voice
      Buffer b = Render(v);
      LowPass(b, Sweep(1000.0f, 2800.0f, seconds * 0.3f), 0.8f);
      return Stretch2(b);
    }
    case Instrument::Bass: {
      Voice v;
      v.wave = Wave::Saw;
      v.pitch = 2.0f * f;
      v.gate = seconds * 0.5f;
      v.env = {0.0025f, 0.15f, 0.6f, 0.06f};
      Buffer b = Render(v);
      LowPass(b, 900.0f, 0.9f);
      return Stretch2(b);
    }
    case Instrument::Pluck: {
      Voice v;
      v.wave = Wave::Square;
      v.pulseWidth = 0.25f;
      v.pitch = f;
      v.gate = 0.35f;
      v.gain = 0.5f;
      v.env = {0.002f, 0.12f, 0.0f, 0.05f};
      Buffer b = Render(v);
      LowPass(b, Sweep(4000.0f, 900.0f, 0.25f));
      return b;
    }
    case Instrument::Stab: {  // a power chord: root and fifth, driven
      Buffer b;
      for (float interval : {0.0f, 7.0f}) {
        Voice v;
        v.wave = Wave::Saw;
        v.pitch = Midi(midi + interval);
        v.gate = seconds;
        v.gain = 0.4f;
        v.env = {0.004f, 0.25f, 0.55f, 0.06f};
        Buffer n = Render(v);
        if (b.empty()) b.assign(n.size(), 0.0f);
        Mix(b, n);
      }
      Drive(b, 2.5f);
      LowPass(b, 2400.0f, 0.9f);
      return b;
    }
    case Instrument::Lead: {
      Voice v;
      v.wave = Wave::Square;
      v.pulseWidth = 0.4f;
      v.pitch = f;
      v.gate = seconds;
      v.gain = 0.45f;
      v.env = {0.01f, 0.2f, 0.7f, 0.08f};
      v.vibratoHz = 5.5f;
      v.vibratoSemis = 0.15f;
      Buffer b = Render(v);
      LowPass(b, 3000.0f);
      return b;
    }
    case Instrument::RockBass: {
      Voice v;
      v.wave = Wave::Saw;
      v.pitch = f;
      v.gate = seconds;
      v.env = {0.003f, 0.12f, 0.45f, 0.04f};
      Buffer b = Render(v);
      LowPass(b, Sweep(1400.0f, 500.0f, 0.1f), 1.2f);
      Voice sub = v;
      sub.wave = Wave::Sine;
      sub.gain = 0.7f;
      Mix(b, Render(sub));
      return b;
    }
  }
  return {};
}

Buffer Kick(float punch) {
  Voice v;
  v.pitch = Sweep(140.0f, 45.0f, 0.08f);
  v.env = {0.001f, 0.12f, 0.0f, 0.02f};
  v.gate = 0.4f;
  Buffer b = Render(v);
  Voice click;
  click.wave = Wave::Noise;
  click.env = {0.0005f, 0.004f, 0.0f, 0.005f};
  click.gate = 0.02f;
  click.gain = punch;
  Buffer c = Render(click);
  LowPass(c, 3000.0f);
  Mix(b, c);
  return b;
}

Buffer Snare(float decay, uint32_t seed) {
  Voice n;
  n.wave = Wave::Noise;
  n.seed = seed;
  n.env = {0.001f, decay, 0.0f, 0.02f};
  n.gate = decay * 5.0f;
  Buffer b = Render(n);
  BandPass(b, 2500.0f, 0.6f);
  Voice tone;
  tone.pitch = Sweep(240.0f, 160.0f, 0.04f);
  tone.env = {0.001f, 0.04f, 0.0f, 0.02f};
  tone.gate = 0.2f;
  tone.gain = 0.5f;
  Mix(b, Render(tone));
  return b;
}

Buffer Hat(float decay, uint32_t seed) {
  Voice n;
  n.wave = Wave::Noise;
  n.seed = seed;
  n.env = {0.0005f, decay, 0.0f, 0.01f};
  n.gate = decay * 5.0f;
  Buffer b = Render(n);
  HighPass(b, 7000.0f);
  return b;
}

// Places notes and hits on a beat grid, rendering each distinct note once.
class Sequencer {
 public:
  Sequencer(Buffer& out, int beatSamples) : out_(out), beat_(beatSamples) {}
  float BeatSeconds() const { return static_cast<float>(beat_) / kRate; }
  void Note(Instrument ins, float beat, float midi, float beats, float gain) {
    auto key = std::make_tuple(static_cast<int>(ins), static_cast<int>(std::lround(midi * 4)),
                               static_cast<int>(std::lround(beats * 8)));
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.emplace(key, RenderNote(ins, midi, beats * BeatSeconds())).first;
    Place(it->second, beat, gain);
  }
  void Place(const Buffer& b, float beat, float gain) {
    MixWrapped(out_, b, static_cast<int>(std::lround(beat * beat_)), gain);
  }
  // The note and three echoes of it, `delay` beats apart, each `feedback` quieter.
  void Echoed(Instrument ins, float beat, float midi, float beats, float gain, float delay, float feedback, float mix) {
    Note(ins, beat, midi, beats, gain);
    float g = gain * mix;
    for (int tap = 1; tap <= 3; ++tap, g *= feedback) Note(ins, beat + delay * tap, midi, beats, g);
  }
  void Chord(Instrument ins, float beat, std::initializer_list<float> notes, float beats, float gain) {
    for (float m : notes) Note(ins, beat, m, beats, gain);
  }

 private:
  Buffer& out_;
  int beat_;
  std::map<std::tuple<int, int, int>, Buffer> cache_;
};

// ---------------------------------------------------------------- menu: 90 BPM, 8 bars

constexpr int kMenuBeat = kRate * 60 / 90;  // 29400 samples
constexpr int kMenuBars = 8;

void MenuLoop(Buffer& out) {
  struct Bar {
    float bass;
    float chord[3];
  };
  // Am F C G | Am F Dm E, the last bar leaning back into the first.
  const Bar bars[kMenuBars] = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
                               {45, {57, 60, 64}}, {41, {57, 60, 65}}, {38, {57, 62, 65}}, {40, {56, 59, 64}}};
  Sequencer seq(out, kMenuBeat);
  const Buffer kick = Kick(0.3f), rim = Snare(0.05f, 7), hat = Hat(0.03f, 9);
  for (int bar = 0; bar < kMenuBars; ++bar) {
    const float b0 = bar * 4.0f;
    const Bar& c = bars[bar];
    seq.Chord(Instrument::Pad, b0, {c.chord[0], c.chord[1], c.chord[2]}, 4.0f, 0.22f);
    seq.Note(Instrument::Bass, b0, c.bass, 1.5f, 0.9f);
    seq.Note(Instrument::Bass, b0 + 1.5f, c.bass, 0.5f, 0.6f);
    seq.Note(Instrument::Bass, b0 + 2.0f, c.bass + 12.0f, 2.0f, 0.7f);
    // Quarter notes in the first half of the loop, eighths in the second.
    const float tones[4] = {c.chord[0] + 12, c.chord[1] + 12, c.chord[2] + 12, c.chord[0] + 24};
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    const int steps = bar < 4 ? 4 : 8;
    for (int s = 0; s < steps; ++s) {
      const float at = b0 + s * (4.0f / steps);
      seq.Echoed(Instrument::Pluck, at, tones[pattern[s * (8 / steps)]], 0.5f, s % 2 ? 0.18f : 0.25f, 0.75f, 0.45f,
                 0.4f);
    }
    seq.Place(kick, b0, 0.8f);
    seq.Place(kick, b0 + 2.5f, 0.55f);
    seq.Place(rim, b0 + 1.0f, 0.3f);
    seq.Place(rim, b0 + 3.0f, 0.3f);
    for (int e = 0; e < 8; ++e) seq.Place(hat, b0 + e * 0.5f, e % 2 ? 0.16f : 0.08f);
  }
}

// ---------------------------------------------------------------- battle: 140 BPM, 12 bars

constexpr int kBattleBeat = kRate * 60 / 140;  // 18900 samples
constexpr int kBattleBars = 12;

void BattleLoop(Buffer& out) {
  // Dm Dm Bb C | Dm Dm Gm A | Bb C A A: the loop ends on A, which leads home to Dm.
  const float roots[kBattleBars] = {38, 38, 34, 36, 38, 38, 43, 45, 34, 36, 45, 45};
  Sequencer seq(out, kBattleBeat);
  const Buffer kick = Kick(0.6f), snare = Snare(0.09f, 21), hat = Hat(0.025f, 23), open = Hat(0.12f, 25);
  Buffer crash = Hat(0.5f, 27);
  LowPass(crash, 11000.0f);
  for (int bar = 0; bar < kBattleBars; ++bar) {
    const float b0 = bar * 4.0f;
    const float r = roots[bar];
    for (int e = 0; e < 8; ++e) {
      const float oct = (e == 3 || e == 7) ? 12.0f : 0.0f;
      seq.Note(Instrument::RockBass, b0 + e * 0.5f, r + oct, 0.5f, e % 2 ? 0.55f : 0.7f);
    }
    seq.Note(Instrument::Stab, b0, r + 12.0f, 1.0f, 0.32f);
    seq.Note(Instrument::Stab, b0 + 1.5f, r + 12.0f, 0.5f, 0.26f);
    seq.Note(Instrument::Stab, b0 + 2.5f, r + 12.0f, 1.5f, 0.3f);
    seq.Place(kick, b0, 1.0f);
    seq.Place(kick, b0 + 0.75f, 0.6f);
    seq.Place(kick, b0 + 2.0f, 1.0f);
    seq.Place(kick, b0 + 2.5f, 0.7f);
    seq.Place(snare, b0 + 1.0f, 0.8f);
    if (bar == kBattleBars - 1) {  // a fill into the top of the loop
      for (float f : {3.0f, 3.25f, 3.5f, 3.75f}) seq.Place(snare, b0 + f, 0.45f + 0.12f * (f - 3.0f) * 4.0f);
    } else {
      seq.Place(snare, b0 + 3.0f, 0.8f);
    }
    for (int e = 0; e < 8; ++e) seq.Place(e == 7 ? open : hat, b0 + e * 0.5f, e % 2 ? 0.3f : 0.18f);
    if (bar % 4 == 0) seq.Place(crash, b0, 0.35f);
  }
  // The lead enters in the second phrase: {beat, note, beats}.
  const float lead[][3] = {
      {16, 74, 1}, {17, 77, 0.5f}, {17.5f, 76, 0.5f}, {18, 74, 1},       {19, 69, 1}, {20, 72, 0.5f}, {20.5f, 74, 0.5f},
      {21, 77, 1}, {22, 81, 2},    {24, 79, 1.5f},    {25.5f, 77, 0.5f}, {26, 74, 2}, {28, 76, 1},    {29, 73, 1},
      {30, 69, 2}, {32, 74, 1},    {33, 77, 1},       {34, 82, 2},       {36, 84, 1}, {37, 82, 0.5f}, {37.5f, 81, 0.5f},
      {38, 79, 2}, {40, 81, 3},    {43, 79, 0.5f},    {43.5f, 77, 0.5f}, {44, 76, 2}, {46, 73, 1},    {47, 76, 1},
  };
  for (auto& n : lead) seq.Echoed(Instrument::Lead, n[0], n[1], n[2] * 0.95f, 0.3f, 0.75f, 0.35f, 0.3f);
}

const MusicRecipe kMusic[] = {
    {"menu", kMenuBeat * 4 * kMenuBars, -21.0f, MenuLoop},
    {"battle", kBattleBeat * 4 * kBattleBars, -19.0f, BattleLoop},
};

}  // namespace

std::span<const MusicRecipe> MusicRecipes() { return kMusic; }
