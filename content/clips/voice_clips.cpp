// Voices: a cheering crowd, a monster's growl and a monster's call.
#include <algorithm>

#include "content/clips/makers.h"
#include "content/clips/synth.h"

namespace tr::synth {
namespace {

// A naive sawtooth from a running phase (0..1); low voices only, so aliasing stays faint.
float Saw(float& phase, float hz) {
    phase += hz / kRate;
    // Keeping the phase within one cycle stops it growing and losing float precision; the caller
    // holds it, so each voice needs its own.
    phase -= std::floor(phase);
    return 2.0f * phase - 1.0f;
}

}  // namespace

// A crowd: many voices shouting "ah" with a glide up, over clapping hands. The voices
// share three throats (formant pairs), so each throat filters the sum of its voices.
std::shared_ptr<const SoundClip> MakeCheer() {
    const float len = 2.4f;
    const long n = Samples(len);
    Buffer b(static_cast<size_t>(n));
    Noise rng(0xC4EE5u);
    constexpr int kThroats = 3;
    const float f1[kThroats] = {700, 780, 640}, f2[kThroats] = {1150, 1450, 1700};
    for (int g = 0; g < kThroats; ++g) {
        // The six voices are summed before filtering. The filters are linear, so this gives the
        // same sound as filtering each voice, with two filters per throat instead of twelve.
        Buffer voices(static_cast<size_t>(n));
        for (int v = 0; v < 6; ++v) {
            // All random values come from one seeded stream, so adding, removing or reordering a
            // draw changes everything drawn after it.
            const float f0 = rng.Uniform(170, 420);
            const float start = rng.Uniform(0.0f, 0.35f);
            const float dur = rng.Uniform(1.3f, 2.0f);
            const float gain = rng.Uniform(0.5f, 1.0f);
            const float vib_c = std::cos(kTwoPi * rng.Uniform(4.5f, 7.0f) / kRate);
            // The angle per sample is tiny, so its sine is positive and the positive root is the
            // right one.
            const float vib_s = std::sqrt(1.0f - vib_c * vib_c);
            float phase = rng.Uniform(0, 1), vs = 0, vc = 1;
            const long first = Samples(start), last = std::min(n, Samples(start + dur));
            const long glide = Samples(0.25), rise = Samples(0.15), fall = Samples(0.45);
            for (long i = first; i < last; ++i) {
                const long k = i - first;
                // The pitch starts at 85% and reaches f0 after 0.25 s: a 200 Hz voice climbs from
                // 170 Hz.
                const float up = 0.85f + 0.15f * std::min(float(k) / float(glide), 1.0f);
                const float env = std::min(float(k) / float(rise), 1.0f) *
                                  std::min(float(last - i) / float(fall), 1.0f);
                voices[size_t(i)] +=
                    gain * env * (Saw(phase, f0 * up * (1.0f + 0.02f * vs)) + 0.1f * rng.White());
                // Turns the point (vc, vs) by a fixed angle, which gives the vibrato without a
                // sine per sample. ns is held back because the next line still needs the old vs.
                const float ns = vs * vib_c + vc * vib_s;
                vc = vc * vib_c - vs * vib_s;
                vs = ns;
            }
        }
        Biquad low = Biquad::BandPass(f1[g], 5.0f), high = Biquad::BandPass(f2[g], 6.0f);
        for (long i = 0; i < n; ++i)
            b[size_t(i)] += low.Run(voices[size_t(i)]) + 0.6f * high.Run(voices[size_t(i)]);
    }
    // Clapping: a dense rain of short noise bursts.
    Buffer claps(static_cast<size_t>(n));
    // The burst falls by e every 90 samples, about 2 ms, so it is near 1% when the loop below
    // stops at 400.
    const float clap_decay = std::exp(-1.0f / 90.0f);
    // Only the envelopes are added up here. The noise is multiplied in once, in the final loop, so
    // overlapping claps share one noise stream.
    for (int c = 0; c < 520; ++c) {
        // The latest start is 0.1 s before the end, which leaves room for the whole 9 ms burst.
        const long at = Samples(rng.Uniform(0.05f, len - 0.1f));
        float a = rng.Uniform(0.3f, 1.0f);
        for (long k = 0; k < 400 && at + k < n; ++k, a *= clap_decay) claps[size_t(at + k)] += a;
    }
    Biquad clap_band = Biquad::BandPass(1800, 0.8f);
    const long swell = Samples(0.25), fade = Samples(0.7);
    for (long i = 0; i < n; ++i) {
        const float env =
            std::min(float(i) / float(swell), 1.0f) * std::min(float(n - i) / float(fade), 1.0f);
        // Reads the voices from b and overwrites them with the finished mix, so each sample must
        // be visited just once.
        b[size_t(i)] =
            env * (0.35f * b[size_t(i)] + 0.55f * clap_band.Run(claps[size_t(i)] * rng.White()));
    }
    Fade(b, 0.002f, 0.05f);
    return ToClip("Cheer", b, 0.85f);
}

// A growl: a low rough voice with a sub-octave, shaking at about 30 Hz, through a dark throat.
std::shared_ptr<const SoundClip> MakeMonster2() {
    const float len = 1.2f;
    Buffer b(size_t(Samples(len)));
    Noise rng(0x6A0u);
    // Smooths white noise into a slow drift, which also shrinks it greatly; that is why it is
    // multiplied by 40 to move the pitch at all.
    OnePole jitter = OnePole::At(12);
    Biquad throat = Biquad::BandPass(430, 2.0f);
    Biquad dark = Biquad::LowPass(950, 0.7f);
    Biquad breath = Biquad::BandPass(800, 1.2f);
    float ph = 0, sub = 0, rough = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        // The pitch arches from 68 Hz to 90 Hz halfway through and back, with the drift on top.
        const float hz = 68.0f + 22.0f * std::sin(kPi * t / len) + 40.0f * jitter.Low(rng.White());
        // The sub-octave runs its own phase, since halving ph would make a jump each time ph
        // wraps.
        const float src = Saw(ph, hz) + 0.6f * Saw(sub, hz * 0.5f);
        // The shaking rate is redrawn every sample between 20 and 36 Hz, so the shake never
        // becomes a steady tremolo.
        rough += kTwoPi * (28.0f + 8.0f * rng.White()) / kRate;
        const float shake = 0.45f + 0.55f * (0.5f + 0.5f * std::sin(rough));
        const float env = std::min(t / 0.12f, 1.0f) * std::min((len - t) / 0.4f, 1.0f);
        const float voice = dark.Run(throat.Run(src) * 2.5f + 0.3f * src);
        // tanh rounds off the peaks and adds grit. The envelope is applied outside it, so the
        // roughness stays the same while the volume swells and fades.
        b[i] = env * std::tanh(2.2f * (shake * voice + 0.25f * breath.Run(rng.White())));
    }
    Fade(b, 0.002f, 0.05f);
    return ToClip("Monster2", b, 0.85f);
}

