/*
 * Turns Voice descriptions into float buffers, reshapes those buffers and converts the result into
 * 16-bit clips. Render plans the envelope and runs one oscillator through it; the filters and
 * effects then work on whole buffers, Mix and MixWrapped add them into longer ones, and Finish or
 * FinishLoop picks a single gain from the measured level. Filter, echo and reverb memory starts
 * from zero on each call, so a sound has to be processed as one buffer, not piece by piece. The
 * sine table is the only state kept between calls.
 */
#include "audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// std::sin per sample would cost a good part of the start-up budget.
const std::array<float, kTableSize + 1>& SineTable() {
  // Built once, on first use. The extra entry at index kTableSize lets FastSin01 read t[i + 1] for
  // the last i without wrapping.
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = std::sin(kTwoPi * static_cast<float>(i) / kTableSize);
    return t;
  }();
  return table;
}

inline float FastSin01(float phase) {  // phase in [0, 1)
  const auto& t = SineTable();
  // Linear interpolation between neighbouring entries: phase 0.1 gives x = 409.6, so the result
  // lies 60% of the way from t[409] to t[410].
  float x = phase * kTableSize;
  const int whole = static_cast<int>(x);  // phase >= 0, so this is the floor
  const float f = x - static_cast<float>(whole);
  const int i = whole & (kTableSize - 1);
  return t[i] + (t[i + 1] - t[i]) * f;
}

