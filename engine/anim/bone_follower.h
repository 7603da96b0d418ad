#pragma once
// Keeps its object's transform on a bone of a skeleton: the world position of the bone (the
// object keeps its own depth) and, when asked, its rotation. Followers update right after the
// skeletons, parents before children, so a hierarchy of followers stays on its bones.
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"

namespace engine {

class BoneFollower : public Behaviour {
public:
    ~BoneFollower() override;
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    SkeletonAnimation* SkeletonRenderer() const { return skeleton_.Get(); }
    void SetSkeletonRenderer(SkeletonAnimation* skeleton) { skeleton_ = skeleton; }
    const std::string& BoneName() const { return bone_name_; }
    void SetBoneName(const std::string& name) {
        bone_name_ = name;
        warned_ = false;
    }
    bool FollowBoneRotation() const { return follow_rotation_; }
    void SetFollowBoneRotation(bool follow) { follow_rotation_ = follow; }

    // Moves the object onto its bone now.
    void UpdatePose();

    // Objects under the skeleton's object, one per bone and nested like the bones, each following
    // its bone: "SkeletonUtility-Root/root/Body/Head" for a bone "Head" under "Body" under "root".
    // Returns the holder "SkeletonUtility-Root"; null when the skeleton has no data.
    static GameObject* CreateBoneHierarchy(SkeletonAnimation* skeleton);

    // The animation phase of the frame, after the skeletons.
    static void UpdateAll();

private:
    Ref<SkeletonAnimation> skeleton_;
    std::string bone_name_;
    bool follow_rotation_ = true;
    bool warned_ = false;  // the missing bone is reported once
};

}  // namespace engine
