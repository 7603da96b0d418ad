/*
 * Runs a skeleton's animation state each frame and keeps the renderer's bounds around what is
 * shown. Initialize builds the skeleton and its state from the data asset; Update then steps the
 * state, applies it to the skeleton, refreshes the world transforms and recalculates the bounds,
 * in that order, since each stage reads the one before. The step comes from the frame's delta, or
 * from the object's animator when that is followed, with time_scale_ applied in both cases.
 */
#include "engine/anim/skeleton_animation.h"

#include <cmath>

#include "engine/anim/active_list.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/time.h"
#include "engine/data/reflect.h"
#include "engine/data/resources.h"

namespace engine {

SkeletonAnimation::~SkeletonAnimation() { ActiveList<SkeletonAnimation>::Remove(this); }

void SkeletonAnimation::Reflect(FieldVisitor& f) {
    f("skeletonDataAsset", data_);
    f("initialSkinName", initial_skin_);
    f("AnimationName", animation_name_);
    f("loop", loop_);
    f("timeScale", time_scale_);
    f("unscaledTime", unscaled_time_);
    f("followAnimator", follow_animator_);
}

void SkeletonAnimation::Awake() {
    // The renderer has to exist first, as Initialize ends by handing it the bounds.
    if (!GetComponent<MeshRenderer>()) GetGameObject()->AddComponent<MeshRenderer>();
    Initialize(false);
}

void SkeletonAnimation::OnEnable() { ActiveList<SkeletonAnimation>::Add(this); }

void SkeletonAnimation::OnDisable() { ActiveList<SkeletonAnimation>::Remove(this); }

void SkeletonAnimation::SetSkeletonDataAsset(SkeletonData* data) {
    data_ = data;
    Initialize(true);
}

// Comparing ids catches data_ being pointed at another asset since the build.
bool SkeletonAnimation::IsValid() const { return skeleton_ && bound_ && data_ && data_.Id() == bound_; }

void SkeletonAnimation::Initialize(bool overwrite) {
    if (IsValid() && !overwrite) return;
    skeleton_.reset();
    state_.reset();
    SkeletonData* data = data_.Get();
    bound_ = data ? data->Id() : ObjectId{};
    if (!data) return;
    skeleton_ = std::make_shared<Skeleton>(*data);
    state_ = std::make_shared<AnimationState>(*data);
    // The default skin is already the fallback of each attachment lookup, so it needs no
    // selecting.
    if (!initial_skin_.empty() && initial_skin_ != "default") skeleton_->SetSkin(initial_skin_);
    if (!animation_name_.empty()) state_->SetAnimation(0, animation_name_, loop_);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    UpdateBounds();
}

void SkeletonAnimation::Update(float delta) {
    if (!IsValid()) return;
    // Kept alive through the step: a listener may destroy this component or change its data.
    std::shared_ptr<Skeleton> skeleton = skeleton_;
    std::shared_ptr<AnimationState> state = state_;
    state->Update((follow_animator_ ? FollowStep(delta) : delta) * time_scale_);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
    if (IsValid()) UpdateBounds();
}

float SkeletonAnimation::FollowStep(float delta) {
    const Animator* animator = GetComponent<Animator>();
    if (!animator || !animator->IsActiveAndEnabled()) return delta;
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    if (info.name.empty()) return delta * animator->Speed();
    // The same state with its time gone back, say from 1.8 to 0.1, counts as entered again.
    const bool entered = info.fullPathHash != followed_state_ || info.normalizedTime < followed_time_;
    followed_state_ = info.fullPathHash;
    followed_time_ = info.normalizedTime;
    if (entered) {
        std::string name = info.name;
        bool loop = info.loop;
        const std::vector<AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
        // The clip's own name and looping win over the state's, which serve when no clip is
        // reported.
        if (!clips.empty() && clips.front().clip) {
            name = clips.front().clip->Name();
            loop = clips.front().clip->IsLooping();
        }
        // Without an animation of that name the current track plays on, and no new lookup is made
        // until a state is next entered.
        if (const SkeletonData::Animation* animation = data_->FindAnimation(name)) {
            // Whole passes are dropped when looping: 2.25 becomes 0.25, or 0.5 seconds of a 2
            // second animation. Otherwise the time stops at 1, the end.
            const float at = loop ? info.normalizedTime - std::floor(info.normalizedTime)
                                  : std::fmin(info.normalizedTime, 1.0f);
            // Where the animator's state already is: this frame's step is in it.
            if (std::shared_ptr<TrackEntry> entry = state_->SetAnimation(0, name, loop)) {
                entry->SetTrackTime(at * animation->duration);
                return 0;
            }
        }
    }
    // The speeds multiply: 0.02 seconds at 1.5, 2 and 0.5 gives a step of 0.03.
    return delta * animator->Speed() * info.speed * info.speedMultiplier;
}

void AttachmentCorners(const SkeletonDrawItem& item, const Sprite& sprite, Vector3 out[4]) {
    sprite.LocalCorners(out);
    const float radians = item.rotation * 3.14159265f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = out[i];
        // Turned about the sprite's origin, then moved: at (10, 5) with 90 degrees, corner (1, 0)
        // ends at (10, 6).
        out[i] = {item.position.x + p.x * c - p.y * s, item.position.y + p.x * s + p.y * c, 0};
    }
}

std::vector<SkeletonDrawItem> SkeletonAnimation::Drawing() const {
    std::vector<SkeletonDrawItem> out;
    const Skeleton* sk = GetSkeleton();
    if (!sk) return out;
    const auto& slots = sk->Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto* a = sk->CurrentAttachment(static_cast<int>(i));
        if (!a) continue;
        const Skeleton::Bone& bone = sk->Bones()[slots[i].data->bone];
        out.push_back(
            {slots[i].data->name, a->name, a->sprite, Vector2(bone.worldX, bone.worldY), bone.WorldRotationX()});
    }
    return out;
}

void SkeletonAnimation::UpdateBounds() {
    MeshRenderer* renderer = GetMeshRenderer();
    if (!renderer) return;
    Bounds box;
    bool first = true;
    for (const SkeletonDrawItem& item : Drawing()) {
        const Vector3 at(item.position.x, item.position.y, 0);
        // An attachment with no loaded sprite still counts, as a point at its bone.
        Bounds part(at, Vector3());
        auto [it, added] = sprites_.try_emplace(item.sprite);
        // Once for a name, and again when the loaded sprite has been unloaded since.
        const bool unloaded = it->second.WasSet() && !it->second;
        if ((added || unloaded) && !item.sprite.empty()) it->second = Resources::Load<Sprite>(item.sprite);
        if (const Sprite* sprite = it->second.Get()) {
            const Bounds own = sprite->GetBounds();
            part = Bounds(at + own.center, own.Size());
        }
        // Starting from the first part keeps the default box out of the result.
        if (first)
            box = part;
        else
            box.Encapsulate(part);
        first = false;
    }
    renderer->SetLocalBounds(box);
}

// Each component picks its own clock, so skeletons with unscaled_time_ set go on while scaled time
// stands still.
void SkeletonAnimation::UpdateAll() {
    ActiveList<SkeletonAnimation>::ForEach(
        [](SkeletonAnimation* s) { s->Update(s->unscaled_time_ ? Time::UnscaledDeltaTime() : Time::DeltaTime()); });
}

}  // namespace engine
