/*
 * Stores only the local pose and the tree links, and works out world poses on demand by walking
 * parent_ up to the root. World setters convert back into the parent's space, write the local
 * fields and call Touch(), which marks this transform alone, not its children. Tree edits must
 * keep parent_ and the parent's children_ in step; transforms without a parent are ordered through
 * SceneManager instead.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene_manager.h"
#include "engine/data/reflect.h"

namespace engine {

Transform::~Transform() = default;

void Transform::Reflect(FieldVisitor& f) {
    f("position", local_position_);
    f("rotation", local_rotation_);
    f("scale", local_scale_);
    // Loading writes the fields directly, past the setters, so the change is counted here.
    if (f.GetMode() == FieldVisitor::Mode::Load) Touch();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw ArgumentException("Transform child out of bounds", "index");
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& sib = parent_->children_;
        return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
    }
    return SceneManager::RootIndex(GetGameObject());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        SceneManager::SetRootIndex(GetGameObject(), index);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The index counts places after removal: in [A, B, C], moving A to 1 gives [B, A, C], and any
    // larger index ends up last. SetAsLastSibling relies on this clamp.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

// Each level takes the first child whose name matches and never goes back to try a duplicate. For
// "a/b" the first pass matches "a" and the second starts at index 2 for "b"; a missing part makes
// current null and ends the loop.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* found = nullptr;
        for (Transform* c : current->children_)
            if (c->GetGameObject()->Name() == part) {
                found = c;
                break;
            }
        current = found;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

std::string Transform::Path() const {
    std::string path = GetGameObject()->Name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->GetGameObject()->Name() + "/" + path;
    return path;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
    if (parent == parent_) return;
    // IsChildOf starts at the transform itself, so this also refuses self-parenting. A cycle would
    // make every walk up parent_ endless.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("A transform cannot become the child of its own descendant: " + Path());
        return;
    }
    GameObject* go = GetGameObject();
    // These getters walk parent_, so the world pose must be read before the links change.
    Vector3 world_pos = Position();
    Quaternion world_rot = Rotation();
    Vector3 world_scale = LossyScale();
    bool was_live = !go->IsAsset();
    bool was_active = was_live && go->ActiveInHierarchy();

    if (parent_)
        DetachFromParent();
    else
        SceneManager::RemoveRoot(go);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        SceneManager::SetSceneRecursive(go, parent->GetGameObject()->SceneHandle());
    } else {
        SceneManager::AddRoot(go, go->SceneHandle());
    }

    if (world_position_stays) {
        // parent_ is already the new one, so the setters convert the saved world pose into the new
        // parent's space.
        SetPosition(world_pos);
        SetRotation(world_rot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One;
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        // A world scale of 6 under a parent scale of 2 gives 3. Where the parent's scale is 0, the
        // world value is kept to avoid dividing by zero.
        local_scale_ = Vector3(div(world_scale.x, ps.x), div(world_scale.y, ps.y), div(world_scale.z, ps.z));
    }
    // Needed when the local pose is kept, since no setter ran but the world pose may differ.
    Touch();
    OnParentChanged(world_position_stays);

    // Joining a live parent wakes a template part up; leaving for a template puts it to sleep.
    bool now_active = !go->IsAsset() && go->ActiveInHierarchy();
    // Lifecycle runs only when activity really flips, and after the links, pose and parent hook
    // are done.
    if (was_active != now_active) {
        if (now_active)
            Lifecycle::Activate(go);
        else
            Lifecycle::Deactivate(go);
    }
}

// Each SetParent call erases the child from children_, which ends the loop; a range-for over the
// vector would be invalidated.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 m = LocalMatrix();
    // Ancestors multiply on the left, so a point passes through the nearest transform first and
    // the root last.
    for (const Transform* t = parent_; t; t = t->parent_) m = t->LocalMatrix() * m;
    return m;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    auto inverse_scale = [](float s) { return s == 0 ? 0 : 1 / s; };
    Matrix4x4 m = Matrix4x4::Identity;
    // The inverse of parent * local is local⁻¹ * parent⁻¹, so ancestors are appended on the right,
    // and each level undoes translation, then rotation, then scale.
    for (const Transform* t = this; t; t = t->parent_) {
        Vector3 s = t->local_scale_;
        m = m * Matrix4x4::Scale({inverse_scale(s.x), inverse_scale(s.y), inverse_scale(s.z)}) *
            Matrix4x4::Rotate(Quaternion::Inverse(t->local_rotation_)) * Matrix4x4::Translate(-t->local_position_);
    }
    return m;
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->LocalToWorldMatrix().MultiplyPoint3x4(local_position_) : local_position_;
}

void Transform::SetPosition(const Vector3& p) {
    local_position_ = parent_ ? parent_->WorldToLocalMatrix().MultiplyPoint3x4(p) : p;
    Touch();
}

Quaternion Transform::Rotation() const {
    Quaternion q = local_rotation_;
    for (const Transform* t = parent_; t; t = t->parent_) q = t->local_rotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    local_rotation_ = parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q;
    Touch();
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// transform sits under a non-uniformly scaled ancestor.
Vector3 Transform::LossyScale() const {
    Vector3 s = local_scale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->local_scale_);
    return s;
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::Self)
        SetPosition(Position() + TransformDirection(delta));
    else
        SetPosition(Position() + delta);
}

// Multiplying on the right turns about the transform's own axes, on the left about the world's.
void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    if (space == Space::Self)
        SetLocalRotation(local_rotation_ * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Self)
        SetLocalRotation(local_rotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 dir = target - Position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

}  // namespace engine
