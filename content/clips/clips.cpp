/*
 * Maps clip ids to the functions that synthesise them, and decides when that work happens.
 * SynthesizeClip runs the maker at once, while GameClips fills one shared table with deferred
 * clips whose callbacks lead back to it. MakeClipsAhead then walks that table on a worker and
 * readies each entry in turn.
 */
#include "content/clips/clips.h"

#include "content/clips/makers.h"
#include "platform/engine.h"

namespace tr {

std::shared_ptr<const SoundClip> SynthesizeClip(eClip clip) {
    using namespace synth;
    switch (clip) {
        case eClip::Hit:
            return MakeHit();
        case eClip::Shield:
            return MakeShield();
        case eClip::Tap:
            return MakeTap();
        case eClip::Footsteps:
            return MakeFootsteps();
        case eClip::Cheer:
            return MakeCheer();
        case eClip::DistanceReward:
            return MakeDistanceReward();
        case eClip::Music1:
            return MakeMusic1();
        case eClip::Dash:
            return MakeDash();
        case eClip::Glass:
            return MakeGlass();
        case eClip::CollectRing:
            return MakeCollectRing();
        case eClip::CollectNugget:
            return MakeCollectNugget();
        case eClip::Rocket:
            return MakeRocket();
        case eClip::Monster2:
            return MakeMonster2();
        case eClip::Monster3:
            return MakeMonster3();
        case eClip::Spinning:
            return MakeSpinning();
        case eClip::Rolling:
            return MakeRolling();
    }
    // Reached only by a value that matches no case; with no default label, compilers can warn
    // about an enumerator left out.
    return nullptr;
}

ClipSet SynthesizeClips() {
    ClipSet set;
    // The index doubles as the enum value, so the clips must be numbered from 0 without gaps.
    for (int i = 0; i < kClipCount; ++i) set[size_t(i)] = SynthesizeClip(static_cast<eClip>(i));
    return set;
}

const ClipSet& GameClips() {
    static const ClipSet clips = [] {
        ClipSet set;
        for (int i = 0; i < kClipCount; ++i) {
            const eClip clip = static_cast<eClip>(i);
            // The callback may run long after this loop, so it holds its own copy of the id.
            set[size_t(i)] =
                SoundClip::MadeLater(ToString(clip), [clip] { return SynthesizeClip(clip); });
        }
        return set;
    }();
    return clips;
}

const std::array<eClip, kClipCount>& ClipMakingOrder() {
    // A list shorter than kClipCount would still compile, its tail filled with the clip of value
    // 0.
    static constexpr std::array<eClip, kClipCount> kOrder = {
        eClip::Music1,   eClip::Tap,     eClip::Footsteps,     eClip::CollectRing,    eClip::Hit,
        eClip::Shield,   eClip::Dash,    eClip::CollectNugget, eClip::DistanceReward, eClip::Glass,
        eClip::Spinning, eClip::Rolling, eClip::Monster2,      eClip::Monster3,       eClip::Cheer,
        eClip::Rocket,
    };
    return kOrder;
}

void MakeClipsAhead(Engine& engine, const ClipSet& clips) {
    engine.StartWorker([&clips](const std::atomic<bool>& stop) {
        for (const eClip clip : ClipMakingOrder()) {
            // Checked between clips, so a stop request waits for the one in progress.
            if (stop.load()) return;
            clips[size_t(ClipIndex(clip))]->Ready();
        }
    });
}

bool IsLoopClip(eClip clip) {
    switch (clip) {
        case eClip::Footsteps:
        case eClip::Music1:
        case eClip::Rocket:
        case eClip::Spinning:
        case eClip::Rolling:
            return true;
        // A new looping clip needs a case above, or it is reported as one-shot.
        default:
            return false;
    }
}

}  // namespace tr
