#include "platform/sound_clip.h"

namespace tr {

std::shared_ptr<const SoundClip> SoundClip::MadeLater(std::string name, Maker make) {
    auto clip = std::make_shared<SoundClip>();
    clip->name = std::move(name);
    clip->later_ = std::make_shared<Later>();
    clip->later_->make = std::move(make);
    return clip;
}

const SoundClip& SoundClip::Ready() const {
    if (IsReady()) return *this;
    std::call_once(later_->once, [this] {
        // Only this run writes the samples, and no one reads them before it has ended (the
        // once flag orders every later Ready after it). The clip itself was made non-const.
        SoundClip& self = const_cast<SoundClip&>(*this);
        if (const std::shared_ptr<const SoundClip> made = later_->make()) {
            self.sampleRate = made->sampleRate;
            self.samples = made->samples;
        }
        later_->make = nullptr;  // whatever the maker held goes now
        later_->done.store(true, std::memory_order_release);
    });
    return *this;
}

bool SoundClip::IsReady() const { return !later_ || later_->done.load(std::memory_order_acquire); }

float SoundClip::length() const {
    const SoundClip& clip = Ready();
    return clip.sampleRate > 0 ? float(clip.samples.size()) / float(clip.sampleRate) : 0;
}

}  // namespace tr