// Band-limiting correction for the saw and square edges.
inline float PolyBlep(float t, float dt) {
  // Only the sample on each side of the phase wrap is corrected; t is rescaled to its distance
  // from the edge in samples. With dt = 0.01, t = 0.005 gives -0.25 and t = 0.995 gives +0.25, so
  // the jump is spread over two samples.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// A rational approximation that reaches exactly 1 at x = 3 (3 * 36 / 108), so the two cut-offs
// join it without a step.
inline float FastTanh(float x) {
  if (x > 3.0f) return 1.0f;
  if (x < -3.0f) return -1.0f;
  float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Steps a Sweep sample by sample without a pow per sample.
class SweepRun {
 public:
  explicit SweepRun(const Sweep& s) : value_(s.from) {
    // The ratio form needs both ends positive; otherwise steps_ stays 0 and the value is constant.
    // A sweep from 1000 to 250 in 0.01 s takes 441 steps, each multiplying by 0.25^(1/441).
    if (s.to > 0 && s.time > 0 && s.from > 0) {
      steps_ = std::max(1, SamplesOf(s.time));
      mul_ = std::pow(s.to / s.from, 1.0f / static_cast<float>(steps_));
      target_ = s.to;
    }
  }
  float Next() {
    float v = value_;
    if (steps_ > 0) {
      value_ *= mul_;
      // Landing on the stored target discards the rounding error gathered by the repeated
      // multiplication.
      if (--steps_ == 0) value_ = target_;
    }
    return v;
  }
  bool Moving() const { return steps_ > 0; }
  float Value() const { return value_; }
  // Moves on as far as count calls of Next() would, with one pow. Biquad uses it because it needs
  // the cutoff once per block.
  void Skip(int count) {
    if (steps_ <= 0) return;
    if (count >= steps_) {
      value_ = target_;
      steps_ = 0;
      return;
    }
    value_ *= std::pow(mul_, static_cast<float>(count));
    steps_ -= count;
  }

 private:
  float value_;
  float mul_ = 1.0f;
  float target_ = 0.0f;
  int steps_ = 0;
};

// The envelope as three plain loops (attack, decay, release) over a buffer.
struct EnvPlan {
  size_t attack, gate, release, length;
  float sustain, decayMul;
};

// Converts the times to sample counts. Gate 0.1 s and release 0.02 s give 4410 + 882 = 5292
// samples. Attack and release are at least one sample because RenderWave divides by both.
EnvPlan Plan(const Env& e, float gate) {
  EnvPlan p;
  p.attack = static_cast<size_t>(std::max(1, SamplesOf(e.attack)));
  p.gate = static_cast<size_t>(std::max(0, SamplesOf(gate)));
  p.release = static_cast<size_t>(std::max(1, SamplesOf(e.release)));
  p.sustain = e.sustain;
  // With no decay time the multiplier is 0, so the level drops to sustain after the first sample
  // of the decay loop.
  p.decayMul = e.decay > 0 ? std::exp(-1.0f / (e.decay * kRate)) : 0.0f;
  p.length = p.gate + p.release;
  if (p.sustain <= 0 && e.decay > 0) {
    // A decay to nothing is cut once it has fallen by 80 dB.
    const size_t silent = p.attack + static_cast<size_t>(e.decay * kRate * 9.21f);
    // exp(-9.21) is about 0.0001, which is -80 dB. With attack 0.002 s, decay 0.01 s and sustain
    // 0, silent is 88 + 4061 = 4149; for a gate of 4410 samples the buffer ends there and has no
    // release part.
    if (silent < p.gate) p.length = silent;
  }
  return p;
}

enum class FilterKind { Low, High, Band };

struct BiquadCoefficients {
  float b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

BiquadCoefficients Design(FilterKind kind, float fc, float q) {
  // The upper limit is 19845 Hz, below half the sample rate, where the design formulas stop being
  // meaningful.
  fc = std::clamp(fc, 10.0f, 0.45f * kRate);
  const float w = kTwoPi * fc / kRate;
  const float cs = std::cos(w), alpha = std::sin(w) / (2.0f * q);
  const float a0 = 1.0f + alpha;
  BiquadCoefficients c;
  switch (kind) {
    case FilterKind::Low: c.b0 = (1.0f - cs) * 0.5f, c.b1 = 1.0f - cs, c.b2 = c.b0; break;
    case FilterKind::High: c.b0 = (1.0f + cs) * 0.5f, c.b1 = -(1.0f + cs), c.b2 = c.b0; break;
    case FilterKind::Band:  // 0 dB peak gain
      c.b0 = alpha, c.b1 = 0, c.b2 = -alpha;
      break;
  }
  // Dividing everything by a0 here spares the sample loop that division.
  c.b0 /= a0, c.b1 /= a0, c.b2 /= a0;
  c.a1 = -2.0f * cs / a0;
  c.a2 = (1.0f - alpha) / a0;
  return c;
}

void Biquad(Buffer& b, FilterKind kind, Sweep cutoff, float q) {
  q = std::max(q, 0.1f);
  SweepRun run(cutoff);
  BiquadCoefficients c = Design(kind, cutoff.from, q);
  // The last two inputs and outputs carry over from block to block, so new coefficients do not
  // restart the filter. The input is copied to x before p[i] is overwritten, since the work is
  // done in place.
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  const size_t n = b.size();
  float* p = b.data();
  for (size_t i = 0; i < n;) {
    // While the cutoff moves, new coefficients every 16 samples (slow enough to be
    // smooth); once it holds, one block to the end.
    const size_t end = run.Moving() ? std::min(n, i + 16) : n;
    if (run.Moving()) c = Design(kind, run.Value(), q);
    for (; i < end; ++i) {
      const float x = p[i];
      const float y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      p[i] = y;
    }
    run.Skip(16);
  }
}

// A small room: four damped combs in parallel, then two all-passes, all reading
// one power-of-two ring so no delay line needs a wrap test.
class Room {
 public:
  Room(float size, float damping) : ring_(kRing * 6, 0.0f), damp_(std::clamp(damping, 0.0f, 0.95f)) {
    static constexpr int kComb[] = {1116, 1188, 1277, 1356};
    // Every delay must stay below kRing: the longest is 1356 * 1.2 = 1627 samples, under 2048. The
    // feedback stops growing at size 1, where it is 0.92; below 1 the echoes die away.
    const float s = std::clamp(size, 0.2f, 1.2f);
    for (int i = 0; i < 4; ++i) comb_[i] = static_cast<size_t>(std::max(8.0f, kComb[i] * s));
    feedback_ = 0.70f + 0.22f * std::min(size, 1.0f);
  }
  float Process(float x) {
    const float in = x * 0.25f;
    float* r = ring_.data();
    float w = 0;
    for (size_t k = 0; k < 4; ++k) {
      float* line = r + k * kRing;
      // The unsigned subtraction may wrap, and the mask brings it back into the ring: at pos_ 0 a
      // delay of 1116 reads index 932. This works only because kRing is a power of two.
      const float out = line[(pos_ - comb_[k]) & kMask];
      // A one-pole low-pass inside the feedback loop: higher damping makes the treble fade faster
      // than the bass on each pass.
      store_[k] = out * (1.0f - damp_) + store_[k] * damp_;
      line[pos_] = in + store_[k] * feedback_;
      w += out;
    }
    // These two run in series, each taking the w left by the one before, and use ring sections 4
    // and 5 behind the four combs.
    for (size_t k = 0; k < 2; ++k) {
      float* line = r + (4 + k) * kRing;
      const float buf = line[(pos_ - kAll[k]) & kMask];
      line[pos_] = w + buf * 0.5f;
      w = buf - w;
    }
    pos_ = (pos_ + 1) & kMask;
    return w;
  }

 private:
  static constexpr size_t kRing = 2048;
  static constexpr size_t kMask = kRing - 1;
  static constexpr size_t kAll[2] = {556, 441};
  std::vector<float> ring_;
  size_t comb_[4] = {};
  float store_[4] = {};
  size_t pos_ = 0;
  float feedback_ = 0.8f;
  float damp_;
};

// out[i] += in[i] * g, in chunks of eight that the compiler turns into vector code.
void AddScaled(float* __restrict out, const float* __restrict in, size_t n, float g) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8)
    for (size_t k = 0; k < 8; ++k) out[i + k] += in[i + k] * g;
  // Handles the up to seven samples left over. Because of __restrict, in and out must not overlap.
  for (; i < n; ++i) out[i] += in[i] * g;
}

// Gain, then (when limiting) a soft knee that never passes the ceiling, then 16 bits.
std::vector<int16_t> ToInt16(const Buffer& b, float gain, bool limit, float ceiling) {
  // Samples up to 60% of the ceiling pass unchanged. With ceiling 0.89 the knee is 0.534 and room
  // 0.356, so an input of 0.89 becomes 0.534 + 0.356 * 0.778, about 0.81.
  const float knee = 0.6f * ceiling;
  const float room = ceiling - knee;
  std::vector<int16_t> out(b.size());
  for (size_t i = 0; i < b.size(); ++i) {
    float x = b[i] * gain;
    if (limit) {
      const float a = std::fabs(x);
      if (a > knee) {
        const float y = knee + room * FastTanh((a - knee) / room);
        x = x < 0 ? -y : y;
      }
    }
    const float v = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
    // The offset makes the value positive, so the truncating cast rounds to nearest for both
    // signs: -32767 becomes 1.5, then 1, then -32767 again.
    out[i] = static_cast<int16_t>(static_cast<int>(v + 32768.5f) - 32768);  // rounds without a branch
  }
  return out;
}

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

}  // namespace

