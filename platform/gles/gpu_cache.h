#pragma once
// GPU copies of meshes and textures. Each is uploaded the first time it is drawn and again
// only when its version() changes; copies of meshes and textures that no longer exist are
// freed by Sweep(). A mesh's vertex array carries the per-instance model matrix attributes
// too; their pointer is set by BindInstances() for each batch.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gles/gl.h"
#include "platform/gles/quality_profile.h"
#include "platform/mesh.h"

namespace tr::gl {

// Vertex attribute locations shared by every mesh shader.
enum Attrib : GLuint {
    kPosition = 0,
    kNormal = 1,
    kUV = 2,
    kColor = 3,
    kModel0 = 4,  // 4..7: the columns of the instance's model matrix
};

// A run of a big mesh's triangles with its bounds (mesh space), culled and shadowed on its
// own: most of a long tunnel is off screen or far from any shadow.
struct MeshCluster {
    static constexpr int kMaxTriangles = 4;
    GLsizei first = 0, count = 0;  // indices
    Vec3 center{0}, extent{0};
    Vec3 triangles[kMaxTriangles][3];  // its triangles' corners: where shadows can fall on it
    int triangleCount = 0;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    std::vector<MeshCluster> clusters;  // empty for a mesh drawn whole
    GLenum indexType = GL_UNSIGNED_SHORT;
    uint64_t version = 0;
    std::weak_ptr<Mesh> owner;
};

class MeshCache {
  public:
    ~MeshCache();
    // The uploaded mesh; null for a mesh with nothing to draw.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    // Points the instance attributes of `mesh` at `offset` bytes into `buffer`.
    static void BindInstances(const GpuMesh& mesh, GLuint buffer, size_t offset);
    void Sweep();
    int uploads() const { return uploads_; }
    size_t size() const { return meshes_.size(); }

  private:
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void MakeClusters(const Mesh& mesh, GpuMesh& gpu);
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::vector<uint8_t> staging_;
    int uploads_ = 0;
};

class TextureCache {
  public:
    ~TextureCache();
    GLuint Get(const std::shared_ptr<Texture>& texture);
    void Sweep();
    int uploads() const { return uploads_; }
    // Anisotropic filtering for textures that repeat (the tunnel), if the GPU has it; 1 = off.
    void SetAnisotropy(float a) { anisotropy_ = anisotropy_supported_ ? a : 1.0f; }
    // How textures that repeat are read (quality_profile.h); the others are always filtered.
    void SetDetail(TextureDetail detail) { detail_ = detail; }
    void SetAnisotropySupported(bool yes) { anisotropy_supported_ = yes; }

  private:
    struct Entry {
        GLuint id = 0;
        uint64_t version = 0;
        float anisotropy = 1;
        TextureDetail detail = TextureDetail::Full;
        std::weak_ptr<Texture> owner;
    };
    std::unordered_map<const Texture*, Entry> textures_;
    int uploads_ = 0;
    float anisotropy_ = 1;
    bool anisotropy_supported_ = false;
    TextureDetail detail_ = TextureDetail::Full;
};

}  // namespace tr::gl
