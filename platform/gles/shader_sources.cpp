#include "platform/gles/shader_sources.h"

namespace tr::gl::shaders {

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
#ifdef SHADOWS
uniform mat4 uShadowMatrix;  // world -> shadow map texture coordinates and depth
out vec3 vShadowCoord;
#endif

out vec2 vUV;
out vec4 vColor;
out vec3 vAmbient;
out vec3 vDiffuse;
out float vFog;

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Normals go through the inverse transpose of the model's 3x3 part: its cofactors.
    vec3 c0 = aModel[0].xyz, c1 = aModel[1].xyz, c2 = aModel[2].xyz;
    vec3 n = cross(c1, c2) * aNormal.x + cross(c2, c0) * aNormal.y + cross(c0, c1) * aNormal.z;
    n = normalize(n) * sign(dot(c0, cross(c1, c2)));
    float ndl = max(dot(n, -uLightDir), 0.0);
    vDiffuse = uLightColor * (ndl * uLit);
    // A little more ambient from above than from below.
    vAmbient = mix(vec3(1.0), uAmbient * (0.85 + 0.15 * n.y), uLit);
    vUV = aUV * uUVScale;
    vColor = aColor;
    float d = distance(world.xyz, uCameraPos);
    vFog = clamp((d - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
#ifdef SHADOWS
    vShadowCoord = (uShadowMatrix * world).xyz;
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;

in vec2 vUV;
in vec4 vColor;
in vec3 vAmbient;
in vec3 vDiffuse;
in float vFog;
#ifdef SHADOWS
in vec3 vShadowCoord;
uniform sampler2DShadow uShadowMap;
#endif

uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform sampler2D uTexture;

out vec4 fragColor;

void main() {
    vec4 base = uColor * vColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUV);
#endif
    float light = 1.0;
#ifdef SHADOWS
    // Outside the map the clamped edge texels hold the far depth: nothing is shadowed.
    light = texture(uShadowMap, vec3(vShadowCoord.xy, min(vShadowCoord.z, 1.0)));
#endif
    vec3 rgb = base.rgb * (vAmbient + vDiffuse * light) + uEmission;
    fragColor = vec4(mix(rgb, uFogColor, vFog), base.a);
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (aModel * vec4(aPosition, 1.0)); }
)";

const char* const kDepthFragment = R"(
precision mediump float;
void main() {}
)";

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
out vec4 vOutline;
out vec4 vShape;
out vec2 vParams;
out float vFog;

void main() {
    vUV = aUV;
    vColor = aColor;
    vOutline = aOutline;
    vShape = aShape;
    vParams = aParams;
    float d = distance(aPosition, uCameraPos);
    vFog = clamp((d - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kSpriteFragment = R"(
precision highp float;

in vec2 vUV;
in vec4 vColor;
in vec4 vOutline;
in vec4 vShape;
in vec2 vParams;
in float vFog;

uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform float uFogFade;  // 1: fog fades the sprite out (additive light), 0: tints it

out vec4 fragColor;

void main() {
    vec4 tex = texture(uTexture, vUV);
    vec4 c;
    if (vParams.y < 0.0) {
        c = vColor * tex;
        float r = vParams.x;
        if (r > 0.0) {
            vec2 q = abs(vShape.xy) - vShape.zw + r;
            float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
            c.a *= clamp(0.5 - dist, 0.0, 1.0);
        }
    } else {
        float d = tex.a;
        float w = max(fwidth(d) * 0.7, 1e-3);
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        float edge = vParams.y;
        float outline = smoothstep(edge - w, edge + w, d) * vOutline.a;
        c.rgb = mix(vOutline.rgb, vColor.rgb, fill);
        c.a = mix(outline, vColor.a, fill);
    }
    c.rgb = mix(c.rgb, uFogColor, vFog * (1.0 - uFogFade));
    c.a *= 1.0 - vFog * uFogFade;
    fragColor = c;
}
)";

}  // namespace tr::gl::shaders
