#pragma once
// Meshes, textures and materials, and the two components that put a mesh in the scene.
//
// The renderer uploads a mesh or texture once and again only when its `version` changes,
// so code that edits one must go through the setters.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace tr {

class Mesh {
  public:
    std::string name;

    void Clear();
    void SetVertices(std::vector<Vec3> v);
    void SetUVs(std::vector<Vec2> uv);  // the first texture-coordinate channel
    void SetColors(std::vector<Vec4> c);
    void SetTriangles(std::vector<uint32_t> indices);
    void SetNormals(std::vector<Vec3> n);
    // Normals from the triangles: each vertex gets the normalised sum of the face normals
    // of the triangles that use it (area-weighted).
    void RecalculateNormals();

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<Vec4>& colors() const { return colors_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    uint64_t version() const { return version_; }
    // Axis-aligned bounds in the mesh's own frame.
    Vec3 boundsMin() const { return bounds_min_; }
    Vec3 boundsMax() const { return bounds_max_; }

  private:
    void Touch();
    std::vector<Vec3> vertices_;
    std::vector<Vec2> uvs_;
    std::vector<Vec4> colors_;
    std::vector<uint32_t> triangles_;
    std::vector<Vec3> normals_;
    Vec3 bounds_min_{0}, bounds_max_{0};
    uint64_t version_ = 0;
};

// RGBA8 pixels, row 0 at the bottom (v = 0).
//
// A texture can be handed out before its pixels are painted (PaintedLater): they are painted
// once, by the first thread that reads them (a worker painting them ahead of the first frame,
// or the renderer uploading the texture), and any other reader waits for that one run.
class Texture {
  public:
    Texture(int width, int height);
    // `paint` gets the pixels (white, opaque) to paint, when they are first read.
    using Painter = std::function<void(std::vector<uint8_t>& rgba)>;
    static std::shared_ptr<Texture> PaintedLater(int width, int height, Painter paint);

    int width() const { return width_; }
    int height() const { return height_; }
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    const std::vector<uint8_t>& pixels() const {
        Ready();
        return pixels_;
    }
    std::vector<uint8_t>& mutablePixels() {
        Ready();
        ++version_;
        return pixels_;
    }
    // Paints the pixels if no one has begun to, else waits for whoever paints them.
    void Ready() const;
    uint64_t version() const { return version_; }
    bool repeat = true;  // wrap in u and v
    bool linear = true;  // filtering
    bool mipmaps = true;

  private:
    struct Later {
        std::once_flag once;
        Painter paint;
        std::atomic<bool> done{false};
    };
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    std::shared_ptr<Later> later_;  // none for a texture painted at once
};

enum class BlendMode { Opaque, Alpha, Additive };

struct Material {
    std::string name;
    Vec4 color{1, 1, 1, 1};
    std::shared_ptr<Texture> texture;  // null: plain colour
    Vec2 textureScale{1, 1};
    bool lit = true;
    BlendMode blend = BlendMode::Opaque;
    Vec3 emission{0, 0, 0};  // added after lighting
    bool doubleSided = false;
    bool fog = true;
    // Drawn see-through when it hides a camera's focus (camera.h); off for the surfaces a
    // camera moves over, which always lie round its line of sight.
    bool fadeBeforeFocus = true;
};

class MeshFilter : public ComponentOf<MeshFilter> {
  public:
    std::shared_ptr<Mesh> mesh;  // meshes are shared by copies
};

class MeshRenderer : public ComponentOf<MeshRenderer> {
  public:
    // One material per sub-mesh; the game's meshes have one.
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    // Drawn after the other opaque meshes: for big meshes mostly hidden behind nearer ones,
    // whose pixels the depth test then spares.
    bool drawLast = false;
    // The lowest quality level (0 Low .. 3 Ultra) that draws it: detail a low level can drop.
    int minQualityLevel = 0;
    const std::shared_ptr<Material>& material() const { return materials.at(0); }
};

}  // namespace tr
