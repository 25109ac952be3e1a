#pragma once
// A sound clip: mono 16-bit samples at a sample rate.
//
// A clip can be handed out before its samples exist (MadeLater). Its maker then runs once,
// on the first thread that needs the samples: a worker making clips ahead of their first
// play, or the device asked to play the clip first. Any other thread that needs them in the
// meantime waits for that run. Devices call Ready() before they read the samples; the name
// is there from the start.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tr {

class SoundClip {
  public:
    using Maker = std::function<std::shared_ptr<const SoundClip>()>;
    // A clip named `name` whose samples (and rate) are those of the clip `make` returns,
    // made when they are first needed.
    static std::shared_ptr<const SoundClip> MadeLater(std::string name, Maker make);

    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;  // mono; of a clip made later, once Ready() has returned

    // Makes the samples if no one has begun to, else waits for whoever is making them.
    const SoundClip& Ready() const;
    // Whether the samples are there; never waits.
    bool IsReady() const;
    // Seconds; makes or waits for the samples of a clip made later.
    float length() const;

  private:
    struct Later {
        std::once_flag once;
        Maker make;
        std::atomic<bool> done{false};
    };
    std::shared_ptr<Later> later_;  // none for a clip made at once
};

}  // namespace tr
