#pragma once
// A skeleton on an object: its data asset, the initial skin, the starting animation, and the
// tracks that play animations on it. Updated once per frame in the animation phase (scaled time,
// or unscaled when asked). Needs a MeshRenderer on the same object (added when missing).
//
// With `followAnimator` the animator of the same object drives it, as an animator-driven skeleton
// does: whenever that animator's base layer enters a state, track 0 plays the skeleton animation
// named like the state's clip (looping as the clip does, from the state's normalized time), and
// the animator's speed and the state's (with its speed parameter) scale it. States without such
// an animation leave the track as it is.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/anim/skeleton.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/render/sprite.h"

namespace engine {

// One attachment to draw, in draw order; positions are in the skeleton object's local space.
struct SkeletonDrawItem {
    std::string slot;
    std::string attachment;
    std::string sprite;
    Vector2 position;
    float rotation = 0;  // degrees
};

// The corners of the item's sprite in the skeleton object's local space: lower-left, upper-left,
// upper-right, lower-right, turned with the bone.
void AttachmentCorners(const SkeletonDrawItem& item, const Sprite& sprite, Vector3 out[4]);

class SkeletonAnimation : public Behaviour {
public:
    ~SkeletonAnimation() override;
    void Reflect(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- data ----
    SkeletonData* SkeletonDataAsset() const { return data_.Get(); }
    // Rebuilds the skeleton and the tracks on the new data.
    void SetSkeletonDataAsset(SkeletonData* data);
    const std::string& InitialSkinName() const { return initial_skin_; }
    void SetInitialSkinName(const std::string& skin) { initial_skin_ = skin; }
    const std::string& AnimationName() const { return animation_name_; }
    // Builds the skeleton when it is missing (or always, with `overwrite`): setup pose, the
    // initial skin, the starting animation on track 0.
    void Initialize(bool overwrite);
    bool IsValid() const;

    // ---- playing ----
    // Null until the component has data.
    Skeleton* GetSkeleton() const { return IsValid() ? skeleton_.get() : nullptr; }
    AnimationState* GetAnimationState() const { return IsValid() ? state_.get() : nullptr; }
    float TimeScale() const { return time_scale_; }
    void SetTimeScale(float s) { time_scale_ = s; }
    bool UnscaledTime() const { return unscaled_time_; }
    void SetUnscaledTime(bool unscaled) { unscaled_time_ = unscaled; }
    bool FollowAnimator() const { return follow_animator_; }
    void SetFollowAnimator(bool follow) { follow_animator_ = follow; }
    // Advances the tracks by `delta` seconds (times the time scale) and poses the skeleton.
    void Update(float delta);

    // ---- drawing ----
    MeshRenderer* GetMeshRenderer() const { return GetComponent<MeshRenderer>(); }
    std::vector<SkeletonDrawItem> Drawing() const;
    // The renderer's box follows the pose: every shown attachment's sprite at its bone (rotation
    // left out; a sprite that cannot be loaded counts as its bone's point).
    void UpdateBounds();

    // The animation phase of the frame: every active, enabled skeleton.
    static void UpdateAll();

private:
    // Follows the animator's base-layer state; the seconds the tracks advance in this frame.
    float FollowStep(float delta);

    // serialized
    Ref<SkeletonData> data_;
    std::string initial_skin_;
    std::string animation_name_;
    bool loop_ = false;
    float time_scale_ = 1;
    bool unscaled_time_ = false;
    bool follow_animator_ = false;

    // run-time state; shared so a listener that destroys the component mid-step is safe
    std::shared_ptr<Skeleton> skeleton_;
    std::shared_ptr<AnimationState> state_;
    // The data they were built for, by id: new data may live where freed data lived.
    ObjectId bound_;
    // Sprites by name; an entry never set is one that cannot be loaded.
    std::unordered_map<std::string, Ref<Sprite>> sprites_;
    // The animator state last followed: its hash and normalized time (a smaller time is a re-entry).
    int followed_state_ = 0;
    float followed_time_ = 0;
};

}  // namespace engine
