// Short effects: a thud, a rising shimmer, a click, a whoosh and a shatter.
#include <algorithm>

#include "content/clips/makers.h"
#include "content/clips/synth.h"

namespace tr::synth {

// A thud: a low body whose pitch drops fast, with a dull knock on top.
std::shared_ptr<const SoundClip> MakeHit() {
    Buffer b(size_t(Samples(0.42)));
    Noise rng(0x48177u);
    OnePole knock_tone = OnePole::At(380);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        phase += kTwoPi * (42.0f + 95.0f * std::exp(-t / 0.035f)) / kRate;
        const float body = std::sin(phase) * std::exp(-t / 0.09f);
        const float knock = knock_tone.Low(rng.White()) * 3.0f * std::exp(-t / 0.018f);
        b[i] = std::tanh(1.6f * (body + knock));
    }
    Fade(b, 0.0005f, 0.06f);
    return ToClip("Hit", b, 0.9f);
}

// A rising shimmer: detuned partials gliding up two octaves, trembling, with sparkles.
std::shared_ptr<const SoundClip> MakeShield() {
    const float len = 0.95f;
    Buffer b(size_t(Samples(len)));
    const float ratio[3] = {1.0f, 2.0f, 3.0f};
    const float amp[3] = {1.0f, 0.45f, 0.25f};
    const float detune[2] = {0.994f, 1.006f};
    float phase[3][2] = {};
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float base = 420.0f * std::exp2(2.0f * t / len);
        const float trem = 0.7f + 0.3f * std::sin(kTwoPi * 15.0f * t);
        const float env = std::min(t / 0.08f, 1.0f) * std::min((len - t) / 0.35f, 1.0f);
        float x = 0;
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < 2; ++d) {
                phase[k][d] += kTwoPi * base * ratio[k] * detune[d] / kRate;
                x += amp[k] * std::sin(phase[k][d]);
            }
        b[i] = 0.3f * x * trem * env;
    }
    // Sparkles a few octaves up climb with the glide and thicken as it goes.
    Noise rng(0x5A1E1Du);
    for (int s = 0; s < 28; ++s) {
        const float at = len * 0.75f * std::sqrt(rng.Uniform(0.0f, 1.0f));
        const float hz = 420.0f * std::exp2(2.0f * at / len) * rng.Uniform(3.0f, 5.0f);
        AddDampedSine(b, Samples(at), hz, rng.Uniform(0.05f, 0.15f), 0.025f, false);
    }
    Fade(b, 0.002f, 0.02f);
    return ToClip("Shield", b, 0.8f);
}

// A short click: a bright damped tick with a breath of noise.
std::shared_ptr<const SoundClip> MakeTap() {
    Buffer b(size_t(Samples(0.06)));
    AddDampedSine(b, 0, 2300, 1.0f, 0.007f, false);
    AddDampedSine(b, 0, 5100, 0.4f, 0.003f, false);
    Noise rng(0x7A9u);
    OnePole hp = OnePole::At(3000);
    const long burst = Samples(0.0015);
    for (long i = 0; i < burst; ++i)
        b[size_t(i)] += 0.5f * hp.High(rng.White()) * (1.0f - float(i) / float(burst));
    Fade(b, 0.0002f, 0.008f);
    return ToClip("Tap", b, 0.8f);
}

// A whoosh: noise through a band that sweeps up as it passes and falls away behind.
std::shared_ptr<const SoundClip> MakeDash() {
    const float len = 0.6f;
    Buffer b(size_t(Samples(len)));
    Noise rng(0xDA54u);
    SweepBand band;
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float u = float(i) / float(b.size());
        const float env = u < 0.38f ? (u / 0.38f) * (u / 0.38f) : std::exp(-(u - 0.38f) / 0.16f);
        const float centre =
            300.0f + 2700.0f * std::pow(std::sin(kPi * std::min(u / 0.76f, 1.0f)), 2.0f);
        phase += kTwoPi * 70.0f / kRate;
        b[i] = env * (band.Run(rng.White(), centre, 0.7f) + 0.25f * std::sin(phase));
    }
    Fade(b, 0.002f, 0.04f);
    return ToClip("Dash", b, 0.85f);
}

// A shatter: a sharp crack, then a spray of inharmonic glassy shards and a hissing tail.
std::shared_ptr<const SoundClip> MakeGlass() {
    const float len = 1.15f;
    Buffer b(size_t(Samples(len)));
    Noise rng(0x61A55u);
    Biquad hp = Biquad::HighPass(2200, 0.7f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float env = 1.2f * std::exp(-t / 0.012f) + 0.12f * std::exp(-t / 0.28f);
        b[i] = env * hp.Run(rng.White());
    }
    for (int s = 0; s < 70; ++s) {
        const float u = rng.Uniform(0, 1);
        const float at = 0.7f * u * u;  // most shards fly early
        const float f = rng.Uniform(2400, 9500);
        const float a = rng.Uniform(0.12f, 0.5f) * (1.0f - at);
        const float tau = rng.Uniform(0.015f, 0.16f);
        AddDampedSine(b, Samples(at), f, a, tau, false);
        AddDampedSine(b, Samples(at), f * rng.Uniform(1.35f, 1.6f), a * 0.5f, tau * 0.6f, false);
    }
    Fade(b, 0.0003f, 0.1f);
    return ToClip("Glass", b, 0.85f);
}

}  // namespace tr::synth