Buffer Make(float seconds) { return Buffer(static_cast<size_t>(std::max(0, SamplesOf(seconds))), 0.0f); }

// The closed form of what SweepRun steps through, with the same conditions for a constant sweep,
// for looking up a single moment.
float Sweep::At(float t) const {
  if (to <= 0 || time <= 0 || from <= 0) return from;
  if (t >= time) return to;
  return from * std::pow(to / from, t / time);
}

float Midi(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

namespace {

// One oscillator, one instantiation per wave (and with or without pitch modulation)
// so that neither test is made per sample.
template <Wave W, bool Modulated>
class Osc {
 public:
  explicit Osc(const Voice& v)
      : pitch_(v.pitch),
        rng_(v.seed),
        wander_(v.wander),
        vibSemis_(v.vibratoSemis),
        dtVib_(v.vibratoHz / kRate),
        wanderPeriod_(v.wanderHz > 0 ? std::max(1, static_cast<int>(kRate / v.wanderHz)) : 1 << 30),
        wanderSmooth_(1.0f - std::exp(-kTwoPi * v.wanderHz * 2.0f / kRate)),
        pw_(std::clamp(v.pulseWidth, 0.05f, 0.95f)) {}

  [[gnu::always_inline]] float Next() {
    if constexpr (W == Wave::Noise) {
      return rng_.Next();
    } else {
      const float f = pitch_.Next();
      if constexpr (Modulated) Modulate();
      // Half a cycle per sample is the highest frequency that can be represented; the cap also
      // means that one subtraction is enough to wrap phase_ below.
      const float dt = std::min(f * mod_ * (1.0f / kRate), 0.5f);
      float s;
      if constexpr (W == Wave::Sine) {
        s = FastSin01(phase_);
      } else if constexpr (W == Wave::Triangle) {
        s = 4.0f * std::fabs(phase_ - 0.5f) - 1.0f;
      } else if constexpr (W == Wave::Saw) {
        s = 2.0f * phase_ - 1.0f - PolyBlep(phase_, dt);
      } else {
        s = phase_ < pw_ ? 1.0f : -1.0f;
        // The square rises at phase 0 and falls at pw_, so it needs two corrections of opposite
        // sign. p2 is the phase measured from the falling edge: with pw_ 0.25, phase 0.25 gives p2
        // = 0.
        s += PolyBlep(phase_, dt);
        float p2 = phase_ + 1.0f - pw_;
        if (p2 >= 1.0f) p2 -= 1.0f;
        s -= PolyBlep(p2, dt);
      }
      phase_ += dt;
      if (phase_ >= 1.0f) phase_ -= 1.0f;
      return s;
    }
  }

 private:
  void Modulate() {
    if (wander_ > 0) {
      // The countdown starts at 0, so the first sample already draws a target; wanderNow_ then
      // glides towards it instead of jumping.
      if (--wanderCountdown_ <= 0) {
        wanderTarget_ = rng_.Next() * wander_;
        wanderCountdown_ = wanderPeriod_;
      }
      wanderNow_ += (wanderTarget_ - wanderNow_) * wanderSmooth_;
    }
    if ((count_++ & 15) == 0) {  // the pitch factor changes slowly: update it every 16 samples
      float semis = wanderNow_;
      if (vibSemis_ != 0) semis += vibSemis_ * FastSin01(vibPhase_);
      mod_ = std::exp2(semis * (1.0f / 12.0f));
    }
    vibPhase_ += dtVib_;
    if (vibPhase_ >= 1.0f) vibPhase_ -= 1.0f;
  }

  SweepRun pitch_;
  Noise rng_;
  float wander_, vibSemis_, dtVib_;
  int wanderPeriod_;
  float wanderSmooth_, pw_;
  float wanderTarget_ = 0, wanderNow_ = 0;
  int wanderCountdown_ = 0;
  unsigned count_ = 0;
  float vibPhase_ = 0, phase_ = 0, mod_ = 1.0f;
};

// Fills out with the voice under its envelope: attack, decay and release as three
// plain loops, so the envelope costs no branch per sample.
template <Wave W, bool Modulated>
void RenderWave(const Voice& v, const EnvPlan& p, float* out, size_t n) {
  Osc<W, Modulated> osc(v);
  const float gain = v.gain;
  size_t i = 0;
  float e = 0;
  // A gate shorter than the attack ends the attack early, and n cuts each phase when Plan
  // shortened the buffer.
  const size_t attackEnd = std::min({p.attack, p.gate, n});
  const float step = gain / static_cast<float>(p.attack);
  for (; i < attackEnd; ++i) {
    e = static_cast<float>(i) * step;
    out[i] = osc.Next() * e;
  }
  const size_t gateEnd = std::min(p.gate, n);
  const float base = p.sustain * gain, range = (1.0f - p.sustain) * gain;
  float fall = 1.0f;
  for (; i < gateEnd; ++i) {
    e = base + range * fall;
    fall *= p.decayMul;
    out[i] = osc.Next() * e;
  }
  const size_t releaseEnd = std::min(p.gate + p.release, n);
  // The release starts from the last level reached, held in e, not from sustain, so a gate closing
  // during attack or decay causes no jump. If the gate is 0, e is still 0 and the whole buffer is
  // silent.
  const float down = e / static_cast<float>(p.release);
  for (; i < releaseEnd; ++i) {
    e = e > down ? e - down : 0.0f;
    out[i] = osc.Next() * e;
  }
}

}  // namespace

Buffer Render(const Voice& v) {
  const EnvPlan plan = Plan(v.env, v.gate);
  Buffer out(plan.length);
  float* p = out.data();
  const size_t n = out.size();
  const bool modulated = v.wander > 0 || v.vibratoSemis != 0;
  switch (v.wave) {
    case Wave::Sine:
      modulated ? RenderWave<Wave::Sine, true>(v, plan, p, n) : RenderWave<Wave::Sine, false>(v, plan, p, n);
      break;
    case Wave::Triangle:
      modulated ? RenderWave<Wave::Triangle, true>(v, plan, p, n) : RenderWave<Wave::Triangle, false>(v, plan, p, n);
      break;
    case Wave::Saw:
      modulated ? RenderWave<Wave::Saw, true>(v, plan, p, n) : RenderWave<Wave::Saw, false>(v, plan, p, n);
      break;
    case Wave::Square:
      modulated ? RenderWave<Wave::Square, true>(v, plan, p, n) : RenderWave<Wave::Square, false>(v, plan, p, n);
      break;
    // Noise has no pitch, so wander and vibrato have nothing to act on and one instantiation is
    // enough.
    case Wave::Noise: RenderWave<Wave::Noise, false>(v, plan, p, n); break;
  }
  return out;
}

void Mix(Buffer& dst, const Buffer& src, float at, float gain) {
  // A negative start time is moved to 0; the source is then played from its beginning, not
  // cropped.
  const size_t start = static_cast<size_t>(std::max(0, SamplesOf(at)));
  if (start >= dst.size()) return;
  AddScaled(dst.data() + start, src.data(), std::min(src.size(), dst.size() - start), gain);
}

void MixWrapped(Buffer& dst, const Buffer& src, int at, float gain) {
  if (dst.empty()) return;
  const long len = static_cast<long>(dst.size());
  // C++'s % keeps the sign, hence the added len. In a loop of 1000 samples, at = -50 starts at
  // 950; a source of 200 samples puts 50 there and the other 150 at the start.
  size_t pos = static_cast<size_t>(((at % len) + len) % len);
  size_t done = 0;
  while (done < src.size()) {  // a note longer than the loop wraps more than once
    const size_t n = std::min(src.size() - done, dst.size() - pos);
    AddScaled(dst.data() + pos, src.data() + done, n, gain);
    done += n;
    pos = 0;
  }
}

void LowPass(Buffer& b, Sweep cutoff, float q) { Biquad(b, FilterKind::Low, cutoff, q); }
void HighPass(Buffer& b, Sweep cutoff, float q) { Biquad(b, FilterKind::High, cutoff, q); }
void BandPass(Buffer& b, Sweep centre, float q) { Biquad(b, FilterKind::Band, centre, q); }

// Each band filters a fresh copy of the source, so the bands add up side by side and do not narrow
// one another. A formant without a weight counts with 1.
Buffer Formants(const Buffer& src, std::span<const float> hz, std::span<const float> weights, float q) {
  Buffer out(src.size(), 0.0f);
  for (size_t k = 0; k < hz.size(); ++k) {
    Buffer band = src;
    BandPass(band, hz[k], q);
    const float g = k < weights.size() ? weights[k] : 1.0f;
    for (size_t i = 0; i < out.size(); ++i) out[i] += band[i] * g;
  }
  return out;
}

void Gain(Buffer& b, float g) {
  float* p = b.data();
  const size_t n = b.size();
  size_t i = 0;
  for (; i + 8 <= n; i += 8)
    for (size_t k = 0; k < 8; ++k) p[i + k] *= g;
  for (; i < n; ++i) p[i] *= g;
}

void Drive(Buffer& b, float drive) {
  if (drive <= 0) return;
  // Brings a full-scale input back to about 1 after saturation, so drive mainly lifts the quieter
  // parts: at drive 1 small samples grow by about 1.31. The early return also keeps tanh(0) out of
  // the division.
  const float norm = 1.0f / std::tanh(drive);
  for (float& x : b) x = FastTanh(x * drive) * norm;
}

void Tremolo(Buffer& b, float hz, float depth) {
  const float dt = hz / kRate;
  float ph = 0;
  for (float& x : b) {
    // The factor moves between 1 - depth and 1, so the effect only ever lowers the level.
    x *= 1.0f - depth * (0.5f + 0.5f * FastSin01(ph));
    ph += dt;
    if (ph >= 1.0f) ph -= 1.0f;
  }
}

void Echo(Buffer& b, float delay, float feedback, float mix) {
  const size_t d = static_cast<size_t>(std::max(1, SamplesOf(delay)));
  if (d >= b.size()) return;
  Buffer wet(b.size(), 0.0f);
  // wet is filled from the dry signal before b is changed. With feedback 0.5 and mix 0.4, a click
  // returns at 0.4, 0.2, 0.1 and so on. The buffer does not grow, so repeats past its end are
  // lost.
  for (size_t i = d; i < b.size(); ++i) wet[i] = b[i - d] + feedback * wet[i - d];
  for (size_t i = 0; i < b.size(); ++i) b[i] += mix * wet[i];
}

Buffer Stretch2(const Buffer& b) {
  Buffer out(b.size() * 2);
  for (size_t i = 0; i < b.size(); ++i) {
    // The last sample is interpolated towards silence: {1, 3} becomes {1, 2, 3, 1.5}.
    const float next = i + 1 < b.size() ? b[i + 1] : 0.0f;
    out[2 * i] = b[i];
    out[2 * i + 1] = 0.5f * (b[i] + next);
  }
  return out;
}

void Reverb(Buffer& b, float size, float damping, float mix) {
  Room room(size, damping);
  // The dry signal stays at full level and the buffer keeps its length, so a caller who wants the
  // tail has to leave silence at the end.
  for (float& x : b) x += mix * room.Process(x);
}

Level Measure(const Buffer& b) {
  Level l;
  if (b.empty()) return l;
  // A buffer shorter than 50 ms (2205 samples) is measured as one window, which makes loud equal
  // to rms.
  const size_t win = std::min(b.size(), static_cast<size_t>(SamplesOf(0.05f)));
  double sum = 0, w = 0, best = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const float x = b[i];
    l.peak = std::max(l.peak, std::fabs(x));
    const double sq = static_cast<double>(x) * x;
    sum += sq;
    w += sq;
    // w is a running sum: the sample leaving the window is subtracted, which keeps the cost
    // independent of the window's length. Doubles keep the error of all the adding and subtracting
    // small.
    if (i >= win) w -= static_cast<double>(b[i - win]) * b[i - win];
    if (i + 1 >= win) best = std::max(best, w);
  }
  l.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
  l.loud = static_cast<float>(std::sqrt(best / static_cast<double>(win)));
  return l;
}

