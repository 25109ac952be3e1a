// Bells and jingles: a bright ring chime, a richer gold chime and a short reward jingle.
#include "content/clips/makers.h"
#include "content/clips/synth.h"

namespace tr::synth {
namespace {

// A bell note: a few partials, the higher ones dying sooner.
void Bell(Buffer& b, float at, float hz, float amp, float tau, bool rich) {
    static constexpr float kRatio[5] = {1.0f, 2.0f, 2.76f, 4.07f, 5.4f};
    static constexpr float kAmp[5] = {1.0f, 0.45f, 0.3f, 0.18f, 0.1f};
    static constexpr float kTau[5] = {1.0f, 0.7f, 0.45f, 0.3f, 0.2f};
    const int partials = rich ? 5 : 2;
    for (int k = 0; k < partials; ++k)
        AddDampedSine(b, Samples(at), hz * kRatio[k], amp * kAmp[k], tau * kTau[k], false);
}

}  // namespace

// Two quick high notes, a fourth apart: the ring.
std::shared_ptr<const SoundClip> MakeCollectRing() {
    Buffer b(size_t(Samples(0.6)));
    Bell(b, 0.0f, MidiHz(83), 0.7f, 0.12f, false);  // B5
    Bell(b, 0.07f, MidiHz(88), 1.0f, 0.2f, false);  // E6
    AddDampedSine(b, Samples(0.07), MidiHz(88) * 3.0f, 0.12f, 0.05f, false);
    Fade(b, 0.0005f, 0.05f);
    return ToClip("CollectRing", b, 0.8f);
}

// A rolled major chord of full bells over a warm octave below: gold.
std::shared_ptr<const SoundClip> MakeCollectNugget() {
    Buffer b(size_t(Samples(1.2)));
    const float notes[4] = {79, 83, 86, 91};  // G5 B5 D6 G6
    for (int i = 0; i < 4; ++i) Bell(b, 0.045f * float(i), MidiHz(notes[i]), 0.8f, 0.5f, true);
    AddDampedSine(b, 0, MidiHz(67), 0.35f, 0.45f, false);  // G4
    Fade(b, 0.0005f, 0.1f);
    return ToClip("CollectNugget", b, 0.8f);
}

// Up the major arpeggio and a held top note with a bell on it.
std::shared_ptr<const SoundClip> MakeDistanceReward() {
    Buffer b(size_t(Samples(1.0)));
    const float notes[4] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        const float at = 0.1f * float(i);
        const float tau = i == 3 ? 0.35f : 0.12f;
        const float hz = MidiHz(notes[i]);
        for (int h = 1; h <= 5; h += 2)
            AddDampedSine(b, Samples(at), hz * float(h), 0.6f / float(h), tau, false);
    }
    Bell(b, 0.3f, MidiHz(96), 0.25f, 0.3f, true);
    Fade(b, 0.0005f, 0.1f);
    return ToClip("DistanceReward", b, 0.8f);
}

}  // namespace tr::synth
