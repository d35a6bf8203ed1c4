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
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = std::sin(kTwoPi * static_cast<float>(i) / kTableSize);
    return t;
  }();
  return table;
}

inline float FastSin01(float phase) {  // phase in [0, 1)
  const auto& t = SineTable();
  float x = phase * kTableSize;
  int i = static_cast<int>(x);
  i &= kTableSize - 1;
  float f = x - std::floor(x);
  return t[i] + (t[i + 1] - t[i]) * f;
}

// Band-limiting correction for the saw and square edges.
inline float PolyBlep(float t, float dt) {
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
      if (--steps_ == 0) value_ = target_;
    }
    return v;
  }

 private:
  float value_;
  float mul_ = 1.0f;
  float target_ = 0.0f;
  int steps_ = 0;
};

class EnvRun {
 public:
  EnvRun(const Env& e, float gate)
      : attackN_(std::max(1, SamplesOf(e.attack))),
        gateN_(SamplesOf(gate)),
        releaseN_(std::max(1, SamplesOf(e.release))),
        sustain_(e.sustain),
        decayMul_(e.decay > 0 ? std::exp(-1.0f / (e.decay * kRate)) : 0.0f) {}
  float Next() {
    float e;
    if (i_ < gateN_) {
      if (i_ < attackN_) {
        e = static_cast<float>(i_) / attackN_;
      } else {
        e = sustain_ + (1.0f - sustain_) * fall_;
        fall_ *= decayMul_;
      }
      atGate_ = e;
    } else {
      float r = 1.0f - static_cast<float>(i_ - gateN_) / releaseN_;
      e = r > 0 ? atGate_ * r : 0.0f;
    }
    ++i_;
    return e;
  }

 private:
  int i_ = 0;
  int attackN_, gateN_, releaseN_;
  float sustain_, decayMul_;
  float fall_ = 1.0f;
  float atGate_ = 0.0f;
};

enum class FilterKind { Low, High, Band };

void Biquad(Buffer& b, FilterKind kind, Sweep cutoff, float q) {
  SweepRun run(cutoff);
  float b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  q = std::max(q, 0.1f);
  const size_t n = b.size();
  for (size_t i = 0; i < n; ++i) {
    float fc = run.Next();
    if ((i & 15) == 0) {  // the cutoff moves slowly enough for a 16-sample update
      fc = std::clamp(fc, 10.0f, 0.45f * kRate);
      float w = kTwoPi * fc / kRate;
      float cs = std::cos(w), alpha = std::sin(w) / (2.0f * q);
      float a0 = 1.0f + alpha;
      switch (kind) {
        case FilterKind::Low:
          b0 = (1.0f - cs) * 0.5f, b1 = 1.0f - cs, b2 = b0;
          break;
        case FilterKind::High:
          b0 = (1.0f + cs) * 0.5f, b1 = -(1.0f + cs), b2 = b0;
          break;
        case FilterKind::Band:  // 0 dB peak gain
          b0 = alpha, b1 = 0, b2 = -alpha;
          break;
      }
      b0 /= a0, b1 /= a0, b2 /= a0;
      a1 = -2.0f * cs / a0;
      a2 = (1.0f - alpha) / a0;
    }
    float x = b[i];
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    b[i] = y;
  }
}

struct Comb {
  std::vector<float> line;
  size_t pos = 0;
  float store = 0;
  float Process(float x, float feedback, float damp) {
    float out = line[pos];
    store = out * (1.0f - damp) + store * damp;
    line[pos] = x + store * feedback;
    if (++pos == line.size()) pos = 0;
    return out;
  }
};

struct AllPass {
  std::vector<float> line;
  size_t pos = 0;
  float Process(float x) {
    float buf = line[pos];
    float out = buf - x;
    line[pos] = x + buf * 0.5f;
    if (++pos == line.size()) pos = 0;
    return out;
  }
};

class Room {
 public:
  Room(float size, float damping) : damp_(std::clamp(damping, 0.0f, 0.95f)) {
    static constexpr int kComb[] = {1116, 1188, 1277, 1356};
    static constexpr int kAll[] = {556, 441};
    float s = std::clamp(size, 0.2f, 1.2f);
    for (int i = 0; i < 4; ++i)
      combs_[i].line.assign(static_cast<size_t>(std::max(8.0f, kComb[i] * s)), 0.0f);
    for (int i = 0; i < 2; ++i) alls_[i].line.assign(static_cast<size_t>(kAll[i]), 0.0f);
    feedback_ = 0.70f + 0.22f * std::min(size, 1.0f);
  }
  float Process(float x) {
    float in = x * 0.25f;
    float w = 0;
    for (auto& c : combs_) w += c.Process(in, feedback_, damp_);
    for (auto& a : alls_) w = a.Process(w);
    return w;
  }

