#pragma once
// The live pose of a SkeletonData: bones with local and world transforms, slots with the
// attachment each shows, and the active skin. Attachments are looked up in the skin first, then
// in the skin named "default".
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace engine {

class Skeleton {
public:
    struct Bone {
        const SkeletonData::Bone* data = nullptr;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
        // World transform in the skeleton's space: [a b; c d] and the origin.
        float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
        float WorldRotationX() const;  // degrees
        float WorldScaleX() const;
        float WorldScaleY() const;
    };
    struct Slot {
        const SkeletonData::Slot* data = nullptr;
        std::string attachment;  // empty: nothing shown
    };

    // `data` must outlive the skeleton (the owning component rebuilds it when its data changes).
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& Data() const { return *data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);

    // An empty name leaves only the default skin. False (logged) when there is no such skin.
    bool SetSkin(const std::string& name);
    // The active skin's name; empty when only the default skin applies.
    const std::string& SkinName() const { return skin_name_; }

    // Shows the named attachment in the slot; an empty name clears it. False (logged) when the
    // slot or the attachment does not exist.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    const SkeletonData::Attachment* GetAttachment(int slot, const std::string& attachment) const;
    // What the slot shows now, or null.
    const SkeletonData::Attachment* CurrentAttachment(int slot) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

private:
    const SkeletonData* data_;
    const SkeletonData::Skin* skin_ = nullptr;
    std::string skin_name_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine
