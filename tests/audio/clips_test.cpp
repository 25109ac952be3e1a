// The synthesised clips: format, loudness, seamless loops and the traits that make each
// one recognisable.
#include "content/clips/clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tr::test {
namespace {

// Made here if no test of the process has needed the clip yet.
const SoundClip& Get(eClip c) { return GameClips()[size_t(ClipIndex(c))]->Ready(); }

// Zero crossings per second over [from, to) seconds, halved: a rough pitch or brightness.
float CrossingHz(const SoundClip& c, float from = 0, float to = 1e9f) {
    const size_t a = size_t(from * float(c.sampleRate));
    const size_t b = std::min(c.samples.size(), size_t(to * float(c.sampleRate)));
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) crossings += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
    return float(crossings) / 2.0f / (float(b - a) / float(c.sampleRate));
}

float Rms(const SoundClip& c, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(c.samples[i]) * c.samples[i];
    return float(std::sqrt(sum / double(std::max<size_t>(to - from, 1))) / 32768.0);
}

struct ClipCase {
    eClip clip;
    bool loops;
    float min_seconds, max_seconds;
    float min_hz, max_hz;  // crossing rate: low thuds and hums, bright clicks and shards
};

void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << ToString(c.clip) << (c.loops ? " (loops)" : "") << ": " << c.min_seconds << " to "
        << c.max_seconds << " s, " << c.min_hz << " to " << c.max_hz << " Hz";
}

class ClipTraits : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTraits, FormatLoudnessLengthAndBrightness) {
    const ClipCase k = GetParam();
    const SoundClip& c = Get(k.clip);
    EXPECT_EQ(c.name, ToString(k.clip));
    EXPECT_EQ(c.sampleRate, 44100);
    EXPECT_EQ(IsLoopClip(k.clip), k.loops);
    EXPECT_GE(c.length(), k.min_seconds);
    EXPECT_LE(c.length(), k.max_seconds);
    int peak = 0;
    for (int16_t s : c.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32767 * 95 / 100) << "clipped";
    EXPECT_GT(peak, 32767 / 2) << "too quiet";
    EXPECT_GT(Rms(c, 0, c.samples.size()), 0.05f);
    const float hz = CrossingHz(c);
    EXPECT_GE(hz, k.min_hz);
    EXPECT_LE(hz, k.max_hz);
}

// A loop's seam is a step like those around it (a click would be many times steeper);
// a one-shot starts and ends at silence.
TEST_P(ClipTraits, ClickFreeEnds) {
    const ClipCase k = GetParam();
    const std::vector<int16_t>& s = Get(k.clip).samples;
    const size_t n = s.size();
    if (!k.loops) {
        EXPECT_LE(std::abs(int(s.front())), 200);
        EXPECT_LE(std::abs(int(s.back())), 200);
        return;
    }
    int local = 0;
    for (size_t i = 1; i < 256; ++i) {
        local = std::max(local, std::abs(s[i] - s[i - 1]));
        local = std::max(local, std::abs(s[n - i] - s[n - i - 1]));
    }
    EXPECT_LE(std::abs(s.front() - s.back()), local * 3 / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, ClipTraits,
    ::testing::Values(ClipCase{eClip::Hit, false, 0.2f, 0.6f, 50, 500},
                      ClipCase{eClip::Shield, false, 0.5f, 1.5f, 800, 3000},
                      ClipCase{eClip::Tap, false, 0.02f, 0.1f, 1500, 6000},
                      ClipCase{eClip::Footsteps, true, 0.8f, 2.0f, 300, 3000},
                      ClipCase{eClip::Cheer, false, 1.5f, 3.5f, 500, 3000},
                      ClipCase{eClip::DistanceReward, false, 0.5f, 1.5f, 500, 3000},
                      ClipCase{eClip::Music1, true, 30.0f, 60.0f, 200, 3000},
                      ClipCase{eClip::Dash, false, 0.3f, 1.0f, 1000, 8000},
                      ClipCase{eClip::Glass, false, 0.5f, 2.0f, 3000, 12000},
                      ClipCase{eClip::CollectRing, false, 0.3f, 1.0f, 900, 3000},
                      ClipCase{eClip::CollectNugget, false, 0.5f, 2.0f, 700, 3000},
                      ClipCase{eClip::Rocket, true, 1.0f, 4.0f, 500, 5000},
                      ClipCase{eClip::Monster2, false, 0.5f, 2.0f, 100, 900},
                      ClipCase{eClip::Monster3, false, 0.8f, 2.5f, 250, 1500},
                      ClipCase{eClip::Spinning, true, 0.5f, 3.0f, 100, 500},
                      ClipCase{eClip::Rolling, true, 1.0f, 4.0f, 30, 400}),
    [](const auto& info) { return std::string(ToString(info.param.clip)); });

TEST(ClipShapes, ShieldRisesAndHitDiesFast) {
    const SoundClip& shield = Get(eClip::Shield);
    EXPECT_GT(CrossingHz(shield, 0.6f, 0.8f), 1.5f * CrossingHz(shield, 0.05f, 0.25f));
    const SoundClip& hit = Get(eClip::Hit);
    EXPECT_LT(Rms(hit, 13230, 17640),
              0.1f * Rms(hit, 0, 4410));  // 0.3-0.4 s against the first 0.1 s
}

// Four steps, one every 0.3 s: each 0.3 s quarter has its burst in its first third.
TEST(ClipShapes, FootstepsAreFourEvenSteps) {
    const SoundClip& steps = Get(eClip::Footsteps);
    const size_t quarter = steps.samples.size() / 4;
    for (size_t q = 0; q < 4; ++q) {
        const size_t a = q * quarter;
        EXPECT_GT(Rms(steps, a, a + quarter / 3),
                  4.0f * Rms(steps, a + 2 * quarter / 3, a + quarter))
            << q;
    }
}

// The beat: the kick makes the level swell every 0.48 s, so the loud frames line up on
// the beat grid.
TEST(ClipShapes, MusicHasABeatOnTheGrid) {
    const SoundClip& music = Get(eClip::Music1);
    const size_t beat = 21168, window = 441;
    float on = 0, off = 0;
    for (size_t b = 0; b + 1 < music.samples.size() / beat; ++b) {
        on += Rms(music, b * beat, b * beat + window * 4);
        off += Rms(music, b * beat + beat / 2 - window * 2, b * beat + beat / 2 + window * 2);
    }
    EXPECT_GT(on, 1.3f * off);
}

}  // namespace
}  // namespace tr::test
