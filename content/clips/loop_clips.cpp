// Loops: footsteps, the rocket's roar, a spinning obstacle's hum and a rolling one's
// rumble. Each is seamless: sounds wrap their tails into the start, tones have whole
// cycles per loop and noise is filtered circularly.
#include <algorithm>

#include "content/clips/makers.h"
#include "content/clips/synth.h"

namespace tr::synth {

// Four running steps, 0.3 s apart at pitch 1 (the runner's speed sets the pitch): a soft
// thump of the foot and the scuff of the sole, no two alike.
std::shared_ptr<const SoundClip> MakeFootsteps() {
    Buffer b(size_t(Samples(1.2)));
    Noise rng(0xF007u);
    for (int k = 0; k < 4; ++k) {
        Buffer step(size_t(Samples(0.2)));
        Biquad scuff = Biquad::BandPass(rng.Uniform(1500, 2300), 1.2f);
        OnePole grit = OnePole::At(4000);
        const float heel = (k % 2 ? 0.9f : 1.0f) * rng.Uniform(0.9f, 1.1f);
        float phase = 0;
        for (size_t i = 0; i < step.size(); ++i) {
            const float t = float(i) / kRate;
            phase += kTwoPi * (58.0f + 70.0f * std::exp(-t / 0.02f)) / kRate;
            const float attack = std::min(t / 0.003f, 1.0f);
            const float thump = heel * std::sin(phase) * std::exp(-t / 0.03f);
            const float sole = 0.6f * scuff.Run(rng.White()) * std::exp(-t / 0.045f);
            const float grain = 0.25f * grit.High(rng.White()) * std::exp(-t / 0.01f);
            step[i] = attack * (thump + sole + grain);
        }
        Fade(step, 0, 0.03f);
        Mix(b, step, Samples(0.04 + 0.3 * k), 1.0f, true);
    }
    return ToClip("Footsteps", b, 0.8f);
}

// A roaring jet: dark noise, a hiss and a deep rumble, fluttering at 11 and 17 Hz.
std::shared_ptr<const SoundClip> MakeRocket() {
    const float len = 2.0f;
    const size_t n = size_t(Samples(len));
    Noise rng(0x50CCu);
    Buffer roar(n), hiss(n), rumble(n);
    for (size_t i = 0; i < n; ++i)
        roar[i] = rng.White(), hiss[i] = rng.White(), rumble[i] = rng.White();
    Biquad lp = Biquad::LowPass(520, 0.8f);
    FilterCircular(roar, [&](float x) { return lp.Run(x); });
    Biquad band = Biquad::BandPass(2600, 0.6f);
    FilterCircular(hiss, [&](float x) { return band.Run(x); });
    OnePole deep = OnePole::At(70);
    FilterCircular(rumble, [&](float x) { return deep.Low(x); });
    Buffer b(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        const float flutter = 1.0f + 0.18f * std::sin(kTwoPi * 11.0f * t) +
                              0.1f * std::sin(kTwoPi * 17.0f * t + 1.0f);
        b[i] = std::tanh(1.5f * flutter * (roar[i] + 0.35f * hiss[i] + 6.0f * rumble[i]));
    }
    return ToClip("Rocket", b, 0.8f);
}

// A spinning blade's hum: 110 Hz with its harmonics and a slow beat, swelling twelve
// times a second with each blade, and the air it cuts.
std::shared_ptr<const SoundClip> MakeSpinning() {
    const size_t n = size_t(Samples(1.0));
    Noise rng(0x5019u);
    Buffer air(n);
    for (float& x : air) x = rng.White();
    Biquad band = Biquad::BandPass(900, 1.5f);
    FilterCircular(air, [&](float x) { return band.Run(x); });
    const float harmonic[5] = {1.0f, 0.5f, 0.35f, 0.2f, 0.1f};
    Buffer b(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        float hum = 0.3f * std::sin(kTwoPi * 111.0f * t);  // against 110: one beat a second
        for (int k = 0; k < 5; ++k)
            hum += harmonic[k] * std::sin(kTwoPi * 110.0f * float(k + 1) * t);
        const float blade = 0.65f + 0.35f * std::sin(kTwoPi * 12.0f * t);
        b[i] = blade * (hum + 0.6f * air[i]);
    }
    return ToClip("Spinning", b, 0.7f);
}

// A heavy roll: low rumbling noise, a 45 Hz drone and a bump three times a second.
std::shared_ptr<const SoundClip> MakeRolling() {
    const float len = 2.0f;
    const size_t n = size_t(Samples(len));
    Noise rng(0x2011u);
    Buffer rumble(n), grit(n);
    for (size_t i = 0; i < n; ++i) rumble[i] = rng.White(), grit[i] = rng.White();
    OnePole lp1 = OnePole::At(140), lp2 = OnePole::At(140);
    FilterCircular(rumble, [&](float x) { return lp2.Low(lp1.Low(x)); });
    Biquad band = Biquad::BandPass(420, 1.0f);
    FilterCircular(grit, [&](float x) { return band.Run(x); });
    Buffer b(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / kRate;
        const float drone =
            0.25f * std::sin(kTwoPi * 45.0f * t) * (0.7f + 0.3f * std::sin(kTwoPi * 3.0f * t));
        b[i] = 9.0f * rumble[i] + drone + 0.15f * grit[i];
    }
    for (int k = 0; k < 6; ++k)
        AddDampedSine(b, Samples(len * float(k) / 6.0f + rng.Uniform(0.0f, 0.03f)), 55.0f, 0.5f,
                      0.06f, true);
    return ToClip("Rolling", b, 0.8f);
}

}  // namespace tr::synth
