/*
 * Dresses one brick from its multiplier and index, then runs its slide-out. SetMultiplier sets
 * label, material, spark colour and place together; PresentBrick starts the timer that Update
 * advances. PresentTime is both that timer and the on/off state, so a brick at rest costs Update
 * one comparison.
 */
#include "runner/bonus_brick_controller.h"

#include <cmath>

#include "obstacles/course_view.h"
#include "platform/engine.h"
#include "platform/mesh.h"
#include "platform/particle_system.h"
#include "platform/text_label.h"
#include "runner/player_controller.h"
#include "track/tunnel_generator.h"

namespace tr {

// Rounds to whole tenths first, so the digits come from integers: 1.2 gives 12 and "1.2", while
// 1.96 gives 20 and "2".
std::string BonusBrickController::FormatMultiplier(float multiplier) {
    const long tenths = std::lround(static_cast<double>(multiplier) * 10.0);
    std::string s = std::to_string(tenths / 10);
    if (tenths % 10 != 0) s += "." + std::to_string(std::labs(tenths % 10));
    return s;
}

void BonusBrickController::SetMultiplier(float multiplier, int index) {
    Index = index;
    if (TextLabel* label = Text.get()) {
        label->text = "x" + FormatMultiplier(multiplier);
        // The whole multipliers stand out in gold, a size up: the steps worth rising for.
        if (label_size_ == 0) label_size_ = label->size;
        const bool whole = label->text.find('.') == std::string::npos;
        label->color = whole ? Vec4(1.0f, 0.86f, 0.30f, 1) : Vec4(1, 1, 1, 1);
        // Scaled from the kept size, not the current one, so repeated calls don't compound the
        // 1.25.
        label->size = whole ? label_size_ * 1.25f : label_size_;
    }
    const TunnelGenerator* track = CurrentCourse().track;
    if (tr::MeshRenderer* renderer = MeshRenderer.get();
        renderer && track && !track->BrickMaterials.empty()) {
        const size_t n = track->BrickMaterials.size();
        // The materials repeat down the column: with 8 of them, index 9 takes material 1.
        const auto& material = track->BrickMaterials[static_cast<size_t>(index) % n];
        if (renderer->materials.empty())
            renderer->materials.push_back(material);
        else
            renderer->materials[0] = material;
        // The sparks start in the brick's own colour, lightened.
        if (ParticleSystem* sparks = HitEffect.get())
            sparks->startColor = Vec4(glm::mix(Vec3(material->color), Vec3(1), 0.35f), 1);
    }
    // A column along the finish line's local y: brick 2 at its origin.
    transform().SetLocalPosition(Vec3(0, 20.0f * static_cast<float>(index) - 40.0f, 0));
    transform().SetLocalRotation(Quat(1, 0, 0, 0));
}

void BonusBrickController::RemapRefs(const CloneMap& map) {
    map.Remap(Text);
    map.Remap(MeshRenderer);
    map.Remap(HitEffect);
}

void BonusBrickController::PresentBrick() {
    if (PlayerController* runner = CurrentCourse().runner) runner->WinRun();
    // Must be above zero, since Update returns at once on 0.
    PresentTime = 0.01f;
    if (ParticleSystem* sparks = HitEffect.get()) sparks->Play();
}

void BonusBrickController::Update() {
    if (PresentTime <= 0) return;
    PresentTime += engine().time().delta;
    // Zero puts the brick back at rest; it stays where the slide left it.
    if (PresentTime >= 0.5f) {
        PresentTime = 0;
        return;
    }
    // Out of the column towards the runner, by more each frame.
    Vec3 p = transform().localPosition();
    p.z += -1.5f * PresentTime;
    transform().SetLocalPosition(p);
}

}  // namespace tr