engine::AudioClip Finish(Buffer b, std::string name, const FinishOptions& o) {
  // DC blocker: thumps and asymmetric drive leave an offset that clicks at the end.
  float xPrev = 0, y = 0;
  const float r = 1.0f - kTwoPi * 20.0f / kRate;
  for (float& x : b) {
    y = x - xPrev + r * y;
    xPrev = x;
    x = y;
  }
  const size_t n = b.size();
  // Half the length at most, so the two fades never overlap. Both curves start at 0, which makes
  // the first and last samples exactly silent. The fades come before Measure so that the level is
  // taken from the sound as it will be heard.
  const size_t in = std::min(n / 2, static_cast<size_t>(std::max(1, SamplesOf(o.fadeIn))));
  const size_t out = std::min(n / 2, static_cast<size_t>(std::max(1, SamplesOf(o.fadeOut))));
  for (size_t i = 0; i < in; ++i)
    b[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / in);
  for (size_t i = 0; i < out; ++i)
    b[n - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / out);

  Level l = Measure(b);
  float g = 1.0f;
  if (l.peak > 0) {
    g = DbToGain(o.loudnessDb) / std::max(l.loud, 1e-6f);
    // Limiting may take at most ~4 dB off the loudest transient; beyond that it
    // would flatten the sound, so the gain gives way instead.
    const float headroom = o.limit ? 1.6f : 1.0f;
    // At -14 dB the target is about 0.2; a loud value of 0.1 asks for a gain of 2. If the peak is
    // 0.9, the limited case allows 1.6 * 0.89 / 0.9 = 1.58, so that smaller gain is used. A silent
    // buffer keeps gain 1.
    g = std::min(g, headroom * o.ceiling / l.peak);
  }
  engine::AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kRate;
  clip.samples = ToInt16(b, g, o.limit, o.ceiling);
  return clip;
}

