/*
 * Keeps mesh arrays and texture pixels in memory and raises a version number with each edit made
 * through the setters. The mesh setters take over the vector they get without checking it against
 * the other arrays, and normals are recomputed only on request. A texture from PaintedLater starts
 * out white, and the first Ready runs its painter.
 */
#include "platform/mesh.h"

#include <algorithm>

namespace tr {

void Mesh::Touch() { ++version_; }

void Mesh::Clear() {
    vertices_.clear();
    uvs_.clear();
    colors_.clear();
    triangles_.clear();
    normals_.clear();
    bounds_min_ = bounds_max_ = Vec3(0);
    Touch();
}

void Mesh::SetVertices(std::vector<Vec3> v) {
    vertices_ = std::move(v);
    if (!vertices_.empty()) {
        // Starting from a vertex and not from zero keeps the origin out of the bounds of a mesh
        // that lies away from it.
        bounds_min_ = bounds_max_ = vertices_[0];
        for (const Vec3& p : vertices_) {
            bounds_min_ = glm::min(bounds_min_, p);
            bounds_max_ = glm::max(bounds_max_, p);
        }
    }
    Touch();
}

void Mesh::SetUVs(std::vector<Vec2> uv) {
    uvs_ = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<Vec4> c) {
    colors_ = std::move(c);
    Touch();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices) {
    triangles_ = std::move(indices);
    Touch();
}

void Mesh::SetNormals(std::vector<Vec3> n) {
    normals_ = std::move(n);
    Touch();
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vec3(0));
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points out.
        const Vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // Left unnormalised, the cross product is twice the triangle's area long: legs of 2 and 3
        // weigh 6, legs of 1 and 1 weigh 1.
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (Vec3& n : normals_) {
        const float len = glm::length(n);
        // A vertex that no triangle uses, or whose face normals cancel out, points up instead of
        // dividing by zero.
        n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
    }
    Touch();
}

Texture::Texture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height * 4), 255) {}

std::shared_ptr<Texture> Texture::PaintedLater(int width, int height, Painter paint) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->later_ = std::make_shared<Later>();
    texture->later_->paint = std::move(paint);
    return texture;
}

void Texture::Ready() const {
    // The acquire pairs with the release below: a thread that sees the flag set also sees the
    // painted pixels.
    if (!later_ || later_->done.load(std::memory_order_acquire)) return;
    std::call_once(later_->once, [this] {
        // Only this run writes the pixels, and no reader gets them before it has ended (the
        // once flag orders every later Ready after it). The texture itself was made non-const.
        later_->paint(const_cast<Texture*>(this)->pixels_);
        // Frees whatever the painter captured. If it throws, this is not reached and call_once
        // lets a later caller try again.
        later_->paint = nullptr;
        later_->done.store(true, std::memory_order_release);
    });
}

void Texture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Painting first keeps a late painter from overwriting this pixel.
    Ready();
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    pixels_[i] = r;
    pixels_[i + 1] = g;
    pixels_[i + 2] = b;
    pixels_[i + 3] = a;
    ++version_;
}

}  // namespace tr
