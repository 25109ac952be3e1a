// The background music: 16 bars at 125 beats a minute in A minor (30.72 s), looping
// seamlessly. Four-on-the-floor drums, an eighth-note bass on the chords Am F C G, a soft
// pad, and a lead melody in two four-bar phrases with an echo.
//
// Every note is rendered once per pitch and length, then mixed in at its place; notes
// that ring past the end of bar 16 wrap into bar 1, so the seam is inaudible.
#include <algorithm>
#include <map>

#include "content/clips/makers.h"
#include "content/clips/synth.h"

namespace tr::synth {
namespace {

constexpr long kStep = 5292;  // a sixteenth at 125 bpm: 0.12 s
constexpr long kBar = 16 * kStep;
constexpr int kBars = 16;

// One cycle of a band-limited sawtooth, read with linear interpolation at a 32-bit
// fixed-point phase (which wraps by itself).
class WaveTable {
  public:
    explicit WaveTable(int harmonics) : table_(kSize + 1) {
        for (int i = 0; i < kSize; ++i) {
            float x = 0;
            for (int h = 1; h <= harmonics; ++h)
                x += std::sin(kTwoPi * float(h) * float(i) / kSize) / float(h);
            table_[size_t(i)] = 0.6f * x;
        }
        table_[kSize] = table_[0];
    }
    static uint32_t Increment(float hz) { return uint32_t(double(hz) / kRate * 4294967296.0); }
    float At(uint32_t phase) const {
        const uint32_t i = phase >> kFracBits;
        const float f = float(phase & kFracMask) * (1.0f / float(kFracMask + 1));
        return table_[i] + f * (table_[i + 1] - table_[i]);
    }

  private:
    static constexpr int kSize = 2048;
    static constexpr int kFracBits = 21;  // 32 bits = 11 bits of index + 21 of fraction
    static constexpr uint32_t kFracMask = (1u << kFracBits) - 1;
    std::vector<float> table_;
};

Buffer Kick() {
    Buffer b(size_t(Samples(0.35)));
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        phase += kTwoPi * (45.0f + 110.0f * std::exp(-t / 0.03f)) / kRate;
        b[i] = std::sin(phase) * std::exp(-t / 0.12f);
    }
    Fade(b, 0, 0.03f);
    return b;
}

Buffer Snare(Noise& rng) {
    Buffer b(size_t(Samples(0.25)));
    Biquad band = Biquad::BandPass(1900, 0.8f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        b[i] = 1.4f * band.Run(rng.White()) * std::exp(-t / 0.07f) +
               0.5f * std::sin(kTwoPi * 190.0f * t) * std::exp(-t / 0.05f);
    }
    Fade(b, 0.0005f, 0.03f);
    return b;
}

Buffer Hat(Noise& rng, float tau) {
    Buffer b(size_t(Samples(tau * 5)));
    Biquad hp = Biquad::HighPass(7000, 0.7f);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = hp.Run(rng.White()) * std::exp(-float(i) / kRate / tau);
    Fade(b, 0.0003f, 0.01f);
    return b;
}

// A plucked sawtooth voice through a one-pole low-pass: the bass and the lead. The
// envelope and the vibrato run as recurrences (this is the synthesiser's hot loop).
Buffer Note(const WaveTable& wave, float midi, long steps, float cutoff, float decay,
            float release) {
    const float hz = MidiHz(midi);
    const long held = steps * kStep;
    Buffer b(size_t(held + Samples(release)));
    OnePole tone = OnePole::At(cutoff);
    const float pluck_step = std::exp(-1.0f / (decay * kRate));
    const float vib_c = std::cos(kTwoPi * 5.5f / kRate), vib_s = std::sin(kTwoPi * 5.5f / kRate);
    const long attack = Samples(0.005), vib_ramp = Samples(0.3);
    const float inc = float(WaveTable::Increment(hz));
    float pluck = 1, vs = 0, vc = 1;
    uint32_t phase = 0;
    for (long i = 0; i < long(b.size()); ++i) {
        float env = std::min(float(i) / float(attack), 1.0f) * (0.65f + 0.35f * pluck);
        if (i >= held) env *= 1.0f - float(i - held) / float(long(b.size()) - held);
        const float depth = 0.004f * std::min(float(i) / float(vib_ramp), 1.0f);
        b[size_t(i)] = env * tone.Low(wave.At(phase));
        phase += uint32_t(inc * (1.0f + depth * vs));
        pluck *= pluck_step;
        const float ns = vs * vib_c + vc * vib_s;
        vc = vc * vib_c - vs * vib_s;
        vs = ns;
    }
    return b;
}

// A bar-long chord of detuned saws, slow to swell and to fade.
Buffer Pad(const WaveTable& wave, const float (&midi)[3]) {
    Buffer b(size_t(kBar + Samples(0.5)));
    OnePole tone = OnePole::At(1100);
    uint32_t inc[6], phase[6] = {};
    for (int k = 0; k < 3; ++k) {
        inc[2 * k] = WaveTable::Increment(MidiHz(midi[k]) * 0.997f);
        inc[2 * k + 1] = WaveTable::Increment(MidiHz(midi[k]) * 1.003f);
    }
    const long swell = Samples(0.25);
    for (long i = 0; i < long(b.size()); ++i) {
        float env = std::min(float(i) / float(swell), 1.0f);
        if (i >= kBar) env *= 1.0f - float(i - kBar) / float(long(b.size()) - kBar);
        float x = 0;
        for (int k = 0; k < 6; ++k) x += wave.At(phase[k] += inc[k]);
        b[size_t(i)] = env * tone.Low(x);
    }
    return b;
}

struct Tone {
    int step;
    int midi;
    int steps;
};
using Phrase = std::vector<std::vector<Tone>>;  // four bars

// Phrase A asks, phrase B answers; both over Am F C G.
const Phrase& PhraseA() {
    static const Phrase p = {
        {{0, 76, 2}, {2, 81, 2}, {4, 84, 3}, {7, 83, 1}, {8, 81, 2}, {10, 79, 2}, {12, 76, 4}},
        {{0, 77, 2}, {2, 81, 2}, {4, 84, 2}, {6, 86, 2}, {8, 84, 4}, {12, 81, 2}, {14, 79, 2}},
        {{0, 79, 2},
         {2, 84, 2},
         {4, 88, 3},
         {7, 86, 1},
         {8, 84, 2},
         {10, 79, 2},
         {12, 76, 2},
         {14, 79, 2}},
        {{0, 83, 4}, {4, 81, 2}, {6, 79, 2}, {8, 74, 6}, {14, 76, 2}},
    };
    return p;
}
const Phrase& PhraseB() {
    static const Phrase p = {
        {{0, 81, 3}, {3, 81, 1}, {4, 79, 2}, {6, 76, 2}, {8, 72, 2}, {10, 76, 2}, {12, 81, 4}},
        {{0, 84, 3}, {3, 84, 1}, {4, 86, 2}, {6, 84, 2}, {8, 81, 4}, {12, 77, 2}, {14, 76, 2}},
        {{0, 76, 2},
         {2, 79, 2},
         {4, 84, 2},
         {6, 88, 2},
         {8, 86, 2},
         {10, 84, 2},
         {12, 83, 2},
         {14, 84, 2}},
        {{0, 83, 6}, {6, 79, 2}, {8, 74, 4}, {12, 71, 4}},
    };
    return p;
}

}  // namespace

