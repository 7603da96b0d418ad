/*
 * Holds one instance's pose over shared skeleton data and turns local bone values into world
 * matrices. Bones and slots are built in the data's order, so an index found in the data addresses
 * the live lists as well. Slots keep attachment names, which are resolved through the skins at
 * each lookup. UpdateWorldTransform has to run after local values change, as resetting the pose
 * does not refresh the matrices.
 */
#include "engine/anim/skeleton.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/mathf.h"

namespace engine {

float Skeleton::Bone::WorldRotationX() const { return std::atan2(c, a) * Mathf::Rad2Deg; }
// The length of the x axis column (a, c), so the sign is lost: a root with scaleX -1 reports 1.
float Skeleton::Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }
float Skeleton::Bone::WorldScaleY() const { return std::sqrt(b * b + d * d); }

Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
    for (const auto& b : data.Bones()) bones_.push_back({&b});
    for (const auto& s : data.Slots()) slots_.push_back({&s, {}});
    SetToSetupPose();
    UpdateWorldTransform();
}

Skeleton::Bone* Skeleton::FindBone(const std::string& name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Skeleton::Slot* Skeleton::FindSlot(const std::string& name) {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(const std::string& name) {
    if (name.empty()) {
        skin_ = nullptr;
        skin_name_.clear();
        return true;
    }
    const SkeletonData::Skin* skin = data_->FindSkin(name);
    // The skin in use stays when the name is unknown.
    if (!skin) {
        Debug::LogError("Skeleton: skin not found: " + name);
        return false;
    }
    skin_ = skin;
    skin_name_ = name;
    return true;
}

const SkeletonData::Attachment* Skeleton::GetAttachment(int slot, const std::string& attachment) const {
    if (attachment.empty()) return nullptr;
    if (skin_)
        if (const auto* a = skin_->Find(slot, attachment)) return a;
    // Reached too when the active skin lacks the attachment, so a skin need hold just what it
    // changes.
    if (const auto* def = data_->DefaultSkin()) return def->Find(slot, attachment);
    return nullptr;
}

const SkeletonData::Attachment* Skeleton::CurrentAttachment(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
    return GetAttachment(slot, slots_[slot].attachment);
}

bool Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
    int index = data_->FindSlot(slot);
    if (index < 0) {
        Debug::LogError("Skeleton: slot not found: " + slot);
        return false;
    }
    // Checked before the slot is written, so a failed call leaves what it shows unchanged.
    if (!attachment.empty() && !GetAttachment(index, attachment)) {
        Debug::LogError("Skeleton: attachment not found: " + attachment + ", for slot: " + slot);
        return false;
    }
    slots_[index].attachment = attachment;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) s.attachment = s.data->attachment;
}

// One pass is enough because a child reads the matrix its parent was given earlier in the same
// loop.
void Skeleton::UpdateWorldTransform() {
    for (auto& b : bones_) {
        const float r = b.rotation * Mathf::Deg2Rad;
        const float la = std::cos(r) * b.scaleX, lb = -std::sin(r) * b.scaleY;
        const float lc = std::sin(r) * b.scaleX, ld = std::cos(r) * b.scaleY;
        if (b.data->parent < 0) {
            b.a = la, b.b = lb, b.c = lc, b.d = ld;
            b.worldX = b.x;
            b.worldY = b.y;
            continue;
        }
        const Bone& p = bones_[b.data->parent];  // parents come first
        b.a = p.a * la + p.b * lc;
        b.b = p.a * lb + p.b * ld;
        b.c = p.c * la + p.d * lc;
        b.d = p.c * lb + p.d * ld;
        // The parent's matrix carries the child's offset: under a root at (10, 0) turned 90
        // degrees with scale 1, a local (5, 0) lands at (10, 5).
        b.worldX = p.a * b.x + p.b * b.y + p.worldX;
        b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    }
}

}  // namespace engine
