#pragma once
// Trigger colliders: a sphere or a box on a scene object, placed and sized in the object's
// local frame, so that the world shape follows the object's position, rotation and scale
// (the parents' included). Colliders never push anything; they only report contacts
// (platform/physics.h). A collider on a template is inert until the template is copied.
#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace tr {

// A collider's shape in world space, as the contact test needs it.
struct WorldSphere {
    Vec3 center;
    float radius;
};
struct WorldBox {
    Vec3 center;
    Vec3 axis[3];  // unit axes
    Vec3 half;     // half extents along the axes
};

class Collider : public Component {
  public:
    enum class Shape { Sphere, Box };

    Vec3 center{0, 0, 0};  // local to the object

    virtual Shape shape() const = 0;
    // A sphere that holds the whole world shape (the broad test).
    virtual WorldSphere Bounds() const = 0;
    // Whether the two world shapes overlap (touching counts).
    static bool Overlap(const Collider& a, const Collider& b);

    // Unique for the life of the process; a copy gets its own.
    uint64_t id() const { return id_; }
    void Awake() override;

  protected:
    Collider();
    Collider(const Collider& o);

  private:
    uint64_t id_;
};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
  public:
    float radius = 0.5f;  // local units; scaled by the largest axis of the world scale

    Shape shape() const override { return Shape::Sphere; }
    WorldSphere Bounds() const override { return World(); }
    WorldSphere World() const;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
  public:
    Vec3 size{1, 1, 1};  // local units, full edge lengths

    Shape shape() const override { return Shape::Box; }
    WorldSphere Bounds() const override;
    WorldBox World() const;
};

// Shape tests, exposed for the tests.
bool SpheresOverlap(const WorldSphere& a, const WorldSphere& b);
bool SphereBoxOverlap(const WorldSphere& s, const WorldBox& b);
bool BoxesOverlap(const WorldBox& a, const WorldBox& b);

}  // namespace tr
