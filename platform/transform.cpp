/*
 * Keeps local values as the source and derives the world matrix and rotation from them on demand.
 * Setters mark the subtree dirty, and the next world read recomputes through the parents; world
 * setters convert to local values and go through the local setters.
 */
#include "platform/transform.h"

#include "platform/game_object.h"

namespace tr {

GameObject* Transform::Find(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

void Transform::MarkDirty() {
    if (dirty_) return;  // children of a dirty transform are dirty already
    dirty_ = true;
    for (auto& c : children_) c->transform().MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& p) {
    local_position_ = p;
    // Gets past the early return in MarkDirty, so the walk reaches the children even if this
    // transform was already dirty.
    dirty_ = false;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
    local_rotation_ = glm::normalize(q);
    dirty_ = false;
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
    local_scale_ = s;
    dirty_ = false;
    MarkDirty();
}

// Brings the ancestors up to date before clearing its own flag; MarkDirty's early return depends
// on that order.
const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        const Mat4 local = TRS(local_position_, local_rotation_, local_scale_);
        if (parent_) {
            const Transform& pt = parent_->transform();
            world_ = pt.localToWorld() * local;
            world_rotation_ = glm::normalize(pt.rotation() * local_rotation_);
        } else {
            world_ = local;
            world_rotation_ = local_rotation_;
        }
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const {
    // Called for its side effect: it refreshes world_rotation_ together with the matrix.
    localToWorld();
    return world_rotation_;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = local_scale_;
    // Multiplies scales axis by axis and ignores rotations between the levels, so under a rotated,
    // unevenly scaled parent the result is approximate.
    for (GameObject* p = parent_; p; p = p->transform().parent_) s *= p->transform().local_scale_;
    return s;
}

void Transform::SetPosition(const Vec3& p) {
    if (parent_) {
        // Under an unrotated root at x = 10 with scale 2, world x = 14 becomes local x = 2.
        const Mat4 inv = glm::inverse(parent_->transform().localToWorld());
        SetLocalPosition(Vec3(inv * Vec4(p, 1)));
    } else {
        SetLocalPosition(p);
    }
}

void Transform::SetRotation(const Quat& q) {
    if (parent_)
        SetLocalRotation(glm::inverse(parent_->transform().rotation()) * q);
    else
        SetLocalRotation(q);
}

}  // namespace tr
