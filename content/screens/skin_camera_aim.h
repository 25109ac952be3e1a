#pragma once
// Aims the skin shop's camera, every frame, at the box the shown model stands in, from
// wherever CameraSizer has put the camera for the screen's shape: the camera turns to the
// box's middle, and its field of view and lens shift fit the box into the part of the screen
// the shop's buttons leave free (above the buy button, between the arrows, under the back
// button and the balance). So the model shows whole on any screen, portrait or landscape.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui_layer.h"

namespace tr {

class SkinCameraAim : public ComponentOf<SkinCameraAim> {
  public:
    // Set by the scene.
    Ref<GameObject> Stage;  // the box is in its frame
    Vec3 BoxCenter{0}, BoxHalfSize{0.5f};
    // The screen widgets the box keeps clear of: it stands above those in `Below`, under
    // those in `Above`, and between those in `Sides` (each on the side its middle is on).
    std::vector<Ref<UiRect>> Below, Above, Sides;
    float Fill = 0.9f;  // the share of the free part, across and up, that the box may take

    // The part of `screen` the widgets leave free, in pixels; the whole screen if they
    // leave nothing.
    ScreenRect FreeRect(const Screen& screen) const;
    // Runs after CameraSizer (added to the camera before it), so it aims from this frame's
    // position.
    void Update() override;

  private:
    // The free part, worked out again only when the screen's size changes.
    int free_width_ = 0, free_height_ = 0;
    ScreenRect free_;
};

}  // namespace tr
