/*
 * Builds the game's sound effects in code: small helpers render synthesized voices or noise,
 * filter them and mix them into a buffer. A recipe function receives an output buffer that already
 * has its length (GunShot and Explosion read it with Seconds(out)) and adds its layers at offsets
 * in seconds. Several recipes end by running Drive, Echo or Reverb on the whole output, so the
 * order of mixing and processing is part of the sound. The table at the end ties a sound id to a
 * length, a level in decibels and a recipe, and EffectRecipes hands that table out.
 */
#include "audio/SoundRecipes.h"

#include <array>
#include <cmath>

using namespace synth;
using SOUND = TheSoundManager::SOUND;

namespace {

// ---------------------------------------------------------------- building blocks

// A percussive voice: fast attack, exponential decay, cut after five time constants
// (-43 dB, then a short release), which keeps synthesis quick.
Voice Hit(Wave wave, Sweep pitch, float decay, float gain = 1.0f, uint32_t seed = 1, float attack = 0.0008f) {
  Voice v;
  v.wave = wave;
  v.pitch = pitch;
  v.gain = gain;
  v.seed = seed;
  // Sustain is zero, so the decay alone shapes the sound and runs towards silence. The last value
  // is the 10 ms release that follows the gate.
  v.env = {attack, decay, 0.0f, 0.01f};
  // The gate follows from the decay: a decay of 0.01 s with the default attack gives 0.0008 + 0.05
  // = 0.0508 s, or about 0.061 s with the release. Use this sum to check that a hit fits its
  // recipe's length.
  v.gate = attack + decay * 5.0f;
  return v;
}

// A held voice: attack, sustain at `sustain`, linear release.
Voice Held(Wave wave, Sweep pitch, float gate, float gain, float attack, float release, float sustain = 1.0f,
           float decay = 0.2f) {
  Voice v;
  v.wave = wave;
  v.pitch = pitch;
  v.gain = gain;
  v.gate = gate;
  v.env = {attack, decay, sustain, release};
  return v;
}

// The seed comes before the attack here, while in Hit the attack is last after gain and seed, so
// take care when moving arguments between the two.
Buffer NoiseHit(float decay, uint32_t seed, float attack = 0.0005f) {
  return Render(Hit(Wave::Noise, 1.0f, decay, 1.0f, seed, attack));
}

// A short metallic click: a band of noise and a little ping at the same place.
void Click(Buffer& out, float at, float hz, float decay, float gain, uint32_t seed) {
  Buffer n = NoiseHit(decay, seed);
  BandPass(n, hz, 3.0f);
  Mix(out, n, at, gain * 2.5f);
  // The ping sits well below the noise band: a click at 3200 Hz pings at 1184 Hz. Its decay is
  // half as long again, so it outlasts the noise.
  Mix(out, Render(Hit(Wave::Sine, hz * 0.37f, decay * 1.5f)), at, gain * 0.35f);
}

// A gunshot: a bright crack, a pitched body, a blast of filtered noise, the room
// tail and, for some guns, a metallic ring of the action.
struct Gun {
  // The recipes fill this struct by position in braces. A field added or moved here shifts the
  // meaning of every number after it in those lists, often without a compile error.
  float crackHz, crackQ, crackDecay, crackGain;
  float bodyFrom, bodyTo, bodyDecay, bodyGain;
  float blastFrom, blastTo, blastDecay, blastGain;
  float tailCut, tailDecay, tailGain;
  // A ringGain of zero leaves the ring out, and ringHz and ringDecay are then not read.
  float ringHz, ringDecay, ringGain;
  float drive;
  // GunShot uses this seed and the next two for its three noise layers, so guns that should not
  // share noise need seeds at least three apart.
  uint32_t seed;
};

void GunShot(Buffer& out, const Gun& g, float at = 0.0f) {
  // The shot is built in its own buffer, so Drive shapes this shot alone and not what is already
  // in `out`. It covers the time left after `at`, which must therefore lie inside the output: 0.14
  // s with a shot at 0.045 s leaves 0.095 s.
  Buffer shot = Make(Seconds(out) - at);
  Buffer crack = NoiseHit(g.crackDecay, g.seed);
  BandPass(crack, g.crackHz, g.crackQ);
  Mix(shot, crack, 0, g.crackGain * 2.0f);
  // The pitch drop is tied to the decay and lasts half as long again. A body decay of 0.06 s
  // glides for 0.09 s, so it is still falling while the body fades.
  Mix(shot, Render(Hit(Wave::Triangle, Sweep(g.bodyFrom, g.bodyTo, g.bodyDecay * 1.5f), g.bodyDecay)), 0, g.bodyGain);
  Buffer blast = NoiseHit(g.blastDecay, g.seed + 1, 0.001f);
  LowPass(blast, Sweep(g.blastFrom, g.blastTo, g.blastDecay * 2.0f), 0.9f);
  Mix(shot, blast, 0, g.blastGain);
  Buffer tail = NoiseHit(g.tailDecay, g.seed + 2, 0.004f);
  LowPass(tail, g.tailCut, 0.7f);
  Mix(shot, tail, 0.003f, g.tailGain);
  if (g.ringGain > 0) {
    Mix(shot, Render(Hit(Wave::Sine, g.ringHz, g.ringDecay)), 0.002f, g.ringGain);
    // The second partial is at 1.47 times the first, not a whole multiple, which makes the ring
    // sound like metal rather than a note. For 2900 Hz it lies at 4263 Hz, with half the gain and
    // a shorter decay.
    Mix(shot, Render(Hit(Wave::Sine, g.ringHz * 1.47f, g.ringDecay * 0.7f)), 0.002f, g.ringGain * 0.5f);
  }
  // Drive runs on the sum, so the layers are shaped together. Changing one layer's gain therefore
  // also changes how the others come through.
  Drive(shot, g.drive);
  Mix(out, shot, at);
}

// An explosion: a blast whose brightness falls fast, a sub thump dropping in pitch,
// a long wobbling rumble and debris ticking in the tail.
struct Blast {
  float lpFrom, lpTo, lpTime, decay, gain;
  float subFrom, subTo, subDecay, subGain;
  float rumbleCut, rumbleDecay, rumbleGain, wobbleHz;
  int debris;
  float debrisSpan;
  float drive, room;
  uint32_t seed;
};

void Explosion(Buffer& out, const Blast& b) {
  // A separate buffer keeps Drive and Reverb off whatever `out` already holds.
  Buffer mix = Make(Seconds(out));
  Buffer blast = NoiseHit(b.decay, b.seed, 0.002f);
  LowPass(blast, Sweep(b.lpFrom, b.lpTo, b.lpTime), 0.8f);
  Mix(mix, blast, 0, b.gain);
  Mix(mix, Render(Hit(Wave::Sine, Sweep(b.subFrom, b.subTo, b.subDecay * 2.0f), b.subDecay, 1.0f, 1, 0.003f)), 0,
      b.subGain);
  Buffer rumble = NoiseHit(b.rumbleDecay, b.seed + 1, 0.02f);
  LowPass(rumble, b.rumbleCut, 0.9f);
  Tremolo(rumble, b.wobbleHz, 0.5f);
  Mix(mix, rumble, 0.01f, b.rumbleGain);
  // One generator feeds the whole debris loop, so an extra draw, or one taken away, changes the
  // values of the pieces that follow.
  Noise rng(b.seed + 2);
  for (int i = 0; i < b.debris; ++i) {
    // Multiplying two draws crowds the pieces towards the start, so debris is dense just after the
    // blast and thins out later. The 0.05 s keeps it clear of the first crack.
    float t = 0.05f + b.debrisSpan * rng.Unit() * rng.Unit();
    Buffer d = NoiseHit(rng.Range(0.003f, 0.012f), b.seed + 10 + static_cast<uint32_t>(i));
    BandPass(d, rng.Range(900.0f, 4000.0f), 2.0f);
    // Later pieces are quieter. With a span of 0.5 s the factor is 0.94 at 0.05 s and 0.31 at 0.55
    // s; the added 0.3 keeps it above zero at the end of the span.
    Mix(mix, d, t, rng.Range(0.15f, 0.45f) * (1.0f - t / (b.debrisSpan + 0.3f)));
  }
  Drive(mix, b.drive);
  // Reverb comes after Drive, so the room tail itself is not distorted. A room of zero skips it.
  if (b.room > 0) Reverb(mix, 0.9f, 0.4f, b.room);
  Mix(out, mix);
}

// Vowel formants (Hz) for the zombies' throats.
constexpr std::array<float, 3> kAa = {730, 1090, 2440};
constexpr std::array<float, 3> kUh = {520, 1190, 2390};
constexpr std::array<float, 3> kOo = {300, 870, 2240};
constexpr std::array<float, 3> kOh = {570, 840, 2410};
constexpr std::array<float, 3> kEh = {530, 1840, 2480};
// Paired by index with the three formants of a vowel, so a vowel must list its formants in the
// same order, lowest first.
constexpr std::array<float, 3> kFormantWeights = {1.0f, 0.55f, 0.2f};

// A zombie groan: a buzzing throat gliding in pitch, shaped by a vowel, rattled by
// a growl and breathed through.
struct Groan {
  // Pitches, rates and times are given as they should be heard; GroanOf does the doubling and
  // halving itself.
  float from, to, glide;
  float gate, attack, release;
  std::array<float, 3> vowel;
  float growlHz, growlDepth;
  float wander, breath, drive;
  uint32_t seed;
};

Buffer GroanOf(const Groan& g) {
  // Made at double speed (pitches and formants doubled, times halved) and stretched
  // back: a throat has little above 5 kHz, and there are many groans to make.
  constexpr float k = 2.0f;
  // As an example, a groan starting at 62 Hz with a gate of 1.2 s is rendered at 124 Hz for 0.6 s,
  // and Stretch2 brings both back. A new rate or time in this function needs the same factor k, or
  // it comes out at the wrong speed.
  Voice v = Held(Wave::Saw, Sweep(g.from * k, g.to * k, g.glide / k), g.gate / k, 1.0f, g.attack / k, g.release / k,
                 0.75f, 0.3f / k);
  v.wander = g.wander;
  v.wanderHz = 6.0f * k;
  v.vibratoHz = 5.5f * k;
  // Not scaled by k: a depth in semitones is a ratio and stays the same when the sound is
  // stretched.
  v.vibratoSemis = 0.3f;
  v.seed = g.seed;
  Buffer throat = Render(v);
  // Copied after the wander, vibrato and seed are set, so the octave-lower voice carries the same
  // movement settings as the throat.
  Voice sub = v;
  sub.wave = Wave::Square;
  sub.pitch = Sweep(g.from * 0.5f * k, g.to * 0.5f * k, g.glide / k);
  sub.pulseWidth = 0.3f;
  sub.gain = 0.5f;
  Mix(throat, Render(sub));
  // The growl is applied once both voices are in, so they pulse together. The breath is added
  // later and stays steady.
  Tremolo(throat, g.growlHz * k, g.growlDepth);
  const std::array<float, 3> formants = {g.vowel[0] * k, g.vowel[1] * k, g.vowel[2] * k};
  Buffer voiced = Formants(throat, formants, kFormantWeights, 6.0f);
  // A little of the unfiltered throat goes back in, which keeps the fundamental and the parts
  // between the formants from vanishing.
  Mix(voiced, throat, 0, 0.08f);
  Buffer air = Render(Held(Wave::Noise, 1.0f, g.gate / k, g.breath, g.attack / k, g.release / k, 0.6f, 0.4f / k));
  // formants[1] is already doubled, so it takes no further k. For kAa the breath is centred on
  // 2180 Hz here and 1090 Hz after the stretch.
  BandPass(air, formants[1], 1.5f);
  Mix(voiced, air);
  Drive(voiced, g.drive);
  return Stretch2(voiced);
}

// A wet squelch: a resonant band of noise sinking in pitch, small splats, a gurgle.
struct Squelch {
  float bandFrom, bandTo, bandDecay;
  float gurgleHz, gurgleWander;
  int splats;
  uint32_t seed;
};

void SquelchOf(Buffer& out, const Squelch& s) {
  Buffer wet = NoiseHit(s.bandDecay, s.seed, 0.004f);
  // The band sinks for 2.5 times the decay: a decay of 0.12 s gives a glide of 0.3 s.
  BandPass(wet, Sweep(s.bandFrom, s.bandTo, s.bandDecay * 2.5f), 5.0f);
  Mix(out, wet, 0, 2.5f);
  Noise rng(s.seed + 7);
  for (int i = 0; i < s.splats; ++i) {
    float t = rng.Range(0.0f, 0.25f);
    // The offsets 3, 7 and 20 keep the seeds of the gurgle, the generator and the splats apart
    // from the main band's seed.
    Buffer sp = NoiseHit(rng.Range(0.01f, 0.03f), s.seed + 20 + static_cast<uint32_t>(i));
    LowPass(sp, rng.Range(600.0f, 1800.0f), 2.0f);
    Mix(out, sp, t, rng.Range(0.3f, 0.7f));
  }
  Voice g = Hit(Wave::Sine, s.gurgleHz, 0.08f, 0.6f, s.seed + 3, 0.01f);
  g.wander = s.gurgleWander;
  g.wanderHz = 28.0f;
  Buffer gurgle = Render(g);
  Tremolo(gurgle, 17.0f, 0.7f);
  Mix(out, gurgle, 0.02f);
  Mix(out, Render(Hit(Wave::Sine, Sweep(160.0f, 60.0f, 0.08f), 0.05f, 0.8f)), 0.0f);
  // This drives `out` itself, not a local buffer, so anything mixed in before the call would be
  // distorted too. SquelchOf should be the first thing a recipe does with its output.
  Drive(out, 1.5f);
}

// A bell-like tone: a sine with a quieter inharmonic partial.
void Bell(Buffer& out, float at, float hz, float decay, float gain) {
  Mix(out, Render(Hit(Wave::Sine, hz, decay, gain, 1, 0.002f)), at);
  // The upper partial is not a whole multiple and fades in under half the time, as in struck
  // metal. A bell at 1000 Hz gets a partial at 2760 Hz.
  Mix(out, Render(Hit(Wave::Sine, hz * 2.76f, decay * 0.45f, gain * 0.3f, 1, 0.002f)), at);
}

// A brass-like note: a saw (two slightly detuned for a lead) whose filter opens as
// the note swells.
void Brass(Buffer& out, float at, float midi, float gate, float gain, bool doubled = true) {
  // `midi` is a note number, not a frequency; fractions are allowed and bend the pitch.
  const float f = Midi(midi);
  Buffer n = Render(Held(Wave::Saw, f, gate, gain, 0.025f, 0.12f, 0.8f, 0.15f));
  // The 1.004 ratio is about 7 cents. At G4, 392 Hz, the two saws beat about 1.6 times a second,
  // which thickens the note without sounding out of tune.
  if (doubled) Mix(n, Render(Held(Wave::Saw, f * 1.004f, gate, gain * 0.7f, 0.03f, 0.12f, 0.8f, 0.15f)));
  // Filtering after the mix gives both saws one shared swell.
  LowPass(n, Sweep(700.0f, 3200.0f, 0.07f), 1.1f);
  Mix(out, n, at);
}

// A whoosh: a band of noise moving through the air.
void Whoosh(Buffer& out, float at, Sweep band, float gate, float attack, float release, float q, float gain,
            uint32_t seed) {
  Voice v = Held(Wave::Noise, 1.0f, gate, gain, attack, release, 0.8f, 0.3f);
  v.seed = seed;
  Buffer w = Render(v);
  BandPass(w, band, q);
  // The noise is already scaled by `gain` in the voice, so the level in the mix is twice the value
  // passed in.
  Mix(out, w, at, 2.0f);
}

// ---------------------------------------------------------------- interface

void UiClickNext(Buffer& out) {
  // The pitch rises and a higher ping follows, while UiClickBack falls and ends lower; that
  // contrast tells the two apart. The ping ends near 0.028 + 0.061 = 0.089 s, just inside the 0.09
  // s of its table row.
  Mix(out, Render(Hit(Wave::Sine, Sweep(1500.0f, 2300.0f, 0.012f), 0.012f, 1.0f)));
  Mix(out, Render(Hit(Wave::Sine, 2600.0f, 0.01f, 0.7f)), 0.028f);
  Buffer tick = NoiseHit(0.002f, 11);
  HighPass(tick, 4000.0f);
  Mix(out, tick, 0, 0.5f);
}

void UiClickBack(Buffer& out) {
  Mix(out, Render(Hit(Wave::Triangle, Sweep(1400.0f, 850.0f, 0.03f), 0.016f, 1.0f)));
  Mix(out, Render(Hit(Wave::Sine, 700.0f, 0.012f, 0.6f)), 0.03f);
  Buffer tick = NoiseHit(0.002f, 12);
  HighPass(tick, 3000.0f);
  Mix(out, tick, 0, 0.4f);
}

void UiPurchase(Buffer& out) {
  Voice a = Held(Wave::Square, Midi(83), 0.07f, 0.5f, 0.002f, 0.01f);  // B5
  Voice b = Hit(Wave::Square, Midi(88), 0.12f, 0.5f, 1, 0.002f);       // E6
  Buffer coin = Render(a);
  // The second note starts at 0.075 s, while the first is in its 10 ms release from 0.07 s, so the
  // two join without a gap.
  Mix(coin, Render(b), 0.075f);
  Mix(coin, Render(Hit(Wave::Sine, Midi(100), 0.08f, 0.25f)), 0.075f);
  LowPass(coin, 6000.0f);
  Echo(coin, 0.09f, 0.3f, 0.35f);
  Mix(out, coin);
}

void UiVictory(Buffer& out) {
  // G4 C5 E5 G5, a short E5, then a held C major chord over a timpani and cymbal.
  const float lead[][3] = {{67, 0.0f, 0.11f},  {72, 0.13f, 0.11f}, {76, 0.26f, 0.11f},
                           {79, 0.39f, 0.26f}, {76, 0.7f, 0.1f},   {79, 0.84f, 0.95f}};
  // The rows hold note, start and gate, but Brass takes the start first, hence the swapped
  // indices.
  for (auto& n : lead) Brass(out, n[1], n[0], n[2], 0.5f);
  for (float m : {60.0f, 64.0f, 67.0f, 72.0f}) Brass(out, 0.84f, m, 0.95f, 0.3f, false);
  Mix(out, Render(Hit(Wave::Sine, Sweep(110.0f, 80.0f, 0.2f), 0.25f, 0.9f, 1, 0.002f)), 0.84f);
  Buffer cym = NoiseHit(0.35f, 31, 0.002f);
  HighPass(cym, 6000.0f);
  Mix(out, cym, 0.84f, 0.25f);
  // The held chord ends its release at 0.84 + 0.95 + 0.12 = 1.91 s, which leaves about half a
  // second of the 2.4 s for the reverb to ring out.
  Reverb(out, 0.8f, 0.35f, 0.3f);
}

void UiGameOver(Buffer& out) {
  // Four falling steps, the last one sagging, over a dark low chord and a boom.
  const float steps[][3] = {{67, 0.0f, 0.26f}, {66, 0.3f, 0.26f}, {65, 0.6f, 0.26f}};
  // The steps are written an octave high and lowered by 12 here, giving notes 55, 54 and 53. The
  // last note starts at 52, so it continues the semitone descent before sagging to 50.5.
  for (auto& s : steps) Brass(out, s[1], s[0] - 12.0f, s[2], 0.5f);
  Buffer last = Render(Held(Wave::Saw, Sweep(Midi(52), Midi(50.5f), 0.9f), 0.9f, 0.5f, 0.03f, 0.3f, 0.85f));
  Voice wobble = Held(Wave::Saw, Sweep(Midi(52) * 1.005f, Midi(50.5f) * 1.005f, 0.9f), 0.9f, 0.35f, 0.03f, 0.3f, 0.85f);
  wobble.vibratoHz = 5.0f;
  wobble.vibratoSemis = 0.25f;
  Mix(last, Render(wobble));
  LowPass(last, Sweep(2500.0f, 500.0f, 1.0f), 1.2f);
  Mix(out, last, 0.9f);
  // Two stacked minor thirds make a diminished chord, which gives the unresolved ending.
  for (float m : {36.0f, 39.0f, 42.0f}) {
    Buffer low = Render(Held(Wave::Saw, Midi(m), 0.8f, 0.2f, 0.05f, 0.35f, 0.8f));
    LowPass(low, 700.0f);
    Mix(out, low, 0.9f);
  }
  Mix(out, Render(Hit(Wave::Sine, Sweep(90.0f, 40.0f, 0.4f), 0.22f, 1.0f, 1, 0.003f)), 0.9f);
  Reverb(out, 0.8f, 0.45f, 0.25f);
}

void UiWoodBoard(Buffer& out) {
  // The resonances of a thick board, knocked once and settling with a second tap.
  for (float at : {0.0f, 0.11f}) {
    // Comparing with zero is exact here because `at` comes straight from the literal list.
    const float g = at == 0 ? 1.0f : 0.35f;
    Mix(out, Render(Hit(Wave::Sine, Sweep(150.0f, 105.0f, 0.05f), 0.07f, g)), at);
    Mix(out, Render(Hit(Wave::Sine, 410.0f, 0.035f, 0.5f * g)), at);
    Mix(out, Render(Hit(Wave::Sine, 780.0f, 0.018f, 0.3f * g)), at);
    // The offset from `at` gives the second tap its own seed, so it is not just a quieter copy of
    // the first knock.
    Buffer knock = NoiseHit(0.012f, 41 + static_cast<uint32_t>(at * 100));
    BandPass(knock, 900.0f, 1.2f);
    Mix(out, knock, at, 1.2f * g);
  }
}

void UiUpgrade(Buffer& out) {
  const float notes[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
  // The count of 5 must match the notes array. The bells start 0.06 s apart and decay for longer
  // than that, so they overlap into a chord.
  for (int i = 0; i < 5; ++i) Bell(out, 0.06f * i, Midi(notes[i]), 0.18f, 0.45f);
  Whoosh(out, 0.0f, Sweep(1500.0f, 9000.0f, 0.45f), 0.35f, 0.2f, 0.2f, 2.0f, 0.12f, 61);
  Reverb(out, 0.6f, 0.2f, 0.35f);
}

void UiEquiped(Buffer& out) {
  Click(out, 0.0f, 3200.0f, 0.006f, 1.0f, 71);
  Click(out, 0.065f, 2100.0f, 0.01f, 0.9f, 72);
  Mix(out, Render(Hit(Wave::Triangle, 240.0f, 0.02f, 0.5f)), 0.065f);
}

void UiCannot(Buffer& out) {
  for (float at : {0.0f, 0.15f}) {
    Buffer buzz = Render(Held(Wave::Square, 170.0f, 0.1f, 0.5f, 0.004f, 0.015f));
    // The two squares are 7 Hz apart and their harmonics beat faster, the third ones (510 and 531
    // Hz) 21 times a second. That roughness makes the buzz sound like a refusal.
    Voice beat = Held(Wave::Square, 177.0f, 0.1f, 0.5f, 0.004f, 0.015f);
    beat.pulseWidth = 0.35f;
    Mix(buzz, Render(beat));
    LowPass(buzz, 1800.0f);
    Mix(out, buzz, at);
  }
}

// ---------------------------------------------------------------- guns

void GunGlock(Buffer& out) {
  GunShot(out, {4200,  0.8f, 0.006f, 1.0f,  300,   130, 0.025f, 0.7f, 7000, 1500,
                0.03f, 0.9f, 1500,   0.09f, 0.25f, 0,   0,      0,    1.4f, 101});
}

void GunAk(Buffer& out) {
  GunShot(out, {2200,  0.7f, 0.01f, 0.9f,  140,   55, 0.06f, 1.0f, 4000, 450,
                0.07f, 1.1f, 900,   0.15f, 0.35f, 0,  0,     0,    2.6f, 111});
}

void GunAr15(Buffer& out) {
  GunShot(out, {5000,   0.9f, 0.008f, 1.0f,  190,  85,   0.035f, 0.8f,  8000, 1800,
                0.045f, 0.9f, 1300,   0.12f, 0.3f, 2900, 0.03f,  0.12f, 1.6f, 121});
}

void GunBazoka(Buffer& out) {
  // The launch thump, then the rocket tearing away.
  Mix(out, Render(Hit(Wave::Sine, Sweep(95.0f, 42.0f, 0.12f), 0.09f, 1.0f, 1, 0.002f)));
  Buffer pop = NoiseHit(0.04f, 131);
  LowPass(pop, Sweep(3000.0f, 400.0f, 0.08f));
  Mix(out, pop, 0, 1.2f);
  Whoosh(out, 0.03f, Sweep(350.0f, 2600.0f, 0.55f), 0.45f, 0.06f, 0.3f, 1.4f, 0.7f, 132);
  Buffer hiss = Render(Held(Wave::Noise, 1.0f, 0.5f, 0.25f, 0.05f, 0.3f, 0.6f));
  HighPass(hiss, 3500.0f);
  Mix(out, hiss, 0.04f);
  // Drive comes last, over the whole output, so thump, pop, whoosh and hiss are pushed together.
  Drive(out, 1.5f);
}

void GunFiregun(Buffer& out) {
  Voice v = Held(Wave::Noise, 1.0f, 0.38f, 1.0f, 0.03f, 0.12f, 0.8f);
  v.seed = 141;
  Buffer roar = Render(v);
  LowPass(roar, 1100.0f, 0.8f);
  // Taken after the low-pass, so adding it back at 1.5 lifts the region around 380 Hz within the
  // dulled roar.
  Buffer body = roar;
  BandPass(body, 380.0f, 0.8f);
  Mix(roar, body, 0, 1.5f);
  Tremolo(roar, 13.0f, 0.35f);
  Voice rumble = Held(Wave::Triangle, 65.0f, 0.38f, 0.5f, 0.04f, 0.12f, 0.8f);
  rumble.wander = 2.0f;
  rumble.seed = 142;
  Mix(roar, Render(rumble));
  Noise rng(143);
  for (int i = 0; i < 14; ++i) {
    Buffer c = NoiseHit(0.002f, 150 + static_cast<uint32_t>(i));
    HighPass(c, 2500.0f);
    // The crackles go in after the tremolo, so they do not pulse with the roar, but before Drive,
    // which binds them to it.
    Mix(roar, c, rng.Range(0.01f, 0.45f), rng.Range(0.2f, 0.5f));
  }
  Drive(roar, 2.0f);
  Mix(out, roar);
}

void GunMachine(Buffer& out) {
  // Short, so the spinning barrels can fire many a second: two quick kicks and the
  // motor's buzz under them.
  GunShot(out, {3000,  0.8f, 0.004f, 0.8f,  120,  80, 0.02f, 0.9f, 5000, 900,
                0.02f, 1.0f, 1200,   0.03f, 0.2f, 0,  0,     0,    2.0f, 161});
  // The second kick is a little weaker. Its seed, 165, clears the 161 to 163 used by the first, so
  // the two do not share noise.
  GunShot(out, {2600,   0.8f, 0.004f, 0.5f,   115,   80, 0.018f, 0.6f, 4500, 900,
                0.018f, 0.7f, 1200,   0.025f, 0.15f, 0,  0,      0,    2.0f, 165},
          0.045f);
  Buffer motor = Render(Held(Wave::Square, 95.0f, 0.1f, 0.12f, 0.005f, 0.02f));
  LowPass(motor, 1500.0f);
  Mix(out, motor);
}

void GunElectric(Buffer& out) {
  Voice arc = Held(Wave::Saw, 320.0f, 0.32f, 0.7f, 0.002f, 0.1f, 0.4f, 0.12f);
  arc.wander = 14.0f;
  arc.wanderHz = 140.0f;
  arc.seed = 171;
  Buffer zap = Render(arc);
  // The copy keeps the gate, envelope and wander of the first arc; only the wave, pitch, seed and
  // gain differ.
  Voice arc2 = arc;
  arc2.wave = Wave::Square;
  arc2.pitch = 470.0f;
  arc2.seed = 172;
  arc2.gain = 0.4f;
  Mix(zap, Render(arc2));
  Buffer crackle = Render(Held(Wave::Noise, 1.0f, 0.3f, 0.6f, 0.002f, 0.1f, 0.35f, 0.1f));
  HighPass(crackle, 3000.0f);
  Tremolo(crackle, 55.0f, 0.9f);
  Mix(zap, crackle);
  // The high-pass clears the lows of arc and crackle. The falling zap is added after it and goes
  // through Drive only.
  HighPass(zap, 220.0f);
  Mix(zap, Render(Hit(Wave::Sine, Sweep(3500.0f, 700.0f, 0.05f), 0.03f, 0.6f)));
  Drive(zap, 3.0f);
  Mix(out, zap);
}

void GunShotgun(Buffer& out) {
  GunShot(out, {1800,  0.6f, 0.018f, 1.0f, 90,    38, 0.12f, 1.1f, 3000, 280,
                0.14f, 1.2f, 700,    0.3f, 0.45f, 0,  0,     0,    3.0f, 181});
  Reverb(out, 0.9f, 0.5f, 0.2f);
}

void GunM16(Buffer& out) {
  // Snappier than the AR15, with a slap back from a nearby wall.
  GunShot(out, {3200,  1.3f, 0.007f, 1.0f, 230,   100, 0.03f, 0.7f, 5500, 1000,
                0.04f, 1.0f, 1100,   0.1f, 0.25f, 0,   0,     0,    2.0f, 191});
  // The echo runs on the finished shot, so the repeat carries its full sound, drive included.
  Echo(out, 0.055f, 0.25f, 0.3f);
}

void SfxReload(Buffer& out) {
  Click(out, 0.0f, 3600.0f, 0.005f, 0.9f, 201);
  // The slide ends at 0.015 + 0.04 + 0.02 = 0.075 s, before the second click at 0.095 s.
  Whoosh(out, 0.015f, Sweep(1400.0f, 2600.0f, 0.05f), 0.04f, 0.01f, 0.02f, 2.5f, 0.35f, 202);
  Click(out, 0.095f, 2000.0f, 0.009f, 1.0f, 203);
  Mix(out, Render(Hit(Wave::Triangle, 420.0f, 0.014f, 0.4f)), 0.095f);
}

// ---------------------------------------------------------------- zombies

void GruzzBoss(Buffer& out) {
  Groan g{62, 48, 1.3f, 1.2f, 0.12f, 0.4f, kOh, 22, 0.55f, 1.5f, 0.25f, 3.0f, 211};
  Buffer b = GroanOf(g);
  // Added after GroanOf has stretched its result, so these times and pitches are the real ones and
  // need no halving or doubling.
  Mix(b, Render(Held(Wave::Sine, Sweep(40.0f, 32.0f, 1.2f), 1.2f, 0.6f, 0.15f, 0.4f, 0.8f)));
  Reverb(b, 1.0f, 0.5f, 0.3f);
  Mix(out, b);
}

template <int I>
void Gruzz(Buffer& out) {
  static const Groan kGroans[] = {
      {110, 85, 0.7f, 0.65f, 0.08f, 0.2f, kAa, 28, 0.45f, 1.2f, 0.2f, 2.0f, 221},
      {95, 120, 0.4f, 0.55f, 0.06f, 0.25f, kUh, 33, 0.5f, 0.8f, 0.3f, 2.4f, 222},
      {140, 90, 0.8f, 0.75f, 0.1f, 0.2f, kOo, 19, 0.6f, 1.0f, 0.15f, 1.8f, 223},
      {120, 100, 0.3f, 0.45f, 0.03f, 0.3f, kEh, 40, 0.5f, 1.6f, 0.25f, 2.8f, 224},
      {80, 70, 0.9f, 0.85f, 0.15f, 0.25f, kOh, 24, 0.4f, 0.7f, 0.35f, 2.2f, 225},
  };
  Mix(out, GroanOf(kGroans[I]));
}

struct Bite {
  float thudFrom, thudTo, crunchHz, snarlHz;
  std::array<float, 3> vowel;
  float snarlGate;
  uint32_t seed;
};

template <int I>
void ZomAttack(Buffer& out) {
  static const Bite kBites[] = {
      {110, 45, 1200, 170, kAa, 0.18f, 251}, {90, 40, 900, 140, kUh, 0.22f, 252},
      {130, 55, 1600, 200, kEh, 0.15f, 253}, {100, 50, 700, 120, kOh, 0.25f, 254},
      {120, 42, 2000, 185, kAa, 0.2f, 255},
  };
  const Bite& b = kBites[I];
  Mix(out, Render(Hit(Wave::Sine, Sweep(b.thudFrom, b.thudTo, 0.1f), 0.07f, 1.0f, 1, 0.002f)));
  Buffer crunch = NoiseHit(0.04f, b.seed);
  BandPass(crunch, b.crunchHz, 1.4f);
  Drive(crunch, 4.0f);
  Mix(out, crunch, 0.005f, 0.7f);
  // The snarl falls to 0.8 of its pitch over its whole gate, from 170 to 136 Hz in the first row.
  // It ends at 0.01 + snarlGate + 0.08 s, 0.27 s there, which has to fit the table's length.
  Groan snarl{b.snarlHz, b.snarlHz * 0.8f, b.snarlGate, b.snarlGate, 0.015f, 0.08f, b.vowel, 31, 0.5f, 1.0f, 0.3f,
              2.5f,      b.seed + 10};
  Mix(out, GroanOf(snarl), 0.01f, 0.8f);
}

void SfxDrum(Buffer& out) {
  // A war drum: a soft stroke, then the full one.
  for (float at : {0.0f, 0.3f}) {
    // The reverse of the wood board: here the first stroke is the weaker one.
    const float g = at == 0 ? 0.55f : 1.0f;
    Mix(out, Render(Hit(Wave::Sine, Sweep(100.0f, 58.0f, 0.18f), 0.3f, g, 1, 0.002f)), at);
    Mix(out, Render(Hit(Wave::Sine, Sweep(165.0f, 100.0f, 0.1f), 0.09f, 0.4f * g, 1, 0.002f)), at);
    Buffer skin = NoiseHit(0.02f, 301);
    LowPass(skin, 1600.0f);
    Mix(out, skin, at, 0.8f * g);
  }
  Reverb(out, 1.0f, 0.5f, 0.25f);
}

void RuoiShot(Buffer& out) {
  Voice buzz = Held(Wave::Square, 230.0f, 0.14f, 0.5f, 0.01f, 0.04f);
  buzz.vibratoHz = 32.0f;
  buzz.vibratoSemis = 1.5f;
  buzz.pulseWidth = 0.3f;
  Buffer b = Render(buzz);
  LowPass(b, 2800.0f);
  Mix(out, b);
  Mix(out, Render(Hit(Wave::Triangle, Sweep(1500.0f, 320.0f, 0.13f), 0.04f, 0.8f, 1, 0.002f)), 0.06f);
}

void ZomBulletExplosion(Buffer& out) {
  Buffer splat = NoiseHit(0.06f, 321, 0.002f);
  LowPass(splat, Sweep(3200.0f, 350.0f, 0.12f), 1.5f);
  Mix(out, splat, 0, 1.2f);
  Noise rng(322);
  for (int i = 0; i < 6; ++i) {
    Buffer drop = NoiseHit(rng.Range(0.008f, 0.02f), 330 + static_cast<uint32_t>(i));
    BandPass(drop, rng.Range(700.0f, 2200.0f), 3.0f);
    // The latest drop starts at 0.22 s and with the longest decay lasts about 0.11 s, so it ends
    // near 0.33 s of the 0.35 s available.
    Mix(out, drop, rng.Range(0.02f, 0.22f), rng.Range(0.5f, 1.0f));
  }
  Mix(out, Render(Hit(Wave::Sine, Sweep(520.0f, 140.0f, 0.1f), 0.05f, 0.7f, 1, 0.002f)));
}

void BossShotBullet(Buffer& out) {
  GunShot(out, {1500,  0.7f, 0.012f, 0.9f, 100,  45,  0.08f, 1.1f,  2500, 380,
                0.09f, 1.1f, 650,    0.2f, 0.4f, 880, 0.06f, 0.25f, 2.6f, 331});
}

void BossShotFire(Buffer& out) {
  Mix(out, Render(Hit(Wave::Sine, Sweep(110.0f, 50.0f, 0.1f), 0.07f, 0.8f, 1, 0.003f)));
  Whoosh(out, 0.0f, Sweep(250.0f, 1400.0f, 0.5f), 0.45f, 0.05f, 0.2f, 1.0f, 0.8f, 341);
  Buffer roar = Render(Held(Wave::Noise, 1.0f, 0.5f, 0.7f, 0.04f, 0.15f, 0.7f));
  LowPass(roar, 700.0f);
  // The tremolo is applied before mixing, so only the roar flickers and not the thump or whoosh.
  Tremolo(roar, 11.0f, 0.45f);
  Mix(out, roar);
  Noise rng(342);
  for (int i = 0; i < 10; ++i) {
    Buffer c = NoiseHit(0.002f, 350 + static_cast<uint32_t>(i));
    HighPass(c, 2000.0f);
    Mix(out, c, rng.Range(0.02f, 0.55f), rng.Range(0.2f, 0.5f));
  }
  Drive(out, 1.8f);
}

void BossShotStone(Buffer& out) {
  Groan heave{95, 80, 0.2f, 0.18f, 0.02f, 0.06f, kUh, 26, 0.4f, 0.5f, 0.2f, 2.0f, 361};
  Mix(out, GroanOf(heave), 0, 0.6f);
  Mix(out, Render(Hit(Wave::Sine, Sweep(80.0f, 45.0f, 0.1f), 0.06f, 0.9f, 1, 0.002f)), 0.05f);
  Whoosh(out, 0.1f, Sweep(220.0f, 700.0f, 0.3f), 0.25f, 0.05f, 0.15f, 1.5f, 0.6f, 362);
  Noise rng(363);
  for (int i = 0; i < 8; ++i) {
    Buffer r = NoiseHit(rng.Range(0.004f, 0.01f), 370 + static_cast<uint32_t>(i));
    BandPass(r, rng.Range(1200.0f, 2600.0f), 5.0f);
    // The grit falls between 0.05 and 0.17 s, starting with the thump and running on into the
    // whoosh.
    Mix(out, r, 0.05f + rng.Range(0.0f, 0.12f), rng.Range(0.5f, 1.0f));
  }
}

void ThrowBigBomb(Buffer& out) {
  // The falling whistle of the bomb coming down from the sky.
  Voice w = Held(Wave::Sine, Sweep(2300.0f, 520.0f, 1.05f), 1.0f, 0.8f, 0.12f, 0.15f, 0.85f);
  w.vibratoHz = 6.0f;
  w.vibratoSemis = 0.2f;
  Mix(out, Render(w));
  // The noise band uses the same sweep as the whistle so that the air follows the tone; change
  // both together.
  Whoosh(out, 0.0f, Sweep(2300.0f, 520.0f, 1.05f), 1.0f, 0.2f, 0.15f, 8.0f, 0.25f, 381);
}

void SfxThrow(Buffer& out) { Whoosh(out, 0.0f, Sweep(420.0f, 1900.0f, 0.22f), 0.14f, 0.07f, 0.12f, 1.6f, 1.0f, 391); }

void ExplosionGrenade(Buffer& out) {
  Explosion(out,
            {4500, 280, 0.35f, 0.12f, 1.4f, 85, 35, 0.14f, 1.0f, 400, 0.25f, 0.7f, 9.0f, 10, 0.5f, 2.4f, 0.18f, 401});
}

void ExplosionBigBomb(Buffer& out) {
  // Next to the grenade the filter and sub start lower, the decays are longer and 22 pieces of
  // debris spread over 1.2 s, which makes it sound larger and further reaching.
  Explosion(out, {2500, 120, 0.8f, 0.28f, 1.3f, 55, 24, 0.4f, 1.3f, 220, 0.55f, 1.0f, 5.0f, 22, 1.2f, 2.8f, 0.3f, 411});
}

void ExplosionFreeze(Buffer& out) {
  // Ice crystals snapping into place: inharmonic high chimes and a cold hiss.
  Mix(out, Render(Hit(Wave::Sine, Sweep(130.0f, 65.0f, 0.12f), 0.08f, 0.6f, 1, 0.003f)));
  Buffer frost = NoiseHit(0.18f, 421, 0.01f);
  HighPass(frost, 5000.0f);
  Mix(out, frost, 0, 0.35f);
  Noise rng(422);
  for (int i = 0; i < 14; ++i) {
    // As with the explosion debris, the product of two draws gathers the chimes near the start.
    float at = 0.5f * rng.Unit() * rng.Unit();
    Bell(out, at, rng.Range(2000.0f, 6500.0f), rng.Range(0.05f, 0.18f), rng.Range(0.15f, 0.35f));
  }
  Reverb(out, 0.7f, 0.15f, 0.35f);
}

void SfxBreak(Buffer& out) {
  // Glass: a sharp crack, then shards ringing and skittering.
  Buffer crack = NoiseHit(0.01f, 431);
  HighPass(crack, 2500.0f);
  Mix(out, crack, 0, 1.5f);
  Noise rng(432);
  for (int i = 0; i < 26; ++i) {
    float at = 0.4f * rng.Unit() * rng.Unit();
    float hz = rng.Range(3000.0f, 9500.0f);
    Mix(out, Render(Hit(Wave::Sine, hz, rng.Range(0.015f, 0.07f), rng.Range(0.1f, 0.3f))), at);
  }
  Buffer tinkle = NoiseHit(0.12f, 433, 0.005f);
  HighPass(tinkle, 6000.0f);
  Tremolo(tinkle, 38.0f, 0.8f);
  Mix(out, tinkle, 0.02f, 0.4f);
}

template <int I>
void ZombieDie(Buffer& out) {
  static const Squelch kSquelch[] = {
      {1400, 220, 0.12f, 180, 6, 5, 441},
      {900, 160, 0.16f, 140, 8, 7, 442},
      {1900, 300, 0.09f, 230, 5, 4, 443},
  };
  SquelchOf(out, kSquelch[I]);
}

// Levels in decibels, where closer to zero is louder: explosions lead, then guns, then zombies,
// then the interface. Rows with their own number depart from these on purpose of balance between
// single sounds.
constexpr float kUiDb = -15.0f;
constexpr float kGunDb = -10.0f;
constexpr float kBoomDb = -9.0f;
constexpr float kZombieDb = -14.0f;

const EffectRecipe kEffects[] = {
    {SOUND::ui_click_next, 0.09f, kUiDb, UiClickNext},
    {SOUND::ui_click_back, 0.09f, kUiDb, UiClickBack},
    {SOUND::ui_purchase, 0.55f, kUiDb, UiPurchase},
    {SOUND::ui_victory, 2.4f, -13.0f, UiVictory},
    {SOUND::ui_game_over, 2.3f, -13.0f, UiGameOver},
    {SOUND::ui_wood_board, 0.32f, kUiDb, UiWoodBoard},
    {SOUND::ui_upgrade, 0.9f, kUiDb, UiUpgrade},
    {SOUND::ui_equiped, 0.16f, kUiDb, UiEquiped},
    {SOUND::ui_cannot, 0.3f, kUiDb, UiCannot},
    {SOUND::sfx_gun_glock, 0.28f, kGunDb, GunGlock},
    {SOUND::sfx_gun_ak, 0.4f, kGunDb, GunAk},
    {SOUND::sfx_gun_ar15, 0.34f, kGunDb, GunAr15},
    {SOUND::sfx_gun_bazoka, 0.85f, kGunDb, GunBazoka},
    {SOUND::sfx_gun_firegun, 0.5f, -12.0f, GunFiregun},
    {SOUND::sfx_gun_gunmachine, 0.14f, -11.0f, GunMachine},
    {SOUND::sfx_gun_electric, 0.45f, -12.0f, GunElectric},
    {SOUND::sfx_gun_shotgun, 0.75f, kGunDb, GunShotgun},
    {SOUND::sfx_gun_m16, 0.34f, kGunDb, GunM16},
    {SOUND::sfx_reload, 0.18f, kUiDb, SfxReload},
    {SOUND::sfx_zombie_gruzz_boss, 1.7f, -12.0f, GruzzBoss},
    {SOUND::sfx_zombie_gruzz_1, 0.9f, kZombieDb, Gruzz<0>},
    {SOUND::sfx_zombie_gruzz_2, 0.85f, kZombieDb, Gruzz<1>},
    {SOUND::sfx_zombie_gruzz_3, 1.0f, kZombieDb, Gruzz<2>},
    {SOUND::sfx_zombie_gruzz_4, 0.8f, kZombieDb, Gruzz<3>},
    {SOUND::sfx_zombie_gruzz_5, 1.15f, kZombieDb, Gruzz<4>},
    {SOUND::sfx_zom_attack_1, 0.32f, kZombieDb, ZomAttack<0>},
    {SOUND::sfx_zom_attack_2, 0.36f, kZombieDb, ZomAttack<1>},
    {SOUND::sfx_zom_attack_3, 0.3f, kZombieDb, ZomAttack<2>},
    {SOUND::sfx_zom_attack_4, 0.4f, kZombieDb, ZomAttack<3>},
    {SOUND::sfx_zom_attack_5, 0.35f, kZombieDb, ZomAttack<4>},
    {SOUND::sfx_drum, 1.4f, -11.0f, SfxDrum},
    {SOUND::sfx_zombie_ruoi_shot, 0.3f, kZombieDb, RuoiShot},
    {SOUND::sfx_zom_bullet_explosion, 0.35f, kZombieDb, ZomBulletExplosion},
    {SOUND::sfx_boss_shot_bullet, 0.5f, kGunDb, BossShotBullet},
    {SOUND::sfx_boss_shot_fire, 0.72f, -12.0f, BossShotFire},
    {SOUND::sfx_boss_shot_stone, 0.5f, -12.0f, BossShotStone},
    {SOUND::sfx_throw_big_bomb, 1.2f, -14.0f, ThrowBigBomb},
    {SOUND::sfx_throw, 0.3f, -14.0f, SfxThrow},
    {SOUND::sfx_explosion_grenade, 1.4f, kBoomDb, ExplosionGrenade},
    {SOUND::sfx_explosion_bigbomb, 2.6f, kBoomDb, ExplosionBigBomb},
    {SOUND::sfx_explosion_freeze, 1.1f, -12.0f, ExplosionFreeze},
    {SOUND::sfx_break, 0.6f, -13.0f, SfxBreak},
    {SOUND::sfx_zombie_die1, 0.45f, kZombieDb, ZombieDie<0>},
    {SOUND::sfx_zombie_die2, 0.5f, kZombieDb, ZombieDie<1>},
    {SOUND::sfx_zombie_die3, 0.4f, kZombieDb, ZombieDie<2>},
};

// This compares counts only. It stops the build when a sound is added without a row, but an id
// listed twice while another is left out would pass.
static_assert(std::size(kEffects) == static_cast<size_t>(EnumCount<TheSoundManager::SOUND>()));

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it
// and need not free anything.
std::span<const EffectRecipe> EffectRecipes() { return kEffects; }
