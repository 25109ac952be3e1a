/*
 * Keeps one GL copy per mesh and per texture, found by the object's address and checked against
 * its owner and version. Drawing code calls Get(), which uploads when that check fails and
 * otherwise hands back what is there; a mesh then needs BindInstances() before its draw call.
 * Upload() fills the buffers first and cuts big meshes into clusters last, from the index count it
 * has just stored. Sweep() drops entries whose owner is gone, so a GpuMesh pointer must not be
 * kept across it. Everything here, the destructors included, makes GL calls and needs the context
 * current.
 */
#include "platform/gles/gpu_cache.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>

#include "platform/gles/mip_chain.h"

namespace tr::gl {
namespace {

// True when both share one control block, which is compared without locking. The cache keys are
// bare addresses, and a new object may land where a dead one was; the weak pointer keeps the old
// control block alive, so the two still differ. An empty weak pointer never matches a live owner,
// which makes a fresh entry upload.
template <class T>
bool SameOwner(const std::weak_ptr<T>& w, const std::shared_ptr<T>& s) {
    return !w.owner_before(s) && !s.owner_before(w);
}

template <class T>
void Append(std::vector<uint8_t>& out, const T* data, size_t count) {
    // The bytes go after what is already there. With a count of zero the copy is skipped, as the
    // data pointer may then be null.
    const size_t at = out.size();
    out.resize(at + count * sizeof(T));
    if (count) std::memcpy(out.data() + at, data, count * sizeof(T));
}

// Meshes of this many triangles or more are cut into clusters of kClusterTriangles: the
// tunnel (a few thousand, laid out quad by quad across each section, section after section)
// but not the rings and blocks, which are drawn instanced. A tunnel section is long and wide
// (125 units, and its edges reach far out), so a cluster is two of its quads; neighbouring
// clusters that end up alike are drawn together again.
constexpr size_t kClusterMinTriangles = 1024;
constexpr size_t kClusterTriangles = MeshCluster::kMaxTriangles;

constexpr GLenum kTextureMaxAnisotropy = 0x84FE;  // EXT_texture_filter_anisotropic

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint8_t color[4];
};
// 12 + 12 + 8 + 4 bytes, with no padding. The attribute offsets come from offsetof, which needs
// the standard layout.
static_assert(sizeof(Vertex) == 36 && std::is_standard_layout_v<Vertex>);

// Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255. The
// clamp keeps the cast in range.
uint8_t ColorByte(float c) { return static_cast<uint8_t>(Clamp(c, 0, 1) * 255 + 0.5f); }

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->vertices().empty() || mesh->triangles().size() < 3) return nullptr;
    // A first request creates an empty entry here, whose zero vao leads to the upload below. The
    // map never moves its elements, so the returned pointer stays good while other meshes are
    // added.
    GpuMesh& gpu = meshes_[mesh.get()];
    if (!SameOwner(gpu.owner, mesh) || gpu.version != mesh->version() || !gpu.vao) {
        gpu.owner = mesh;
        gpu.version = mesh->version();
        Upload(*mesh, gpu);
    }
    return &gpu;
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    ++uploads_;
    // The GL names are made once per entry; a later version refills the same buffers.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    const size_t n = mesh.vertices().size();
    // One interleaved record per vertex, the same layout for every mesh: a software
    // rasteriser compiles its vertex fetch per layout (offsets included), so one layout is
    // one compile instead of one per mesh. Missing channels are filled so every shader
    // finds them.
    const std::vector<Vec3>* normals = &mesh.normals();
    std::vector<Vec3> made_normals;
    // Normals that do not match the vertex count are worked out on a temporary copy, so the
    // caller's mesh and its version stay untouched.
    if (normals->size() != n) {
        Mesh copy;
        copy.SetVertices(mesh.vertices());
        copy.SetTriangles(mesh.triangles());
        copy.RecalculateNormals();
        made_normals = copy.normals();
        normals = &made_normals;
    }
    // A channel counts only if it has one value per vertex; otherwise the UVs are zero and the
    // colour is opaque white.
    const bool has_uvs = mesh.uvs().size() == n, has_colors = mesh.colors().size() == n;
    staging_.resize(n * sizeof(Vertex));
    for (size_t i = 0; i < n; ++i) {
        Vertex v;
        v.position = mesh.vertices()[i];
        v.normal = (*normals)[i];
        v.uv = has_uvs ? mesh.uvs()[i] : Vec2(0);
        for (int k = 0; k < 4; ++k)
            v.color[k] = has_colors ? ColorByte(mesh.colors()[i][k]) : uint8_t(255);
        std::memcpy(staging_.data() + i * sizeof(Vertex), &v, sizeof v);
    }

    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size()), staging_.data(),
                 GL_STATIC_DRAW);
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    constexpr GLsizei kStride = sizeof(Vertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kStride,
                          at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kUV);
    glVertexAttribPointer(kUV, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          at(offsetof(Vertex, color)));
    // The model matrix columns advance once per instance, not per vertex. Their pointers are left
    // unset here, hence the need for BindInstances().
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(kModel0 + c);
        glVertexAttribDivisor(kModel0 + c, 1);
    }

    // Indices: 16-bit whenever the vertices allow it.
    const auto& tris = mesh.triangles();
    // Drops a trailing partial triangle: 8 indices become 6.
    const size_t count = tris.size() - tris.size() % 3;
    staging_.clear();
    // With 65535 vertices the highest index is 65534, so 65535, which GL ES reads as a restart
    // mark when primitive restart is on, is not needed.
    if (n <= 65535) {
        gpu.indexType = GL_UNSIGNED_SHORT;
        staging_.resize(count * 2);
        auto* out = reinterpret_cast<uint16_t*>(staging_.data());
        for (size_t i = 0; i < count; ++i)
            out[i] = static_cast<uint16_t>(tris[i] < n ? tris[i] : 0);
    } else {
        gpu.indexType = GL_UNSIGNED_INT;
        Append(staging_, tris.data(), count);
    }
    // The index buffer binding belongs to the vertex array, so it must be made while that is still
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size()), staging_.data(),
                 GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(count);
    glBindVertexArray(0);
    MakeClusters(mesh, gpu);
}

