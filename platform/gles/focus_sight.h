#pragma once
// Keeps a camera's focus in sight (see Camera::focus): before a view is drawn, the opaque
// meshes that would hide any of the focus, or come within the camera's clearance, are marked
// to be drawn see-through in that view.
//
// The focus's figure is the box round its meshes drawn this frame. A mesh would hide some of
// it when its own box (in the mesh's frame, so a turned bar is measured as turned), seen from
// the camera, overlaps the figure's box on screen and reaches nearer the camera than the
// figure's middle. The focus's own meshes are never marked.
#include "platform/camera.h"
#include "platform/gles/frame_contents.h"

namespace tr::gl {

// Sets every mesh item's alpha for the view of `cam` through `view_proj`: 1, or the camera's
// see-through alpha.
void MarkFocusOccluders(FrameContents& frame, const Camera& cam, const Mat4& view_proj);

}  // namespace tr::gl
