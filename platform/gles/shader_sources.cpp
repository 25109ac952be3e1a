/*
 * Holds the GLSL text of the mesh, shadow depth and sprite programs. ShaderProgram::Build puts the
 * version line and the defines in front, and both stages of a program need the same defines, or a
 * fragment input would lack its vertex output. The mesh vertex stage folds light, fog and veil
 * into a factor and an addend, which the fragment stage applies to the texture. Attribute
 * locations are fixed here, and the model matrix fills 4 to 7, so vertex setup must match. Fog
 * from 10 to 30 arrives as (10, 0.05, 1), giving 0.5 at distance 20.
 */
#include "platform/gles/shader_sources.h"

namespace tr::gl::shaders {

// Colour, light, emission and fog are folded per vertex into what the pixel needs: a
// multiply-add (times the shadow for the sun's part), which a software rasteriser pays for
// in every pixel it shades.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;

uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;    // the way the light travels, unit length
uniform vec3 uLightColor;  // colour times intensity
uniform vec3 uAmbient;
uniform float uLit;        // 1 lit, 0 unlit
uniform vec2 uUVScale;
uniform vec3 uFog;         // start, 1 / (end - start), 1 on or 0 off
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform vec4 uVeil;        // rgb added, a kept: the picture's veil (additive: nothing added)
#ifdef SHADOWS
uniform mat4 uShadowMatrix;  // world -> shadow map texture coordinates and depth
out vec3 vShadowCoord;
out vec3 vSun;               // the sun's share, before the shadow
#endif
#ifdef TEXTURED
out vec2 vUV;
#endif
out vec4 vBase;  // rgb: the colour lit by everything not shadowed, fogged; a: alpha
out vec3 vAdd;   // emission and fog colour, added on top
// A shadowed draw's pixels outside the shadows' reach are drawn again without the lookups,
// testing for the very depth the first draw wrote.
invariant gl_Position;

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Normals go through the inverse transpose of the model's 3x3 part: its cofactors.
    vec3 c0 = aModel[0].xyz, c1 = aModel[1].xyz, c2 = aModel[2].xyz;
    vec3 n = cross(c1, c2) * aNormal.x + cross(c2, c0) * aNormal.y + cross(c0, c1) * aNormal.z;
    n = normalize(n) * sign(dot(c0, cross(c1, c2)));
    float ndl = max(dot(n, -uLightDir), 0.0);
    vec3 diffuse = uLightColor * (ndl * uLit);
    // A little more ambient from above than from below.
    vec3 ambient = mix(vec3(1.0), uAmbient * (0.85 + 0.15 * n.y), uLit);
    float d = distance(world.xyz, uCameraPos);
    float fog = clamp((d - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    vec4 base = uColor * aColor;
    vec3 clear = base.rgb * ((1.0 - fog) * uVeil.a);
#ifdef SHADOWS
    vBase = vec4(clear * ambient, base.a);
    vSun = clear * diffuse;
    vShadowCoord = (uShadowMatrix * world).xyz;
#else
    vBase = vec4(clear * (ambient + diffuse), base.a);
#endif
    vAdd = (uEmission * (1.0 - fog) + uFogColor * fog) * uVeil.a + uVeil.rgb;
#ifdef TEXTURED
    vUV = aUV * uUVScale;
#endif
    gl_Position = uViewProj * world;
}
)";

// The texture multiplies only the light, which already carries fog and veil; vAdd comes after it,
// so fog colour and emission are not tinted by the texture. FOOTPRINT_TAPS has an effect only
// together with TEXTURED. With 3 taps and a footprint of 12 by 2 texels, the level is log2(max(12
// / 3, 2)) = 2 and the taps sit at -1/3, 0 and 1/3 of the long axis. The 1e-6 floor keeps log2
// away from zero where the coordinates don't change. Capping the shadow depth at 1.0 lets points
// beyond the map's far end pass against a texel holding 1.0.
const char* const kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;

in vec4 vBase;
in vec3 vAdd;
#ifdef TEXTURED
in vec2 vUV;
uniform sampler2D uTexture;
#endif
#ifdef SHADOWS
in vec3 vSun;
in vec3 vShadowCoord;
uniform sampler2DShadow uShadowMap;
#endif

out vec4 fragColor;

#if defined(TEXTURED) && defined(FOOTPRINT_TAPS)
// Anisotropic sampling done here rather than by the sampler: FOOTPRINT_TAPS samples spread along
// the pixel's footprint in the texture, each from the mip level of the footprint's width
// (or of its length over the taps, if longer), averaged.
vec4 SampleAlongFootprint(vec2 uv) {
    vec2 size = vec2(textureSize(uTexture, 0));
    vec2 dx = dFdx(uv), dy = dFdy(uv);
    float lx = length(dx * size), ly = length(dy * size);
    vec2 along = lx > ly ? dx : dy;
    float major = max(lx, ly), minor = min(lx, ly);
    float lod = log2(max(max(major / float(FOOTPRINT_TAPS), minor), 1e-6));
    vec4 sum = vec4(0.0);
    for (int i = 0; i < FOOTPRINT_TAPS; ++i) {
        float t = (float(i) + 0.5) / float(FOOTPRINT_TAPS) - 0.5;
        sum += textureLod(uTexture, uv + along * t, lod);
    }
    return sum / float(FOOTPRINT_TAPS);
}
#endif

void main() {
    vec3 light = vBase.rgb;
#ifdef SHADOWS
    // Outside the map the clamped edge texels hold the far depth: nothing is shadowed.
    light += vSun * texture(uShadowMap, vec3(vShadowCoord.xy, min(vShadowCoord.z, 1.0)));
#endif
#ifdef TEXTURED
#ifdef FOOTPRINT_TAPS
    vec4 tex = SampleAlongFootprint(vUV);
#else
    vec4 tex = texture(uTexture, vUV);
#endif
    fragColor = vec4(tex.rgb * light + vAdd, tex.a * vBase.a);
#else
    fragColor = vec4(light + vAdd, vBase.a);
#endif
}
)";

