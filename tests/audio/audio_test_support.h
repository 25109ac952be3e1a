#pragma once
// A small scene holding only the sound player, with short made-up clips, on the silent
// device: the pool rules without the rest of the game.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "audio/audio.h"
#include "platform/engine.h"
#include "platform/null_sound_device.h"

namespace tr::test {

// A clip of `seconds` of a quiet square wave, named after its eClip.
inline std::shared_ptr<const SoundClip> TestClip(eClip clip, float seconds) {
    auto c = std::make_shared<SoundClip>();
    c->name = ToString(clip);
    c->samples.resize(size_t(seconds * float(c->sampleRate)));
    for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = (i / 50) % 2 ? 1000 : -1000;
    return c;
}

class SoundPlayerTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr float kTapSeconds = 0.1f;

    void SetUp() override { Boot({}); }
    void TearDown() override { engine.reset(); }

    // A fresh start of the application with `saved` in the store; the first frame runs.
    void Boot(const std::map<std::string, int32_t>& saved,
              std::unique_ptr<SoundDevice> device = nullptr) {
        engine.reset();
        engine = std::make_unique<Engine>();
        if (device) engine->SetSoundDevice(std::move(device));
        auto s = std::make_unique<MemoryStore>();
        for (auto& [k, v] : saved) s->SetInt(k, v);
        store = s.get();
        engine->SetStore(std::move(s));
        Audio& player = engine->scene().CreateObject("Audio").AddComponent<Audio>();
        for (int i = 0; i < kClipCount; ++i) {
            const eClip c = static_cast<eClip>(i);
            player.Clips[size_t(i)] = TestClip(c, c == eClip::Tap ? kTapSeconds : 1.0f);
        }
        Frames(1);
    }
    // Closes the application and starts it again on the same store.
    void Restart() {
        const std::map<std::string, int32_t> saved =
            store->values();  // the old store goes with its engine
        Boot(saved);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(kDt);
    }
    Audio& audio() { return Audio::Instance(); }
    AudioSource& Source(int position) { return *audio().Sources.at(size_t(position)); }
    // The position of `s` in the pool, or -1.
    int PositionOf(const AudioSource* s) {
        for (size_t i = 0; i < audio().Sources.size(); ++i)
            if (audio().Sources[i].get() == s) return int(i);
        return -1;
    }
    // Holds every effect source with a looping sound.
    void HoldAllLooping() {
        for (int i = 0; i < Audio::MAX_CHANNELS; ++i) {
            AudioSource* s = audio().Play(eClip::Rolling, false);
            ASSERT_NE(s, nullptr);
            s->SetLoop(true);
        }
    }

    std::unique_ptr<Engine> engine;
    MemoryStore* store = nullptr;
};

}  // namespace tr::test