 private:
  std::array<Comb, 4> combs_;
  std::array<AllPass, 2> alls_;
  float feedback_;
  float damp_;
};

void SoftLimit(Buffer& b, float ceiling) {
  const float knee = 0.6f * ceiling;
  const float room = ceiling - knee;
  for (float& x : b) {
    float a = std::fabs(x);
    if (a <= knee) continue;
    float y = knee + room * FastTanh((a - knee) / room);
    x = x < 0 ? -y : y;
  }
}

std::vector<int16_t> ToInt16(const Buffer& b) {
  std::vector<int16_t> out(b.size());
  for (size_t i = 0; i < b.size(); ++i) {
    float v = std::clamp(b[i], -1.0f, 1.0f) * 32767.0f;
    out[i] = static_cast<int16_t>(std::lround(v));
  }
  return out;
}

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

}  // namespace

Buffer Make(float seconds) { return Buffer(static_cast<size_t>(std::max(0, SamplesOf(seconds))), 0.0f); }

float Sweep::At(float t) const {
  if (to <= 0 || time <= 0 || from <= 0) return from;
  if (t >= time) return to;
  return from * std::pow(to / from, t / time);
}

float Midi(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

Buffer Render(const Voice& v) {
  Buffer out(static_cast<size_t>(std::max(0, SamplesOf(v.gate + v.env.release))), 0.0f);
  EnvRun env(v.env, v.gate);
  SweepRun pitch(v.pitch);
  Noise rng(v.seed);
  const float dtVib = v.vibratoHz / kRate;
  const int wanderPeriod = v.wanderHz > 0 ? std::max(1, static_cast<int>(kRate / v.wanderHz)) : 1 << 30;
  const float wanderSmooth = 1.0f - std::exp(-kTwoPi * v.wanderHz * 2.0f / kRate);
  float wanderTarget = 0, wanderNow = 0;
  float vibPhase = 0, phase = 0, mod = 1.0f;
  const float pw = std::clamp(v.pulseWidth, 0.05f, 0.95f);
  const size_t n = out.size();
  for (size_t i = 0; i < n; ++i) {
    float f = pitch.Next();
    if (v.wander > 0) {
      if (static_cast<int>(i) % wanderPeriod == 0) wanderTarget = rng.Next() * v.wander;
      wanderNow += (wanderTarget - wanderNow) * wanderSmooth;
    }
    if ((i & 15) == 0) {
      float semis = wanderNow;
      if (v.vibratoSemis != 0) semis += v.vibratoSemis * FastSin01(vibPhase);
      mod = semis != 0 ? std::exp2(semis / 12.0f) : 1.0f;
    }
    vibPhase += dtVib;
    if (vibPhase >= 1.0f) vibPhase -= 1.0f;
    float dt = std::min(f * mod / kRate, 0.5f);
    float s = 0;
    switch (v.wave) {
      case Wave::Sine:
        s = FastSin01(phase);
        break;
      case Wave::Triangle:
        s = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        break;
      case Wave::Saw:
        s = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        break;
      case Wave::Square: {
        s = phase < pw ? 1.0f : -1.0f;
        s += PolyBlep(phase, dt);
        float p2 = phase + 1.0f - pw;
        if (p2 >= 1.0f) p2 -= 1.0f;
        s -= PolyBlep(p2, dt);
        break;
      }
      case Wave::Noise:
        s = rng.Next();
        break;
    }
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;
    out[i] = s * env.Next() * v.gain;
  }
  return out;
}

void Mix(Buffer& dst, const Buffer& src, float at, float gain) {
  int start = SamplesOf(at);
  if (start < 0) start = 0;
  const size_t s = static_cast<size_t>(start);
  if (s >= dst.size()) return;
  const size_t n = std::min(src.size(), dst.size() - s);
  for (size_t i = 0; i < n; ++i) dst[s + i] += src[i] * gain;
}

void MixWrapped(Buffer& dst, const Buffer& src, int at, float gain) {
  if (dst.empty()) return;
  const size_t len = dst.size();
  size_t p = static_cast<size_t>(((at % static_cast<int>(len)) + static_cast<int>(len)) % static_cast<int>(len));
  for (size_t i = 0; i < src.size(); ++i) {
    dst[p] += src[i] * gain;
    if (++p == len) p = 0;
  }
}

void LowPass(Buffer& b, Sweep cutoff, float q) { Biquad(b, FilterKind::Low, cutoff, q); }
void HighPass(Buffer& b, Sweep cutoff, float q) { Biquad(b, FilterKind::High, cutoff, q); }
void BandPass(Buffer& b, Sweep centre, float q) { Biquad(b, FilterKind::Band, centre, q); }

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
  for (float& x : b) x *= g;
}

