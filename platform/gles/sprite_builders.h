#pragma once
// Turns the frame's labels, particles and screen layer into sprite quads.
#include "platform/camera.h"
#include "platform/font.h"
#include "platform/gles/frame_contents.h"
#include "platform/gles/gpu_cache.h"
#include "platform/gles/occluder_pass.h"
#include "platform/gles/sprite_batch.h"
#include "platform/gles/veil.h"
#include "platform/screen.h"

namespace tr::gl {

// World text labels seen by `camera`, within its far clip.
void AddLabels(SpriteBatch& batch, const FrameContents& frame, const Camera& camera,
               const Font& font, GLuint atlas);
// Every live particle, facing `camera`; `dot` is the texture of effects that have none.
void AddParticles(SpriteBatch& batch, const FrameContents& frame, const Camera& camera,
                  TextureCache& textures, GLuint dot);
// The screen layer in screen pixels (z = 0). Text is skipped without a font. When the
// layer starts with a plain translucent colour over the whole screen, that shape is left
// out and returned as the veil for the 3D picture under it. The opaque shapes go to
// `occluders` too.
Veil AddScreenLayer(SpriteBatch& batch, const FrameContents& frame, const Screen& screen,
                    const Font* font, GLuint atlas, TextureCache& textures,
                    OccluderPass& occluders);

}  // namespace tr::gl