// A call: "hoo - WAAH", a short low hoot and a long howl that rises and falls, with an echo.
std::shared_ptr<const SoundClip> MakeMonster3() {
    const float len = 1.7f;
    Buffer dry(size_t(Samples(len)));
    struct Syllable {
        float start, dur, f_from, f_peak, f_to, formant;
    };
    // The hoot ends at 0.42 s and the howl runs from 0.52 s to 1.47 s, which leaves a short gap
    // between them and room for echoes.
    const Syllable syllables[2] = {{0.0f, 0.42f, 290, 330, 300, 500},
                                   {0.52f, 0.95f, 270, 460, 300, 900}};
    for (const Syllable& s : syllables) {
        float phase[8] = {};
        const long first = Samples(s.start);
        const long last = std::min(long(dry.size()), Samples(s.start + s.dur));
        for (long i = first; i < last; ++i) {
            const float u = float(i - first) / float(last - first);
            const float t = float(i - first) / kRate;
            // The pitch rises for the first 40% of the syllable and falls for the rest. In the
            // howl, u = 0.2 gives 365 Hz and u = 0.7 gives 380 Hz.
            const float contour = u < 0.4f ? s.f_from + (s.f_peak - s.f_from) * (u / 0.4f)
                                           : s.f_peak + (s.f_to - s.f_peak) * ((u - 0.4f) / 0.6f);
            const float hz =
                contour * (1.0f + 0.03f * std::sin(kTwoPi * 6.0f * t) * std::min(t / 0.2f, 1.0f));
            const float env = std::min(t / 0.06f, 1.0f) * std::min((s.dur - t) / 0.2f, 1.0f);
            float x = 0;
            for (int k = 0; k < 8; ++k) {
                const float h = hz * float(k + 1);
                // Each harmonic accumulates its own phase, because the pitch moves: computing
                // sin(h * t) directly would bend it wrongly. The highest harmonic stays below 4
                // kHz, well clear of aliasing.
                phase[k] += kTwoPi * h / kRate;
                const float d = (h - s.formant) / 350.0f;  // the vowel: weight near the formant
                // In the howl at 450 Hz, the second harmonic sits on the 900 Hz formant and weighs
                // 1.25, while the fourth, at 1800 Hz, weighs about 0.13.
                x += std::sin(phase[k]) * (std::exp(-d * d) + 0.5f / float(k + 1));
            }
            dry[size_t(i)] = env * x;
        }
    }
    Buffer b = dry;
    // Both echoes are taken from the untouched dry signal, so the second does not repeat the
    // first. The later one would run to 1.85 s and is cut at 1.7 s; the fade below softens that
    // cut.
    Mix(b, dry, Samples(0.19), 0.3f, false);
    Mix(b, dry, Samples(0.38), 0.12f, false);
    Fade(b, 0.002f, 0.08f);
    return ToClip("Monster3", b, 0.85f);
}

}  // namespace tr::synth
