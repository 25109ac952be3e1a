#pragma once
// The world corners of the boxes of the meshes under an object: what a test projects through
// a camera to find where the object shows.
#include <vector>

#include "platform/game_object.h"
#include "platform/mesh.h"

namespace tr::test {

inline std::vector<Vec3> MeshCorners(const GameObject& obj, bool include_inactive = true) {
    std::vector<MeshFilter*> meshes;
    obj.GetComponentsInChildren<MeshFilter>(meshes, include_inactive);
    std::vector<Vec3> out;
    for (const MeshFilter* f : meshes) {
        const Vec3 lo = f->mesh->boundsMin(), hi = f->mesh->boundsMax();
        for (int i = 0; i < 8; ++i)
            out.push_back(f->transform().TransformPoint(
                Vec3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z)));
    }
    return out;
}

}  // namespace tr::test
