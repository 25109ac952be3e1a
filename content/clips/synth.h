#pragma once
// The building blocks of the game's synthesiser: float buffers at 44.1 kHz, a noise
// stream per clip, simple filters, and mixing that can wrap around the end of a loop.
//
// A loop is made seamless by construction: every sound placed in it wraps its tail into
// the loop's start, periodic tones have a whole number of cycles per loop, and filtered
// noise is filtered circularly (the filter is warmed up on the loop's own end first).
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound_device.h"

namespace tr::synth {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.28318531f;

using Buffer = std::vector<float>;

inline long Samples(double seconds) { return std::lround(seconds * kRate); }
inline float MidiHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

// A deterministic noise stream; clips never draw from the game's own generator.
class Noise {
  public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    uint32_t Bits() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float White() { return float(int32_t(Bits())) * (1.0f / 2147483648.0f); }  // -1..1
    float Uniform(float lo, float hi) {
        return lo + (hi - lo) * float(Bits() >> 8) * (1.0f / 16777216.0f);
    }

  private:
    uint32_t s_;
};

// One-pole low-pass (and its complement, a high-pass).
struct OnePole {
    float a = 1, z = 0;
    static OnePole At(float hz) { return {1.0f - std::exp(-kTwoPi * hz / kRate), 0}; }
    float Low(float x) { return z += a * (x - z); }
    float High(float x) { return x - Low(x); }
};

// A second-order section (the usual cookbook forms).
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Biquad LowPass(float hz, float q);
    static Biquad HighPass(float hz, float q);
    static Biquad BandPass(float hz, float q);  // peak gain 1
    float Run(float x) {
        const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// A state-variable band-pass whose centre can move every sample.
struct SweepBand {
    float low = 0, band = 0;
    float Run(float x, float hz, float damping) {
        const float f = 2.0f * std::sin(kPi * std::fmin(hz, kRate / 6.0f) / kRate);
        low += f * band;
        const float high = x - low - damping * band;
        band += f * high;
        return band;
    }
};

// Adds `src` × gain into `dst` from sample `at`; with `wrap` the part past the end goes to
// the start (a loop), else it is cut.
void Mix(Buffer& dst, const Buffer& src, long at, float gain, bool wrap);
// Adds a sine of `hz` starting at phase 0 that decays by e every `tau` seconds, for as
// long as it is audible (or `max_seconds`).
void AddDampedSine(Buffer& dst, long at, float hz, float amp, float tau, bool wrap,
                   float max_seconds = 4.0f);
// Filters `buf` in place as one period of an endless signal: `step` is run first over the
// last `warm` samples, so that the state entering sample 0 is the one leaving the end.
template <class Step>
void FilterCircular(Buffer& buf, Step&& step, long warm = 8192) {
    const long n = long(buf.size());
    for (long i = std::max(0L, n - warm); i < n; ++i) step(buf[size_t(i)]);
    for (float& x : buf) x = step(x);
}
// Linear fades at either end (for one-shots, so they start and end at silence).
void Fade(Buffer& buf, float in_seconds, float out_seconds);
// Scales the buffer to `peak` (of full scale) and makes the 16-bit clip.
std::shared_ptr<const SoundClip> ToClip(const char* name, Buffer& buf, float peak = 0.85f);

}  // namespace tr::synth