// Position and model matrix use the same locations as in the mesh shader, so the same vertex and
// instance arrays can feed both programs. No texture coordinate or alpha is passed on, so a
// see-through texel casts the same shadow as a solid one.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (aModel * vec4(aPosition, 1.0)); }
)";

// GLSL ES programs need a fragment stage to link, even an empty one. The rasteriser writes the
// depth itself, and no output is declared because the shadow map has no colour buffer.
const char* const kDepthFragment = R"(
precision mediump float;
void main() {}
)";

// Sprites come in three kinds, each with only the inputs it uses: PLAIN (particles, images,
// solid shapes: colour times texture), ROUNDED (solid shapes with round corners) and TEXT
// (distance-field glyphs with an outline).
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aShape;   // shapes: offset from the centre, half size (pixels)
layout(location = 5) in vec2 aParams;  // corner radius; < 0 shape, else the outline's edge

uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uFog;  // start, 1 / (end - start), 1 on or 0 off

out vec2 vUV;
out vec4 vColor;
out float vFog;
#ifdef ROUNDED
out vec4 vShape;
out float vRadius;
#endif
#ifdef TEXT
out vec4 vOutline;
out float vEdge;
#endif

void main() {
    vUV = aUV;
    vColor = aColor;
#ifdef ROUNDED
    vShape = aShape;
    vRadius = aParams.x;
#endif
#ifdef TEXT
    vOutline = aOutline;
    vEdge = aParams.y;
#endif
    float d = distance(aPosition, uCameraPos);
    vFog = clamp((d - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// SOLID skips the texture, fog and veil, and can't be combined with TEXT, which reads `tex`. In
// TEXT the glyph's edge lies at 0.5 in the texture's alpha and `w` widens the step to about a
// pixel: with vEdge 0.3, w 0.05 and d 0.4, fill is 0 and outline is full, so the outline's colour
// shows. ROUNDED measures the distance to the rounded border in pixels: with half size 50 x 20 and
// radius 8, the offset (50, 0) gives q = (8, -12), distance 0 and half coverage. Additive sprites
// fade by alpha and take no veil colour, which would otherwise be added once per sprite.
const char* const kSpriteFragment = R"(
precision highp float;

in vec2 vUV;
in vec4 vColor;
in float vFog;
#ifdef ROUNDED
in vec4 vShape;
in float vRadius;
#endif
#ifdef TEXT
in vec4 vOutline;
in float vEdge;
#endif

uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform float uFogFade;  // 1: fog fades the sprite out (additive light), 0: tints it
uniform vec4 uVeil;      // rgb added (not to additive light), a kept: the picture's veil

out vec4 fragColor;

void main() {
#ifdef SOLID
    vec4 c = vColor;
#else
    vec4 tex = texture(uTexture, vUV);
#endif
#ifdef TEXT
    float d = tex.a;
    float w = max(fwidth(d) * 0.7, 1e-3);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float outline = smoothstep(vEdge - w, vEdge + w, d) * vOutline.a;
    vec4 c = vec4(mix(vOutline.rgb, vColor.rgb, fill), mix(outline, vColor.a, fill));
#elif !defined(SOLID)
    vec4 c = vColor * tex;
#endif
#ifdef ROUNDED
    vec2 q = abs(vShape.xy) - vShape.zw + vRadius;
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
    c.a *= clamp(0.5 - dist, 0.0, 1.0);
#endif
#ifndef SOLID
    c.rgb = mix(c.rgb, uFogColor, vFog * (1.0 - uFogFade));
    c.a *= 1.0 - vFog * uFogFade;
    c.rgb = c.rgb * uVeil.a + uVeil.rgb * (1.0 - uFogFade);
#endif
    fragColor = c;
}
)";

}  // namespace tr::gl::shaders