void Drive(Buffer& b, float drive) {
  if (drive <= 0) return;
  const float norm = 1.0f / std::tanh(drive);
  for (float& x : b) x = FastTanh(x * drive) * norm;
}

void Tremolo(Buffer& b, float hz, float depth) {
  const float dt = hz / kRate;
  float ph = 0;
  for (float& x : b) {
    x *= 1.0f - depth * (0.5f + 0.5f * FastSin01(ph));
    ph += dt;
    if (ph >= 1.0f) ph -= 1.0f;
  }
}

void Shape(Buffer& b, const Env& env, float gate) {
  EnvRun run(env, gate);
  for (float& x : b) x *= run.Next();
}

void Echo(Buffer& b, float delay, float feedback, float mix) {
  const size_t d = static_cast<size_t>(std::max(1, SamplesOf(delay)));
  if (d >= b.size()) return;
  Buffer wet(b.size(), 0.0f);
  for (size_t i = d; i < b.size(); ++i) wet[i] = b[i - d] + feedback * wet[i - d];
  for (size_t i = 0; i < b.size(); ++i) b[i] += mix * wet[i];
}

void Reverb(Buffer& b, float size, float damping, float mix) {
  Room room(size, damping);
  for (float& x : b) x += mix * room.Process(x);
}

void ReverbLoop(Buffer& b, float size, float damping, float mix) {
  // A first pass over the loop fills the room with its own tail; the second pass
  // then sounds as the loop does on its second time round, seamless at the seam.
  Room room(size, damping);
  for (float x : b) room.Process(x);
  for (float& x : b) x += mix * room.Process(x);
}

Level Measure(const Buffer& b) {
  Level l;
  if (b.empty()) return l;
  double sum = 0;
  for (float x : b) {
    l.peak = std::max(l.peak, std::fabs(x));
    sum += static_cast<double>(x) * x;
  }
  l.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
  const size_t win = std::min(b.size(), static_cast<size_t>(SamplesOf(0.05f)));
  double w = 0, best = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    w += static_cast<double>(b[i]) * b[i];
    if (i >= win) w -= static_cast<double>(b[i - win]) * b[i - win];
    if (i + 1 >= win) best = std::max(best, w);
  }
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
  const size_t in = std::min(n / 2, static_cast<size_t>(std::max(1, SamplesOf(o.fadeIn))));
  const size_t out = std::min(n / 2, static_cast<size_t>(std::max(1, SamplesOf(o.fadeOut))));
  for (size_t i = 0; i < in; ++i)
    b[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / in);
  for (size_t i = 0; i < out; ++i)
    b[n - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / out);

  Level l = Measure(b);
  if (l.peak > 0) {
    float g = DbToGain(o.loudnessDb) / std::max(l.loud, 1e-6f);
    // Limiting may take at most ~4 dB off the loudest transient; beyond that it
    // would flatten the sound, so the gain gives way instead.
    const float headroom = o.limit ? 1.6f : 1.0f;
    g = std::min(g, headroom * o.ceiling / l.peak);
    Gain(b, g);
    if (o.limit) SoftLimit(b, o.ceiling);
  }
  engine::AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kRate;
  clip.samples = ToInt16(b);
  return clip;
}

engine::AudioClip FinishLoop(Buffer b, std::string name, float loudnessDb, float ceiling) {
  double mean = 0;
  for (float x : b) mean += x;
  if (!b.empty()) mean /= static_cast<double>(b.size());
  for (float& x : b) x -= static_cast<float>(mean);
  Level l = Measure(b);
  if (l.peak > 0) Gain(b, std::min(DbToGain(loudnessDb) / std::max(l.rms, 1e-6f), ceiling / l.peak));
  engine::AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kRate;
  clip.samples = ToInt16(b);
  return clip;
}

}  // namespace synth