std::shared_ptr<const SoundClip> MakeMusic1() {
    Buffer mix(size_t(kBars * kBar));
    Noise rng(0x3051Cu);
    const WaveTable bright(8), warm(16);

    // The backing (drums, bass, pad) repeats every chord cycle of four bars: made once,
    // with its own tails wrapped, then laid four times.
    Buffer backing(size_t(4 * kBar));
    const Buffer kick = Kick(), snare = Snare(rng), hat = Hat(rng, 0.012f),
                 open_hat = Hat(rng, 0.05f);
    for (int bar = 0; bar < 4; ++bar) {
        const long at = bar * kBar;
        for (int beat = 0; beat < 4; ++beat) Mix(backing, kick, at + beat * 4 * kStep, 1.0f, true);
        Mix(backing, snare, at + 4 * kStep, 0.55f, true);
        Mix(backing, snare, at + 12 * kStep, 0.55f, true);
        for (int s = 0; s < 16; ++s) {
            if (s % 4 == 2)
                Mix(backing, open_hat, at + s * kStep, 0.2f, true);
            else if (s % 2 == 1)
                Mix(backing, hat, at + s * kStep, 0.12f, true);
        }
    }
    // A fill into the next cycle.
    Mix(backing, snare, 3 * kBar + 14 * kStep, 0.35f, true);
    Mix(backing, snare, 3 * kBar + 15 * kStep, 0.45f, true);

    const int roots[4] = {45, 41, 48, 43};  // A2 F2 C3 G2
    const float chords[4][3] = {{69, 72, 76}, {65, 69, 72}, {67, 72, 76}, {67, 71, 74}};
    const int bass_offset[8] = {0, 0, 0, 12, 0, 0, 7, 12};
    std::map<int, Buffer> bass_notes;
    for (int chord = 0; chord < 4; ++chord) {
        for (int e = 0; e < 8; ++e) {
            const int midi = roots[chord] + bass_offset[e];
            auto it = bass_notes.find(midi);
            if (it == bass_notes.end())
                it = bass_notes.emplace(midi, Note(warm, float(midi), 2, 700, 0.08f, 0.03f)).first;
            Mix(backing, it->second, chord * kBar + e * 2 * kStep, 0.5f, true);
        }
        Mix(backing, Pad(warm, chords[chord]), chord * kBar, 0.07f, true);
    }
    for (int cycle = 0; cycle < kBars / 4; ++cycle) Mix(mix, backing, cycle * 4 * kBar, 1.0f, true);

    // Lead: A (bars 0-3, quiet), A, B, B (an octave doubling on top), with an echo.
    std::map<std::pair<int, int>, Buffer> lead_notes;
    auto lead = [&](int bar, const Tone& tone, float gain) {
        auto key = std::make_pair(tone.midi, tone.steps);
        auto it = lead_notes.find(key);
        if (it == lead_notes.end())
            it = lead_notes
                     .emplace(key, Note(bright, float(tone.midi), tone.steps, 3200, 0.15f, 0.12f))
                     .first;
        const long at = bar * kBar + tone.step * kStep;
        Mix(mix, it->second, at, gain, true);
        Mix(mix, it->second, at + 3 * kStep, gain * 0.3f, true);
        Mix(mix, it->second, at + 6 * kStep, gain * 0.12f, true);
    };
    for (int bar = 0; bar < kBars; ++bar) {
        const int section = bar / 4;
        const Phrase& phrase = section < 2 ? PhraseA() : PhraseB();
        const float gain = section == 0 ? 0.16f : 0.3f;
        for (const Tone& tone : phrase[size_t(bar % 4)]) {
            lead(bar, tone, gain);
            if (section == 3) lead(bar, Tone{tone.step, tone.midi + 12, tone.steps}, 0.1f);
        }
    }
    // Below the effects, so that a hit or a chime over the music keeps its headroom.
    return ToClip("Music1", mix, 0.6f);
}

}  // namespace tr::synth
