#pragma once
// The renderer's GLSL ES 3.00 sources (the version line is added when compiling).
//
//   mesh    lit or unlit meshes, instanced: a directional light and ambient, computed per
//           vertex; fog by distance; TEXTURED and SHADOWS variants.
//   depth   the shadow map pass.
//   sprite  every textured quad: world labels, particles and the screen layer. A quad is a
//           shape (texture times colour, optionally with rounded corners) or distance-field
//           text (fill and outline from the font atlas); ROUNDED, TEXT and SOLID (colour
//           alone, no texture and no fog) variants.
namespace tr::gl::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace tr::gl::shaders
