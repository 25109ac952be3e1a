#pragma once
// What each quality level (0 Low, 1 Medium, 2 High, 3 Ultra) means to the renderer. The
// particle share of each level is ParticleSystem::EmissionScale.
namespace tr::gl {

struct QualityProfile {
    float renderScale;  // of the screen's resolution; the picture is scaled up to fill it
    int shadowMapSize;  // 0: no shadows
    int msaaSamples;    // 0: no multisampling
    float anisotropy;   // for repeating textures (the tunnel); 1 = off

    static QualityProfile For(int level) {
        switch (level <= 0 ? 0 : level >= 3 ? 3 : level) {
            case 0:
                return {0.5f, 0, 0, 1.0f};
            case 1:
                return {0.75f, 0, 0, 1.0f};
            case 2:
                return {1.0f, 512, 0, 1.0f};
            default:
                return {1.0f, 2048, 4, 4.0f};
        }
    }
};

}  // namespace tr::gl
