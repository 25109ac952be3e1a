#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world getters
// and setters. The world matrix is cached and invalidated (with the children's) on change.
#include <memory>
#include <vector>

#include "platform/math.h"

namespace tr {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Hierarchy. The parent owns its children; `parent()` is null for a root.
    GameObject* parent() const { return parent_; }
    GameObject& GetChild(int i) const { return *children_[static_cast<size_t>(i)]; }
    GameObject* FirstChild() const { return children_.empty() ? nullptr : children_[0].get(); }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    GameObject* Find(const std::string& name) const;  // direct child by name

    // Local values.
    const Vec3& localPosition() const { return local_position_; }
    const Quat& localRotation() const { return local_rotation_; }
    const Vec3& localScale() const { return local_scale_; }
    Vec3 localEulerAngles() const { return QuatToEuler(local_rotation_); }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    void SetLocalScale(const Vec3& s);

    // World values.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    const Mat4& localToWorld() const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1)); }

  private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();

    GameObject* owner_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    Vec3 local_position_{0, 0, 0};
    Quat local_rotation_{1, 0, 0, 0};
    Vec3 local_scale_{1, 1, 1};
    mutable Mat4 world_{1.0f};
    mutable Quat world_rotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
};

}  // namespace tr
