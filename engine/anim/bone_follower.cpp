/*
 * Places objects on the bones of a skeleton. Enabled followers register in a shared ActiveList;
 * once per frame UpdateAll takes a snapshot of it, sorts it by depth in the hierarchy and runs
 * UpdatePose on each follower still active. CreateBoneHierarchy builds a tree of such followers
 * and poses each one as it is made.
 */
#include "engine/anim/bone_follower.h"

#include <algorithm>

#include "engine/anim/active_list.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/data/reflect.h"

namespace engine {

namespace {

// A root has depth 0, its child 1.
int Depth(const Transform* t) {
    int depth = 0;
    for (; t->Parent(); t = t->Parent()) ++depth;
    return depth;
}

}  // namespace

BoneFollower::~BoneFollower() { ActiveList<BoneFollower>::Remove(this); }

void BoneFollower::Reflect(FieldVisitor& f) {
    f("skeletonRenderer", skeleton_);
    f("boneName", bone_name_);
    f("followBoneRotation", follow_rotation_);
}

void BoneFollower::OnEnable() { ActiveList<BoneFollower>::Add(this); }

void BoneFollower::OnDisable() { ActiveList<BoneFollower>::Remove(this); }

void BoneFollower::UpdatePose() {
    SkeletonAnimation* owner = skeleton_.Get();
    Skeleton* skeleton = owner ? owner->GetSkeleton() : nullptr;
    if (!skeleton) return;
    const Skeleton::Bone* bone = skeleton->FindBone(bone_name_);
    if (!bone) {
        // Logged once per name, not every frame; SetBoneName clears the flag.
        if (!warned_) Debug::LogWarning("BoneFollower [" + GetGameObject()->Name() + "]: no bone '" + bone_name_ + "'");
        warned_ = true;
        return;
    }
    Transform* skel = owner->GetTransform();
    Transform* self = GetTransform();
    // The bone's coordinates are relative to the skeleton's object, so its transform carries them
    // into the world before the object's own z is put back.
    Vector3 at = skel->TransformPoint(Vector3(bone->worldX, bone->worldY, 0));
    at.z = self->Position().z;
    self->SetPosition(at);
    if (follow_rotation_) self->SetRotation(skel->Rotation() * Quaternion::Euler(0, 0, bone->WorldRotationX()));
}

GameObject* BoneFollower::CreateBoneHierarchy(SkeletonAnimation* skeleton) {
    Skeleton* sk = skeleton ? skeleton->GetSkeleton() : nullptr;
    if (!sk) return nullptr;
    GameObject* holder = GameObject::Create("SkeletonUtility-Root");
    holder->GetTransform()->SetParent(skeleton->GetTransform(), false);
    std::vector<GameObject*> made;
    for (const auto& bone : sk->Bones()) {
        GameObject* go = GameObject::Create(bone.data->name);
        // Indexes `made` by bone index, so a parent must come before its children in Bones().
        Transform* parent = bone.data->parent < 0 ? holder->GetTransform() : made[bone.data->parent]->GetTransform();
        go->GetTransform()->SetParent(parent, false);
        auto* follower = go->AddComponent<BoneFollower>();
        follower->skeleton_ = skeleton;
        follower->bone_name_ = bone.data->name;
        follower->UpdatePose();
        made.push_back(go);
    }
    return holder;
}

void BoneFollower::UpdateAll() {
    std::vector<Ref<BoneFollower>>& followers = ActiveList<BoneFollower>::Snapshot();
    static auto* order = new std::vector<std::pair<int, size_t>>();
    order->clear();
    // Pairs sort by depth, then list position: depths 2, 0, 1 run as followers 1, 2, 0.
    for (size_t i = 0; i < followers.size(); ++i) order->emplace_back(Depth(followers[i]->GetTransform()), i);
    // Parents first: moving a parent after its child would carry the child off its bone.
    std::stable_sort(order->begin(), order->end());
    for (const auto& [depth, index] : *order) {
        // Fetched and checked again, as an earlier follower's update may have destroyed or
        // disabled this one.
        BoneFollower* b = followers[index].Get();
        if (b && b->IsActiveAndEnabled()) Lifecycle::Call([b] { b->UpdatePose(); });
    }
}

}  // namespace engine