engine::AudioClip FinishLoop(Buffer b, std::string name, float loudnessDb, float ceiling) {
  // One pass for the offset, the extremes and the power; the offset and the gain
  // are then applied while converting.
  double sum = 0, sumSq = 0;
  float lo = 0, hi = 0;
  for (float x : b) {
    sum += x;
    sumSq += static_cast<double>(x) * x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  const double count = std::max<double>(1.0, static_cast<double>(b.size()));
  const float mean = static_cast<float>(sum / count);
  // Power without the offset is the mean square minus the squared mean; rounding can push that
  // just below 0, which sqrt must not see.
  const float rms = static_cast<float>(std::sqrt(std::max(0.0, sumSq / count - static_cast<double>(mean) * mean)));
  const float peak = std::max(hi - mean, mean - lo);
  const float g = peak > 0 ? std::min(DbToGain(loudnessDb) / std::max(rms, 1e-6f), ceiling / peak) : 1.0f;
  // Subtracting one constant keeps the loop's end matched to its start, while a running filter
  // like the one in Finish would begin from a different state than it ends with.
  for (float& x : b) x -= mean;
  engine::AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kRate;
  // No limiter is needed, as g already holds the peak at or below the ceiling.
  clip.samples = ToInt16(b, g, false, ceiling);
  return clip;
}

}  // namespace synth
