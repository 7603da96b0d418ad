#pragma once
// Position, rotation and scale of a GameObject, and its place in the scene tree.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    ~Transform() override;
    // Local position, rotation (four numbers, or three Euler degrees) and scale.
    void Reflect(FieldVisitor& f) override;

    // Tree.
    Transform* Parent() const { return parent_; }
    // Re-parents; with `world_position_stays` the world pose is kept, else the local one.
    void SetParent(Transform* parent, bool world_position_stays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // throws for an index out of range
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Root() const;
    bool IsChildOf(const Transform* parent) const;
    // Child by name or by a path of names "a/b/c"; null when missing.
    Transform* Find(const std::string& path) const;
    // "Root/Child/Grandchild".
    std::string Path() const;
    void DetachChildren();

    // Local pose.
    const Vector3& LocalPosition() const { return local_position_; }
    void SetLocalPosition(const Vector3& p) { local_position_ = p; Touch(); }
    const Quaternion& LocalRotation() const { return local_rotation_; }
    void SetLocalRotation(const Quaternion& q) { local_rotation_ = q; Touch(); }
    Vector3 LocalEulerAngles() const { return local_rotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& LocalScale() const { return local_scale_; }
    void SetLocalScale(const Vector3& s) { local_scale_ = s; Touch(); }

    // World pose.
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }

    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(local_position_, local_rotation_, local_scale_); }
    Matrix4x4 LocalToWorldMatrix() const;
    // Inverted level by level, so a zero scale loses only its own axis (the whole matrix has no inverse).
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

    // Moves along local axes (Self) or world axes.
    void Translate(const Vector3& delta, Space space = Space::Self);
    // Rotates by Euler degrees about local axes (Self) or world axes.
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void LookAt(const Vector3& target, const Vector3& up = Vector3::Up);

    // Counts every change of this transform's local pose; caches compare it.
    unsigned Version() const { return version_; }
    // Set on every change; cleared by whoever watches it.
    bool HasChanged() const { return has_changed_; }
    void SetHasChanged(bool changed) { has_changed_ = changed; }

protected:
    void Touch() {
        ++version_;
        has_changed_ = true;
    }
    // Called after the parent changed (the UI rect recomputes itself); says whether the world
    // pose was kept or the local one.
    virtual void OnParentChanged(bool /*world_position_stays*/) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;
    // Unlinks from the parent (or the scene's roots is the caller's business).
    void DetachFromParent();
    Vector3 local_position_;
    Quaternion local_rotation_ = Quaternion::Identity;
    Vector3 local_scale_ = Vector3::One;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned version_ = 0;
    bool has_changed_ = true;
};

}  // namespace engine
