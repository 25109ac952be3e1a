#pragma once
// What each quality level (0 Low, 1 Medium, 2 High, 3 Ultra) means to the renderer. The
// particle share of each level is ParticleSystem::EmissionScale.
//
// Each level below High first gives up what costs most per pixel: the shadows, then the
// texture's filtering (Medium samples the nearest texel, Low the nearest texel of a
// half-size copy), and only then resolution. Every level keeps each texture's picture: drawn
// as one flat colour, a surface loses the markings that make it what it is.
//
// A lower resolution needs a scaled copy to the screen, which a software rasteriser pays for
// in every screen pixel (about what it saves even at half scale), so there the picture keeps
// the screen's resolution.
namespace tr::gl {

// For repeating textures (the tunnel): filtered; the nearest texel of the mip level a pixel
// needs; or the nearest texel of the half-size level for every pixel, which spares the
// rasteriser choosing a level per pixel (the cheapest read there is).
enum class TextureDetail { Full, Nearest, Coarse };

struct QualityProfile {
    float renderScale;  // of the screen's resolution; the picture is scaled up to fill it
    int shadowMapSize;  // 0: no shadows
    int msaaSamples;    // 0: no multisampling
    float anisotropy;   // for repeating textures (the tunnel); 1 = off
    TextureDetail textures;
    // > 0: repeating textures sampled this many times along each pixel's footprint by the
    // shader (each read bilinear, from the nearest mip level), instead of by the sampler's
    // anisotropic filter.
    int footprintTaps = 0;
    // Edges smoothed by a pass over the finished picture (edge_smoothing.h), where nothing
    // is multisampled.
    bool smoothEdges = false;

    // `software`: the GL is a software rasteriser.
    static QualityProfile For(int level, bool software) {
        switch (level <= 0 ? 0 : level >= 3 ? 3 : level) {
            case 0:
                return {software ? 1.0f : 0.5f, 0, 0, 1.0f, TextureDetail::Coarse};
            case 1:
                return {software ? 1.0f : 0.75f, 0, 0, 1.0f, TextureDetail::Nearest};
            case 2:
                return {1.0f, 512, 0, 1.0f, TextureDetail::Full};
            default:
                // On a software rasteriser 4x multisampling costs several whole frames, and
                // its sampler's anisotropic filter costs as much again as the frame. There the
                // shader samples the tunnel along each pixel's footprint instead (3 reads at the
                // footprint's width, blending no mip levels), nothing is multisampled, and a pass
                // over the finished picture smooths its edges (its copy alone costs half a High
                // frame); the shadow map stays High's. Each of those choices is what keeps Ultra
                // within two and a half High frames there.
                if (software) return {1.0f, 512, 0, 1.0f, TextureDetail::Full, 3, true};
                return {1.0f, 2048, 4, 4.0f, TextureDetail::Full};
        }
    }
};

}  // namespace tr::gl