// Cuts the index list, in its own order, into runs of four triangles with their bounds. A mesh of
// 1026 triangles gets 256 full clusters and a last one with first 3072 and count 6. Below the
// minimum the list stays empty, which tells the mesh pass to draw the mesh whole.
void MeshCache::MakeClusters(const Mesh& mesh, GpuMesh& gpu) {
    gpu.clusters.clear();
    const size_t triangles = static_cast<size_t>(gpu.indexCount) / 3;
    if (triangles < kClusterMinTriangles) return;
    const auto& tris = mesh.triangles();
    const auto& verts = mesh.vertices();
    for (size_t t = 0; t < triangles; t += kClusterTriangles) {
        const size_t end = std::min(triangles, t + kClusterTriangles);
        // Starting inside out lets the first corner set both bounds.
        Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (size_t i = t * 3; i < end * 3; ++i) {
            const Vec3& v = verts[tris[i] < verts.size() ? tris[i] : 0];
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        MeshCluster c;
        c.triangleCount = int(std::min(end - t, size_t(MeshCluster::kMaxTriangles)));
        for (int k = 0; k < c.triangleCount; ++k)
            for (int j = 0; j < 3; ++j) {
                const uint32_t v = tris[(t + size_t(k)) * 3 + size_t(j)];
                c.triangles[k][j] = verts[v < verts.size() ? v : 0];
            }
        c.first = static_cast<GLsizei>(t * 3);
        c.count = static_cast<GLsizei>((end - t) * 3);
        c.center = (lo + hi) * 0.5f;
        c.extent = (hi - lo) * 0.5f;
        gpu.clusters.push_back(c);
    }
}

// Moving the pointers is how a batch starts at its own matrix in a shared buffer. For the third
// matrix the offset is 128 and the columns sit at 128, 144, 160 and 176. The vertex array stays
// bound for the draw call that follows.
void MeshCache::BindInstances(const GpuMesh& mesh, GLuint buffer, size_t offset) {
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kModel0 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(offset + c * sizeof(Vec4)));
}

void MeshCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

TextureCache::~TextureCache() {
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
}

// Tells two kinds of change apart: new pixels need an upload, a new quality setting only new
// sampling parameters. If either applies, the texture ends up bound to whichever unit is active,
// so callers pick the unit first; the early return binds nothing.
GLuint TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return 0;
    Entry& e = textures_[texture.get()];
    // Only textures that both repeat and have mipmaps follow the quality level. The others always
    // compare as Full and 1, so a change of level leaves them alone.
    const bool repeating = texture->repeat && texture->mipmaps;
    const float aniso = repeating ? anisotropy_ : 1.0f;
    const TextureDetail detail = repeating ? detail_ : TextureDetail::Full;
    const bool upload = !SameOwner(e.owner, texture) || e.version != texture->version() || !e.id;
    if (!upload && e.anisotropy == aniso && e.detail == detail) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    if (upload) {
        ++uploads_;
        e.owner = texture;
        e.version = texture->version();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->pixels().data());
        const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        if (texture->mipmaps) {
            if (CanBuildMipChain(texture->width(), texture->height()))
                UploadMipChain(texture->pixels(), texture->width(), texture->height());
            else
                glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
    // Filtering follows the quality level without a new upload.
    e.anisotropy = aniso;
    e.detail = detail;
    // Coarse: the half-size level alone, nearest texel (a 1-texel texture has no such level).
    const bool coarse =
        detail == TextureDetail::Coarse && std::max(texture->width(), texture->height()) > 1;
    // Base level 1 makes a 512-texel texture read as 256. It is written in both cases so that
    // leaving Coarse brings the full size back. Level 1 exists because only mipmapped textures can
    // be Coarse.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, coarse ? 1 : 0);
    const bool linear = texture->linear && detail == TextureDetail::Full;
    const GLint mag = linear ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    if (texture->mipmaps && !coarse) {
        // Blending two mip levels doubles the texel reads; only Ultra pays for it.
        min = !linear     ? GL_NEAREST_MIPMAP_NEAREST
              : aniso > 1 ? GL_LINEAR_MIPMAP_LINEAR
                          : GL_LINEAR_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    if (texture->mipmaps && texture->repeat)
        glTexParameterf(GL_TEXTURE_2D, kTextureMaxAnisotropy, aniso);
    return e.id;
}

void TextureCache::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tr::gl
