/*
 * Works out filter coefficients, adds sounds into float buffers and turns a finished buffer into a
 * 16-bit clip. A maker can mix at any convenient level and calls ToClip last, because that step
 * finds the loudest sample and scales everything by it. Nothing here keeps state between calls;
 * filter memory sits in the Biquad objects.
 */
#include "content/clips/synth.h"

#include <algorithm>

namespace tr::synth {
namespace {

struct Coeffs {
    float w, cosw, alpha;
};
// w is the angle the wave turns per sample, so 11025 Hz gives a quarter turn. A larger q makes
// alpha smaller and the resonance sharper; q must not be zero.
Coeffs Prepare(float hz, float q) {
    const float w = kTwoPi * hz / kRate;
    return {w, std::cos(w), std::sin(w) / (2.0f * q)};
}
Biquad Normalised(float b0, float b1, float b2, float a0, float a1, float a2) {
    Biquad f;
    f.b0 = b0 / a0, f.b1 = b1 / a0, f.b2 = b2 / a0, f.a1 = a1 / a0, f.a2 = a2 / a0;
    return f;
}

}  // namespace

Biquad Biquad::LowPass(float hz, float q) {
    const Coeffs c = Prepare(hz, q);
    return Normalised((1 - c.cosw) / 2, 1 - c.cosw, (1 - c.cosw) / 2, 1 + c.alpha, -2 * c.cosw,
                      1 - c.alpha);
}

Biquad Biquad::HighPass(float hz, float q) {
    const Coeffs c = Prepare(hz, q);
    return Normalised((1 + c.cosw) / 2, -(1 + c.cosw), (1 + c.cosw) / 2, 1 + c.alpha, -2 * c.cosw,
                      1 - c.alpha);
}

Biquad Biquad::BandPass(float hz, float q) {
    const Coeffs c = Prepare(hz, q);
    return Normalised(c.alpha, 0, -c.alpha, 1 + c.alpha, -2 * c.cosw, 1 - c.alpha);
}

void Mix(Buffer& dst, const Buffer& src, long at, float gain, bool wrap) {
    const long n = long(dst.size());
    if (n == 0) return;
    // In C++ % keeps the sign, hence the second step: at -3 with n 10 becomes 7.
    if (wrap) at = ((at % n) + n) % n;
    long i = 0;
    const long m = long(src.size());
    while (i < m) {
        if (at + i >= n) {
            if (!wrap) return;
            // With n 10, at 8 and a 5-sample source, 2 samples fit, then at becomes -2 and at + i
            // is 0.
            at -= n;
        }
        // One contiguous run up to the end of dst.
        const long run = std::min(m - i, n - (at + i));
        float* d = dst.data() + at + i;
        const float* s = src.data() + i;
        for (long k = 0; k < run; ++k) d[k] += gain * s[k];
        i += run;
    }
}

void AddDampedSine(Buffer& dst, long at, float hz, float amp, float tau, bool wrap,
                   float max_seconds) {
    const long n = long(dst.size());
    // A tone at or above half the sample rate would alias to a wrong pitch, so it adds nothing.
    if (n == 0 || hz >= kRate / 2.0f) return;
    // y[k] = amp * r^k * sin(w k), by the two-term recurrence.
    const float w = kTwoPi * hz / kRate;
    const float r = std::exp(-1.0f / (tau * kRate));
    const float c = 2.0f * r * std::cos(w);
    const float r2 = r * r;
    // Audible until the envelope falls below 1/1000 of its start.
    const long len =
        std::min(Samples(std::min(max_seconds, tau * 6.9f)), wrap ? n : std::max(0L, n - at));
    if (wrap) at = ((at % n) + n) % n;
    float prev = 0, cur = 0, next = amp * r * std::sin(w);  // y[k-1], y[k], y[k+1]
    long idx = at;
    for (long k = 0; k < len; ++k) {
        if (idx >= n) {
            if (!wrap) return;
            idx = 0;
        }
        dst[size_t(idx++)] += cur;
        prev = cur, cur = next;
        // The identity sin(w(k+1)) = 2 cos(w) sin(wk) - sin(w(k-1)) with the decay r folded in, so
        // the loop computes no sines.
        next = c * cur - r2 * prev;
    }
}

void Fade(Buffer& buf, float in_seconds, float out_seconds) {
    const long n = long(buf.size());
    const long fi = std::min(n, Samples(in_seconds));
    const long fo = std::min(n, Samples(out_seconds));
    for (long i = 0; i < fi; ++i) buf[size_t(i)] *= float(i) / float(fi);
    // Counts back from the end, so the last sample becomes exactly 0. A zero-length fade skips its
    // loop and never divides by zero.
    for (long i = 0; i < fo; ++i) buf[size_t(n - 1 - i)] *= float(i) / float(fo);
}

std::shared_ptr<const SoundClip> ToClip(const char* name, Buffer& buf, float peak) {
    float top = 0;
    for (float x : buf) top = std::max(top, std::fabs(x));
    // A silent buffer gets scale 0 instead of a division by zero. With top 0.5 and peak 0.8, a
    // sample of 0.5 becomes 26214.
    const float scale = top > 0 ? peak * 32767.0f / top : 0.0f;
    auto clip = std::make_shared<SoundClip>();
    clip->name = name;
    clip->sampleRate = kRate;
    clip->samples.resize(buf.size());
    for (size_t i = 0; i < buf.size(); ++i) {
        const float x = std::clamp(buf[i] * scale, -32767.0f, 32767.0f);
        clip->samples[i] = int16_t(x < 0 ? x - 0.5f : x + 0.5f);  // rounded to nearest
    }
    return clip;
}

}  // namespace tr::synth
