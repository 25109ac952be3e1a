#pragma once
// The looping sound of a spinning or rolling obstacle: on the root of a placed obstacle
// whose first child is the moving part. Once the runner is within 1000 world units it
// takes a pooled source and loops ClipName on it, at volume 1 / max(m / 100, 1) for a
// runner m units from the moving part: full within 100 units, 100 / m beyond.
//
// Release() stops the sound for good, once: after it the component never touches its source
// again (later calls included), since the stopped source is free and the next Play hands it
// to some other sound. Destroying the object releases it too, so a tunnel that goes all at
// once leaves no hum.
#include <memory>

#include "audio/e_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"

namespace tr {

class SpinAudioController : public ComponentOf<SpinAudioController> {
  public:
    static constexpr float kHearingDistance = 1000.0f;  // world units
    static constexpr float kFullVolumeDistance = 100.0f;

    // Set by the template: the clip to loop.
    eClip ClipName = eClip::Spinning;
    // The pooled source this component holds; none until it first gets one.
    Ref<tr::AudioSource> AudioSource;

    void Release();
    bool IsReleased() const { return released_; }
    // The volume for a runner `distance` world units from the moving part.
    static float VolumeAt(float distance);

    void Update() override;
    void OnDestroy() override { Release(); }
    void RemapRefs(const CloneMap& map) override { map.Remap(AudioSource); }

  private:
    bool released_ = false;
};

}  // namespace tr
