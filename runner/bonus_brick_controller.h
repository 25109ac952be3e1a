#pragma once
// One of the 41 bonus bricks of the win sequence: shows its multiplier, takes its place in
// the column on the finish line and, once presented, wins the level and slides out.
#include <string>

#include "platform/component.h"

namespace tr {

class MeshRenderer;
class ParticleSystem;
class TextLabel;

class BonusBrickController : public ComponentOf<BonusBrickController> {
  public:
    // Set by the template.
    Ref<TextLabel> Text;
    Ref<tr::MeshRenderer> MeshRenderer;
    Ref<ParticleSystem> HitEffect;  // optional: the burst when the runner hits the brick

    // Index 0..40 in the column; the label reads "x" and the multiplier as "#.#".
    void SetMultiplier(float multiplier, int index);
    // Wins the level, starts the slide-out and bursts.
    void PresentBrick();

    int GetIndex() const { return Index; }
    float GetPresentTime() const { return PresentTime; }
    // "#.#": one decimal place, none when it rounds to a whole number.
    static std::string FormatMultiplier(float multiplier);

    void Update() override;
    void RemapRefs(const CloneMap& map) override;

  private:
    int Index = 0;
    float PresentTime = 0;  // slide-out timer; 0 while the brick rests
    float label_size_ = 0;  // the template's label size, kept at the first SetMultiplier
};

}  // namespace tr
