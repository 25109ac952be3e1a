// The tunnel surface: one trough of vertices per section, one strip of quads between
// neighbouring sections. Each ring after the first is written twice (the ring and its
// copy), so that neighbouring strips can take different bands of the texture at the ring
// they share. The buffers are sized once, exactly, and filled through the cursors.
#include <cmath>

#include "platform/game_object.h"
#include "track/tunnel_generator.h"

namespace tr {

void TunnelGenerator::CalculateVertexCounts(int& nv, int& nfi) const {
    nv = 0;
    nfi = 0;
    const int c = RingSementCount;
    for (int i = 0; i < RingCount; ++i) {
        nv += 2 * c;
        nfi += 6 * c - 6;
    }
}

void TunnelGenerator::GenerateTunnelSection(int index, float start_rad, float /*z*/,
                                            int /*texture*/, const Vec3& rotation) {
    const Mat3 m = EulerMatrix(rotation);
    const int c = RingSementCount;

    // Texture band: finish from the run's last segment on, cross zone, ordinary.
    int row = 0;
    if (index >= MaxRunRingCount - 1)
        row = 3;
    else if (start_rad > SegmentRadius)
        row = 1;

    // The ring stands around the previous segment's position: the mesh lags one segment.
    const Vec3 centre =
        index > 0 ? track_segments[static_cast<size_t>(index) - 1].Position : Vec3(0);

    const float delta = kPi / static_cast<float>(c - 1);
    float phi = delta + kPi / 2;
    const int ring_start = next_v;
    auto emit = [&](float radius, float angle) {
        vertices[static_cast<size_t>(next_v++)] =
            centre + m * Vec3(radius * std::sin(angle), radius * std::cos(angle), 0);
    };
    // The outer vertices widen the trough's edges far beyond the runner's reach.
    emit(6 * start_rad, phi);
    for (int j = 0; j < c - 2; ++j) {
        emit(start_rad, phi);
        phi += delta;
    }
    emit(6 * start_rad, phi);

    if (index >= 1) {
        for (int j = 0; j < c; ++j)
            vertices[static_cast<size_t>(next_v++)] = vertices[static_cast<size_t>(ring_start + j)];
    }

    const float v0 = static_cast<float>(row) / 4.0f;
    for (int j = 0; j < c; ++j)
        uvs[static_cast<size_t>(next_uv++)] = Vec2(static_cast<float>(j), v0);
    for (int j = 0; j < c; ++j)
        uvs[static_cast<size_t>(next_uv++)] = Vec2(static_cast<float>(j), v0 + 0.25f);

    if (index < RingCount - 1) {
        const auto b = static_cast<uint32_t>(next_v_index);
        const auto uc = static_cast<uint32_t>(c);
        for (uint32_t j = 0; j + 1 < uc; ++j) {
            // Clockwise seen from inside: the front faces the runner.
            const uint32_t quad[6] = {b + j,      b + j + 1, b + uc + j,
                                      b + uc + j, b + j + 1, b + uc + j + 1};
            for (uint32_t k : quad) indices[static_cast<size_t>(next_index++)] = k;
        }
        next_v_index += 2 * c;
    }
}

void TunnelGenerator::GenerateMesh(int /*level*/) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "tunnel";
    mesh->Clear();
    mesh->SetVertices(vertices);  // the engine keeps its own copy
    mesh->SetUVs(uvs);
    mesh->SetTriangles(indices);
    mesh->RecalculateNormals();

    gameObject().AddComponent<MeshFilter>().mesh = mesh;
    MeshRenderer& renderer = gameObject().AddComponent<MeshRenderer>();
    renderer.materials = {Materials.at(0)};
    renderer.receiveShadows = true;
    renderer.castShadows = false;
}

}  // namespace tr
